// The registration window FrmZUA ("Wykonanie ZUA dla wszystkich pracownikow z
// listy"): one file of registration documents for every person of the chosen
// list, in the payer's "zgloszeniowe" folder.
#pragma once

#include <string>

#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"

namespace trelvin {

class FrmZUAOkno : public platform::Form {
 public:
  FrmZUAOkno();
  const ListaOkna& Lista() const { return lista_; }

  platform::Label LbNazwaListy{*this, "LbNazwaListy"};
  platform::CommandButton CmdZUA{*this, "CmdZUA"};
  platform::Label LbKomunikat{*this, "LbKomunikat"};
  platform::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;

 private:
  void CmdZUA_Click();
  void Command1_Click();

  // The list, payer and list date the window was opened for: the registrations
  // are of that list's people, dated and named by that date.
  ListaOkna lista_;
};

// Its one instance.
inline platform::FormInstance<FrmZUAOkno> FrmZUA;

// The registration window of `lista`, as the opening window hands it on, shown;
// one loaded for another list or list date is closed first.
void PokazZgloszeniaZUA(const ListaOkna& lista);

}  // namespace trelvin
