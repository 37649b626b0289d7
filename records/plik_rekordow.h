// What the per-person record files of a list share: the form in which a field is
// written, the name of a temporary file beside a record file, and the one way
// every change reaches such a file: a copy made in a new temporary file of the
// same folder that replaces the file in one step when it is complete.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/record_file.h"
#include "platform/variant.h"

namespace trelvin {

// What a rewrite does with a record it has read.
enum class Los {
  kZapisz,  // the record, as the caller left it, goes into the copy
  kPomin,   // the record is left out of the copy
};

// The path of the file `nazwa` in the folder of the file `sciezka`
// ("...\person\Lista.per" and "tymcz.dta" give "...\person\tymcz.dta").
std::string SciezkaObok(const std::string& sciezka, const std::string& nazwa);

// The file opened for reading, or nothing when it or its folder is missing; any
// other failure is thrown.
std::optional<platform::RecordReader> OtworzJesliJest(const std::string& sciezka);

// Reads the items of one record in their order, each taken into its field or
// passed over; the items passed over between two taken are skipped in one run.
class CzytanieWybranychPol {
 public:
  explicit CzytanieWybranychPol(platform::RecordReader& plik) : plik_(plik) {}
  // The next item into `pole` when `wziete`, else passed over.
  template <class Pole>
  void Dalej(Pole& pole, bool wziete) {
    if (!wziete) {
      ++pominiete_;
      return;
    }
    Pomin();
    plik_.Input(pole);
  }
  // Passes over the items of the record not yet read or passed over.
  void Pomin() {
    if (pominiete_ > 0)
      plik_.SkipItems(std::exchange(pominiete_, 0));
  }

 private:
  platform::RecordReader& plik_;
  int pominiete_ = 0;
};

// Writes a new content of the file `sciezka` through a new temporary file whose
// name is `sciezkaTymczasowa` with a unique ending (platform::RewriteWhole), so
// the copy never meets a real file, even one named like the temporary file:
// `wypelnij` writes the copy and says whether it is to replace the file. The copy
// is closed, checked, before it counts as written. A true answer puts the copy in
// place of the file in one step; a false answer, or any failure (a full disk is
// error 75), removes the copy and leaves the file as it was.
void ZastapPlik(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                const std::function<bool(platform::RecordWriter&)>& wypelnij);

// Writes the whole content of the file `sciezka` through the temporary file
// `nazwaTymczasowa` beside it (ZastapPlik), making a missing folder first, as
// the sums files that a printout leaves are written.
void ZapiszCalyPlik(const std::string& sciezka, const std::string& nazwaTymczasowa,
                    const std::function<void(platform::RecordWriter&)>& wypelnij);

// The made file's own fingerprint in the record beside it: the file, and how
// its record writes the fingerprint, last.
struct OdciskWykonanego {
  std::string sciezka;
  std::function<void(platform::RecordWriter&, const std::string& odcisk)> zapisz;
};

// The made file was put in place, but the record beside it was not: that
// record is still the one of the file's earlier making, whose fingerprint of
// the file a reader finds not to match. The error is the failure's (a full
// disk is error 75 naming the record).
class RekordNiezapisany : public platform::RuntimeError {
 public:
  explicit RekordNiezapisany(const platform::RuntimeError& blad) : platform::RuntimeError(blad) {}
};

// Writes a file through `zapiszPlik` and, beside it in `sciezkaOdciskow` (its
// folder made when missing), its record: the fingerprints `zapiszOdciski` writes of the files it
// was made from, then, given `odciskPliku`, the fingerprint of the made file itself. The
// fingerprints of the sources are written whole into a working file first;
// `zapiszPlik` replaces its file; the made file's fingerprint is added and only
// then does the working file take the record's place. So, whatever moment the
// program is killed, a file stands beside its own record, or beside an earlier
// record whose fingerprint of the file does not match it. A full disk before
// the file is replaced is error 75 naming `sciezkaOdciskow`, both left as they
// were; a failure after it is RekordNiezapisany.
void ZapiszZOdciskami(const std::string& sciezkaOdciskow,
                      const std::function<void(platform::RecordWriter&)>& zapiszOdciski,
                      const std::function<void()>& zapiszPlik,
                      const std::optional<OdciskWykonanego>& odciskPliku = std::nullopt);

// Writes a sums file through `zapiszSumy` (ZapiszCalyPlik) and, beside it, the
// fingerprint of the file `sciezkaZrodla` its sums were made from and that of
// the sums file itself (ZapiszZOdciskami). A full disk is error 75 naming the file that was
// not written, the sums file or its fingerprint.
void ZapiszSumyZeZrodlem(const std::string& sciezkaSum, const std::string& sciezkaZrodla,
                         const std::function<void()>& zapiszSumy);

// A change of a record file's text: the text from `od` up to `doMiejsca`, places
// of the file's reader, gives way to `tekst`, record lines in the record
// convention (platform::RecordText).
struct Poprawka {
  std::size_t od;
  std::size_t doMiejsca;
  std::string tekst;
};

// The text of the record lines `zapisz` writes of `czesc`: the text of a change,
// or a text that many records share, made once.
template <class Czesc>
std::string TekstLinii(void (*zapisz)(platform::RecordText&, const Czesc&), const Czesc& czesc) {
  platform::RecordText tekst;
  zapisz(tekst, czesc);
  return tekst.Text();
}

// Writes the text the reader `plik` holds, with the changes `poprawki` made in
// it (in file order, none overlapping another), as the new content of the file
// `sciezka` through `sciezkaTymczasowa` (ZastapPlik). What the changes leave goes
// into the copy byte for byte as it was read, so a rewrite of one record costs
// no reading and writing of the others item by item.
void ZapiszZPoprawkami(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                       const platform::RecordReader& plik, const std::vector<Poprawka>& poprawki);

// The steps of a rewrite of a record file, each optional but the first.
template <class Rekord>
struct Przepisanie {
  // Every record read, in file order, with its position in the file (1, 2, 3 ...):
  // changes it in place and says whether it goes into the copy.
  std::function<Los(Rekord&, int pozycja)> naRekord;
  // After the last record: the records written after it.
  std::function<std::vector<Rekord>()> naKoncu;
  // Last: whether the copy replaces the file; without it, it always does.
  std::function<bool()> zatwierdz;
};

// Copies the record file `sciezka` record by record into `sciezkaTymczasowa`
// as `przepisanie` says, reading with `czytaj` and writing with `zapisz`, and
// puts the copy in place of the file (ZastapPlik). Errors: 53 a missing file,
// 76 a missing folder, 62 a file that ends inside a record; the file then stays
// as it was.
template <class Rekord>
void PrzepiszPlik(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                  Rekord (*czytaj)(platform::RecordReader&),
                  void (*zapisz)(platform::RecordWriter&, const Rekord&),
                  const Przepisanie<Rekord>& przepisanie) {
  platform::RecordReader plik(sciezka);
  ZastapPlik(sciezka, sciezkaTymczasowa, [&](platform::RecordWriter& kopia) {
    for (int pozycja = 1; !plik.Eof(); ++pozycja) {
      Rekord rekord = czytaj(plik);
      if (przepisanie.naRekord(rekord, pozycja) == Los::kZapisz)
        zapisz(kopia, rekord);
    }
    plik.Close();
    if (przepisanie.naKoncu) {
      for (const Rekord& rekord : przepisanie.naKoncu())
        zapisz(kopia, rekord);
    }
    return !przepisanie.zatwierdz || przepisanie.zatwierdz();
  });
}

// Writes the records, in the given order, as the whole new content of the
// record file `sciezka` through `sciezkaTymczasowa` (ZastapPlik); a missing file
// is made.
template <class Rekord>
void ZapiszPlikRekordow(const std::string& sciezka, const std::string& sciezkaTymczasowa,
                        void (*zapisz)(platform::RecordWriter&, const Rekord&),
                        const std::vector<Rekord>& rekordy) {
  ZastapPlik(sciezka, sciezkaTymczasowa, [&](platform::RecordWriter& kopia) {
    for (const Rekord& rekord : rekordy)
      zapisz(kopia, rekord);
    return true;
  });
}

}  // namespace trelvin
