// The start of the system: touching the main window runs its start-up.
#include "shell/uruchomienie.h"

#include "platform/error.h"
#include "shell/frm_trelvin.h"
#include "shell/okna_programu.h"

namespace trelvin {

// The windows lower folders open are registered first. A main window that ended the program during
// its start-up refuses to load again, and showing it then fails with error 364.
bool UruchomProgram() {
  ZarejestrujOknaProgramu();
  try {
    frmTrelvin.Show();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kObjectUnloaded)
      throw;
    return false;
  }
  return true;
}

}  // namespace trelvin
