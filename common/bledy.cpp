// The shared error messages.
#include "common/bledy.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/error.h"

namespace trelvin {

bool BrakPliku(int numerBledu) {
  return numerBledu == platform::err::kFileNotFound || numerBledu == platform::err::kPathNotFound;
}

void ObsluzBlad(int numerBledu) {
  const char* message = nullptr;
  if (numerBledu == platform::err::kFileNotFound)
    message = "Brak zbioru !";
  if (numerBledu == platform::err::kInvalidCall)
    message = "Juz nie ma co usuwać !";
  if (message != nullptr)
    platform::MsgBox(message, platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladWLinii(int numerBledu, int krok) {
  if (numerBledu <= 0)
    return;
  platform::MsgBox("Błąd nr." + std::to_string(numerBledu) + " w linii " + std::to_string(krok),
                   platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

void PokazBladKroku(int numerBledu, int krok, SlowoNumeru slowo) {
  const std::string poczatek = slowo == SlowoNumeru::kWielkie ? "Błąd Nr " : "Błąd nr ";
  platform::MsgBox(poczatek + std::to_string(numerBledu) + " w lini " + std::to_string(krok),
                   platform::mb::kExclamation);
}

}  // namespace trelvin
