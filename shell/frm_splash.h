// The about box: the program's title and version, and a button that opens the web
// page with fixes and updates. A click on its frame or a key press closes it.
#pragma once

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/frame.h"
#include "platform/label.h"

namespace trelvin {

class FrmSplash : public platform::Form {
 public:
  FrmSplash();

  platform::Frame fmokno1{*this, "fmokno1"};
  platform::Label lblProductName{*this, "lblProductName"};
  platform::Label Label2{*this, "Label2"};
  platform::Label Label1{*this, "Label1"};
  platform::Label lblVersion{*this, "lblVersion"};
  platform::CommandButton Command1{*this, "Command1"};

  void Command1_Click();
  // The platform has no click of a frame yet: until it has, a key or the close
  // box is the way out and this is called by whoever hears the click.
  void fmokno1_Click();
  void Form_KeyPress(int& KeyAscii);

 protected:
  void Form_Load() override;
};

inline platform::FormInstance<FrmSplash> frmSplash;

}  // namespace trelvin
