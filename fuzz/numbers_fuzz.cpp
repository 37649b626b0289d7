// The number texts on any input: a text read by the leading-number reading, the
// regional and the plain reading fails only with the program's own error; the
// regional check and the strict conversion agree; and every number, whatever its
// bits, is written in the plain and the regional form as a text that reads back
// to a number written the same.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzz_support.h"
#include "platform/number_text.h"
#include "platform/numbers.h"

namespace {

// The first four results are dropped: these calls only have to finish or fail with the program's
// own error, since `Tolerate` lets any other exception through.
void CheckText(const std::string& text) {
  fuzz::Tolerate([&] { platform::Val(text); });
  fuzz::Tolerate([&] { platform::CSng(text); });
  fuzz::Tolerate([&] { platform::CInt(text); });
  fuzz::Tolerate([&] { platform::CLng(text); });

  const bool converted = fuzz::Tolerate([&] { platform::CDbl(text); });
  // `IsNumeric` runs outside `Tolerate`, so it must answer for every text without throwing.
  fuzz::Require(platform::IsNumeric(text) == converted,
                "a text is numeric exactly when the strict conversion takes it");

  // A text that gives no number passes. `Require` aborts instead of throwing, so `Tolerate` cannot
  // swallow a failed property.
  fuzz::Tolerate([&] {
    if (const auto number = platform::ParseNumberText(text))
      fuzz::Require(std::isfinite(*number), "a plain number text reads as a finite number");
  });
}

// Takes finite numbers only: nothing here is tolerated, so a refusal would end the run.
void CheckPlainText(double number) {
  const std::string text = platform::NumberText(number);
  const auto read = platform::ParseNumberText(text);
  fuzz::Require(read.has_value(), "the plain number text reads back");
  // The texts are compared, not the numbers, so the first writing may round as long as the second
  // gives the same text.
  fuzz::Require(platform::NumberText(*read) == text,
                "the plain number text is written back the same");
  fuzz::Require(platform::ParseNumberText(platform::Str(number)) == read,
                "Str reads back as the plain number text");
}

void CheckRegionalText(double number) {
  const std::string text = platform::CStr(number);
  // Checked before `CDbl`, so a text it would refuse is reported as this property and not as a
  // stray exception.
  fuzz::Require(platform::IsNumeric(text), "the regional text is numeric");
  fuzz::Require(platform::CStr(platform::CDbl(text)) == text,
                "the regional text is written back the same");
}

void CheckNumber(double number, int places) {
  fuzz::Tolerate([&] { platform::CSng(number); });
  fuzz::Tolerate([&] { platform::CInt(number); });
  fuzz::Tolerate([&] { platform::CLng(number); });
  // Infinities and NaN may be refused by the writers, so they must not reach the untolerated
  // checks below.
  if (!std::isfinite(number)) {
    fuzz::Tolerate([&] { platform::NumberText(number); });
    fuzz::Tolerate([&] { platform::CStr(number); });
    return;
  }
  CheckPlainText(number);
  CheckRegionalText(number);
  for (const auto rounding : {platform::Rounding::kHalfEven, platform::Rounding::kHalfAwayFromZero,
                              platform::Rounding::kTowardZero})
    fuzz::Tolerate([&] {
      const double rounded = platform::RoundDecimal(number, places, rounding);
      // -0 equals 0 in a comparison, so only the sign bit shows it: -0.4 cut toward zero at 0
      // places must give 0, not -0.
      fuzz::Require(std::isfinite(rounded) && !(rounded == 0 && std::signbit(rounded)),
                    "a number rounded to decimal places is finite and never -0");
    });
  fuzz::Tolerate([&] {
    const double rounded = platform::RoundSignificant(number, places);
    fuzz::Require(std::isfinite(rounded), "a number rounded to significant digits is finite");
    // Unlike above, -0 must stay -0 here, because the sign bits have to match.
    fuzz::Require((rounded == 0) == (number == 0) && std::signbit(rounded) == std::signbit(number),
                  "a number rounded to significant digits keeps its sign and is 0 only when it "
                  "was 0");
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  // Taking the raw bits lets the input reach NaN, infinities, -0 and subnormal numbers.
  const double number = std::bit_cast<double>(provider.ConsumeIntegral<std::uint64_t>());
  const int places = provider.ConsumeIntegralInRange(-20, 40);
  CheckNumber(number, places);
  // Stays last, as it uses up the rest of the input.
  CheckText(provider.ConsumeRemainingBytesAsString());
  return 0;
}
