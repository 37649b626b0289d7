// The timer: while enabled with an interval above 0 it fires its event each time
// the interval elapses. Tick() is that moment: the desktop's real timer calls it
// every Interval milliseconds, tests call it directly.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

struct TimerState {
  int interval = 0;
};

class Timer : public ControlWithState<TimerState> {
 public:
  Timer(Form& parent, std::string name, int index = -1);

  // Milliseconds from 0 (the timer stands) to 65535, else error 380.
  int Interval() const { return state.interval; }
  void SetInterval(int interval);
  // Whether the timer runs: its window loaded, Enabled and an Interval above 0.
  bool Running() const;

  // The original's Timer event (a member cannot share its class's name).
  Event<> Elapsed;

  // The interval has elapsed: fires Elapsed when the timer runs.
  void Tick();
};

}  // namespace platform
