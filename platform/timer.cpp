// Timers.
#include "platform/timer.h"

#include <utility>

#include "platform/form.h"
#include "platform/property_values.h"

namespace platform {

// Keeps no clock of its own: the caller of Tick supplies the moment, and Running, worked out
// afresh on each call, decides whether Elapsed fires.
Timer::Timer(Form& parent, std::string name, int index)
    : ControlWithState(parent, "Timer", std::move(name), index) {}

void Timer::SetInterval(int interval) {
  // Checked before the assignment, so a refused value leaves the old interval.
  RequireInRange(interval, 0, 65535);
  state.interval = interval;
  Changed("Interval");
}

bool Timer::Running() const {
  return Parent().IsLoaded() && Enabled() && state.interval > 0;
}

void Timer::Tick() {
  if (Running())
    Elapsed();
}

}  // namespace platform
