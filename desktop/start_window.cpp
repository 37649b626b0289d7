// The start window: its caption and version, and "Koniec", which unloads it and
// with it (as the first window shown) ends the program.
#include "desktop/start_window.h"

#include "platform/programs.h"

namespace desktop {

platform::FormInstance<FrmStart> frmStart;

FrmStart::FrmStart() : Form("frmStart") {
  const std::string title = std::string(platform::kProgramTitle) + " " + platform::ProgramVersion();
  SetCaption(title);
  Resize(4800, 1800);
  lbWersja.SetCaption(title);
  lbWersja.SetFontSize(12);
  lbWersja.SetFontBold(true);
  cmdKoniec.SetCaption("&Koniec");
  cmdKoniec.SetCancel(true);
  AddRow({&lbWersja});
  AddRow({&cmdKoniec});
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

void FrmStart::cmdKoniec_Click() {
  Unload();
}

}  // namespace desktop
