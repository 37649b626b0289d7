// The web-page address file of the installation and the installation message.
#include "shell/instalacja.h"

#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/text.h"

namespace trelvin {

// Gives the first item of strona.dat without surrounding blanks. A missing file and an empty one
// both give "", so callers cannot tell them apart.
std::string AdresStrony() {
  const std::string sciezka = SciezkaWzorcaProgramu("strona.dat");
  if (!platform::FileExists(sciezka))
    return "";
  platform::RecordReader plik(sciezka);
  // The end is tested before reading, as an empty file has no item to read.
  return plik.Eof() ? "" : platform::Trim(plik.Text());
}

void PokazInstalacjeSystemowa() {
  platform::MsgBox(
      "Instalację i aktualizację programu wraz z bibliotekami wykonują narzędzia pakietów "
      "systemu.",
      platform::mb::kOkOnly + platform::mb::kInformation);
}

}  // namespace trelvin
