// Reading RTF as a word processor writes it, and writing it back.
#include "platform/rtf.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "platform/text.h"

namespace {

using platform::CharFormat;
using platform::ReadRtf;
using platform::RichText;

const char* const kPismo =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl{\\f0\\fswiss\\fcharset238"
    "{\\*\\fname Arial;}Arial CE;}{\\f1\\fmodern\\fcharset238 Courier New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\stylesheet{ Normal;}}{\\info{\\author Kadry}}"
    "{\\*\\generator Edytor 5.41;}\\viewkind4\\uc1\\pard\\f0\\fs20 Zak\\'b3ad pracy: "
    "\\b Sp\\'f3\\'b3dzielnia\\b0\\par\r\n"
    "\\f1\\fs28 Pan Imie_i_Nazwisko\\tab wynagrodzenie: pensja z\\'b3\\par\r\n"
    "{\\cf1 \\u379?\\'f3\\'b3w} \\{1\\}\\par\r\n}";

std::string Text(const RichText& document) {
  return platform::EncodeUtf8(document.text);
}

TEST(Rtf, PlainTextKeepsPolishLettersTabsAndParagraphs) {
  RichText pismo = ReadRtf(kPismo, CharFormat{});
  EXPECT_EQ(Text(pismo),
            "Zakład pracy: Spółdzielnia\r\nPan Imie_i_Nazwisko\twynagrodzenie: pensja zł\r\n"
            "Żółw {1}");
}

TEST(Rtf, FormatsComeFromControlWordsAndTables) {
  RichText pismo = ReadRtf(kPismo, CharFormat{});
  std::u32string text = pismo.text;
  const CharFormat& zaklad = pismo.formats[text.find(U"Zakład")];
  EXPECT_EQ(zaklad.fontName, "Arial CE");
  EXPECT_EQ(zaklad.fontSize, 10);
  EXPECT_FALSE(zaklad.bold);
  EXPECT_TRUE(pismo.formats[text.find(U"dzielnia")].bold);
  const CharFormat& pan = pismo.formats[text.find(U"Pan")];
  EXPECT_EQ(pan.fontName, "Courier New");
  EXPECT_EQ(pan.fontSize, 14);
  EXPECT_EQ(pismo.formats[text.find(U"Żółw")].color, 0x0000FF);
  EXPECT_EQ(pismo.formats[text.find(U"{1}")].color, 0);
}

TEST(Rtf, WrittenRtfReadsBackToTheSameTextAndFormats) {
  RichText pismo = ReadRtf(kPismo, CharFormat{});
  std::string rtf = platform::WriteRtf(pismo, 0, pismo.text.size());
  EXPECT_NE(rtf.find("\\'b3"), std::string::npos);
  RichText again = ReadRtf(rtf, CharFormat{});
  EXPECT_EQ(again.text, pismo.text);
  EXPECT_EQ(again.formats, pismo.formats);
}

TEST(Rtf, PartOfADocumentIsWrittenAlone) {
  RichText pismo = ReadRtf(kPismo, CharFormat{});
  std::size_t start = pismo.text.find(U"Spółdzielnia");
  RichText part = ReadRtf(platform::WriteRtf(pismo, start, start + 12), CharFormat{});
  EXPECT_EQ(Text(part), "Spółdzielnia");
  EXPECT_TRUE(part.formats[0].bold);
}

TEST(Rtf, TextOutsideThePagesCharactersIsWrittenAsUnicode) {
  RichText text{U"€ i ∑", {}};
  text.formats.assign(text.text.size(), CharFormat{});
  std::string rtf = platform::WriteRtf(text, 0, text.text.size());
  EXPECT_NE(rtf.find("\\'80"), std::string::npos);
  EXPECT_NE(rtf.find("\\u8721?"), std::string::npos);
  EXPECT_EQ(ReadRtf(rtf, CharFormat{}).text, text.text);
}

}  // namespace
