// The shared error messages.
#include "common/bledy.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/error.h"

namespace trelvin {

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

}  // namespace trelvin
