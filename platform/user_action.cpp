// Reach and focus of the user's actions.
#include "platform/user_action.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace platform {
// Decides which controls a user can get at and moves the focus on a click or Tab. Both ways ask
// the same two questions: whether the control's kind takes the focus, and whether its window, the
// control itself and all its containers let the user through.
bool UserCanReach(const Control& control) {
  if (!control.Parent().Enabled())
    return false;
  for (const Control* c = &control; c != nullptr; c = c->Container()) {
    if (!c->Visible() || !c->Enabled())
      return false;
  }
  return true;
}

bool TakesFocus(const Control& control) {
  static constexpr std::array<std::string_view, 9> kNeverFocused = {
      "Label", "Frame", "Menu", "Timer", "Image", "Line", "Shape", "ProgressBar", "CommonDialog"};
  return std::find(kNeverFocused.begin(), kNeverFocused.end(), control.Kind()) ==
         kNeverFocused.end();
}

void FocusOnClick(Control& control) {
  if (TakesFocus(control) && UserCanReach(control))
    control.SetFocus();
}

void FocusNextControl(Control& from) {
  const std::vector<Control*>& controls = from.Parent().Controls();
  auto current = std::find(controls.begin(), controls.end(), &from);
  if (current == controls.end())
    return;
  // Tries each other control once, wrapping at the end: from index 2 of 4 it looks at 3, 0 and 1.
  // If none qualifies, the focus stays put.
  for (std::size_t step = 1; step < controls.size(); ++step) {
    std::size_t next = (current - controls.begin() + step) % controls.size();
    Control& candidate = *controls[next];
    if (TakesFocus(candidate) && UserCanReach(candidate)) {
      candidate.SetFocus();
      return;
    }
  }
}

}  // namespace platform
