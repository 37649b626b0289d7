// Scroll bars.
#include "platform/scroll_bar.h"

#include <algorithm>
#include <utility>

#include "platform/property_values.h"
#include "platform/user_action.h"

namespace platform {
namespace {

// Keeps a bar's value within its range and fires its events. Changes from code and from the arrows
// and track end in SetValue, which does nothing for an equal value; dragging sets the value
// itself. The two ends may be in either order, so checks sort them first.
constexpr int kLowest = -32768;
constexpr int kHighest = 32767;

}  // namespace

ScrollBar::ScrollBar(Form& parent, std::string kind, std::string name, int index)
    : ControlWithState(parent, std::move(kind), std::move(name), index) {}

HScrollBar::HScrollBar(Form& parent, std::string name, int index)
    : ScrollBar(parent, "HScrollBar", std::move(name), index) {}

VScrollBar::VScrollBar(Form& parent, std::string name, int index)
    : ScrollBar(parent, "VScrollBar", std::move(name), index) {}

// std::clamp requires its lower bound first, hence the sorting for a Min above Max.
int ScrollBar::Clamped(int value) const {
  return std::clamp(value, std::min(state.min, state.max), std::max(state.min, state.max));
}

void ScrollBar::SetValue(int value) {
  RequireInRange(value, std::min(state.min, state.max), std::max(state.min, state.max));
  if (state.value == value)
    return;
  state.value = value;
  Changed("Value");
  Change();
}

void ScrollBar::SetMin(int min) {
  RequireInRange(min, kLowest, kHighest);
  state.min = min;
  Changed("Range");
  // Pulls the value into the new range, firing Change only if it moves: with value 0, a Min of 10
  // gives 10.
  SetValue(Clamped(state.value));
}

void ScrollBar::SetMax(int max) {
  RequireInRange(max, kLowest, kHighest);
  state.max = max;
  Changed("Range");
  SetValue(Clamped(state.value));
}

void ScrollBar::SetSmallChange(int change) {
  RequireInRange(change, 1, kHighest);
  state.smallChange = change;
}

void ScrollBar::SetLargeChange(int change) {
  RequireInRange(change, 1, kHighest);
  state.largeChange = change;
}

void ScrollBar::MoveBy(int steps) {
  if (!UserCanReach(*this))
    return;
  FocusOnClick(*this);
  // With Min 100 and Max 0, two steps towards Max take 50 to 48.
  int towardsMax = state.max >= state.min ? steps : -steps;
  SetValue(Clamped(state.value + towardsMax));
}

void ScrollBar::ClickArrow(int direction) {
  MoveBy(direction * state.smallChange);
}

void ScrollBar::ClickTrack(int direction) {
  MoveBy(direction * state.largeChange);
}

void ScrollBar::DragThumbTo(int value) {
  if (!UserCanReach(*this))
    return;
  FocusOnClick(*this);
  int target = Clamped(value);
  if (target == state.value)
    return;
  // Not through SetValue, as Scroll has to fire before Change, with the new value already visible
  // to both.
  state.value = target;
  Changed("Value");
  Scroll();
  Change();
}

}  // namespace platform
