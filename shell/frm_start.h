// The installer window: on Windows it unpacked the installation archive and ran its
// setup program; here it tells the user that the system's package tools install
// the program and its libraries.
#pragma once

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"

namespace trelvin {

class FrmStart : public platform::Form {
 public:
  FrmStart();

  platform::Label Label1{*this, "Label1"};
  platform::Label Label2{*this, "Label2"};
  platform::CommandButton Command1{*this, "Command1"};
  platform::CommandButton Command2{*this, "Command2"};

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
};

inline platform::FormInstance<FrmStart> frmStart;

}  // namespace trelvin
