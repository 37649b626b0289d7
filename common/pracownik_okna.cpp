// The employee, list and list date a window keeps, taken from the shared state
// at its load, and the one rule that says two of them are the same.
#include "common/pracownik_okna.h"

namespace trelvin {

bool TenSamPracownik(const PracownikOkna& a, const PracownikOkna& b) {
  return a.klucz == b.klucz && a.sciezkaOsob == b.sciezkaOsob && a.skrotPlatnika == b.skrotPlatnika;
}

PracownikOkna WybranyPracownik() {
  return {WybranaOsobaZeStanu(), AktualnaLista()};
}

}  // namespace trelvin
