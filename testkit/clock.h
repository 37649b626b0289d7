// A fixed clock for tests: while it lives, the program's clock shows the time
// the test gave it and moves only when the test moves it.
#pragma once

#include <chrono>

#include "platform/dates.h"

namespace testkit {

class FixedClock {
 public:
  explicit FixedClock(platform::DateTime moment);
  FixedClock(platform::Date date, int hour, int minute, int second = 0);
  ~FixedClock();

  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  // Sets the clock to another moment.
  void Set(platform::DateTime moment);

  // Moves the clock forward (or back, for a negative step).
  void Advance(std::chrono::seconds step);

 private:
  platform::DateTime moment_;
};

}  // namespace testkit
