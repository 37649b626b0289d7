// The date texts and the date arithmetic on any input: the program's date text
// and the regional date and time texts read back to what was written; dates
// made, moved and compared by any numbers and intervals fail only with the
// program's own error, and a date moved by the days between two dates reaches
// the second.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzz_support.h"
#include "platform/dates.h"

namespace {

void CheckText(const std::string& text) {
  if (const auto date = platform::ParseDateText(text))
    fuzz::Require(platform::DateText(*date) == text, "a date text is written back the same");

  std::optional<platform::DateTime> moment;
  fuzz::Tolerate([&] { moment = platform::CDate(text); });
  fuzz::Require(platform::IsDate(text) == moment.has_value(),
                "a text is a date exactly when it converts to one");
  if (moment)
    fuzz::Require(platform::CDate(platform::CStr(*moment)) == *moment,
                  "the regional text of a moment reads back as the moment");
}

// A date made of any three numbers, moved and compared by any interval.
void CheckArithmetic(FuzzedDataProvider& provider) {
  const int year = provider.ConsumeIntegral<int>();
  const int month = provider.ConsumeIntegral<int>();
  const int day = provider.ConsumeIntegral<int>();
  const long count = provider.ConsumeIntegral<long>();
  const int firstDay = provider.ConsumeIntegralInRange(-1, 8);
  const std::string interval = provider.ConsumeRandomLengthString(4);
  fuzz::Tolerate([&] {
    const platform::Date date = platform::DateSerial(year, month, day);
    fuzz::Require(date.ok(), "DateSerial makes a date of the calendar");
    platform::Weekday(date, firstDay);
    const platform::Date moved = platform::DateAdd(interval, count, date);
    platform::DateDiff(interval, date, moved, firstDay);
    const long days = platform::DateDiff("d", date, moved);
    fuzz::Require(platform::DateAdd("d", days, date) == moved,
                  "a date moved by the days to another reaches it");
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  CheckArithmetic(provider);
  CheckText(provider.ConsumeRemainingBytesAsString());
  return 0;
}
