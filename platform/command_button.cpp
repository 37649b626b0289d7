// Command buttons and the window's Default and Cancel buttons.
#include "platform/command_button.h"

#include <utility>

#include "platform/form.h"

namespace platform {
namespace {

// The window's buttons, for the one-Default and one-Cancel rule.
template <class Visit>
void ForEachButton(const Form& form, Visit visit) {
  // The cast gives nullptr for other kinds of control, which are skipped. The list holds pointers
  // to non-const controls, so a visitor may change buttons although the form is const.
  for (Control* control : form.Controls()) {
    if (auto* button = dynamic_cast<CommandButton*>(control))
      visit(*button);
  }
}

}  // namespace

CommandButton::CommandButton(Form& parent, std::string name, int index)
    : ControlWithState(parent, "CommandButton", std::move(name), index) {}

void CommandButton::SetCaption(std::string caption) {
  state.caption = std::move(caption);
  Changed("Caption");
}

// Only turning the flag on touches the other buttons; turning it off changes this one alone and
// can leave the window without a Default button.
void CommandButton::SetDefault(bool isDefault) {
  if (isDefault) {
    ForEachButton(Parent(), [this](CommandButton& button) {
      if (&button != this)
        button.state.isDefault = false;
    });
  }
  state.isDefault = isDefault;
}

void CommandButton::SetCancel(bool isCancel) {
  if (isCancel) {
    ForEachButton(Parent(), [this](CommandButton& button) {
      if (&button != this)
        button.state.isCancel = false;
    });
  }
  state.isCancel = isCancel;
}

// Fire runs the handlers directly, whereas calling Click() would go through UserClick with its
// reach check and focus change. Setting false does nothing.
void CommandButton::SetValue(bool value) {
  if (value)
    Click.Fire();
}

void CommandButton::UserClick() {
  if (!UserCanReach(*this))
    return;
  // The focus moves first, so the LostFocus handlers of the control being left run before the
  // Click handlers.
  FocusOnClick(*this);
  Click.Fire();
}

// The search visits every button without stopping early; SetDefault keeps at most one flagged, so
// the order of the controls does not matter.
CommandButton* DefaultButton(const Form& form) {
  CommandButton* found = nullptr;
  ForEachButton(form, [&found](CommandButton& button) {
    if (button.Default())
      found = &button;
  });
  return found;
}

CommandButton* CancelButton(const Form& form) {
  CommandButton* found = nullptr;
  ForEachButton(form, [&found](CommandButton& button) {
    if (button.Cancel())
      found = &button;
  });
  return found;
}

}  // namespace platform
