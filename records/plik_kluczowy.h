// A file of records that each carry a key, such as an employee's PESEL or
// passport number: the search, change, deletion and append by key, written once
// for every such file. A record type brings its reader, its writer and the key of
// a record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"

namespace trelvin {

template <class Rekord>
class PlikKluczowy {
 public:
  using Czytaj = Rekord (*)(platform::RecordReader&);
  using Zapisz = void (*)(platform::RecordWriter&, const Rekord&);
  // The key of a record. It may leave a counted form of the fields it reads in
  // the record (a citizenship counted as "POLSKIE"), which a rewrite then writes
  // back.
  using Klucz = std::function<std::string(Rekord&)>;

  PlikKluczowy(std::string sciezka, Czytaj czytaj, Zapisz zapisz, Klucz klucz)
      : sciezka_(std::move(sciezka)), czytaj_(czytaj), zapisz_(zapisz), klucz_(std::move(klucz)) {}

  // Every record of the file in order, each as its key leaves it. Errors: 53 no
  // file, 76 no folder, 62 a file that ends inside a record.
  std::vector<Rekord> Wszystkie() const {
    platform::RecordReader plik(sciezka_);
    std::vector<Rekord> rekordy;
    while (!plik.Eof()) {
      rekordy.push_back(czytaj_(plik));
      klucz_(rekordy.back());
    }
    return rekordy;
  }

  // Reads the file up to the first record whose key equals `klucz` exactly and
  // returns it, or nothing when the file ends first; a later record of the same
  // key is not read. Errors as Wszystkie, from the records read.
  std::optional<Rekord> Znajdz(const std::string& klucz) const {
    platform::RecordReader plik(sciezka_);
    while (!plik.Eof()) {
      Rekord rekord = czytaj_(plik);
      if (klucz_(rekord) == klucz)
        return rekord;
    }
    return std::nullopt;
  }

  // Rewrites the file through its temporary file `nazwaTymczasowa` (in the same
  // folder), passing every record whose key equals `klucz` through `zmiana`; the
  // others go back as their keys leave them. Returns the number of records
  // changed; when none was, the file stays as it was. Errors as Wszystkie; the
  // file then stays as it was.
  int Zmien(const std::string& klucz, const std::string& nazwaTymczasowa,
            const std::function<void(Rekord&)>& zmiana) const {
    int zmienione = 0;
    Przepisanie<Rekord> przepisanie;
    przepisanie.naRekord = [&](Rekord& rekord, int) {
      if (klucz_(rekord) == klucz) {
        zmiana(rekord);
        ++zmienione;
      }
      return Los::kZapisz;
    };
    przepisanie.zatwierdz = [&] { return zmienione > 0; };
    PrzepiszPlik(sciezka_, SciezkaObok(sciezka_, nazwaTymczasowa), czytaj_, zapisz_, przepisanie);
    return zmienione;
  }

  // Rewrites the file through `nazwaTymczasowa` without the records whose key
  // equals `klucz` and for which `czyUsunac` (asked of those records only)
  // answers yes; without `czyUsunac` every one of them goes. Every record kept
  // passes through `naZachowanym` with its number among the kept (1, 2, 3 ...)
  // before it is written. Returns the number of records left out; the file is
  // rewritten even when none was. Errors as Zmien.
  int Usun(const std::string& klucz, const std::string& nazwaTymczasowa,
           const std::function<bool(const Rekord&)>& czyUsunac = {},
           const std::function<void(Rekord&, int)>& naZachowanym = {}) const {
    int usuniete = 0;
    int zachowane = 0;
    Przepisanie<Rekord> przepisanie;
    przepisanie.naRekord = [&](Rekord& rekord, int) {
      if (klucz_(rekord) == klucz && (!czyUsunac || czyUsunac(rekord))) {
        ++usuniete;
        return Los::kPomin;
      }
      ++zachowane;
      if (naZachowanym)
        naZachowanym(rekord, zachowane);
      return Los::kZapisz;
    };
    PrzepiszPlik(sciezka_, SciezkaObok(sciezka_, nazwaTymczasowa), czytaj_, zapisz_, przepisanie);
    return usuniete;
  }

  // Appends the record at the end of the file, making a missing file. No search
  // is made for a record of the same key, and nothing is read. A failed append
  // (a full disk) leaves the file as it was and goes on to the caller.
  void Dopisz(const Rekord& rekord) const {
    platform::AppendWhole(sciezka_, [&](platform::RecordWriter& plik) { zapisz_(plik, rekord); });
  }

  // The same through a copy: rewrites the file through `nazwaTymczasowa` with its
  // records written as read and `rekord` after the last. A missing file is error
  // 53, a file that ends inside a record error 62; the file then stays as it was.
  void Dopisz(const Rekord& rekord, const std::string& nazwaTymczasowa) const {
    Przepisanie<Rekord> przepisanie;
    przepisanie.naRekord = [](Rekord&, int) { return Los::kZapisz; };
    przepisanie.naKoncu = [&] { return std::vector<Rekord>{rekord}; };
    PrzepiszPlik(sciezka_, SciezkaObok(sciezka_, nazwaTymczasowa), czytaj_, zapisz_, przepisanie);
  }

  // The rewrite for changes that are not by key: copies the file through
  // `nazwaTymczasowa` as `przepisanie` says (PrzepiszPlik).
  void Przepisz(const std::string& nazwaTymczasowa, const Przepisanie<Rekord>& przepisanie) const {
    PrzepiszPlik(sciezka_, SciezkaObok(sciezka_, nazwaTymczasowa), czytaj_, zapisz_, przepisanie);
  }

 private:
  std::string sciezka_;
  Czytaj czytaj_;
  Zapisz zapisz_;
  Klucz klucz_;
};

}  // namespace trelvin
