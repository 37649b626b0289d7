// The confirmed deletion of a list file of the additional lists.
#include "additional_lists/usuwanie_list.h"

#include <string>

#include "additional_lists/strona.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"

namespace trelvin {

void UsunListePoPytaniu(Frmlista& okno, RodzajListyDodatkowej rodzaj, const std::string& pytanie,
                        const std::string& tytul) {
  if (platform::MsgBox(pytanie, platform::mb::kOkCancel | platform::mb::kQuestion, tytul) ==
      platform::answer::kCancel)
    return;
  std::string sciezka;
  try {
    sciezka = SciezkaListyOkresu(rodzaj, okno.Wybrana());
    if (!platform::FileExists(sciezka)) {
      ObsluzBlad(platform::err::kFileNotFound);
      return;
    }
    platform::Kill(sciezka);
    okno.Unload();
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), kListaNieUsunieta, sciezka);
  }
}

}  // namespace trelvin
