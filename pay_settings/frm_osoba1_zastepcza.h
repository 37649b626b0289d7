// A stand-in for the employee card's boxes that the pay settings window reads,
// until the card itself is joined to this branch: the seven boxes under their
// names on the card, and nothing else.
#pragma once

#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/text_box.h"

namespace trelvin {

class FrmOsoba1 : public platform::Form {
 public:
  FrmOsoba1() : Form("frmOsoba1") {}

  platform::TextBox txtPesel{*this, "txtPesel"};
  platform::TextBox txtObywatelstwo{*this, "txtObywatelstwo"};
  platform::TextBox txtPaszport{*this, "txtPaszport"};
  platform::TextBox txtEtat{*this, "txtEtat"};
  platform::TextBox txtEtat2{*this, "txtEtat2"};
  platform::TextBox txtDataZatrudnienia{*this, "txtDataZatrudnienia"};
  platform::TextBox txtGrupa{*this, "txtGrupa"};
};

inline platform::FormInstance<FrmOsoba1> frmOsoba1;

}  // namespace trelvin
