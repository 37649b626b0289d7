// The personnel printouts window frmDrukiKadr ("Druki - wszyscy pracownicy
// płatnika !"): every employee of every list of the current payer in one list of
// fixed-width lines, the employee list and attendance sheet printouts, and the
// choice of an employee for the Word documents window.
#pragma once

#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/list_box.h"

namespace trelvin {

class FrmDrukiKadr : public platform::Form {
 public:
  FrmDrukiKadr();

  platform::ListBox lstListaW{*this, "lstListaW"};
  platform::CommandButton CmdDrukujListeO{*this, "CmdDrukujListeO"};
  platform::CommandButton cmdListaObecnosci{*this, "cmdListaObecnosci"};
  platform::CommandButton CmdWord{*this, "CmdWord"};
  platform::CommandButton Command2{*this, "Command2"};

 protected:
  void Form_Load() override;

 private:
  void lstListaW_Click();
  void CmdDrukujListeO_Click();
  void cmdListaObecnosci_Click();
  void CmdWord_Click();
  void Command2_Click();

  std::vector<std::string> klucze_;  // each line's whole key, in the list's order
  // The payer, current list and list date of the load: the printouts are
  // headed and dated with them and walk that payer's lists.
  ListaOkna lista_;
};

inline platform::FormInstance<FrmDrukiKadr> frmDrukiKadr;

}  // namespace trelvin
