// The host that draws the system's windows. The desktop installs one and is told
// when a window is shown, hidden or unloaded and when a property of a window or a
// control changes; without a host (in tests) windows live headless.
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
};

// The current host, or nullptr when windows live headless.
WindowHost* CurrentWindowHost();

// Installs a host (nullptr removes it) and returns the one installed before.
WindowHost* SetWindowHost(WindowHost* host);

}  // namespace platform
