// Text functions on Polish texts: character counting, letter case, trimming,
// searching and Windows-1250 codes.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/error_number.h"

namespace {

// Checks the text functions on UTF-8 strings, many with Polish letters of two bytes, where
// counting bytes would give wrong results. Positions count from 1, a search that finds nothing
// gives 0, and an invalid argument is expected to raise error 5. Letter case, InStr and the
// character codes run from tables, one test for each row, with case and codes checked in both
// directions.
TEST(Text, CountsPolishLettersAsOneCharacter) {
  EXPECT_EQ(platform::Len("Październik"), 11u);
  EXPECT_EQ(platform::Left("Łódź Bałuty", 4), "Łódź");
  EXPECT_EQ(platform::Right("Gdańsk", 3), "ńsk");
  EXPECT_EQ(platform::Mid("Zażółć", 3, 2), "żó");
  EXPECT_EQ(platform::PadRight("Źle", 5), "Źle  ");
  EXPECT_EQ(platform::PadLeft("ął", 4), "  ął");
}

TEST(Text, MidFromZeroIsAnInvalidCall) {
  EXPECT_EQ(testkit::ErrorNumber([] { platform::Mid("abc", 0); }), 5);
}

// Each row is used both ways, so it must hold only characters whose capital and small forms map
// back to each other.
struct CaseRow {
  std::string small;
  std::string capital;
};

class LetterCase : public testing::TestWithParam<CaseRow> {};

TEST_P(LetterCase, UCaseAndLCaseMapEveryPolishLetter) {
  EXPECT_EQ(platform::UCase(GetParam().small), GetParam().capital);
  EXPECT_EQ(platform::LCase(GetParam().capital), GetParam().small);
}

INSTANTIATE_TEST_SUITE_P(Text, LetterCase,
                         testing::Values(CaseRow{"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
                                         CaseRow{"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
                                         CaseRow{"kowalska-wiśniewska 12/3",
                                                 "KOWALSKA-WIŚNIEWSKA 12/3"},
                                         CaseRow{"müller čech", "MÜLLER ČECH"}, CaseRow{"", ""}));

TEST(Text, CaseLeavesOtherCharactersAndBrokenBytesAlone) {
  EXPECT_EQ(platform::UCase("ß €"), "ß €");
  // The byte FF never occurs in valid UTF-8; it must be kept, and the letters on both sides still
  // converted. The escape ends before "z", which is no hex digit.
  EXPECT_EQ(platform::UCase("a\xFFz"), "A\xFFZ");
  EXPECT_EQ(platform::LCase("Ω"), "Ω");
}

TEST(Text, TrimRemovesOnlyBlanks) {
  EXPECT_EQ(platform::Trim("  Nowak Jan  "), "Nowak Jan");
  EXPECT_EQ(platform::LTrim("  Łęczna "), "Łęczna ");
  EXPECT_EQ(platform::RTrim("  Łęczna "), "  Łęczna");
  // Only spaces count as blanks, so the tabs stay.
  EXPECT_EQ(platform::Trim("\tZUS\t"), "\tZUS\t");
  EXPECT_EQ(platform::Trim("    "), "");
}

// Both start and position count characters from 1; a position of 0 means not found.
struct InStrRow {
  std::size_t start;
  std::string text;
  std::string find;
  std::size_t position;
};

class InStrCases : public testing::TestWithParam<InStrRow> {};

TEST_P(InStrCases, GivesTheCharacterPosition) {
  const InStrRow& row = GetParam();
  EXPECT_EQ(platform::InStr(row.start, row.text, row.find), row.position);
}

// "miód" begins at 8, after four letters, a space, "i" and a space. Starting at 2 skips the first
// "Łódź" and finds the one at 7. Case matters, so "polsk" is not in "POLSKIE". An empty search
// text is found at the start itself, but only while that lies within the text: 3 in "abc" gives 3,
// 4 gives 0.
INSTANTIATE_TEST_SUITE_P(Text, InStrCases,
                         testing::Values(InStrRow{1, "Żółć i miód", "miód", 8},
                                         InStrRow{1, "Łódź, Łódź", "Łódź", 1},
                                         InStrRow{2, "Łódź, Łódź", "Łódź", 7},
                                         InStrRow{1, "POLSKIE", "polsk", 0},
                                         InStrRow{3, "abc", "", 3}, InStrRow{4, "abc", "", 0},
                                         InStrRow{1, "", "", 0}, InStrRow{9, "abc", "c", 0}));

TEST(Text, InStrWithoutStartSearchesFromTheFirstCharacter) {
  // "Wrocław-" takes 8 characters, which puts "Ś" at 9.
  EXPECT_EQ(platform::InStr("Wrocław-Śródmieście", "Ś"), 9u);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::InStr(0, "abc", "a"); }), 5);
}

TEST(Text, ReplaceChangesEveryOccurrenceOnce) {
  EXPECT_EQ(platform::Replace("1234,56", ",", "."), "1234.56");
  EXPECT_EQ(platform::Replace("Dom \"Pod Lipą\"", "\"", "''"), "Dom ''Pod Lipą''");
  // Replaced text is not searched again: each "a" of three becomes "aa", giving six. An empty
  // search text, below, changes nothing.
  EXPECT_EQ(platform::Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(platform::Replace("bez zmian", "", "x"), "bez zmian");
}

TEST(Text, StringRepeatsTheFirstCharacter) {
  EXPECT_EQ(platform::String(3, "-"), "---");
  EXPECT_EQ(platform::String(2, "Łuk"), "ŁŁ");
  EXPECT_EQ(platform::String(0, "x"), "");
  // An empty text has no first character to repeat, so the call fails instead of giving an empty
  // result.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::String(3, ""); }), 5);
}

struct CodeRow {
  int code;
  std::string character;
};

class Windows1250Codes : public testing::TestWithParam<CodeRow> {};

TEST_P(Windows1250Codes, ChrAndAscAreInverse) {
  EXPECT_EQ(platform::Chr(GetParam().code), GetParam().character);
  EXPECT_EQ(platform::Asc(GetParam().character), GetParam().code);
}

// Codes above 127 follow Windows-1250, not Unicode, so 165 is "Ą" and 128 is "€". The last two
// rows are written as UTF-8 bytes because their characters cannot be seen in the source.
INSTANTIATE_TEST_SUITE_P(Text, Windows1250Codes,
                         testing::Values(CodeRow{34, "\""}, CodeRow{13, "\r"}, CodeRow{65, "A"},
                                         CodeRow{165, "Ą"}, CodeRow{185, "ą"}, CodeRow{163, "Ł"},
                                         CodeRow{179, "ł"}, CodeRow{140, "Ś"}, CodeRow{143, "Ź"},
                                         CodeRow{175, "Ż"}, CodeRow{202, "Ę"}, CodeRow{211, "Ó"},
                                         CodeRow{243, "ó"}, CodeRow{161, "ˇ"}, CodeRow{128, "€"},
                                         CodeRow{0x81, "\xC2\x81"}, CodeRow{160, "\xC2\xA0"}));

TEST(Text, AscOfACharacterOutsideTheCodePageIsAQuestionMark) {
  // Asc looks at the first character alone. "Ω" has no Windows-1250 code and gives 63, the code of
  // "?", rather than an error.
  EXPECT_EQ(platform::Asc("Ωmega"), 63);
  EXPECT_EQ(platform::Asc("Łódź"), 163);
}

TEST(Text, ChrAndAscRejectWhatHasNoCode) {
  // A code must fit in one byte, 0 to 255, so 256 and -1 are the nearest values outside on each
  // side.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::Chr(256); }), 5);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::Chr(-1); }), 5);
  EXPECT_EQ(testkit::ErrorNumber([] { platform::Asc(""); }), 5);
}

}  // namespace
