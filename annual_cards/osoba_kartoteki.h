// The employee and year an annual card window is loaded for. The window keeps
// them from its loading on, and every later step of it and of its month editor
// (reading, saving, deleting, printing) takes them from there, so that choosing
// another employee elsewhere never retargets an open annual card.
#pragma once

#include <string>

#include "common/wybrana_osoba.h"

namespace trelvin {

struct OsobaKartoteki : WybranaOsoba {
  std::string rok;  // the two-digit year of the list date at loading
};

// The chosen employee (the shared chosen names) and the list date's year.
OsobaKartoteki WybranaOsobaKartoteki();

}  // namespace trelvin
