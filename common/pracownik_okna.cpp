// The employee, list and list date a window keeps, taken from the shared state
// at its load, and the one rule that says two of them are the same.
#include "common/pracownik_okna.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/text.h"

namespace trelvin {

bool TenSamPracownik(const PracownikOkna& a, const PracownikOkna& b) {
  return a.klucz == b.klucz && a.sciezkaOsob == b.sciezkaOsob && a.skrotPlatnika == b.skrotPlatnika;
}

std::string PracownikOkna::Okres() const {
  return OkresDatyListy(dataListy);
}

std::string PracownikOkna::Rok() const {
  return platform::Right(dataListy, 4);
}

PracownikOkna WybranyPracownik() {
  return {WybranaOsobaZeStanu(), SkrotListy,         DataListy,    SciezkaPlikuOsob(),
          SciezkaPlikuKadr(),    SciezkaPlikuPlac(), SkrotPlatnika};
}

}  // namespace trelvin
