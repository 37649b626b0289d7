// The employees of a list as the rule of the tax advance of an employee under
// 26 reads them (ZwolnionyPonizej26Lat): the birth date and group of each person
// of the list's person file, found by the key a line of an additional list
// holds, with the date of the list the line's payment is on.
#pragma once

#include <map>
#include <string>

#include "common/pracownik_okna.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"

namespace trelvin {

class PodatnicyListy {
 public:
  // Reads the person file once; a missing file or folder gives nobody. Errors:
  // 62 a file that ends inside a record.
  explicit PodatnicyListy(const std::string& sciezkaOsob);

  // The employee of the line on the line's list date (item 32), or on
  // `dataListy` when the line holds none; nobody of the file: the date alone,
  // which frees nobody.
  PodatnikListy Linii(const RekordListyDodatkowej& linia, const std::string& dataListy) const;

 private:
  std::map<std::string, RekordOsoby> osoby_;  // by the key a line holds
};

// The person `osoba` as the employee of the line, on the line's list date
// (item 32), or on `dataListy` when the line holds none.
PodatnikListy PodatnikOsoby(const RekordOsoby& osoba, const RekordListyDodatkowej& linia,
                            const std::string& dataListy);

// The line's employee from the person file of the list a window keeps, on the
// line's list date or the window's.
PodatnikListy PodatnikLinii(const RekordListyDodatkowej& linia, const PracownikOkna& okno);

}  // namespace trelvin
