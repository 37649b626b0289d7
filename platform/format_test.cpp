// `Format` of numbers, dates and texts as the windows and printouts call it.
#include "platform/format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;

// Checks the exact text that Format returns for numbers, dates, moments and texts. Two
// parameterised suites feed rows of text, pattern and expected result to the text overload, one
// for text patterns and one for numeric patterns. Plain tests cover the number, date and moment
// overloads and texts that are dates. The tests share no state, so a new case is usually just one
// more row.
TEST(Format, NumbersTakeNumericPatterns) {
  EXPECT_EQ(platform::Format(1234567.89, "#######0.00"), "1234567,89");
  EXPECT_EQ(platform::Format(-12.375, "####0.00"), "-12,38");
  EXPECT_EQ(platform::Format(12345, "######,0"), "12 345");
  EXPECT_EQ(platform::Format(0.5, ""), "0,5");
}

struct TextPatternRow {
  std::string text;
  std::string pattern;
  std::string result;
};

class TextPatterns : public testing::TestWithParam<TextPatternRow> {};

// The text and pattern are added to the failure message because one body serves every row.
TEST_P(TextPatterns, FillThePlaces) {
  const TextPatternRow& row = GetParam();
  EXPECT_EQ(platform::Format(row.text, row.pattern), row.result) << row.text << " " << row.pattern;
}

// With "!" the places fill from the left and the blanks land on the right: "5" by "!@@" gives "5
// ", while "5" by "@@@" gives "  5". A character in the pattern that is no place, such as the
// hyphen, is written between the places. An empty text is still padded, to two blanks by "!@@".
INSTANTIATE_TEST_SUITE_P(
    Format, TextPatterns,
    testing::Values(TextPatternRow{"5", "!@@", "5 "}, TextPatternRow{"12", "!@@", "12"},
                    TextPatternRow{"7", "!@@@", "7  "}, TextPatternRow{"1234", "!@@@", "1234"},
                    TextPatternRow{"37", "!@@@@@", "37   "}, TextPatternRow{"5", "@@@", "  5"},
                    TextPatternRow{"1234", "@@@", "1234"}, TextPatternRow{"ab", "&&&", "ab"},
                    TextPatternRow{"łódź", ">@@@@", "ŁÓDŹ"}, TextPatternRow{"ŻUK", "<&&&", "żuk"},
                    TextPatternRow{"123456", "@@@-@@@", "123-456"},
                    TextPatternRow{"", "!@@", "  "}));

// The number becomes its regional text before the places are filled: 2.5 turns into "2,5", three
// characters, and "!@@@@@" adds two blanks.
TEST(Format, NumbersByTextPatternsUseTheirRegionalText) {
  EXPECT_EQ(platform::Format(5.0, "!@@"), "5 ");
  EXPECT_EQ(platform::Format(2.5, "!@@@@@"), "2,5  ");
}

struct NumberTextRow {
  std::string text;
  std::string pattern;
  std::string result;
};

class TextsThatAreNumbers : public testing::TestWithParam<NumberTextRow> {};

TEST_P(TextsThatAreNumbers, TakeNumericPatternsOrStayUnchanged) {
  const NumberTextRow& row = GetParam();
  EXPECT_EQ(platform::Format(row.text, row.pattern), row.result) << row.text << " " << row.pattern;
}

// Only a comma is the decimal sign here, so "4,1234" is formatted but "4.1234" comes back as
// typed. An empty text is no number and stays empty, unlike under a text pattern.
INSTANTIATE_TEST_SUITE_P(Format, TextsThatAreNumbers,
                         testing::Values(NumberTextRow{"8", "##00.00", "08,00"},
                                         NumberTextRow{"8,3", "##00.00", "08,30"},
                                         NumberTextRow{"4,1234", "##,####0.0000", "4,1234"},
                                         NumberTextRow{"4.1234", "##,####0.0000", "4.1234"},
                                         NumberTextRow{"", "##,####0.0000", ""},
                                         NumberTextRow{"osiem", "##00.00", "osiem"},
                                         NumberTextRow{"1 234,5", "#######,##0.00", "1 234,50"},
                                         NumberTextRow{"12,5", "", "12,5"}));

TEST(Format, DateTextsTakeDatePatternsAndOthersComeBackUnchanged) {
  // Text dates are read day first, and the weekday is worked out from the date.
  EXPECT_EQ(platform::Format("14-03-2009", "dddd,dd,mmmm,yyyy"), "sobota,14,marzec,2009");
  EXPECT_EQ(platform::Format("16-03-2009", "dddd,dd,mm,yy"), "poniedziałek,16,03,09");
  // 30 February and 31 April do not exist, so these texts are not dates and the pattern is not
  // applied.
  EXPECT_EQ(platform::Format("30-02-2009", "dddd,dd,mmmm,yyyy"), "30-02-2009");
  EXPECT_EQ(platform::Format("31-04-2009", "dddd,dd,mm,yy"), "31-04-2009");
  EXPECT_EQ(platform::Format("nie data", "yyyy"), "nie data");
}

TEST(Format, DatesAndMomentsTakeDatePatterns) {
  EXPECT_EQ(platform::Format(2009y / March / 14, "dddd,dd,mmmm,yyyy"), "sobota,14,marzec,2009");
  // After "hh" the "mm" means minutes, so the result holds 59 and not the month 03.
  EXPECT_EQ(platform::Format(platform::At(2009y / March / 14, 23, 59, 1), "hh:mm:ss"), "23:59:01");
  EXPECT_EQ(platform::Format(2009y / March / 14, ""), "2009-03-14");
}

}  // namespace
