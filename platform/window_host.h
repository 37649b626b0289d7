// The host that draws the system's windows. The desktop installs one and is told
// when a window is shown, hidden or unloaded, when a property of a window or a
// control changes (the focus moving to a control is the property "Focus") and when
// the program is to end; without a host (in tests) windows live headless. A host
// may draw the changes it is told of later, together, as the desktop does once
// the user's action has ended.
#pragma once

#include <string_view>

namespace platform {

class Control;
class Form;

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  virtual void FormShown(Form& form) = 0;
  virtual void FormHidden(Form& form) = 0;
  virtual void FormUnloaded(Form& form) = 0;
  virtual void FormChanged(Form& form, std::string_view property) = 0;
  virtual void ControlChanged(Control& control, std::string_view property) = 0;
  // The system called for the end of the program (End).
  virtual void ProgramEnded() {}
};

// The current host, or nullptr when windows live headless.
WindowHost* CurrentWindowHost();

// Installs a host (nullptr removes it) and returns the one installed before.
WindowHost* SetWindowHost(WindowHost* host);

// The original's End statement: tells the host to end the program, which it does
// once the running event handler has returned. The caller returns at once after it,
// as nothing after End ran in the original. Headless, nothing happens.
void End();

}  // namespace platform
