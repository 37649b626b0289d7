// The employee a window works for: the names, full key, insurance code and
// number it was opened with. The shared "chosen" names only say whom a window
// is opened for; the window keeps its own copy, so that a click in another
// window never changes whom it saves, prints or computes for.
#pragma once

#include <string>

namespace trelvin {

struct WybranaOsoba {
  std::string nazwisko;
  std::string imie;
  std::string klucz;  // PESEL, or the whole passport number of a foreigner
  std::string kodUbezpieczenia;
  int numer = 0;
};

// The employee the shared chosen names hold now.
WybranaOsoba WybranaOsobaZeStanu();

// Makes `osoba` the shared chosen employee, for the windows opened next.
void UstawWybranaOsobe(const WybranaOsoba& osoba);

}  // namespace trelvin
