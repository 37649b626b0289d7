// The employee an annual card window is opened for, and the one it opens
// another window for.
#include "annual_cards/osoba_kartoteki.h"

#include "common/global_state.h"
#include "platform/text.h"

namespace trelvin {

OsobaKartoteki WybranaOsobaKartoteki() {
  return {.klucz = IdWybranejOsoby,
          .nazwisko = NazwiskoWybranejOsoby,
          .imie = ImieWybranejOsoby,
          .kodUbezpieczenia = KodUbezpieczeniaWybranejOsoby,
          .numer = NumerWybranejOsoby,
          .rok = platform::Right(DataListy, 2)};
}

void WybierzOsobeKartoteki(const OsobaKartoteki& osoba) {
  IdWybranejOsoby = osoba.klucz;
  NazwiskoWybranejOsoby = osoba.nazwisko;
  ImieWybranejOsoby = osoba.imie;
  KodUbezpieczeniaWybranejOsoby = osoba.kodUbezpieczenia;
  NumerWybranejOsoby = osoba.numer;
}

}  // namespace trelvin
