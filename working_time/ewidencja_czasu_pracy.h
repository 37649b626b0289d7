// The working-time file of a window's list and year as the working-time windows
// open it: the employee's block, with the file made when missing, and a plain
// message naming the missing file and what to do when it cannot be made or
// read; the hours of an ordinary working day by the block's working time, and
// the days before the employee's hire, which the fills leave empty.
#pragma once

#include <optional>
#include <string>

#include "common/okno_pracownika.h"
#include "platform/dates.h"
#include "platform/error.h"
#include "platform/variant.h"
#include "records/rekord_czasu_pracy.h"

namespace trelvin {

// The working-time file of the employee's list in the year of the list date
// the window keeps.
std::string PlikCzasuPracy(const PracownikOkna& pracownik);

// The block of the employee in his list's working-time file of the window's
// year, the file, its folder and the block made when missing
// (ZnajdzLubUtworzRekordCzasuPracy). When that fails, PokazBladCzasuPracy has
// told the user and nothing is returned.
std::optional<RekordCzasuPracy> OtworzEwidencjeCzasuPracy(const PracownikOkna& pracownik, int krok);

// The message of a failed step of a working-time window: the window's year
// file missing (error 53 or 76) is named with what to do, and so is its list's
// person file, from which the year file is made, when that is missing too. Any
// other error shows its number and the step (PokazBladKroku).
void PokazBladCzasuPracy(const PracownikOkna& pracownik, const platform::RuntimeError& blad,
                         int krok);

// The hours of an ordinary working day by the block's working-time fraction,
// 8 times the fraction to hundredths: "4" half time, "6" three quarters,
// "2.67" a third; "8" for full time or a fraction that does not read ("  1/  1"
// of a block appended before). The annual fill and the month's default fill
// both give a day these.
std::string GodzinyDnia(const platform::Variant& etat);

// The day the employee's card in his list's person file says he was hired;
// nothing when the file lacks him or the date does not read.
std::optional<platform::Date> DataZatrudnieniaPracownika(const PracownikOkna& pracownik);

// Whether day `d` of month `m` of `rok` lies before the hire.
bool PrzedZatrudnieniem(const std::optional<platform::Date>& zatrudnienie, int rok, int m, int d);

}  // namespace trelvin
