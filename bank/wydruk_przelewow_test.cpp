// The transfer list printout: the whole printout of an empty and of a short
// list, the page breaks of long lists, the number and amount cells, the missing
// list, an amount wider than its column and a printer failure.
#include "bank/wydruk_przelewow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/przelewy_fixture.h"
#include "platform/dialogs.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Each expected line starts with the two spaces that the fixture sets as MarginesWydruku, so a
// changed margin breaks these constants as well. The amount column here is the minimum of 10
// characters, so both hold only for lists whose amounts and total fit in it.
const std::string kSep =
    "  |====|====================================|==========|==========================|";
const std::string kHdr =
    "  |Lp. |Nazwisko i imie                     | Kwota    | Numer konta ROR          |";

// Numbers the lines from 1 without gaps, because the printout breaks pages by the Lp stored in the
// record and not by the place in the list. At 10 zł each, even 200 lines total 2000,00, which
// keeps the amount column at its minimum width.
std::vector<RekordPrzelewu> PrzelewyDoWydruku(int liczba) {
  std::vector<RekordPrzelewu> przelewy;
  for (int i = 1; i <= liczba; ++i)
    przelewy.push_back(
        PrzelewKarty(i, "PRACOWNIK" + std::to_string(i), 10, "12102012340000000000001234"));
  return przelewy;
}

// The places of the bars of a table line.
std::vector<std::size_t> Kreski(const std::string& linia) {
  std::vector<std::size_t> kreski;
  for (std::size_t i = 0; i < platform::Len(linia); ++i) {
    // Mid counts from 1 while the places returned count from 0.
    if (platform::Mid(linia, i + 1, 1) == "|")
      kreski.push_back(i);
  }
  return kreski;
}

// The base constructor resets the global state first, so the title set in this constructor's body
// is still there when a test prints.
class WydrukPrzelewowTest : public PrzelewyTest {
 protected:
  // Another printout's title left behind must not head the transfer list.
  WydrukPrzelewowTest() { TytulWydruku = " Świadczenia urlopowe"; }

  // Pages count from 0 here, so Strona(1) is the page printed as "strona 2". A missing document or
  // page throws through at() and fails the test.
  std::vector<std::string> Strona(std::size_t numer) const {
    return drukarka.Documents().at(0).pages.at(numer).Texts();
  }

  testkit::PrinterCapture drukarka;
};

// The file exists but holds no records, which is not the missing list: the table is still printed.
// Two rules follow each other because the one closing the headings meets the one opening the
// total.
TEST_F(WydrukPrzelewowTest, EmptyListPrintsTheHeadingAZeroTotalAndTheSignature) {
  ZapiszPrzelewy({});
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  // The two empty strings are bare Print calls, which get no margin; every other line goes through
  // Linia and has it.
  EXPECT_TRUE(testkit::SameLines(
      drukarka.Texts(),
      {"   Wykaz potrąceń na ROR z Lista płac ",
       std::string("     Płatnik ORVETA zestaw AB ") + kPKO, kSep, kHdr, kSep, kSep,
       "  |    | Razem                              |      0,00|          X               |", kSep,
       "", "", "   Data: 10-05-2009" + std::string(25, ' ') + "Sporzadził .................."}));
  EXPECT_EQ(drukarka.Documents()[0].pages[0].lines[0].font.name, "Courier New");
  EXPECT_EQ(drukarka.Documents()[0].pages[0].lines[0].font.size, 10);
}

TEST_F(WydrukPrzelewowTest, TransferLinesFillTheirColumnsAndTheTotalAddsThem) {
  RekordPrzelewu krotkie = PrzelewKarty(1, "NOWAK", 1234.5, "1020123");
  ZapiszPrzelewy({krotkie, PrzelewKarty(2, "WÓJCIK", 0.25, "12102012340000000000001234")});
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  const std::vector<std::string> linie = drukarka.Texts();
  // Two heading lines, three of the table head, two transfers, three of the total, two blank ones
  // and the signature make 13.
  ASSERT_EQ(linie.size(), 13u);
  EXPECT_EQ(linie[5],
            "  |   1| NOWAK                JAN           |   1234,50|1020123                   |");
  EXPECT_EQ(linie[6],
            "  |   2| WÓJCIK               JAN           |      0,25|12102012340000000000001234|");
  EXPECT_EQ(linie[8],
            "  |    | Razem                              |   1234,75|          X               |");
  for (std::size_t i : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u})
    EXPECT_EQ(Kreski(linie[i]), Kreski(kHdr)) << linie[i];
}

// An amount or a total wider than the amount column's 10 characters is printed
// whole: the column, its heading and its rules widen to it, and every line's
// bars stand under the heading's.
TEST_F(WydrukPrzelewowTest, AmountWiderThanItsColumnIsPrintedWholeUnderItsHeading) {
  const std::string konto = "12102012340000000000001234";
  // 10000000,00 takes 11 characters and 6000000,00 takes 10, so the first amount and the total of
  // 22000000,00 both widen the column by one, and the shorter amounts are padded to match.
  ZapiszPrzelewy({PrzelewKarty(1, "NOWAK", 10000000, konto),
                  PrzelewKarty(2, "WÓJCIK", 6000000, konto),
                  PrzelewKarty(3, "ZIELIŃSKA", 6000000, konto)});
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_EQ(linie.size(), 14u);
  const std::string sep =
      "  |====|====================================|===========|==========================|";
  EXPECT_EQ(linie[2], sep);
  EXPECT_EQ(linie[3],
            "  |Lp. |Nazwisko i imie                     | Kwota     | Numer konta ROR          |");
  EXPECT_EQ(linie[5], "  |   1| NOWAK                JAN           |10000000,00|" + konto + "|");
  EXPECT_EQ(linie[6], "  |   2| WÓJCIK               JAN           | 6000000,00|" + konto + "|");
  EXPECT_EQ(linie[8], sep);
  EXPECT_EQ(linie[9],
            "  |    | Razem                              |22000000,00|          X               |");
  for (std::size_t i : {2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u})
    EXPECT_EQ(Kreski(linie[i]), Kreski(linie[3])) << linie[i];
}

TEST_F(WydrukPrzelewowTest, LineNumber32StartsPageTwoWithCarryOverAndHeadings) {
  ZapiszPrzelewy(PrzelewyDoWydruku(33));
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  ASSERT_EQ(drukarka.Documents()[0].pages.size(), 2u);
  const std::vector<std::string> pierwsza = Strona(0);
  // Five heading lines, transfers 1 to 31, then the closing rule and the carry-over line.
  EXPECT_EQ(pierwsza.size(), 5u + 31u + 2u);
  EXPECT_EQ(pierwsza[35].substr(0, 8), "  |  31|");
  EXPECT_EQ(pierwsza[36], kSep);
  // The number comes with a space on both sides, hence the double space before it and the one at
  // the end.
  EXPECT_EQ(pierwsza[37], "    Przeniesienie na strone  2 ");
  const std::vector<std::string> druga = Strona(1);
  ASSERT_GE(druga.size(), 6u);
  EXPECT_EQ(druga[0], "");
  EXPECT_EQ(druga[1], std::string(32, ' ') + "strona  2 ");
  EXPECT_EQ(druga[2], kSep);
  EXPECT_EQ(druga[3], kHdr);
  EXPECT_EQ(druga[4], kSep);
  EXPECT_EQ(druga[5].substr(0, 8), "  |  32|");
}

TEST_F(WydrukPrzelewowTest, LongListBreaksEvery32LinesAfterLine160Too) {
  ZapiszPrzelewy(PrzelewyDoWydruku(200));
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  ASSERT_EQ(drukarka.Documents()[0].pages.size(), 7u);
  // The Lp that opens each page after the first; 200 lines reach six multiples of 32, which gives
  // seven pages.
  const std::size_t pierwsze[] = {32, 64, 96, 128, 160, 192};
  for (std::size_t strona = 1; strona <= 6; ++strona) {
    const std::vector<std::string> linie = Strona(strona);
    EXPECT_EQ(linie[1], std::string(32, ' ') + "strona  " + std::to_string(strona + 1) + " ");
    EXPECT_EQ(linie[5].substr(0, 8),
              "  |" + platform::Right("    " + std::to_string(pierwsze[strona - 1]), 4) + "|");
  }
  // Page 6 holds 160 to 191: a blank line, the page number and three heading lines, 32 transfers,
  // then the rule and carry-over.
  EXPECT_EQ(Strona(5).size(), 5u + 32u + 2u);
  // The last page holds 192 to 200, nine transfers, followed by three total lines, two blank ones
  // and the signature instead of a carry-over.
  EXPECT_EQ(Strona(6).size(), 5u + 9u + 3u + 2u + 1u);
}

// No list is written here, so reading fails before the heading is begun and no document is opened.
TEST_F(WydrukPrzelewowTest, MissingListIsToldAndNothingPrinted) {
  dialogi.Answer(answer::kOk);
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  EXPECT_TRUE(drukarka.Documents().empty());
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Wykonaj zbiór ROR za okres 0905");
  EXPECT_EQ(dialogi.Shown()[0].title, std::string("Zestawienie ROR Do Banku ") + kPKO);
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
}

TEST_F(WydrukPrzelewowTest, PrinterFailureEndsTheDocumentAndNamesTheStep) {
  ZapiszPrzelewy(PrzelewyDoWydruku(3));
  // The first output after this call fails, which is in the heading. The step is set to 2 before
  // the heading starts, so the handler also ends the document.
  drukarka.FailNextOutput(27);
  dialogi.Answer(answer::kOk);
  DrukujPrzelewy("Lista płac ", kPKO, DataListy);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  // The "linii" number is the printing step, 2 for the heading, and not a line of the list.
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.27 w linii 2");
}

}  // namespace
}  // namespace trelvin
