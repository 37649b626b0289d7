// Number conversions and numeric patterns with the Polish regional settings.
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "testkit/error_number.h"

namespace {

// Tables of inputs and expected results drive most of these tests: a row struct carries one case,
// a fixture takes the row as its parameter, and a single TEST_P body runs once for each row of the
// suites instantiated on it. Failures are compared as error numbers through testkit::ErrorNumber.
// Two loop tests take their expected values from a second calculation instead, one in whole
// numbers and one through the standard character conversions. The tests share only constants, so
// they can run in any order.
struct ValRow {
  std::string text;
  double value;
};

class ValCases : public testing::TestWithParam<ValRow> {};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so a row checks which characters were
// read and not the last bit. The text is printed with a failure because the value alone would not
// name the row.
TEST_P(ValCases, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(platform::Val(GetParam().text), GetParam().value) << GetParam().text;
}

// The rows cover where the reading stops. In "- 7" and "\t3\r\n4" the blanks between sign and
// digits or between digits are skipped; "1.2.3" ends at its second point; "2e" has no exponent
// digits, so the letter is dropped and 2 remains; "1.5D2" is read as 1.5e2. "-" and "." hold no
// digit and give 0 before any parsing. The last row lies slightly above the largest double and
// still has to read as it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ValCases,
    testing::Values(ValRow{"12,5", 12}, ValRow{"1 200.5", 1200.5}, ValRow{" -.5", -0.5},
                    ValRow{"2345.67 zł", 2345.67}, ValRow{"1e3", 1000}, ValRow{"1.5D2", 150},
                    ValRow{"2e", 2}, ValRow{"- 7", -7}, ValRow{"\t3\r\n4", 34},
                    ValRow{"1.2.3", 1.2}, ValRow{"", 0}, ValRow{"brak", 0}, ValRow{"-", 0},
                    ValRow{".", 0}, ValRow{"+8", 8}, ValRow{"1e-400", 0}, ValRow{"U8", 0},
                    ValRow{"0008", 8},
                    ValRow{"1.79769313486232E+308", std::numeric_limits<double>::max()}));

// The text is well formed, so it reaches the final parsing, whose error Val passes on. The
// opposite extreme, 1e-400, is a row above and gives 0.
TEST(Numbers, ValOfANumberTooLargeForADoubleIsError6) {
  EXPECT_EQ(testkit::ErrorNumber([] { platform::Val("1e400"); }), 6);
}

struct RegionalRow {
  std::string text;
  double value;
};

class RegionalNumbers : public testing::TestWithParam<RegionalRow> {};

// IsNumeric and CDbl build on the same regional parser, so each row must satisfy both: a text
// reported as numeric must also convert.
TEST_P(RegionalNumbers, AreNumericAndConvert) {
  EXPECT_TRUE(platform::IsNumeric(GetParam().text)) << GetParam().text;
  EXPECT_DOUBLE_EQ(platform::CDbl(GetParam().text), GetParam().value) << GetParam().text;
}

// The no-break space row is split into two literals because a hex escape takes every hex digit
// after it: written in one piece, "\xA0234" would swallow the 234. ",5" shows that digits after
// the comma alone are enough.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RegionalNumbers,
    testing::Values(RegionalRow{"12,5", 12.5}, RegionalRow{"  -0,25 ", -0.25},
                    RegionalRow{"1 234 567,89", 1234567.89},
                    RegionalRow{"1\xC2\xA0"
                                "234,5",
                                1234.5},
                    RegionalRow{",5", 0.5}, RegionalRow{"+7", 7}, RegionalRow{"2E3", 2000},
                    RegionalRow{"1,5e-2", 0.015}, RegionalRow{"0", 0}, RegionalRow{"1E-400", 0},
                    RegionalRow{"-1,79769313486232E+308", -std::numeric_limits<double>::max()}));

class NotNumbers : public testing::TestWithParam<std::string> {};

TEST_P(NotNumbers, AreNoNumberAndFailWithError13) {
  EXPECT_FALSE(platform::IsNumeric(GetParam())) << GetParam();
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::CDbl(GetParam()); }), 13) << GetParam();
}

// Each text breaks one rule of the regional form. "12.5" stops at the point, which is no decimal
// separator here; "1  234" has two spaces where a separator needs a digit on both sides; "1,2,3"
// leaves its second comma unread; "2E" lacks exponent digits. The empty and all-blank texts are
// refused before any digit is sought.
INSTANTIATE_TEST_SUITE_P(Numbers, NotNumbers,
                         testing::Values("", "   ", "12.5", "0,OO", "brak", "12,5 zł", "1  234",
                                         "-", ",", "1,2,3", "2E", "12-", "\xFF"));

// A well-formed number that is too large is told apart from a text that is no number: IsNumeric
// catches the overflow and answers false, while CDbl lets error 6 through instead of giving 13.
TEST(Numbers, CDblOfAnExponentBeyondADoubleIsError6) {
  EXPECT_FALSE(platform::IsNumeric("1E400"));
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CDbl("1E400"); }), 6);
}

// The text forms go through CDbl and then the numeric overload, so they round alike: 1234567,5
// lies between an odd and an even number and goes to 1234568.
TEST(Numbers, CIntAndCLngRoundHalvesToEven) {
  EXPECT_EQ(platform::CInt(2.5), 2);
  EXPECT_EQ(platform::CInt(3.5), 4);
  EXPECT_EQ(platform::CInt(-2.5), -2);
  EXPECT_EQ(platform::CInt(2.51), 3);
  EXPECT_EQ(platform::CInt("10,5"), 10);
  EXPECT_EQ(platform::CLng("1 234 567,5"), 1234568);
  EXPECT_EQ(platform::CLng(-0.5), 0);
}

// The range is checked after rounding. 32767.4 becomes 32767 and fits, while 32767.5 goes to the
// even 32768 and fails. "dwa" fails earlier, while the text is parsed, hence 13 and not 6.
TEST(Numbers, WholeConversionsOverflowWithError6) {
  EXPECT_EQ(platform::CInt(32767.4), 32767);
  EXPECT_EQ(platform::CInt(-32768.0), -32768);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CInt(32767.5); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CInt("-32769"); }), 6);
  EXPECT_EQ(platform::CLng(2147483647.0), 2147483647);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CLng(2147483647.5); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CLng(1e300); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CSng(1e39); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::CInt("dwa"); }), 13);
}

// A whole conversion of a number, 32 bits (CLng) or 64 (CLngLng): the value it
// gives, or error 6.
struct WholeRow {
  // True selects CLngLng, false CLng.
  bool wide;
  double number;
  std::int64_t whole;  // unused when the conversion fails
  int error;           // 0 when it succeeds
};

// GoogleTest finds this operator through the row's namespace and prints the call it stands for;
// without it, a failing parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const WholeRow& row) {
  return out << (row.wide ? "CLngLng(" : "CLng(") << row.number << ")";
}

// The CLng result is widened to 64 bits, so one expected field serves both widths.
std::int64_t ConvertWhole(const WholeRow& row) {
  return row.wide ? platform::CLngLng(row.number) : platform::CLng(row.number);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A power of two, hence exact as a double; both range limits of the 64-bit conversion are built
// from it.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr std::int64_t kLowest64 = std::numeric_limits<std::int64_t>::min();

class WholeCases : public testing::TestWithParam<WholeRow> {};

TEST_P(WholeCases, GiveTheNumberRoundedHalfToEvenOrError6) {
  const WholeRow& row = GetParam();
  // A nonzero error means that the conversion must throw, and the row's whole number is then
  // ignored.
  if (row.error != 0) {
    EXPECT_EQ(testkit::ErrorNumber([&] { ConvertWhole(row); }), row.error);
  } else {
    EXPECT_EQ(ConvertWhole(row), row.whole);
  }
}

// The edges are not symmetric: 2147483647.5 goes to the even 2147483648, one past the range, while
// -2147483648.5 goes to the even -2147483648, which fits. The undefined number must be refused
// before the range check, since every ordering comparison with it is false and it would reach the
// cast.
INSTANTIATE_TEST_SUITE_P(
    CLng, WholeCases,
    testing::Values(
        WholeRow{false, 0.5, 0, 0}, WholeRow{false, 1.5, 2, 0}, WholeRow{false, 2.5, 2, 0},
        WholeRow{false, -1.5, -2, 0}, WholeRow{false, -2.5, -2, 0}, WholeRow{false, -0.4, 0, 0},
        WholeRow{false, 2147483647.0, 2147483647, 0}, WholeRow{false, 2147483647.49, 2147483647, 0},
        WholeRow{false, 2147483647.5, 0, 6}, WholeRow{false, 2147483648.0, 0, 6},
        WholeRow{false, -2147483648.0, -2147483648LL, 0},
        WholeRow{false, -2147483648.5, -2147483648LL, 0}, WholeRow{false, -2147483648.51, 0, 6},
        WholeRow{false, -2147483649.0, 0, 6}, WholeRow{false, 1e300, 0, 6},
        WholeRow{false, -1e300, 0, 6}, WholeRow{false, std::numeric_limits<double>::max(), 0, 6},
        WholeRow{false, kInfinity, 0, 6}, WholeRow{false, -kInfinity, 0, 6},
        WholeRow{false, std::nan(""), 0, 6}));

// The largest double below 2^63 is 2^63 - 1024; 2^63 itself is one past the range.
INSTANTIATE_TEST_SUITE_P(
    CLngLng, WholeCases,
    testing::Values(WholeRow{true, 0.5, 0, 0}, WholeRow{true, 1.5, 2, 0},
                    WholeRow{true, -2.5, -2, 0}, WholeRow{true, 12345678901.5, 12345678902LL, 0},
                    WholeRow{true, 99999999999999.0, 99999999999999LL, 0},
                    WholeRow{true, std::nextafter(kTwoTo63, 0.0), 9223372036854774784LL, 0},
                    WholeRow{true, kTwoTo63, 0, 6}, WholeRow{true, -kTwoTo63, kLowest64, 0},
                    WholeRow{true, std::nextafter(-kTwoTo63, -kInfinity), 0, 6},
                    WholeRow{true, 1e300, 0, 6}, WholeRow{true, -1e300, 0, 6},
                    WholeRow{true, kInfinity, 0, 6}, WholeRow{true, -kInfinity, 0, 6},
                    WholeRow{true, std::nan(""), 0, 6}));

// Near 1234567 neighbouring floats are 0.125 apart, so 1234567.89 becomes 1234567.875.
TEST(Numbers, CSngKeepsSinglePrecision) {
  EXPECT_EQ(platform::CSng("0,1"), 0.1f);
  EXPECT_EQ(platform::CSng(1234567.89), 1234567.875f);
}

// The two functions differ only for negative numbers with a fraction, so -2.5 is the input that
// tells them apart.
TEST(Numbers, IntGoesDownAndFixTowardZero) {
  EXPECT_EQ(platform::Int(2.7), 2);
  EXPECT_EQ(platform::Int(-2.5), -3);
  EXPECT_EQ(platform::Fix(-2.5), -2);
  EXPECT_EQ(platform::Fix(2.99), 2);
}

struct TextRow {
  double number;
  std::string text;
};

class RegionalText : public testing::TestWithParam<TextRow> {};

TEST_P(RegionalText, CStrWritesTheRegionalForm) {
  EXPECT_EQ(platform::CStr(GetParam().number), GetParam().text);
}

// Fifteen digits is the limit between the two forms: 123456789012345 is still written out, and one
// digit more brings the exponent form and rounding. On the small side the change falls between
// 0.0001 and 0.00001. Negative zero equals zero and so loses its sign, and 0.1 + 0.2 loses its
// binary remainder at the 15th digit.
INSTANTIATE_TEST_SUITE_P(Numbers, RegionalText,
                         testing::Values(TextRow{0, "0"}, TextRow{-0.0, "0"}, TextRow{0.5, "0,5"},
                                         TextRow{-0.25, "-0,25"}, TextRow{1234567.89, "1234567,89"},
                                         TextRow{100, "100"}, TextRow{0.1 + 0.2, "0,3"},
                                         TextRow{123456789012345, "123456789012345"},
                                         TextRow{1234567890123456, "1,23456789012346E+15"},
                                         TextRow{0.0001, "0,0001"}, TextRow{0.00001, "1E-05"},
                                         TextRow{-2.5e-7, "-2,5E-07"}));

struct PatternRow {
  double number;
  std::string pattern;
  std::string text;
};

class NumericPatterns : public testing::TestWithParam<PatternRow> {};

TEST_P(NumericPatterns, WriteTheNumber) {
  const PatternRow& row = GetParam();
  EXPECT_EQ(platform::FormatNumber(row.number, row.pattern), row.text)
      << row.number << " " << row.pattern;
}

// -0.004 rounds to no digits at all, so its minus sign goes too, while -0.005 rounds up to one
// grosz and keeps it. 1e20 has the single stored digit 1; the zeros after it are filled in up to
// the decimal point.
INSTANTIATE_TEST_SUITE_P(
    Amounts, NumericPatterns,
    testing::Values(PatternRow{0, "###0.00", "0,00"}, PatternRow{-12.375, "####0.00", "-12,38"},
                    PatternRow{1234567.89, "#####0.00", "1234567,89"},
                    PatternRow{1234567.89, "#######0.00", "1234567,89"},
                    PatternRow{0.5, "######0.00", "0,50"}, PatternRow{150, "#####0.00", "150,00"},
                    PatternRow{-0.004, "0.00", "0,00"}, PatternRow{-0.005, "0.00", "-0,01"},
                    PatternRow{1e20, "0.00", "100000000000000000000,00"}));

// Many of these halves are not exact in binary, so the digits of the shortest text decide. For
// 9.995 the digits 9995 are cut to 999, the dropped 5 carries through all three nines, and a new
// leading 1 moves the point to give 10,00.
INSTANTIATE_TEST_SUITE_P(
    DecimalHalves, NumericPatterns,
    testing::Values(PatternRow{1.005, "0.00", "1,01"}, PatternRow{2.675, "0.00", "2,68"},
                    PatternRow{1234.565, "######0.00", "1234,57"},
                    PatternRow{-2.675, "0.00", "-2,68"}, PatternRow{0.125, "0.00", "0,13"},
                    PatternRow{9.995, "0.00", "10,00"}, PatternRow{99.5, "0", "100"},
                    PatternRow{0.0005, "0.000", "0,001"}, PatternRow{1.0049999, "0.00", "1,00"}));

// A comma between digit places only turns grouping on; its position does not matter. With one
// integer digit there is nothing to group, so 4.1234 comes out without a space.
INSTANTIATE_TEST_SUITE_P(Rates, NumericPatterns,
                         testing::Values(PatternRow{9.76, "##0.00", "9,76"},
                                         PatternRow{0.1, "##0.000", "0,100"},
                                         PatternRow{0.0245, "##0.000", "0,025"},
                                         PatternRow{4.1234, "##,####0.0000", "4,1234"},
                                         PatternRow{4.12345, "#,####0.0000", "4,1235"}));

// Zero has no integer digits, so a pattern of "#" places alone writes an empty text, and 0.4 does
// the same once rounded. The leftmost place takes all remaining digits, so "##" still writes 12345
// whole. In "0##" the zero forces the places to its right as well, giving 005.
INSTANTIATE_TEST_SUITE_P(WholeNumbers, NumericPatterns,
                         testing::Values(PatternRow{0, "##", ""}, PatternRow{0, "####", ""},
                                         PatternRow{7, "##", "7"}, PatternRow{1234, "####", "1234"},
                                         PatternRow{12345, "##", "12345"},
                                         PatternRow{0.4, "##", ""}, PatternRow{2.5, "0", "3"},
                                         PatternRow{-2.5, "0", "-3"}, PatternRow{7, "00", "07"},
                                         PatternRow{5, "0##", "005"}, PatternRow{0, "0", "0"}));

// Spaces fall every three digits from the units, wherever the comma stands, so "######,0" gives
// "12 346". In "#,##0," the first comma groups and the last divides: 1234567 becomes 1234.567, is
// rounded to 1235 and written "1 235".
INSTANTIATE_TEST_SUITE_P(
    Grouping, NumericPatterns,
    testing::Values(PatternRow{12345.6, "######,0", "12 346"}, PatternRow{999, "######,0", "999"},
                    PatternRow{0, "######,0", "0"}, PatternRow{-1234567, "######,0", "-1 234 567"},
                    PatternRow{1234567.891, "#######,##0.00", "1 234 567,89"},
                    PatternRow{1234.5, "##,##0.00", "1 234,50"},
                    PatternRow{53.3, "##,##00.00", "53,30"}, PatternRow{8, "##00.00", "08,00"},
                    PatternRow{8.3, "##00.00", "08,30"}, PatternRow{1234567, "#,##0,", "1 235"}));

// The decimal comma is written whenever the pattern has a point, even if no digit follows, so 2 in
// "0.##" gives "2,". A pattern without integer places, as in ".00", still writes the integer
// digits in front of the comma. The empty pattern falls back to CStr.
INSTANTIATE_TEST_SUITE_P(
    Literals, NumericPatterns,
    testing::Values(PatternRow{12.5, "0.00 zł", "12,50 zł"}, PatternRow{0.185, "0.0%", "18,5%"},
                    PatternRow{7, "\"nr \"0", "nr 7"}, PatternRow{3, "\\#0", "#3"},
                    PatternRow{1.5, "0.##", "1,5"}, PatternRow{2, "0.##", "2,"},
                    PatternRow{0.75, "#.00", ",75"}, PatternRow{12.5, ".00", "12,50"},
                    PatternRow{1.25, "", "1,25"}));

struct RoundingRow {
  double number;
  int decimals;
  platform::Rounding rounding;
  double rounded;
};

class DecimalRounding : public testing::TestWithParam<RoundingRow> {};

// The comparison is exact on purpose: the result must be the very double that the decimal literal
// denotes.
TEST_P(DecimalRounding, DecidesOnTheDecimalValue) {
  const RoundingRow& row = GetParam();
  EXPECT_EQ(platform::RoundDecimal(row.number, row.decimals, row.rounding), row.rounded)
      << row.number << " to " << row.decimals << " places";
}

constexpr auto kHalfEven = platform::Rounding::kHalfEven;
constexpr auto kHalfAway = platform::Rounding::kHalfAwayFromZero;
constexpr auto kCut = platform::Rounding::kTowardZero;

// An exact half looks at the last kept digit: 0.125 keeps the even 2, 0.375 raises the odd 7 to 8.
// In 1.0051 a digit follows the 5, so it is more than a half and goes up. With no kept digit, as
// for 0.005, the digit counts as 0 and is even. A negative count rounds before the point: 1250 to
// -2 places keeps 12 and gives 1200.
INSTANTIATE_TEST_SUITE_P(
    HalfEven, DecimalRounding,
    testing::Values(RoundingRow{0.125, 2, kHalfEven, 0.12}, RoundingRow{0.375, 2, kHalfEven, 0.38},
                    RoundingRow{1.005, 2, kHalfEven, 1.0}, RoundingRow{2.675, 2, kHalfEven, 2.68},
                    RoundingRow{1234.565, 2, kHalfEven, 1234.56},
                    RoundingRow{1.0051, 2, kHalfEven, 1.01},
                    RoundingRow{-0.375, 2, kHalfEven, -0.38}, RoundingRow{0.005, 2, kHalfEven, 0},
                    RoundingRow{2.5, 0, kHalfEven, 2}, RoundingRow{9.995, 2, kHalfEven, 10},
                    RoundingRow{1250, -2, kHalfEven, 1200}));

INSTANTIATE_TEST_SUITE_P(HalfAwayFromZero, DecimalRounding,
                         testing::Values(RoundingRow{1.005, 2, kHalfAway, 1.01},
                                         RoundingRow{-2.675, 2, kHalfAway, -2.68},
                                         RoundingRow{2.5, 0, kHalfAway, 3},
                                         RoundingRow{0.0049, 2, kHalfAway, 0}));

// 4.35 already has two places and must come back unchanged; scaling by 100 and cutting would give
// 434 hundredths, because the product falls just below 435.
INSTANTIATE_TEST_SUITE_P(TowardZero, DecimalRounding,
                         testing::Values(RoundingRow{1.2359, 3, kCut, 1.235},
                                         RoundingRow{-1.2359, 3, kCut, -1.235},
                                         RoundingRow{4.35, 2, kCut, 4.35},
                                         RoundingRow{0.0009, 3, kCut, 0},
                                         RoundingRow{-2.7, 0, kCut, -2}));

// Thousandths from -200 to 200 rounded to grosze, against the rounding of their
// whole count of thousandths: a number already in grosze is its own rounding,
// every other one is decided on its digits.
TEST(Numbers, RoundDecimalOfThousandthsAgreesWithWholeNumberRounding) {
  // The expected value is worked out in whole numbers, free of binary fractions. For -375
  // thousandths the quotient is -37 and the remainder 5; -37 is odd, so half even moves one step
  // away from zero to -38, or -0.38.
  auto grosze = [](long tysieczne, platform::Rounding rounding) {
    const long cale = tysieczne / 10;
    const long reszta = std::labs(tysieczne % 10);
    // The sign comes from the original count, since the quotient of -5 by 10 is 0 and has lost it.
    const long kierunek = tysieczne < 0 ? -1 : 1;
    // The test is for a nonzero remainder because an odd negative number leaves -1, not 1.
    const bool wGore = rounding == kHalfEven   ? reszta > 5 || (reszta == 5 && cale % 2 != 0)
                       : rounding == kHalfAway ? reszta >= 5
                                               : false;
    return static_cast<double>(cale + (wGore ? kierunek : 0)) / 100;
  };
  for (long tysieczne = -200000; tysieczne <= 200000; ++tysieczne) {
    // Dividing a whole count gives the double nearest to each decimal; adding 0.001 repeatedly
    // would gather error.
    const double liczba = static_cast<double>(tysieczne) / 1000;
    for (platform::Rounding rounding : {kHalfEven, kHalfAway, kCut}) {
      ASSERT_EQ(platform::RoundDecimal(liczba, 2, rounding), grosze(tysieczne, rounding)) << liczba;
    }
  }
}

// Sums and differences of grosze, and the grosze themselves, rounded to 15
// digits are what their text of 15 significant digits reads back as.
TEST(Numbers, RoundSignificantOfSumsOfGroszeIsTheirTextOf15Digits) {
  // The reference writes the number in scientific form with 14 digits after the point, which with
  // the leading digit makes 15, and reads that text back.
  auto tekstem = [](double liczba) {
    char tekst[64];
    const auto koniec =
        std::to_chars(tekst, tekst + sizeof tekst, liczba, std::chars_format::scientific, 14).ptr;
    double wynik = 0;
    std::from_chars(tekst, koniec, wynik);
    return wynik;
  };
  for (long a = -30000; a <= 30000; a += 7) {
    const double grosze = static_cast<double>(a) / 100;
    // Adding two rounded binary values can leave a remainder that neither operand's decimal text
    // shows, which is what rounding to 15 digits must remove.
    const double suma = grosze + static_cast<double>(12345 - a / 3) / 100;
    ASSERT_EQ(platform::RoundSignificant(suma, 15), tekstem(suma)) << suma;
    ASSERT_EQ(platform::RoundSignificant(grosze, 15), grosze);
  }
  EXPECT_EQ(platform::RoundSignificant(123456789012345.0, 15), 123456789012345.0);
  // With 16 digits the number is too large to be returned as it stands, so it goes through the
  // text and its last digit is rounded away.
  EXPECT_EQ(platform::RoundSignificant(1234567890123456.0, 15), 1234567890123460.0);
  EXPECT_EQ(platform::RoundSignificant(0.07, 1), 0.07);
  EXPECT_EQ(platform::RoundSignificant(0.076, 1), 0.08);
}

// An equality check takes -0 and 0 as the same, so the sign bit is examined. The first two inputs
// lose all their digits in rounding; the third is already -0 and must not be handed back
// unchanged.
TEST(Numbers, RoundDecimalNeverGivesNegativeZero) {
  EXPECT_FALSE(std::signbit(platform::RoundDecimal(-0.001, 2, kHalfEven)));
  EXPECT_FALSE(std::signbit(platform::RoundDecimal(-0.4, 0, kCut)));
  EXPECT_FALSE(std::signbit(platform::RoundDecimal(-0.0, 2, kHalfEven)));
}

TEST(Numbers, RoundSignificantDropsTheBinaryRemainderOfASum) {
  // Confirms that the plain sum really differs from 1.2369, without which the next check would
  // prove nothing.
  EXPECT_NE(1.2359 + 0.001, 1.2369);
  EXPECT_EQ(platform::RoundSignificant(1.2359 + 0.001, 15), 1.2369);
  EXPECT_EQ(platform::RoundSignificant(0.1 + 0.2, 15), 0.3);
  EXPECT_EQ(platform::RoundSignificant(123456.789, 4), 123500);
}

// Fifteen digits of the largest double round up past it, yet it must come back as itself; one
// digit gives 2e308, which is error 6. The smallest positive double must also survive its 15-digit
// text.
TEST(Numbers, RoundSignificantKeepsTheLargestNumberOrOverflows) {
  const double largest = std::numeric_limits<double>::max();
  EXPECT_EQ(platform::RoundSignificant(largest, 15), largest);
  EXPECT_EQ(platform::RoundSignificant(-largest, 15), -largest);
  EXPECT_EQ(platform::RoundSignificant(std::numeric_limits<double>::denorm_min(), 15),
            std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::RoundSignificant(largest, 1); }), 6);
}

// One call for each way of producing a result: text, pattern, whole number and decimal rounding.
// Each must refuse the number before looking for its digits.
TEST(Numbers, InfiniteAndUndefinedNumbersFailWithError6) {
  double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::CStr(infinity); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::FormatNumber(std::nan(""), "0.00"); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::CInt(std::nan("")); }), 6);
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::RoundDecimal(infinity, 2, kHalfEven); }), 6);
}

}  // namespace
