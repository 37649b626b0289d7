// The shared file-error message.
#include "shell/bledy.h"

#include "platform/dialogs.h"
#include "platform/error.h"

namespace trelvin {

void ObsluzBlad(int numerBledu) {
  const char* message = nullptr;
  if (numerBledu == platform::err::kFileNotFound)
    message = "Brak zbioru !";
  if (numerBledu == platform::err::kInvalidCall)
    message = "Juz nie ma co usuwać !";
  // The pointer is still null when neither number matched, so a caller can pass any error number
  // and no box opens for the others.
  if (message != nullptr)
    platform::MsgBox(message, platform::mb::kOkOnly + platform::mb::kCritical, "Błąd");
}

}  // namespace trelvin
