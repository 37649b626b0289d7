// The installer window: its texts, the installation command and closing.
#include "shell/frm_start.h"

#include "shell/instalacja.h"

namespace trelvin {

FrmStart::FrmStart() : Form("frmStart") {
  SetCaption("Panel startowy Trelvin");
  Label1.SetCaption(
      "Program wraz z bibliotekami instalują i aktualizują narzędzia pakietów systemu");
  Command1.SetCaption("&Dalej >>");
  Command2.SetCaption("&Koniec");
  AddRow({&Label1});
  AddRow({&Label2});
  AddRow({&Command1, &Command2});
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
}

// The address of the page with the archive is the installation's own.
void FrmStart::Form_Load() {
  Label2.SetCaption("Informacje o nowych wersjach są na stronie " + AdresStrony());
}

// The archive and its setup program are Windows programs: the package tools of
// the system do their work here, which the message says before the window closes.
void FrmStart::Command1_Click() {
  PokazInstalacjeSystemowa();
  Unload();
}

void FrmStart::Command2_Click() {
  Unload();
}

}  // namespace trelvin
