// Conversion of Polish texts between UTF-8 and the Windows-1250 and ISO 8859-2 code
// pages.
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::CodePage;
using platform::FromUtf8;
using platform::ToUtf8;

struct PageCase {
  CodePage page;
  const char* utf8;
  const char* bytes;
};

// GoogleTest finds this function by argument-dependent lookup and names a case by its text instead
// of dumping the bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.utf8;
}

class CodePageLetters : public testing::TestWithParam<PageCase> {};

TEST_P(CodePageLetters, ConvertBothWays) {
  const PageCase& c = GetParam();
  EXPECT_EQ(FromUtf8(c.utf8, c.page), c.bytes);
  EXPECT_EQ(ToUtf8(c.bytes, c.page), c.utf8);
}

// A hex escape swallows every hex digit that follows it, so a "d" or "e" right after one is itself
// written as an escape (\x64, \x65).
INSTANTIATE_TEST_SUITE_P(
    PolishTexts, CodePageLetters,
    testing::Values(
        PageCase{CodePage::kWindows1250, "ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
        PageCase{CodePage::kWindows1250, "ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
        PageCase{CodePage::kIso8859_2, "ąćęłńóśźż", "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF"},
        PageCase{CodePage::kIso8859_2, "ĄĆĘŁŃÓŚŹŻ", "\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF"},
        PageCase{CodePage::kWindows1250, "„Łódź” – 5 € … — ™",
                 "\x84\xA3\xF3\x64\x9F\x94 \x96 5 \x80 \x85 \x97 \x99"},
        PageCase{CodePage::kWindows1250, "Gżegżółka, ul. Świętokrzyska 12/3",
                 "G\xBF\x65g\xBF\xF3\xB3ka, ul. \x8Cwi\xEAtokrzyska 12/3"}));

TEST(CodePage, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // The counter is an int because an unsigned char would wrap to 0 before reaching 256. The string
  // includes the zero byte, so it must stay a std::string and not pass through a C string.
  for (int byte = 0; byte < 256; ++byte)
    all += static_cast<char>(byte);
  for (const CodePage page : {CodePage::kWindows1250, CodePage::kIso8859_2}) {
    EXPECT_EQ(FromUtf8(ToUtf8(all, page), page), all);
  }
}

TEST(CodePage, CharacterWithoutCodeBecomesQuestionMark) {
  EXPECT_EQ(FromUtf8("„Żak” 5 €", CodePage::kIso8859_2),
            "?\xAF"
            "ak? 5 ?");
  // The emoji takes four bytes in UTF-8 but is one valid character, hence a single question mark.
  EXPECT_EQ(FromUtf8("Muñoz → 😀", CodePage::kWindows1250), "Mu?oz ? ?");
}

TEST(CodePage, InvalidUtf8BecomesQuestionMarks) {
  EXPECT_EQ(FromUtf8("a\xC3", CodePage::kWindows1250), "a?");
  // "(" is no continuation byte, so only the lead byte is replaced and "(" is read again as
  // ordinary ASCII.
  EXPECT_EQ(FromUtf8("\xC3(z", CodePage::kWindows1250), "?(z");
  EXPECT_EQ(FromUtf8("\xC0\xAF", CodePage::kWindows1250), "??");  // an overlong "/"
  EXPECT_EQ(FromUtf8("\xE2\x82", CodePage::kIso8859_2), "??");
  EXPECT_EQ(FromUtf8("\xED\xA0\x80", CodePage::kWindows1250), "???");  // a lone surrogate
}

}  // namespace
