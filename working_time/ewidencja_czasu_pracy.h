// The working-time file of a window's list and year as the working-time windows
// open it: the employee's block, with the file made when missing, and a plain
// message naming the missing file and what to do when it cannot be made or
// read; the hours of an ordinary working day by the block's working time.
#pragma once

#include <optional>
#include <string>

#include "common/okno_pracownika.h"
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

// The hours of an ordinary working day by the block's working-time fraction:
// "4" half time, "2" quarter time, "8" otherwise. The annual fill and the
// month's default fill both give a day these.
std::string GodzinyDnia(const platform::Variant& etat);

}  // namespace trelvin
