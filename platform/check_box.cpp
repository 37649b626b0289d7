// Check boxes.
#include "platform/check_box.h"

#include <utility>

#include "platform/property_values.h"

namespace platform {

// Keeps a box's caption and value, with the user's click going through the same SetValue as code
// does, so the range check and the firing of Click stay in one place.
CheckBox::CheckBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "CheckBox", std::move(name), index) {}

void CheckBox::SetCaption(std::string caption) {
  state.caption = std::move(caption);
  Changed("Caption");
}

void CheckBox::SetValue(int value) {
  RequireInRange(value, vbUnchecked, vbGrayed);
  if (state.value == value)
    return;
  // The value is stored before Click fires, so handlers read the new one.
  state.value = value;
  Changed("Value");
  Click.Fire();
}

void CheckBox::UserClick() {
  if (!UserCanReach(*this))
    return;
  FocusOnClick(*this);
  SetValue(state.value == vbUnchecked ? vbChecked : vbUnchecked);
}

}  // namespace platform
