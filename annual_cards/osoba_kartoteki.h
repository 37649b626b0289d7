// The employee, list and year an annual card window is loaded for. The window
// keeps them from its loading on, and every later step of it and of its month
// editor (reading, saving, deleting, printing) takes them from there, so that
// choosing another employee or list elsewhere, or another list date, never
// retargets an open annual card.
#pragma once

#include <string>

#include "common/pracownik_okna.h"

namespace trelvin {

struct OsobaKartoteki : PracownikOkna {
  std::string rok;  // the two-digit year of the list date at loading
};

// The employee the annual card is opened for (PracownikDoWczytania: the
// opening window's, else the chosen one on the current list), and his list
// date's year.
OsobaKartoteki WybranaOsobaKartoteki();

}  // namespace trelvin
