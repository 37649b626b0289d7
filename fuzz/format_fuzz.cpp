// Format on any pattern: a text, a number and a moment written by any pattern
// give a text or fail with the program's own error.
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzz_support.h"
#include "platform/dates.h"
#include "platform/format.h"

namespace {

// A moment within the years the program's dates take, to the second.
platform::DateTime MomentOf(FuzzedDataProvider& provider) {
  using namespace std::chrono;
  const auto first = local_days(year(100) / January / 1);
  const auto last = local_days(year(9999) / December / 31) + days(1);
  const auto span = duration_cast<seconds>(last - first).count();
  return first + seconds(provider.ConsumeIntegralInRange<long long>(0, span - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const double number = std::bit_cast<double>(provider.ConsumeIntegral<std::uint64_t>());
  const platform::DateTime moment = MomentOf(provider);
  const std::string text = provider.ConsumeRandomLengthString(64);
  const std::string pattern = provider.ConsumeRemainingBytesAsString();

  fuzz::Tolerate([&] { platform::Format(text, pattern); });
  fuzz::Tolerate([&] { platform::Format(number, pattern); });
  fuzz::Tolerate([&] { platform::Format(moment, pattern); });
  fuzz::Tolerate([&] { platform::Format(platform::DateOf(moment), pattern); });
  return 0;
}
