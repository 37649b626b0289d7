// The month's card record of one employee, filled from the wage calculation:
// what the card-file run writes for each computed employee.
#pragma once

#include <string>

#include "payroll/wylicz.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"

namespace trelvin {

// The card record of the employee computed from `dane` into `wynik`, keyed
// `klucz`: the wage results; the person fields of the person record the
// calculation took, with the birth date it settled; the copies of the pay record
// (the relief 31 as the calculation left it, cleared in a month without tax);
// the names and insurance code of `wybrana` (the person file's record of the
// run) trimmed; the list date and the contribution rates of the year.
RekordKarty KartaZWynikow(const DaneWyliczenia& dane, const WynikWyliczenia& wynik,
                          const RekordOsoby& wybrana, const std::string& klucz);

}  // namespace trelvin
