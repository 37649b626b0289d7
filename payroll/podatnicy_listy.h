// The employees of a list as the chain of its additional lists reads them: the
// birth date and group of each person of the list's person file (the rule of the
// tax advance of an employee under 26, ZwolnionyPonizej26Lat) and the
// contribution switches of his pay record, found by the key a line of an
// additional list holds, with the date of the list the line's payment is on.
#pragma once

#include <map>
#include <string>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"

namespace trelvin {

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
  std::map<std::string, RekordOsoby> osoby_;  // by the key a line holds
  std::map<std::string, RekordPlacy> place_;  // likewise
};

// The switches a month's card recorded, those the month's pay was charged by.
PrzelacznikiSkladek PrzelacznikiKarty(const RekordKarty& karta);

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
