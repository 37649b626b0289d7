// Horizontal and vertical scroll bars: a value between Min and Max that the user
// moves by SmallChange (the arrows), LargeChange (the track) or by dragging the
// thumb, which fires Scroll while it moves and Change where it stops.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

struct ScrollBarState {
  int value = 0;
  int min = 0;
  int max = 32767;
  int smallChange = 1;
  int largeChange = 1;
};

class ScrollBar : public ControlWithState<ScrollBarState> {
 public:
  int Value() const { return state.value; }
  // Fires Change when the value changes; a value outside Min to Max is error 380.
  void SetValue(int value);
  // Min may be above Max (the bar then runs the other way). Values outside
  // -32768 to 32767 are error 380; a value outside the new range moves into it.
  int Min() const { return state.min; }
  void SetMin(int min);
  int Max() const { return state.max; }
  void SetMax(int max);
  // From 1 to 32767, else error 380.
  int SmallChange() const { return state.smallChange; }
  void SetSmallChange(int change);
  int LargeChange() const { return state.largeChange; }
  void SetLargeChange(int change);

  Event<> Change;
  Event<> Scroll;

  // The user's actions, ignored while the user cannot reach the bar; each gives it
  // the focus. `direction` is +1 towards Max, -1 towards Min; the value stops at
  // the end of the range.
  void ClickArrow(int direction);
  void ClickTrack(int direction);
  // Drags the thumb to `value` (kept within the range): Scroll fires as it moves,
  // Change once when it is let go at a new value.
  void DragThumbTo(int value);

 protected:
  ScrollBar(Form& parent, std::string kind, std::string name, int index);

 private:
  int Clamped(int value) const;
  void MoveBy(int steps);
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form& parent, std::string name, int index = -1);
};

class VScrollBar : public ScrollBar {
 public:
  VScrollBar(Form& parent, std::string name, int index = -1);
};

}  // namespace platform
