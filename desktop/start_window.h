// The desktop's own start window, shown until the program has its main window:
// the program's title with its version and one button that ends the program.
#pragma once

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"

namespace desktop {

class FrmStart : public platform::Form {
 public:
  FrmStart();

  platform::Label lbWersja{*this, "lbWersja"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};

 private:
  void cmdKoniec_Click();
};

extern platform::FormInstance<FrmStart> frmStart;

}  // namespace desktop
