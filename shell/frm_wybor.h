// The list chooser frmwybor ("Wybierz listę"): the current payer's payroll lists,
// one line each, from which the user chooses the list every later window works
// on. Accepting sets the chosen list's globals and paths; a list without a person
// file is started anew or rebuilt from its pay file.
#pragma once

#include <string>

#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"

namespace trelvin {

class Frmwybor : public platform::Form {
 public:
  Frmwybor();

  platform::ComboBox CmbWybierz{*this, "CmbWybierz"};
  platform::CommandButton CmdWybierz{*this, "CmdWybierz"};

 protected:
  void Form_Load() override;

 private:
  void CmdWybierz_Click();
  void Form_KeyPress(int& KeyAscii);

  bool ListaWybrana() const;
  void UstawWybranaListe();
  void UstawNumerListy();
  void BrakPlikuOsob();
};

inline platform::FormInstance<Frmwybor> frmwybor;

// The list chooser: shown, or unloaded when it is loaded.
void PokazWyborListy();
void ZamknijWyborListy();

// No list is chosen any more, as at the program's start: the chosen list's
// names and paths, and the employee chosen on it, are emptied and the main
// window names no list. Another payer or data folder leaves no list of the
// first payer current; the user chooses one of the new payer's lists.
void ZapomnijWybranaListe();

}  // namespace trelvin
