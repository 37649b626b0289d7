// The command button: a caption with its access key, the Default button that
// Enter clicks and the Cancel button that Escape clicks, and its Click.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/user_action.h"

namespace platform {

struct CommandButtonState {
  std::string caption;
  bool isDefault = false;
  bool isCancel = false;
};

class CommandButton : public ControlWithState<CommandButtonState> {
 public:
  CommandButton(Form& parent, std::string name, int index = -1);

  // The caption as written, "&" before the access key ("&Zapisz").
  const std::string& Caption() const { return state.caption; }
  void SetCaption(std::string caption);
  // One button of a window at most is its Default (or Cancel) button: making one
  // so makes the one before an ordinary button.
  bool Default() const { return state.isDefault; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return state.isCancel; }
  void SetCancel(bool isCancel);
  // Always false; setting it true clicks the button by code (the focus stays).
  bool Value() const { return false; }
  void SetValue(bool value);

  // Connect handlers to Click; `Click()` is the user's click: ignored while the
  // user cannot reach the button, otherwise the button takes the focus and fires.
  UserEvent Click{[this] { UserClick(); }};

 private:
  void UserClick();
};

// The window's Default and Cancel buttons, or nullptr when it has none.
CommandButton* DefaultButton(const Form& form);
CommandButton* CancelButton(const Form& form);

}  // namespace platform
