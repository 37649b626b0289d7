// How the annual card meets failures: which errors mean that a file is not
// there, and the message naming an error and the step that failed.
#pragma once

#include "platform/error.h"

namespace trelvin {

// A file that is missing, or whose folder is: both say the month or year has
// no file of that kind.
bool BrakPliku(const platform::RuntimeError& blad);

// "Błąd nr " with the error number, " w lini " and the step, with the
// exclamation icon and an OK button.
void PokazBladKartoteki(const platform::RuntimeError& blad, int krok);

// The printout's own spelling of the same message: "Błąd Nr ".
void PokazBladWydrukuKartoteki(const platform::RuntimeError& blad, int krok);

}  // namespace trelvin
