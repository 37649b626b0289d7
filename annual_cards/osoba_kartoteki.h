// The employee and year an annual card window is loaded for. The window keeps
// them from its loading on, and every later step of it and of its month editor
// (reading, saving, deleting, printing) takes them from there, so that choosing
// another employee elsewhere never retargets an open annual card.
#pragma once

#include <string>

namespace trelvin {

struct OsobaKartoteki {
  std::string klucz;  // the full key: the PESEL, or a foreigner's passport number
  std::string nazwisko;
  std::string imie;
  std::string kodUbezpieczenia;
  int numer = 0;    // his number in the list, as NumerWybranejOsoby holds it
  std::string rok;  // the two-digit year of the list date at loading
};

// The chosen employee (the shared chosen names) and the list date's year.
OsobaKartoteki WybranaOsobaKartoteki();

// Makes the employee the chosen one, so that a window opened next is opened
// for him.
void WybierzOsobeKartoteki(const OsobaKartoteki& osoba);

}  // namespace trelvin
