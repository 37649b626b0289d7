// The fixed test clock: installs itself as the program's clock source and puts
// the machine's clock back when it ends.
#include "testkit/clock.h"

#include "platform/clock.h"

namespace testkit {

FixedClock::FixedClock(platform::DateTime moment) : moment_(moment) {
  platform::SetClockSource([this] { return moment_; });
}

FixedClock::FixedClock(platform::Date date, int hour, int minute, int second)
    : FixedClock(platform::At(date, hour, minute, second)) {}

FixedClock::~FixedClock() {
  platform::SetClockSource(nullptr);
}

void FixedClock::Set(platform::DateTime moment) {
  moment_ = moment;
}

void FixedClock::Advance(std::chrono::seconds step) {
  moment_ += step;
}

}  // namespace testkit
