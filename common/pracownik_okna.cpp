// The employee, list and list date a window keeps, taken from the shared state
// or from the window that opens it at its load, and the one rule that says two
// of them are the same.
#include "common/pracownik_okna.h"

#include <functional>

namespace trelvin {
namespace {

// The employee a window is being opened for by another window, while it loads.
const PracownikOkna* otwieranyDla = nullptr;

}  // namespace

bool TenSamPracownik(const PracownikOkna& a, const PracownikOkna& b) {
  return a.klucz == b.klucz && a.sciezkaOsob == b.sciezkaOsob && a.skrotPlatnika == b.skrotPlatnika;
}

PracownikOkna WybranyPracownik() {
  return {WybranaOsobaZeStanu(), AktualnaLista()};
}

// The employee of an opening still going on is given back afterwards, also
// when the opening fails, so that a window opened from a loading window
// leaves the outer opening as it was.
void OtworzDlaPracownika(const PracownikOkna& pracownik, const std::function<void()>& otworz) {
  struct Przywrocenie {
    const PracownikOkna* poprzedni = otwieranyDla;
    ~Przywrocenie() { otwieranyDla = poprzedni; }
  } przywrocenie;
  otwieranyDla = &pracownik;
  otworz();
}

PracownikOkna PracownikDoWczytania() {
  return otwieranyDla ? *otwieranyDla : WybranyPracownik();
}

}  // namespace trelvin
