// The administrator window: the first name and surname of the person who prepares
// the payroll lists in the list year, kept in that year's record of the rates file.
// Names typed and not saved are asked about before the window closes
// (OknoZeZmianami).
#pragma once

#include <string>

#include "common/okno_ze_zmianami.h"
#include "platform/command_button.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace trelvin {

class FrmObsluga : public OknoZeZmianami {
 public:
  FrmObsluga();

  platform::Label Label1{*this, "Label1"};
  platform::TextBox txtImieA{*this, "txtImieA"};
  platform::Label Label2{*this, "Label2"};
  platform::TextBox txtNazwiskoA{*this, "txtNazwiskoA"};
  platform::CommandButton cmdZapiszZmiany{*this, "cmdZapiszZmiany"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

  void cmdZapiszZmiany_Click();
  void cmdKoniec_Click();

 protected:
  void Form_Load() override;
  void ZapiszZmianyOkna() override;

 private:
  // The list year in force at the load: whose record the boxes show and the
  // save changes.
  std::string rok_;
};

inline platform::FormInstance<FrmObsluga> frmObsluga;

}  // namespace trelvin
