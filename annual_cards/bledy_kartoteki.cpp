// The annual card's failure messages.
#include "annual_cards/bledy_kartoteki.h"

#include <string>

#include "platform/dialogs.h"

namespace trelvin {

bool BrakPliku(const platform::RuntimeError& blad) {
  return blad.Number() == platform::err::kFileNotFound ||
         blad.Number() == platform::err::kPathNotFound;
}

void PokazBladKartoteki(const platform::RuntimeError& blad, int krok) {
  platform::MsgBox("Błąd nr " + std::to_string(blad.Number()) + " w lini " + std::to_string(krok),
                   platform::mb::kExclamation);
}

}  // namespace trelvin
