// The employees of a list as the chain of its additional lists reads them: the
// birth date and group of each person of the list's person file (the rule of the
// tax advance of an employee under 26, ZwolnionyPonizej26Lat) and the
// contribution switches of his pay record, found by the key a line of an
// additional list holds, with the date of the list the line's payment is on;
// held light for a whole list's printout, or with the whole records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {

// Only what the tax and contributions of a line take of its employee: of each
// key a line holds, the birth date and group of the person file's first person
// of the key and the switches of the pay file's first record of it. The files
// are read one record at a time and no record is kept, so that a printout of a
// whole list holds a few fields a person, not his records (several KB a pay
// record).
class IndeksPodatnikow {
 public:
  IndeksPodatnikow() = default;
  // The persons of the person file. Errors: 53 no file, 76 no folder, 62 a
  // file that ends inside a record.
  explicit IndeksPodatnikow(const std::string& sciezkaOsob);
  // Adds the switches of the pay file's records; a missing file or folder adds
  // none. Errors: 62 a file that ends inside a record.
  void DodajPlikPlac(const std::string& sciezkaPlac);

  // The person `osoba` or the pay record `placa` whose lines hold the key
  // `kluczLinii`; a key taken already keeps its first.
  void DodajOsobe(const std::string& kluczLinii, const RekordOsoby& osoba);
  void DodajPlace(const std::string& kluczLinii, const RekordPlacy& placa);

  // The keys of the persons as their lines hold them, in the order of the
  // person file, each once.
  const std::vector<std::string>& Klucze() const { return klucze_; }

  // As PodatnicyListy::Linii and PodatnicyListy::Skladki.
  PodatnikListy Linii(const RekordListyDodatkowej& linia, const std::string& dataListy) const;
  PrzelacznikiSkladek Skladki(const RekordListyDodatkowej& linia) const;

 private:
  std::vector<std::string> klucze_;
  std::map<std::string, PodatnikListy> osoby_;  // without the list date and switches
  std::map<std::string, PrzelacznikiSkladek> skladki_;
};

// The same with the whole person and pay records, for those that take more of
// them.
class PodatnicyListy {
 public:
  // Reads the person file and the pay file once each; a missing file or
  // folder gives nobody. Errors: 62 a file that ends inside a record.
  PodatnicyListy(const std::string& sciezkaOsob, const std::string& sciezkaPlac);
  // The same of the files of the list a window keeps.
  explicit PodatnicyListy(const ListaOkna& lista);
  // Only the employee whose lines hold the key `kluczLinii` (KluczLinii): each
  // file read up to his first record, as a one-person action needs.
  PodatnicyListy(const std::string& sciezkaOsob, const std::string& sciezkaPlac,
                 const std::string& kluczLinii);

  // The employee of the line on the line's list date (item 32), or on
  // `dataListy` when the line holds none; nobody of the person file: the date
  // alone, which frees nobody. His switches are those of his pay record, all
  // on when the pay file has none of his.
  PodatnikListy Linii(const RekordListyDodatkowej& linia, const std::string& dataListy) const;

  // The switches of the line's employee by his pay record, all on without one.
  PrzelacznikiSkladek Skladki(const RekordListyDodatkowej& linia) const;

  // The person and pay records of the line's employee, each nullptr when its
  // file has none of his.
  const RekordOsoby* Osoba(const RekordListyDodatkowej& linia) const;
  const RekordPlacy* Placa(const RekordListyDodatkowej& linia) const;

 private:
  IndeksPodatnikow indeks_;
  std::map<std::string, RekordOsoby> osoby_;  // by the key a line holds
  std::map<std::string, RekordPlacy> place_;  // likewise
};

// The person `osoba` with the switches `skladki` as the employee of the line,
// on the line's list date (item 32), or on `dataListy` when the line holds none.
PodatnikListy PodatnikOsoby(const RekordOsoby& osoba, const PrzelacznikiSkladek& skladki,
                            const RekordListyDodatkowej& linia, const std::string& dataListy);

// The line's employee from the person and pay files of the list a window keeps
// (his records only), on the line's list date or the window's.
PodatnikListy PodatnikLinii(const RekordListyDodatkowej& linia, const PracownikOkna& okno);

// The same in a month whose card `karta` the caller holds (none: nullptr): the
// switches the card recorded, those the month's pay was charged by.
PodatnikListy PodatnikLiniiMiesiaca(const RekordListyDodatkowej& linia, const PracownikOkna& okno,
                                    const RekordKarty* karta);

}  // namespace trelvin
