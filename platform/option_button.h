// The option button: of the option buttons in one container (the window or a
// frame) at most one is selected; none selected is allowed.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/user_action.h"

namespace platform {

struct OptionButtonState {
  std::string caption;
  bool value = false;
};

class OptionButton : public ControlWithState<OptionButtonState> {
 public:
  OptionButton(Form& parent, std::string name, int index = -1);

  const std::string& Caption() const { return state.caption; }
  void SetCaption(std::string caption);
  bool Value() const { return state.value; }
  // Selecting the button clears the others of its container and fires Click
  // (not when it was selected already); clearing it fires nothing.
  void SetValue(bool value);

  // The user's click selects the button: it takes the focus, then as SetValue(true).
  UserEvent Click{[this] { UserClick(); }};

 private:
  void UserClick();
};

}  // namespace platform
