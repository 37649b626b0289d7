// Amounts in Polish words and the text helpers: the exact words and spacing of
// the 94-character amount, quotes, letter spacing, capitals and the file test.
#include "common/teksty.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "platform/variant.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"

namespace {

// Checks the text helpers against literal results. The amount cases are data: two value lists feed
// one parameterised test, which checks the width of the padded result and then its words with the
// trailing blanks cut. Leading and inner blanks stay in the expected words, since each empty piece
// still leaves its separator. The remaining tests call the helpers directly and share no state;
// the file test builds its own data folder.
struct WordsCase {
  std::string amount;
  std::string words;  // without the trailing blanks up to 94 characters
};

class AmountInWords : public testing::TestWithParam<WordsCase> {};

TEST_P(AmountInWords, WritesThePiecesIn94Characters) {
  std::string result = trelvin::KwotaSlownie(GetParam().amount);
  // Len counts characters, not bytes, so Polish letters of two bytes do not upset the 94.
  EXPECT_EQ(platform::Len(result), 94u) << GetParam().amount;
  EXPECT_EQ(platform::RTrim(result), GetParam().words) << GetParam().amount;
}

// The runs of blanks show which pieces are empty: "1,00" is padded to "     1,00", its 1 is the
// sixth character, and the five empty pieces before it give five blanks. In "10000,00" the tens
// word ends the thousands, so it takes the extra blank before "tys.", and the three zeros after it
// put "zł." on the same piece.
INSTANTIATE_TEST_SUITE_P(
    Examples, AmountInWords,
    testing::Values(
        WordsCase{"123456,78",
                  "sto dwadzieścia trzy tys. czterysta pięćdziesiąt sześć zł. siedemdziesiąt "
                  "osiem gr."},
        WordsCase{"1,00", "     jeden zł."}, WordsCase{"101,00", "   sto  jeden zł."},
        WordsCase{"10000,00", " dziesięć  tys. zł."}, WordsCase{"0,05", "       pięć gr."},
        WordsCase{"1000,00", "  jeden tys. zł."},
        WordsCase{"1000,10", "  jeden tys. zł.    dziesięć gr."},
        WordsCase{"250000,00", "dwieście pięćdziesiąt  tys. zł."},
        WordsCase{"10,10", "    dziesięć zł.  dziesięć gr."},
        WordsCase{"11,11", "     jedenaście zł.  jedenaście gr."},
        WordsCase{"100000,00", "sto  tys. zł."}, WordsCase{"100,00", "   sto zł."},
        WordsCase{"50,50", "    pięćdziesiąt zł.  pięćdziesiąt gr."},
        WordsCase{"15019,12", "  piętnaście tys.   dziewiętnaście zł.  dwanaście gr."},
        WordsCase{"2840,07", "  dwa tys. osiemset czterdzieści zł.   siedem gr."}));

// 999999,99 needs more than 94 characters: the words up to "zł." and a blank take 85, so nine
// letters of the next word remain. In "12x,5y" the x and y are not "0", so the words before them
// get no unit.
INSTANTIATE_TEST_SUITE_P(
    Edges, AmountInWords,
    testing::Values(WordsCase{"0,00", ""}, WordsCase{"", ""},
                    WordsCase{"999999,99",
                              "dziewięćset dziewięćdziesiąt dziewięć tys. dziewięćset "
                              "dziewięćdziesiąt dziewięć zł. dziewięćd"},
                    WordsCase{"1234567,89",
                              "dwieście trzydzieści cztery tys. pięćset sześćdziesiąt siedem "
                              "zł. osiemdziesiąt dziewięć gr."},
                    WordsCase{"-5,00", "     pięć zł."},
                    WordsCase{"12x,5y", "   sto dwadzieścia  pięćdziesiąt"},
                    WordsCase{"żółć ąę", ""}));

// The separator is the seventh of the nine characters, which the conversion does not read.
TEST(KwotaSlownie, APointSeparatorGivesTheSameWordsAsAComma) {
  EXPECT_EQ(trelvin::KwotaSlownie("4321.09"), trelvin::KwotaSlownie("4321,09"));
}

TEST(KwotaSlownie, AnyTextGives94Characters) {
  for (const char* text : {"", "x", "zażółć gęślą jaźń, zażółć gęślą jaźń", "\"\"\"",
                           "123456789012345,67", "      "}) {
    EXPECT_EQ(platform::Len(trelvin::KwotaSlownie(text)), 94u) << text;
  }
}

// A named variable picks the overload that also rewrites its argument, hence the checks of both
// the result and the variable.
TEST(ZamienCudzyslowy, TurnsEveryDoubleQuoteIntoTwoApostrophes) {
  std::string quote = "\"";
  EXPECT_EQ(trelvin::ZamienCudzyslowy(quote), "''");
  EXPECT_EQ(quote, "''");

  std::string ending = "A\"";
  EXPECT_EQ(trelvin::ZamienCudzyslowy(ending), "A''");

  std::string name = "Spółdzielnia \"Społem\" w Śremie";
  EXPECT_EQ(trelvin::ZamienCudzyslowy(name), "Spółdzielnia ''Społem'' w Śremie");
  EXPECT_EQ(name, "Spółdzielnia ''Społem'' w Śremie");

  std::string plain = "Zakład Usług Komunalnych";
  EXPECT_EQ(trelvin::ZamienCudzyslowy(plain), "Zakład Usług Komunalnych");

  // A temporary cannot bind to the non-const reference, so this call takes the const overload.
  EXPECT_EQ(trelvin::ZamienCudzyslowy(std::string("PPHU \"Bis\"")), "PPHU ''Bis''");
}

TEST(RozstrzelTekst, PutsOneSpaceBetweenCharacters) {
  std::string name = "Łęcki";
  EXPECT_EQ(trelvin::RozstrzelTekst(name), "Ł ę c k i");
  EXPECT_EQ(name, "Łęcki");

  // The blank goes in before each character after the first, so one letter gains none and an empty
  // text stays empty.
  std::string one = "Ż";
  EXPECT_EQ(trelvin::RozstrzelTekst(one), "Ż");
  std::string empty;
  EXPECT_EQ(trelvin::RozstrzelTekst(empty), "");

  const std::string kNip = "7781234567";
  EXPECT_EQ(trelvin::RozstrzelTekst(kNip), "7 7 8 1 2 3 4 5 6 7");
}

TEST(WielkieLiteryIso, UpperCasesByThePolishRules) {
  EXPECT_EQ(trelvin::WielkieLiteryIso("Środa Wielkopolska"), "ŚRODA WIELKOPOLSKA");
  EXPECT_EQ(trelvin::WielkieLiteryIso("ąćęłńóśźż"), "ĄĆĘŁŃÓŚŹŻ");
  EXPECT_EQ(trelvin::WielkieLiteryIso("ul. Źródlana 12/4"), "UL. ŹRÓDLANA 12/4");
  EXPECT_EQ(trelvin::WielkieLiteryIso("ą"), "Ą");
  EXPECT_EQ(trelvin::WielkieLiteryIso(""), "");
  // A number reaches the function as a Variant and comes back as its text.
  EXPECT_EQ(trelvin::WielkieLiteryIso(platform::Variant(17)), "17");
}

TEST(PlikIstnieje, TellsWhetherAFileOfThePathExists) {
  testkit::DataFolder data;
  data.WriteFile("Kowalski\\person\\Lista1.per", "\"<Poczatek>\"\r\n");
  EXPECT_EQ(trelvin::PlikIstnieje(data.Text() + "\\kowalski\\PERSON\\lista1.per"), "tak");
  EXPECT_EQ(trelvin::PlikIstnieje(data.Text() + "\\Kowalski\\person\\Lista2.per"), "nie");
  // The folder exists, as the first check found a file in it, but a folder does not count as a
  // file.
  EXPECT_EQ(trelvin::PlikIstnieje(data.Text() + "\\Kowalski\\person"), "nie");
  // An empty path raises error 52, which the function lets through instead of answering "nie".
  EXPECT_EQ(testkit::ErrorNumber([] { trelvin::PlikIstnieje(""); }), 52);
}

}  // namespace
