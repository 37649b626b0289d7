// Rounding of money and the fixed-width number columns: the exact results, what
// each procedure leaves in its argument, decimal halves and the conversion errors.
#include "common/zmiene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/variant.h"
#include "testkit/error_number.h"

namespace {

using platform::Variant;
using testkit::ErrorNumber;

// Checks the number procedures mostly through two tables. A RoundingCase runs a procedure on a
// copy of its amount and compares both the returned value and what is left in the copy; a
// ColumnCase compares the text written for a Variant. Separate tests cover what tables cannot
// show: which overload a call selects, whether the caller's variable changes, and the error
// numbers. Expected values are compared exactly, so a change in how a half is decided shows up
// here.
struct RoundingCase {
  // Printed when a case fails, since the function pointer would not tell which procedure ran.
  const char* procedure;
  // Takes a reference so that the test can see what the procedure leaves behind.
  double (*round)(double&);
  double amount;
  double result;
  // Equal to the result except for GroszyWGore, which leaves the value it had before the last
  // rounding.
  double argumentAfterwards;
};

// The double reference selects the overload that replaces its argument, and the change passes
// through to the caller's variable. The three wrappers below work the same way.
double Groszy(double& k) {
  return trelvin::ZaokraglijDoGroszy(k);
}
double GroszyWGore(double& k) {
  return trelvin::ZaokraglijDoGroszyWGore(k);
}
double Zlotych(double& k) {
  return trelvin::ZaokraglijDoZlotych(k);
}
double Dziesiatych(double& k) {
  return trelvin::ZaokraglijDoDziesiatych(k);
}

// Holds no state; the four rounding tables share it and differ only in their cases.
class Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, ReturnsTheRoundedAmountAndReplacesTheArgument) {
  const RoundingCase& c = GetParam();
  // The case is const and shared, while the procedure overwrites its argument, so it works on a
  // copy.
  double amount = c.amount;
  // EXPECT_EQ on doubles allows no tolerance: the result must be the very double that the decimal
  // literal gives.
  EXPECT_EQ(c.round(amount), c.result) << c.procedure << "(" << c.amount << ")";
  EXPECT_EQ(amount, c.argumentAfterwards) << c.procedure << "(" << c.amount << ")";
}

// 0.125 and 0.375 lie on halves with an even digit below and above, so one goes down and the other
// up. 4350.1249 is just under a half and has to go down for that reason alone.
INSTANTIATE_TEST_SUITE_P(ToGroszeHalfEven, Rounding,
                         testing::Values(RoundingCase{"Groszy", Groszy, 0.125, 0.12, 0.12},
                                         RoundingCase{"Groszy", Groszy, 0.375, 0.38, 0.38},
                                         RoundingCase{"Groszy", Groszy, -0.125, -0.12, -0.12},
                                         RoundingCase{"Groszy", Groszy, 1.005, 1.0, 1.0},
                                         RoundingCase{"Groszy", Groszy, 2.675, 2.68, 2.68},
                                         RoundingCase{"Groszy", Groszy, 1234.565, 1234.56, 1234.56},
                                         RoundingCase{"Groszy", Groszy, 4350.1249, 4350.12,
                                                      4350.12}));

// 1.2359 and 1.2349 show that the cut comes before the test for 5: the first is cut to 1.235 and
// nudged to 1.2369, the second is cut to 1.234 and left there. Among the negatives, -1.235 is
// nudged to -1.234 and gives -1.23, while -1.236 has no 5 and rounds to -1.24.
INSTANTIATE_TEST_SUITE_P(
    ToGroszeUp, Rounding,
    testing::Values(RoundingCase{"GroszyWGore", GroszyWGore, 0.125, 0.13, 0.126},
                    RoundingCase{"GroszyWGore", GroszyWGore, -0.125, -0.12, -0.124},
                    RoundingCase{"GroszyWGore", GroszyWGore, 1.235, 1.24, 1.236},
                    RoundingCase{"GroszyWGore", GroszyWGore, 1.2359, 1.24, 1.2369},
                    RoundingCase{"GroszyWGore", GroszyWGore, 1.2349, 1.23, 1.234},
                    RoundingCase{"GroszyWGore", GroszyWGore, -1.235, -1.23, -1.234},
                    RoundingCase{"GroszyWGore", GroszyWGore, -1.236, -1.24, -1.236},
                    RoundingCase{"GroszyWGore", GroszyWGore, 1.005, 1.01, 1.006},
                    RoundingCase{"GroszyWGore", GroszyWGore, 2.675, 2.68, 2.676},
                    RoundingCase{"GroszyWGore", GroszyWGore, 1234.565, 1234.57, 1234.566},
                    RoundingCase{"GroszyWGore", GroszyWGore, 3300.8, 3300.8, 3300.8},
                    // 1.5 % of 823 is 12.345, though the product is 12.344999... in binary.
                    RoundingCase{"GroszyWGore", GroszyWGore, 0.015 * 823, 12.35, 12.346}));

// 2.4999 must not be rounded in two steps, which would make it 2.5 and then 3. The negative cases
// lose their fraction whatever its size.
INSTANTIATE_TEST_SUITE_P(ToZlote, Rounding,
                         testing::Values(RoundingCase{"Zlotych", Zlotych, 2.5, 3, 3},
                                         RoundingCase{"Zlotych", Zlotych, 2.49, 2, 2},
                                         RoundingCase{"Zlotych", Zlotych, 2.4999, 2, 2},
                                         RoundingCase{"Zlotych", Zlotych, -2.5, -2, -2},
                                         RoundingCase{"Zlotych", Zlotych, -2.7, -2, -2},
                                         RoundingCase{"Zlotych", Zlotych, 3187.5, 3188, 3188}));

// 2.25 and 2.35 both go up, although plain half-to-even would take 2.25 to 2.2. -2.26 is nudged to
// -2.2599, still past the half, and gives -2.3.
INSTANTIATE_TEST_SUITE_P(ToTenths, Rounding,
                         testing::Values(RoundingCase{"Dziesiatych", Dziesiatych, 2.25, 2.3, 2.3},
                                         RoundingCase{"Dziesiatych", Dziesiatych, 2.35, 2.4, 2.4},
                                         RoundingCase{"Dziesiatych", Dziesiatych, 2.24, 2.2, 2.2},
                                         RoundingCase{"Dziesiatych", Dziesiatych, 1.05, 1.1, 1.1},
                                         RoundingCase{"Dziesiatych", Dziesiatych, -2.26, -2.3,
                                                      -2.3}));

// The text is converted for the arithmetic and the Variant is left with the numeric argument, here
// 0.126, not with the returned 0.13.
TEST(Zaokraglenia, AVariantHoldingANumberTextBecomesTheNumber) {
  Variant amount("0.125");
  EXPECT_EQ(trelvin::ZaokraglijDoGroszyWGore(amount), 0.13);
  EXPECT_EQ(amount, Variant(0.126));

  // The leading blank is accepted by the conversion.
  Variant tax(" 2456.5");
  EXPECT_EQ(trelvin::ZaokraglijDoZlotych(tax), 2457);
  EXPECT_EQ(tax, Variant(2457));
}

TEST(Zaokraglenia, AnEmptyVariantRoundsAsZero) {
  // A Variant given no value counts as 0, unlike one that holds an empty text, which is an error.
  Variant amount;
  EXPECT_EQ(trelvin::ZaokraglijDoGroszy(amount), 0);
  EXPECT_EQ(amount, Variant(0));
}

TEST(Zaokraglenia, AConstantOrAnExpressionIsRoundedWithoutBeingReplaced) {
  double gross = 0.125;
  // The product is a temporary, so it binds to the const form and gross keeps its value.
  EXPECT_EQ(trelvin::ZaokraglijDoGroszyWGore(gross * 1), 0.13);
  EXPECT_EQ(gross, 0.125);

  // A const double cannot bind to the replacing form either; it is converted to a Variant. The
  // string and the float below take the same way.
  const double kContribution = 2.675;
  EXPECT_EQ(trelvin::ZaokraglijDoGroszyWGore(kContribution), 2.68);
  EXPECT_EQ(trelvin::ZaokraglijDoGroszy(std::string("1234.565")), 1234.56);
  EXPECT_EQ(trelvin::ZaokraglijDoZlotych(2.5f), 3);
}

TEST(Zaokraglenia, ATextThatIsNoNumberIsError13) {
  Variant word("dwanaście");
  // Holds a text of no characters, which is not the same as a Variant without a value.
  Variant empty("");
  EXPECT_EQ(ErrorNumber([&] { trelvin::ZaokraglijDoGroszy(word); }), 13);
  EXPECT_EQ(ErrorNumber([&] { trelvin::ZaokraglijDoGroszyWGore(word); }), 13);
  EXPECT_EQ(ErrorNumber([&] { trelvin::ZaokraglijDoZlotych(empty); }), 13);
  EXPECT_EQ(ErrorNumber([&] { trelvin::ZaokraglijDoDziesiatych(word); }), 13);
  EXPECT_EQ(ErrorNumber([&] { trelvin::KwotaWGroszach11(word); }), 13);
  EXPECT_EQ(ErrorNumber([&] { trelvin::LiczbaZZerami2(word); }), 13);
  // The failed calls above must leave the Variant untouched: the conversion throws before the
  // assignment is reached.
  EXPECT_EQ(word, Variant("dwanaście"));
}

// The const parameter selects the form that leaves the amount alone, so the shared case is not
// overwritten.
std::string KwotaNaTekst10(const Variant& amount) {
  return trelvin::KwotaNaTekst10(amount);
}

// FormatujKwoteCala in a column of 10.
std::string KwotaCala10(const Variant& amount) {
  return trelvin::FormatujKwoteCala(amount, 10);
}

// One row of a column table; the amount is a Variant so that numbers, texts and the empty value
// fit in the same table.
struct ColumnCase {
  const char* procedure;
  // Takes a const Variant, so only forms that replace nothing can be listed.
  std::function<std::string(const Variant&)> format;
  Variant amount;
  std::string text;
};

class Columns : public testing::TestWithParam<ColumnCase> {};

TEST_P(Columns, WriteTheFixedWidthText) {
  const ColumnCase& c = GetParam();
  // The whole text is compared, padding included, so a wrong width fails as well as a wrong digit.
  EXPECT_EQ(c.format(c.amount), c.text) << c.procedure << "(" << c.amount.Text() << ")";
}

// 1.005 must print as "1,01", although ZaokraglijDoGroszy makes it 1.00. 1234567.89 needs ten
// characters and is written whole in the column of nine.
INSTANTIATE_TEST_SUITE_P(
    PaddedAmounts, Columns,
    testing::Values(ColumnCase{"FormatujKwote9", trelvin::FormatujKwote9, 0, "     0,00"},
                    ColumnCase{"FormatujKwote8", trelvin::FormatujKwote8, -12.375, "  -12,38"},
                    ColumnCase{"FormatujKwote9", trelvin::FormatujKwote9, 1234567.89, "1234567,89"},
                    ColumnCase{"FormatujKwote7", trelvin::FormatujKwote7, -123456.5, "-123456,50"},
                    ColumnCase{"FormatujKwote7", trelvin::FormatujKwote7, 2.675, "   2,68"},
                    ColumnCase{"FormatujKwote10", trelvin::FormatujKwote10, 1.005, "      1,01"},
                    ColumnCase{"FormatujKwote11", trelvin::FormatujKwote11, 1234.565,
                               "    1234,57"},
                    ColumnCase{"FormatujKwote9", trelvin::FormatujKwote9, Variant(), "     0,00"},
                    ColumnCase{"FormatujKwote9", trelvin::FormatujKwote9, "3200.5", "  3200,50"},
                    ColumnCase{"KwotaNaTekst10", KwotaNaTekst10, 4350, "   4350,00"},
                    ColumnCase{"KwotaNaTekst10", KwotaNaTekst10, 10000000, "10000000,00"},
                    ColumnCase{"FormatujKwoteCala", KwotaCala10, 1.005, "      1,01"},
                    ColumnCase{"FormatujKwoteCala", KwotaCala10, 22000000, "22000000,00"},
                    ColumnCase{"FormatujKwoteCala", KwotaCala10, -1234567.5, "-1234567,50"}));

// 0.4 rounds to zero and so prints blank, and 2.5 becomes 3, a half away from zero. 1234 in three
// characters loses its first digit, unlike an amount, which would widen the column.
INSTANTIATE_TEST_SUITE_P(
    PaddedWholeNumbers, Columns,
    testing::Values(ColumnCase{"FormatujLiczbe3", trelvin::FormatujLiczbe3, 0, "   "},
                    ColumnCase{"FormatujLiczbe3", trelvin::FormatujLiczbe3, 7, "  7"},
                    ColumnCase{"FormatujLiczbe3", trelvin::FormatujLiczbe3, 1234, "234"},
                    ColumnCase{"FormatujLiczbe2", trelvin::FormatujLiczbe2, 0, "  "},
                    ColumnCase{"FormatujLiczbe2", trelvin::FormatujLiczbe2, 0.4, "  "},
                    ColumnCase{"FormatujLiczbe2", trelvin::FormatujLiczbe2, 2.5, " 3"},
                    ColumnCase{"FormatujLiczbe2", trelvin::FormatujLiczbe2, -3, "-3"},
                    ColumnCase{"FormatujLiczbe2", trelvin::FormatujLiczbe2, Variant(), "  "}));

// 21474836.47 and -21474836.48 are the ends of the 32-bit range once counted in grosze. The
// negative end takes eleven characters, which leaves room for one zero in twelve. 2.5 gives "02"
// here but " 3" in FormatujLiczbe2, because the two halves are decided differently.
INSTANTIATE_TEST_SUITE_P(
    GroszeFields, Columns,
    testing::Values(
        ColumnCase{"KwotaWGroszach11", trelvin::KwotaWGroszach11, 12.5, "00000001250"},
        ColumnCase{"KwotaWGroszach7", trelvin::KwotaWGroszach7, -1.23, "000-123"},
        ColumnCase{"KwotaWGroszach7", trelvin::KwotaWGroszach7, 123456.78, "2345678"},
        ColumnCase{"KwotaWGroszach8", trelvin::KwotaWGroszach8, 2.675, "00000268"},
        ColumnCase{"KwotaWGroszach10", trelvin::KwotaWGroszach10, 1234.565, "0000123456"},
        ColumnCase{"KwotaWGroszach10", trelvin::KwotaWGroszach10, 1.005, "0000000100"},
        ColumnCase{"KwotaWGroszach12", trelvin::KwotaWGroszach12, 0, "000000000000"},
        ColumnCase{"KwotaWGroszach11", trelvin::KwotaWGroszach11, "1617.3", "00000161730"},
        ColumnCase{"KwotaWGroszach11", trelvin::KwotaWGroszach11, 21474836.47, "02147483647"},
        ColumnCase{"KwotaWGroszach12", trelvin::KwotaWGroszach12, -21474836.48, "0-2147483648"},
        ColumnCase{"LiczbaZZerami2", trelvin::LiczbaZZerami2, 7, "07"},
        ColumnCase{"LiczbaZZerami2", trelvin::LiczbaZZerami2, 12, "12"},
        ColumnCase{"LiczbaZZerami2", trelvin::LiczbaZZerami2, 123, "23"},
        ColumnCase{"LiczbaZZerami2", trelvin::LiczbaZZerami2, 2.5, "02"}));

TEST(KwotaWGroszach, GroszeBeyond32BitsAreError6) {
  // One grosz beyond the largest count that fits, 2147483647; the next line goes one beyond the
  // negative end.
  EXPECT_EQ(ErrorNumber([] { trelvin::KwotaWGroszach11(21474836.48); }), 6);
  EXPECT_EQ(ErrorNumber([] { trelvin::KwotaWGroszach12(-21474836.49); }), 6);
  EXPECT_EQ(ErrorNumber([] { trelvin::LiczbaZZerami2(3e9); }), 6);
}

TEST(KwotaNaTekst10, AVariantArgumentBecomesTheUnpaddedText) {
  Variant amount(1234.5);
  EXPECT_EQ(trelvin::KwotaNaTekst10(amount), "   1234,50");
  // The Variant gets the text without the padding that the returned value carries.
  EXPECT_EQ(amount, Variant("1234,50"));

  // A double converts to a temporary Variant, so the variable itself cannot change.
  double number = 1234.5;
  EXPECT_EQ(trelvin::KwotaNaTekst10(number), "   1234,50");
  EXPECT_EQ(number, 1234.5);
}

TEST(WyrownajDoPrawej10, CountsCharactersNotBytes) {
  EXPECT_EQ(trelvin::WyrownajDoPrawej10("Poznań"), "    Poznań");
  // The word has 16 characters, of which the last ten remain. Counted in UTF-8 bytes, the two-byte
  // "ę" would cost a place and the leading "i" would be lost.
  EXPECT_EQ(trelvin::WyrownajDoPrawej10("Przedsiębiorstwo"), "iębiorstwo");
  EXPECT_EQ(trelvin::WyrownajDoPrawej10(""), "          ");
}

TEST(WyrownajDoPrawej, PadsOnTheLeftOrKeepsTheEndInTheColumnsWidth) {
  EXPECT_EQ(trelvin::WyrownajDoPrawej("12,50", 7), "  12,50");
  // A text that exactly fills the width gets no blank and loses nothing.
  EXPECT_EQ(trelvin::WyrownajDoPrawej("Kraków", 6), "Kraków");
  EXPECT_EQ(trelvin::WyrownajDoPrawej("Przedsiębiorstwo", 5), "rstwo");
  EXPECT_EQ(trelvin::WyrownajDoPrawej("", 3), "   ");
}

// Both take their argument by value, so the caller's variable keeps its unrounded amount.
TEST(GroszeIZlote, RoundAsTheSharedRoundingsAndLeaveTheVariableAsItWas) {
  double brutto = 1234.565;
  EXPECT_EQ(trelvin::Grosze(brutto), 1234.56);
  EXPECT_EQ(brutto, 1234.565);
  EXPECT_EQ(trelvin::Grosze(0.375), 0.38);
  EXPECT_EQ(trelvin::Grosze(0.125), 0.12);

  double podatek = -2.7;
  EXPECT_EQ(trelvin::Zlote(podatek), -2);
  EXPECT_EQ(podatek, -2.7);
  EXPECT_EQ(trelvin::Zlote(2.5), 3);
  // 19 % of 4350 is 826.5, a half reached by multiplication, which must go up as a typed 826.5
  // would.
  EXPECT_EQ(trelvin::Zlote(0.19 * 4350), 827);
}

TEST(WartoscPola, ReadsTheLeadingNumberWithADecimalComma) {
  EXPECT_EQ(trelvin::WartoscPola("4350,75"), 4350.75);
  // The blank between the digits is skipped, so a thousands group does not end the number.
  EXPECT_EQ(trelvin::WartoscPola("1 200,5"), 1200.5);
  EXPECT_EQ(trelvin::WartoscPola("-0,75"), -0.75);
  EXPECT_EQ(trelvin::WartoscPola("12,50 zł"), 12.5);
  EXPECT_EQ(trelvin::WartoscPola("12.50"), 12.5);
  EXPECT_EQ(trelvin::WartoscPola(""), 0);
  EXPECT_EQ(trelvin::WartoscPola("brak"), 0);
}

// Only commas change; the blank between the thousands stays in the text.
TEST(PrzecinekNaKropke, ReplacesEveryCommaInTheArgument) {
  std::string typed = "1 234,56";
  EXPECT_EQ(trelvin::PrzecinekNaKropke(typed), "1 234.56");
  EXPECT_EQ(typed, "1 234.56");

  std::string twice = "1,2,3";
  EXPECT_EQ(trelvin::PrzecinekNaKropke(twice), "1.2.3");

  std::string plain = "2800.00";
  EXPECT_EQ(trelvin::PrzecinekNaKropke(plain), "2800.00");

  // A const text selects the form that only returns the result.
  const std::string kTyped = "0,75";
  EXPECT_EQ(trelvin::PrzecinekNaKropke(kTyped), "0.75");
  EXPECT_EQ(trelvin::PrzecinekNaKropke(std::string("12,5")), "12.5");
}

TEST(OdwrocDate, TurnsYearMonthDayIntoTheProgramsDateText) {
  std::string date = "2004-03-15";
  EXPECT_EQ(trelvin::OdwrocDate(date), "15-03-2004");
  EXPECT_EQ(date, "15-03-2004");

  // The hyphen in third place marks the date as turned, so it comes back unchanged.
  std::string turned = "31-12-2009";
  EXPECT_EQ(trelvin::OdwrocDate(turned), "31-12-2009");

  std::string empty;
  // With no characters to take, the three parts are empty and only the two joining hyphens remain.
  EXPECT_EQ(trelvin::OdwrocDate(empty), "--");

  EXPECT_EQ(trelvin::OdwrocDate(std::string("2009-01-05")), "05-01-2009");
}

}  // namespace
