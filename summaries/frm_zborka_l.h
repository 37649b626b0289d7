// The summary window FrmZborkaL ("Zbiorówka z list płac"): the two boxes that add
// the hours and additional-payments sums, the printout and the preview of the
// summary of the current set's lists for the list date's month.
#pragma once

#include <vector>

#include "common/miesiac_okna.h"
#include "payroll/rok_platnika.h"
#include "platform/check_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "summaries/braki_zbiorki.h"

namespace trelvin {

class FrmZborkaLOkno : public platform::Form {
 public:
  FrmZborkaLOkno();

  platform::Label Label1{*this, "Label1"};
  platform::CheckBox Check1{*this, "Check1"};
  platform::Label Label2{*this, "Label2"};
  platform::CheckBox Check2{*this, "Check2"};
  platform::Label Label3{*this, "Label3"};
  platform::CommandButton cmdDrukuj{*this, "cmdDrukuj"};
  platform::CommandButton CmdPodglad{*this, "CmdPodglad"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  platform::ListBox lstGlowaZbiorowki{*this, "lstGlowaZbiorowki"};
  platform::ListBox LstPodgladZbiorowkiL{*this, "LstPodgladZbiorowkiL"};

 protected:
  void Form_Load() override;

 private:
  void cmdDrukuj_Click();
  void CmdPodglad_Click();
  void cmdKoniec_Click();

  void PowiedzOBrakach(const std::vector<BrakZbiorki>& braki);
  bool KartyAktualneLubPotwierdzone(SprawdzenieSumPlac& sprawdzone, RokPlatnika& rok);

  // The payer and list date the window was opened at: the summary printed or
  // previewed is of that date's month.
  MiesiacOkna miesiac_;
};

// Its one instance, named as the window.
inline platform::FormInstance<FrmZborkaLOkno> FrmZborkaL;

}  // namespace trelvin
