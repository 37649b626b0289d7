// The annual card's key of a card record.
#include "annual_cards/klucz_karty.h"

#include "records/klucz_osoby.h"

namespace trelvin {

std::string KluczKarty(RekordKarty& karta) {
  karta.Obywatelstwo = PoliczObywatelstwo(karta.Obywatelstwo, RegulaKlucza::kPelna);
  return KluczOsoby(karta.Obywatelstwo, karta.Pesel.Text(), karta.Paszport);
}

}  // namespace trelvin
