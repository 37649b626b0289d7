// The payer and list date a window keeps from its load.
#include "common/miesiac_okna.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace trelvin {

// Derives the period and year from a window's kept list date, and compares its kept payer with the
// shared state.
std::string MiesiacOkna::Okres() const {
  return OkresDatyListy(dataListy);
}

std::string MiesiacOkna::Rok() const {
  return platform::Right(dataListy, 4);
}

MiesiacOkna BiezacyMiesiac() {
  return {SkrotPlatnika, DataListy};
}

// Only the payer is compared, so a changed list date still passes. On a mismatch the user is told
// to reopen the window.
bool PlatnikOknaWybrany(const MiesiacOkna& miesiac, const std::string& tytul) {
  if (SkrotPlatnika == miesiac.skrotPlatnika)
    return true;
  platform::MsgBox("To okno otwarto dla płatnika " + miesiac.skrotPlatnika +
                       ", a teraz wybrany jest płatnik " + SkrotPlatnika +
                       ".\nZamknij okno i otwórz je ponownie.",
                   platform::mb::kExclamation, tytul);
  return false;
}

}  // namespace trelvin
