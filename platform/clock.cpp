// The program's clock: the machine's local time, or a source that tests set,
// plus the shift the user gave the program's date and time.
#include "platform/clock.h"

#include <ctime>
#include <utility>

namespace platform {
namespace {

struct ClockState {
  ClockSource source;
  std::chrono::seconds shift{0};
};

ClockState& State() {
  static ClockState state;
  return state;
}

DateTime SourceTime() {
  const ClockState& state = State();
  return state.source ? state.source() : LocalTimeOf(std::time(nullptr));
}

}  // namespace

DateTime LocalTimeOf(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  Date date = std::chrono::year(local.tm_year + 1900) /
              std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)) /
              std::chrono::day(static_cast<unsigned>(local.tm_mday));
  // A leap second (tm_sec 60) counts as the last second of its minute.
  return At(date, local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

DateTime Now() {
  return SourceTime() + State().shift;
}

Date Today() {
  return DateOf(Now());
}

void SetNow(DateTime moment) {
  State().shift = moment - SourceTime();
}

void SetClockSource(ClockSource source) {
  State().source = std::move(source);
  State().shift = std::chrono::seconds(0);
}

}  // namespace platform
