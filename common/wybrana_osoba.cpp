// Copying the chosen employee between a window and the shared chosen names.
#include "common/wybrana_osoba.h"

#include "common/global_state.h"

namespace trelvin {

WybranaOsoba WybranaOsobaZeStanu() {
  return {NazwiskoWybranejOsoby, ImieWybranejOsoby, IdWybranejOsoby, KodUbezpieczeniaWybranejOsoby,
          NumerWybranejOsoby};
}

void UstawWybranaOsobe(const WybranaOsoba& osoba) {
  NazwiskoWybranejOsoby = osoba.nazwisko;
  ImieWybranejOsoby = osoba.imie;
  IdWybranejOsoby = osoba.klucz;
  KodUbezpieczeniaWybranejOsoby = osoba.kodUbezpieczenia;
  NumerWybranejOsoby = osoba.numer;
}

}  // namespace trelvin
