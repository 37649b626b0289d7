// Reading RTF as a word processor writes it, and writing it back.
#include "platform/rtf.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testkit/error_number.h"

namespace {

using platform::CharFormat;
using platform::ReadRtf;
using platform::RichText;

// Reads RTF into text with per-character formats, writes it back and compares. The first tests
// share one sample letter: they check its text, its formats, a full round trip and an excerpt of
// it. The later ones walk tables of documents and RTF strings for surrogate pairs, fallback
// characters, fractional sizes and numbers out of range. Formats are looked up by the position of
// a word in the text, which works because both run in parallel.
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
  // The sample ends in \par, yet the expected text has no closing "\r\n": the document's last
  // paragraph mark is dropped. The raw line breaks in the RTF source add nothing either.
  RichText pismo = ReadRtf(kPismo, CharFormat{});
  EXPECT_EQ(Text(pismo),
            "Zakład pracy: Spółdzielnia\r\nPan Imie_i_Nazwisko\twynagrodzenie: pensja zł\r\n"
            "Żółw {1}");
}

TEST(Rtf, FormatsComeFromControlWordsAndTables) {
  RichText pismo = ReadRtf(kPismo, CharFormat{});
  std::u32string text = pismo.text;
  const CharFormat& zaklad = pismo.formats[text.find(U"Zakład")];
  // The nested {\*\fname Arial;} group is skipped, so only the text after it makes up the name.
  EXPECT_EQ(zaklad.fontName, "Arial CE");
  // \fs counts half points: \fs20 is 10 points, and \fs28 below is 14.
  EXPECT_EQ(zaklad.fontSize, 10);
  EXPECT_FALSE(zaklad.bold);
  EXPECT_TRUE(pismo.formats[text.find(U"dzielnia")].bold);
  const CharFormat& pan = pismo.formats[text.find(U"Pan")];
  EXPECT_EQ(pan.fontName, "Courier New");
  EXPECT_EQ(pan.fontSize, 14);
  // Red sits in the lowest byte, so \red255\green0\blue0 gives 0x0000FF. The closing brace of the
  // group ends \cf1, which is why "{1}" after it is back to colour 0... the automatic one.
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
  // The word has 12 characters and the end is exclusive. Its bold was switched on before the
  // excerpt starts, so the writer has to state the format anew.
  RichText part = ReadRtf(platform::WriteRtf(pismo, start, start + 12), CharFormat{});
  EXPECT_EQ(Text(part), "Spółdzielnia");
  EXPECT_TRUE(part.formats[0].bold);
}

TEST(Rtf, TextOutsideThePagesCharactersIsWrittenAsUnicode) {
  RichText text{U"€ i ∑", {}};
  // A document needs one format per character; the initializer above left the list empty.
  text.formats.assign(text.text.size(), CharFormat{});
  std::string rtf = platform::WriteRtf(text, 0, text.text.size());
  // The euro sign has a Windows-1250 code, 80 hex. The sum sign has none, so it becomes its
  // decimal code point, U+2211 = 8721, with "?" for readers without Unicode.
  EXPECT_NE(rtf.find("\\'80"), std::string::npos);
  EXPECT_NE(rtf.find("\\u8721?"), std::string::npos);
  EXPECT_EQ(ReadRtf(rtf, CharFormat{}).text, text.text);
}

RichText Document(std::u32string text, const CharFormat& format) {
  RichText document{std::move(text), {}};
  // The length comes from the document's own text, since the parameter has been moved from.
  document.formats.assign(document.text.size(), format);
  return document;
}

CharFormat FontOf(std::string name, double size) {
  CharFormat format;
  format.fontName = std::move(name);
  format.fontSize = size;
  return format;
}

// Each row a document that once came back changed from its RTF: written, it
// reads back to the same characters and formats, and the RTF holds what other
// readers need.
TEST(Rtf, DocumentsComeBackWhole) {
  struct Przypadek {
    const char* opis;
    RichText dokument;
    const char* wRtf;
  };
  const Przypadek przypadki[] = {
      {"a character beyond U+FFFF as a surrogate pair", Document(U"nuta \U0001D11E.", CharFormat{}),
       "\\u-10188?\\u-8930?"},
      {"a font name outside Windows-1250", Document(U"tekst", FontOf("Ελληνικά", 10)), "\\u917?"},
      {"8.25 points", Document(U"tekst", FontOf("MS Sans Serif", 8.25)), "\\fs17"},
      {"a half point", Document(U"tekst", FontOf("Arial", 10.5)), "\\fs21\\b0"},
      {"a whole point", Document(U"tekst", FontOf("Arial", 9)), "\\fs18\\b0"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string rtf = platform::WriteRtf(p.dokument, 0, p.dokument.text.size());
    EXPECT_NE(rtf.find(p.wRtf), std::string::npos) << rtf;
    const RichText again = ReadRtf(rtf, CharFormat{});
    EXPECT_EQ(again.text, p.dokument.text);
    EXPECT_EQ(again.formats, p.dokument.formats);
  }
}

// Each row RTF that once read wrong: its text and the font of its first character.
TEST(Rtf, UnicodeEscapesReadRightInEveryDestination) {
  struct Przypadek {
    const char* opis;
    const char* rtf;
    std::u32string tekst;
    std::string czcionka;
  };
  const Przypadek przypadki[] = {
      {"a fallback in the font table swallows nothing of the text",
       "{\\rtf1{\\fonttbl{\\f0 Z\\u380?\\'f3\\'b3w;}}\\f0 abc}", U"abc", "Zżółw"},
      {"two fallback characters", "{\\rtf1\\uc2\\u380\\'bf?a}", U"ża", "Arial"},
      {"a fallback ends with its group", "{\\rtf1{\\uc2\\u380 ?}ab}", U"żab", "Arial"},
      {"a surrogate pair", "{\\rtf1 \\u-10188?\\u-8930?}", U"\U0001D11E", "Arial"},
      {"a line break given as a character", "{\\rtf1 a\\'0a\\u13?b\\par}", U"ab", "Arial"},
      {"halves without their pair", "{\\rtf1 \\u-10188?a\\u-8930?}", U"\uFFFDa\uFFFD", "Arial"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const RichText dokument = ReadRtf(p.rtf, FontOf("Arial", 10));
    EXPECT_EQ(dokument.text, p.tekst);
    // Fatal, because the next line indexes the first format.
    ASSERT_FALSE(dokument.formats.empty());
    EXPECT_EQ(dokument.formats[0].fontName, p.czcionka);
  }
}

TEST(Rtf, MalformedRtfIsError321) {
  for (const char* rtf : {
           "{\\rtf1\\fs99999999999999999999 x}",
           "{\\rtf1\\fs-99999999999999999999 x}",
           "{\\rtf1\\f2147483648 x}",
           "{\\rtf1\\u65536?}",
           "{\\rtf1\\u-32769?}",
       }) {
    SCOPED_TRACE(rtf);
    EXPECT_EQ(testkit::ErrorNumber([&] { ReadRtf(rtf, CharFormat{}); }), 321);
  }
  // The extremes of a 32-bit int are still accepted, one step beyond them is the error above.
  EXPECT_EQ(Text(ReadRtf("{\\rtf1\\fs2147483647\\f-2147483648 x}", CharFormat{})), "x");
}

}  // namespace
