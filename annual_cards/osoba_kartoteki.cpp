// The employee an annual card window is opened for.
#include "annual_cards/osoba_kartoteki.h"

#include "common/global_state.h"
#include "platform/text.h"

namespace trelvin {

OsobaKartoteki WybranaOsobaKartoteki() {
  return {WybranyPracownik(), platform::Right(DataListy, 2)};
}

}  // namespace trelvin
