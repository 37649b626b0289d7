// The print preview window frmPodgladWydruku ("Podglad Wydruku"): the asked month's
// payroll list of the chosen list as fixed-pitch lines in two list boxes, the
// title and column headings above the body, from which the user also prints
// the list and makes the banknote breakdown.
#pragma once

#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/list_box.h"

namespace trelvin {

class FrmPodgladWydruku : public platform::Form {
 public:
  FrmPodgladWydruku();

  platform::ListBox LstNagloweklisty{*this, "LstNagloweklisty"};
  platform::ListBox lstPodlgladListy{*this, "lstPodlgladListy"};
  platform::CommandButton CmdSpecyfikacja{*this, "CmdSpecyfikacja"};
  platform::CommandButton cmdPrzegladaj{*this, "cmdPrzegladaj"};
  platform::CommandButton cmdDrukListy{*this, "cmdDrukListy"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 protected:
  void Form_Load() override;

 private:
  void CmdSpecyfikacja_Click();
  void cmdPrzegladaj_Click();
  void cmdDrukListy_Click();
  void cmdKoniec_Click();

  void DodajTytulListy();
  void DodajNaglowkiKolumn(const std::vector<std::string>& naglowki);

  // The month (rrmm) asked for at loading, which the preview shows and whose
  // banknotes it breaks down.
  std::string okres_;
};

inline platform::FormInstance<FrmPodgladWydruku> frmPodgladWydruku;

// The print preview, shown.
void PokazPodgladWydruku();

}  // namespace trelvin
