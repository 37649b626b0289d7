// The annual card's failure messages.
#include "annual_cards/bledy_kartoteki.h"

#include <string>

#include "platform/dialogs.h"

namespace trelvin {

bool BrakPliku(const platform::RuntimeError& blad) {
  // Any other error number gives false, even when it too comes from a file operation.
  return blad.Number() == platform::err::kFileNotFound ||
         blad.Number() == platform::err::kPathNotFound;
}

namespace {

void PokazBlad(const std::string& poczatek, const platform::RuntimeError& blad, int krok) {
  // The prefix brings its own trailing space: "Błąd nr " with error 53 at step 4 reads "Błąd nr 53
  // w lini 4".
  platform::MsgBox(poczatek + std::to_string(blad.Number()) + " w lini " + std::to_string(krok),
                   platform::mb::kExclamation);
}

}  // namespace

void PokazBladKartoteki(const platform::RuntimeError& blad, int krok) {
  PokazBlad("Błąd nr ", blad, krok);
}

void PokazBladWydrukuKartoteki(const platform::RuntimeError& blad, int krok) {
  // Only the capital N differs from PokazBladKartoteki, so sharing one prefix would change this
  // text.
  PokazBlad("Błąd Nr ", blad, krok);
}

}  // namespace trelvin
