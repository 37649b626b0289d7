// The working-time file of the list year as the working-time windows open it:
// the employee's block, with the file made when missing, and a plain message
// naming the missing file and what to do when it cannot be made or read.
#pragma once

#include <optional>
#include <string>

#include "platform/error.h"
#include "records/rekord_czasu_pracy.h"

namespace trelvin {

// The block of the employee `klucz` in the list year's working-time file, the
// file, its folder and the block made when missing (ZnajdzLubUtworzRekordCzasuPracy).
// When that fails, PokazBladCzasuPracy has told the user and nothing is
// returned.
std::optional<RekordCzasuPracy> OtworzEwidencjeCzasuPracy(const std::string& nazwisko,
                                                          const std::string& imie,
                                                          const std::string& klucz, int krok);

// The message of a failed step of a working-time window: a year file missing
// (error 53 or 76) is named with what to do, and so is the list's person file,
// from which the year file is made, when that is missing too. Any other error
// shows its number and the step (PokazBladKroku).
void PokazBladCzasuPracy(const platform::RuntimeError& blad, int krok);

}  // namespace trelvin
