// The employee an annual card window is opened for.
#include "annual_cards/osoba_kartoteki.h"

#include "platform/text.h"

namespace trelvin {

OsobaKartoteki WybranaOsobaKartoteki() {
  const PracownikOkna pracownik = PracownikDoWczytania();
  return {pracownik, platform::Right(pracownik.dataListy, 2)};
}

}  // namespace trelvin
