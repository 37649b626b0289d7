// Option buttons, grouped by their container.
#include "platform/option_button.h"

#include <utility>

#include "platform/form.h"

namespace platform {

OptionButton::OptionButton(Form& parent, std::string name, int index)
    : ControlWithState(parent, "OptionButton", std::move(name), index) {}

void OptionButton::SetCaption(std::string caption) {
  state.caption = std::move(caption);
  Changed("Caption");
}

void OptionButton::SetValue(bool value) {
  if (state.value == value)
    return;
  if (value) {
    // The group is found afresh by scanning the form's controls for option buttons with the same
    // container, so no group list has to be kept.
    for (Control* control : Parent().Controls()) {
      auto* other = dynamic_cast<OptionButton*>(control);
      if (other != nullptr && other != this && other->Container() == Container() &&
          other->state.value) {
        // Written directly, since SetValue would repeat its checks; Click stays silent.
        other->state.value = false;
        other->Changed("Value");
      }
    }
  }
  // Set after the others are cleared, so their change notices run while two buttons are never
  // selected.
  state.value = value;
  Changed("Value");
  if (value)
    Click.Fire();
}

void OptionButton::UserClick() {
  if (!UserCanReach(*this))
    return;
  FocusOnClick(*this);
  SetValue(true);
}

}  // namespace platform
