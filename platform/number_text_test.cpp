// The plain number text of the record files, written and read.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "testkit/error_number.h"

namespace {

using platform::NumberText;
using platform::ParseNumberText;

// Checks the writer and the reader of number texts separately on tables of values, then together.
// The tables feed parameterised tests, and each case type has its own printer so that a failure
// shows the text instead of raw bytes. Random decimals are compared with std::from_chars, and
// extreme values are written, read and written again. The last tests fix where a text out of range
// turns into zero, the largest double or error 6.
struct TextCase {
  double value;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.text;
}

class NumberTextOf : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextOf, WritesTheRecordForm) {
  EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// Many values sit at the edges of the writer's branches. -0.0 equals zero and loses its sign;
// 999999999999999 is written as its digits, while 1e15 takes the exponent form; 0.0001 has
// exponent -4 and stays in fixed form, while 1e-5 does not. 1234567890123456789 is rounded at its
// 15th digit, so its mantissa ends in 46.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTextOf,
    testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{12, "12"}, TextCase{100, "100"},
                    TextCase{-42, "-42"}, TextCase{0.5, ".5"}, TextCase{-0.25, "-.25"},
                    TextCase{2500.5, "2500.5"}, TextCase{1234567.89, "1234567.89"},
                    TextCase{-1234.05, "-1234.05"}, TextCase{1.0 / 3, ".333333333333333"},
                    TextCase{2.0 / 3, ".666666666666667"}, TextCase{0.1 + 0.2, ".3"},
                    TextCase{0.0001, ".0001"}, TextCase{0.00012345, ".00012345"},
                    TextCase{999999999999999, "999999999999999"},
                    TextCase{123456789012.345, "123456789012.345"}, TextCase{1e15, "1E+15"},
                    TextCase{1e16, "1E+16"}, TextCase{-2.5e20, "-2.5E+20"},
                    TextCase{1234567890123456789.0, "1.23456789012346E+18"},
                    TextCase{1e100, "1E+100"}, TextCase{1e-5, "1E-05"},
                    TextCase{-1.5e-7, "-1.5E-07"}));

TEST(NumberText, StrGivesANonNegativeNumberALeadingBlank) {
  EXPECT_EQ(platform::Str(0.5), " .5");
  EXPECT_EQ(platform::Str(0), " 0");
  EXPECT_EQ(platform::Str(1250), " 1250");
  EXPECT_EQ(platform::Str(-0.5), "-.5");
}

TEST(NumberText, InfinityIsOverflow) {
  EXPECT_EQ(testkit::ErrorNumber([] { NumberText(std::numeric_limits<double>::infinity()); }), 6);
}

struct ParseCase {
  const char* text;
  double value;
};

// The quotes make the blanks of a case such as " .5 " visible in the test's output.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ParseNumberTextOf : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTextOf, ReadsTheNumber) {
  const auto parsed = ParseNumberText(GetParam().text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, GetParam().value);
}

// "12", " .5 " and "5." are read as whole digits divided by a power of ten. "+3" and the texts
// with an exponent letter take the general way, which drops the plus and turns "D" into "e", so
// "2.5D2" is 2.5 times 100.
INSTANTIATE_TEST_SUITE_P(Numbers, ParseNumberTextOf,
                         testing::Values(ParseCase{"12", 12}, ParseCase{" .5 ", 0.5},
                                         ParseCase{"-.25", -0.25}, ParseCase{"+3", 3},
                                         ParseCase{"5.", 5}, ParseCase{"1234567.89", 1234567.89},
                                         ParseCase{"1E+16", 1e16}, ParseCase{"1e-05", 1e-5},
                                         ParseCase{"2.5D2", 250}, ParseCase{"0", 0}));

TEST(ParseNumberText, TextThatIsNoNumberGivesNothing) {
  // "inf" and "nan" belong here because std::from_chars would accept them; the check of the text's
  // form has to turn them away first. "." and "-" fail for having no digit, "1E" for having none
  // after its letter.
  for (const char* text :
       {"", "   ", "KOWALSKI", "12a", "1,5", "1 2", ".", "-", "1E", "--1", "inf", "nan", "0x1A"}) {
    EXPECT_FALSE(ParseNumberText(text).has_value()) << text;
  }
}

// A plain decimal of up to 15 digits reads as the double nearest its value,
// bit for bit as std::from_chars rounds it, whatever its digits and decimals;
// longer texts and a negative zero too.
TEST(ParseNumberText, APlainDecimalReadsAsTheNearestDouble) {
  // The fixed seed produces the same texts on each run, so a failure can be repeated.
  std::mt19937_64 losowe(20261217);
  // These are the edges of the short way for plain decimals: 15 nines just fit, 15 decimals need
  // its last power of ten, and the 16-digit text and the long 0.1 must fall through to
  // std::from_chars. The zeros in front of "007.50" count towards the 15 digits.
  std::vector<std::string> teksty = {"999999999999999",
                                     "-.000000000000001",
                                     "1234567890123456",
                                     "0.1000000000000000055511151231257827",
                                     "-0",
                                     "007.50"};
  for (int i = 0; i < 20000; ++i) {
    const int cyfry = 1 + static_cast<int>(losowe() % 15);
    const int dziesietne = static_cast<int>(losowe() % (cyfry + 1));
    std::string tekst = losowe() % 2 == 0 ? "-" : "";
    for (int c = 0; c < cyfry; ++c) {
      // The point goes in front of the first decimal: 4 digits with 2 decimals look like 12.34,
      // with 4 decimals like .1234. With 0 decimals c never reaches 4, so no point is written.
      if (c == cyfry - dziesietne)
        tekst += '.';
      tekst += static_cast<char>('0' + losowe() % 10);
    }
    teksty.push_back(tekst);
  }
  for (const std::string& tekst : teksty) {
    const std::optional<double> odczytana = ParseNumberText(tekst);
    ASSERT_TRUE(odczytana.has_value()) << tekst;
    double wzor = 0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), wzor);
    // The bits are compared because == takes -0 and 0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*odczytana), std::bit_cast<std::uint64_t>(wzor))
        << tekst;
  }
}

// Every number the writer can give reads back as the number it was written
// from, or as the nearest one its 15 digits allow, and writes the same text again.
struct RoundTrip {
  double value;
  const char* text;
  // Differs from the value when 15 digits cannot hold it: 1234567890.12345678 is written as
  // 1234567890.12346 and reads back as that.
  double read;
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.text;
}

class ExtremeNumber : public testing::TestWithParam<RoundTrip> {};

TEST_P(ExtremeNumber, IsWrittenAndReadBack) {
  const std::string text = NumberText(GetParam().value);
  EXPECT_EQ(text, GetParam().text);
  const auto read = ParseNumberText(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, GetParam().read);
  EXPECT_EQ(NumberText(*read), text);
}

using Limits = std::numeric_limits<double>;

// The largest double's text is rounded up past the double itself, so std::from_chars reports it
// out of range and the reader has to map it back. 1e-310 lies below the normal range, where
// doubles are coarser; its 15 digits are 9.99999999999997E-311, which still read as the same
// double.
INSTANTIATE_TEST_SUITE_P(
    Extremes, ExtremeNumber,
    testing::Values(
        RoundTrip{Limits::max(), "1.79769313486232E+308", Limits::max()},
        RoundTrip{Limits::lowest(), "-1.79769313486232E+308", Limits::lowest()},
        RoundTrip{9.99999999999999e307, "9.99999999999999E+307", 9.99999999999999e307},
        RoundTrip{Limits::min(), "2.2250738585072E-308", 2.2250738585072e-308},
        RoundTrip{Limits::denorm_min(), "4.94065645841247E-324", Limits::denorm_min()},
        RoundTrip{-Limits::denorm_min(), "-4.94065645841247E-324", -Limits::denorm_min()},
        RoundTrip{1e-310, "9.99999999999997E-311", 1e-310},
        RoundTrip{123456789012345, "123456789012345", 123456789012345},
        RoundTrip{-0.123456789012345, "-.123456789012345", -0.123456789012345},
        RoundTrip{98765.4321098765, "98765.4321098765", 98765.4321098765},
        RoundTrip{1.23456789012345e-200, "1.23456789012345E-200", 1.23456789012345e-200},
        RoundTrip{1234567890.12345678, "1234567890.12346", 1234567890.12346}));

// Texts past the range of a double: too small to tell from zero reads as 0, as
// Val gives it; up to the largest double's written text reads as the largest.
TEST(ParseNumberText, NumberBeyondTheRangeReadsAsZeroOrTheLargest) {
  // 2E-324 is less than half the smallest double, so it rounds to 0. The last two texts move the
  // point but not the number: 18 digits with E+291 give exponent 291 + 18 - 1 = 308, and two zeros
  // after the point with E311 give 311 - 1 - 2 = 308, both with the digits of the largest text.
  const struct {
    const char* text;
    double value;
  } cases[] = {{"1E-400", 0},
               {"-1E-400", 0},
               {"2E-324", 0},
               {"1e-99999999999999999999", 0},
               {"1.79769313486232E+308", Limits::max()},
               {"-1.79769313486232D308", Limits::lowest()},
               {"179769313486232000E+291", Limits::max()},
               {".00179769313486232E311", Limits::max()}};
  for (const auto& c : cases) {
    const auto read = ParseNumberText(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_EQ(*read, c.value) << c.text;
  }
}

TEST(ParseNumberText, NumberBeyondTheLargestWrittenIsOverflow) {
  // At exponent 308 the digits are compared as text, so one more digit after the same 15 is
  // already larger, and "18" is larger than "179769313486232" at its second character. The
  // exponent with twenty nines does not fit an int and is held at a bound, which still counts as
  // overflow.
  for (const char* text : {"1E+400", "-1E+309", "1.797693134862321E+308", "1.79769313486233E+308",
                           "1e99999999999999999999", "18E+307"}) {
    EXPECT_EQ(testkit::ErrorNumber([text] { ParseNumberText(text); }), 6) << text;
  }
}

}  // namespace
