// Setting the machine's date and time, which the program's "&Data" and "&Czas"
// commands do. The change goes through a replaceable operation, so that tests put
// a stand-in in its place and never touch the clock of the machine they run on.
#pragma once

#include <functional>

#include "platform/dates.h"

namespace platform {

// Sets the machine's clock to the local moment, then the program's clock (Now)
// to the same moment. A change the system refuses (the user may not set the
// clock, or the clock follows a time server) is error 70, a missing clock
// program error 53; the clock is then left as it was.
void SetSystemClock(DateTime moment);

// What sets the machine's clock. The start state runs the system's time tool
// `timedatectl set-time "yyyy-mm-dd hh:mm:ss"`, which asks the system for the
// right to do it and waits for its answer. An empty operation puts the start
// state back. For test support; the system itself never calls it.
using SystemClockSetter = std::function<void(DateTime)>;
void SetSystemClockSetter(SystemClockSetter setter);

}  // namespace platform
