// The about box: the title and version set at load, the web page of fixes and
// updates, and closing on a click or a key.
#include "shell/frm_splash.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/programs.h"
#include "shell/instalacja.h"

namespace trelvin {

FrmSplash::FrmSplash() : Form("frmSplash") {
  SetCaption("O programie " + std::string(platform::kProgramTitle));
  Label2.SetCaption("i kadry");
  Label1.SetCaption("Narzędzia;");
  Command1.SetCaption("Poprawki i aktualizacje pobierz");
  fmokno1.AddRow({&lblProductName, &Label2});
  fmokno1.AddRow({&Label1});
  fmokno1.AddRow({&lblVersion});
  AddRow({&fmokno1});
  AddRow({&Command1});
  Command1.Click.Connect([this] { Command1_Click(); });
  KeyPress.Connect([this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
}

void FrmSplash::Form_Load() {
  lblVersion.SetCaption("Version " + platform::ProgramVersion());
  lblProductName.SetCaption(std::string(platform::kProgramTitle));
}

// The page opens in the desktop's browser; the about box stays open. The address
// comes from a file beside the program, so only a web address reaches the opener.
void FrmSplash::Command1_Click() {
  const std::string adres = AdresStrony();
  if (adres.empty()) {
    platform::MsgBox("Nie ustawiono adresu strony z poprawkami i aktualizacjami.",
                     platform::mb::kOkOnly + platform::mb::kInformation);
    return;
  }
  if (!platform::IsWebAddress(adres)) {
    platform::MsgBox("Adres strony z poprawkami i aktualizacjami „" + adres +
                         "” nie jest adresem strony internetowej (http:// lub https://), więc "
                         "nie zostanie otwarty.",
                     platform::mb::kOkOnly + platform::mb::kExclamation);
    return;
  }
  try {
    platform::OpenWithDefaultProgram(adres);
  } catch (const platform::RuntimeError& e) {
    platform::MsgBox(
        "Nie można otworzyć strony " + adres + " (błąd nr " + std::to_string(e.Number()) + ").",
        platform::mb::kOkOnly + platform::mb::kExclamation);
  }
}

void FrmSplash::fmokno1_Click() {
  Unload();
}

void FrmSplash::Form_KeyPress(int& /*KeyAscii*/) {
  Unload();
}

}  // namespace trelvin
