// The program's one clock. Every part of the system takes the current date and
// time from here, never from the system clock, so that tests can set it and
// the user can move the program's date without touching the machine's clock.
#pragma once

#include <ctime>
#include <functional>

#include "platform/dates.h"

namespace platform {

// The current local date and time, to the second.
DateTime Now();

// The local moment of a time of the machine's clock (seconds since 1970 UTC),
// as the program's clock shows moments.
DateTime LocalTimeOf(std::time_t moment);

// The current local date.
Date Today();

// Sets the program's clock to `moment`; from then on it runs on from there.
// This is how the program's "change the system date/time" commands act: the
// machine's own clock is left alone.
void SetNow(DateTime moment);

// Where the clock reads the time: the machine's local clock when `source` is
// empty (the start state). Replacing the source also drops any `SetNow`
// adjustment. For test support; the system itself never calls it.
using ClockSource = std::function<DateTime()>;
void SetClockSource(ClockSource source);

}  // namespace platform
