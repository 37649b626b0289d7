// The progress bar's range and value.
#include "platform/progress_bar.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"

namespace platform {
namespace {

[[noreturn]] void ThrowInvalidValue() {
  throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
}

}  // namespace

ProgressBar::ProgressBar(Form& parent, std::string name, int index)
    : ControlWithState(parent, "ProgressBar", std::move(name), index) {}

void ProgressBar::SetMin(double min) {
  // Checked against the current maximum, so the order of calls matters: moving from 0–100 to
  // 200–300 needs SetMax first.
  SetRange(min, state.max);
}

void ProgressBar::SetMax(double max) {
  SetRange(state.min, max);
}

void ProgressBar::SetValue(double value) {
  // Both ends are allowed, and a refused value leaves the state untouched.
  if (value < state.min || value > state.max)
    ThrowInvalidValue();
  state.value = value;
  Changed("Value");
}

void ProgressBar::SetRange(double min, double max) {
  if (min >= max)
    ThrowInvalidValue();
  state.min = min;
  state.max = max;
  // std::clamp requires min not above max, which the check above ensures.
  state.value = std::clamp(state.value, min, max);
  Changed("Value");
}

}  // namespace platform
