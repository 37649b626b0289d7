// The check box: a caption and a value of unticked (0), ticked (1) or grey (2);
// Click fires on the user's click and whenever code changes the value.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/user_action.h"

namespace platform {

// Values of a check box.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

struct CheckBoxState {
  std::string caption;
  int value = vbUnchecked;
};

class CheckBox : public ControlWithState<CheckBoxState> {
 public:
  CheckBox(Form& parent, std::string name, int index = -1);

  const std::string& Caption() const { return state.caption; }
  void SetCaption(std::string caption);
  int Value() const { return state.value; }
  // Fires Click when the value changes; a value other than 0, 1, 2 is error 380.
  void SetValue(int value);

  // The user's click: an unticked box becomes ticked, a ticked or grey one unticked; the box
  // takes the focus and Click fires. Ignored while the user cannot reach the box.
  UserEvent Click{[this] { UserClick(); }};

 private:
  void UserClick();
};

}  // namespace platform
