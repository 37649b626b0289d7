// The holiday sheet printout: the grid as the window shows it, unsaved edits
// included, on one landscape page compared whole with its golden page, with
// the day counts worked out from the hours; the printer question's No; the
// window's own employee printed whoever is chosen since.
#include <algorithm>
#include <string>
#include <vector>

#include "absences/urlopy_fixture.h"
#include "platform/printer.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"

namespace urlopy_test {
namespace {

class WydrukUrlopowTest : public UrlopyTest {
 protected:
  testkit::PrinterCapture drukarka;
};

// "U8", "S" and "X" print as "U8", " S" and " X", an empty day as two blanks;
// a rate of 133,33 prints whole; 20 hours with 20 days carried and 26 due
// print 2,5 used and 43,5 left; an edit typed and not saved is printed.
TEST_F(WydrukUrlopowTest, TheSheetPrintsTheGridAsShown) {
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  anna.Naglowek.Przenies = "20";
  anna.Naglowek.UrlopNalezny = "26";
  anna.Miesiace[2].UrlopowaStawka = "133,33";
  Dzien(anna, 3, 1) = {1, "S"};
  Dzien(anna, 3, 2) = {2, "U8"};
  Dzien(anna, 3, 3) = {3, "U8"};
  ZapiszBloki({anna});
  PokazUrlopy();
  dialogi.Type("U4");
  Siatka().ClickCell(3, 4);
  dialogi.Answer(platform::answer::kYes);

  Okno().cmdDrukujWykaz.Click();

  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const testkit::CapturedDocument& dokument = drukarka.Documents()[0];
  EXPECT_TRUE(dokument.ended);
  EXPECT_EQ(dokument.pages[0].orientation, platform::kLandscape);
  const std::vector<std::string> linie = dokument.Texts();
  ASSERT_GE(linie.size(), 40u);
  EXPECT_EQ(linie[1], "      Rozliczenie urlopów     za rok 2005");
  EXPECT_EQ(linie[2], "    dla pracownika Anna NOWAK 80010112345");
  EXPECT_NE(linie[4].find("|29|30|31|Stawka |IlDni|Kwota  |IlGod|"), std::string::npos);
  EXPECT_NE(linie[9].find("|  | X| X| X|       |    0|      0|    0|"), std::string::npos)
      << "February";
  const std::string marzec = linie[11];
  EXPECT_EQ(marzec.substr(0, 32), "   |Marzec         | S|U8|U8|U4|");
  EXPECT_NE(marzec.find("|  | 133,33|    3| 399,99|   20|"), std::string::npos) << marzec;
  EXPECT_EQ(linie[linie.size() - 5].substr(3 + 39),
            "Ilość dni wykorzystanych wynikajaca z przeliczenia 8 godz dnia urlopu = 2,5  dni");
  EXPECT_EQ(linie[linie.size() - 4],
            "   " + std::string(78, ' ') + "Pozostalo dni do wykorzystania = 43,5  dni");
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "absences/testdata/urlopy_2005.txt"));
  EXPECT_EQ(platform::Printer.Orientation(), platform::kPortrait)
      << "the printer is left as the printout found it";
}

TEST_F(WydrukUrlopowTest, NoToThePrinterQuestionPrintsNothing) {
  ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
  PokazUrlopy();
  dialogi.Answer(platform::answer::kNo);

  Okno().cmdDrukujWykaz.Click();

  EXPECT_TRUE(drukarka.Documents().empty());
}

// KOWALSKI JAN's window stays open while the payroll list chooses NOWAK ANNA:
// the printout is his sheet under his name.
TEST_F(WydrukUrlopowTest, TheSheetOfTheWindowsEmployeeIsPrintedAfterAClickInTheList) {
  RekordUrlopow kowalski = NowyRekordUrlopow("KOWALSKI", "JAN", "80010112345", 1);
  kowalski.Naglowek.Przenies = "4";
  RekordUrlopow nowak = NowyRekordUrlopow("NOWAK", "ANNA", "85121512345", 1);
  nowak.Naglowek.Przenies = "9";
  ZapiszBloki({nowak, kowalski});
  Wybierz("80010112345", "KOWALSKI", "JAN");
  PokazUrlopy();
  Wybierz("85121512345", "NOWAK", "ANNA");
  dialogi.Answer(platform::answer::kYes);

  Okno().cmdDrukujWykaz.Click();

  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const std::vector<std::string> linie = drukarka.Documents()[0].Texts();
  ASSERT_GE(linie.size(), 3u);
  EXPECT_EQ(linie[2], "    dla pracownika JAN KOWALSKI 80010112345");
  EXPECT_EQ(std::count(linie.begin(), linie.end(),
                       "   " + std::string(78, ' ') + "Ilość dni z przeniesienia z ur.=4 dni"),
            1);
}
}  // namespace
}  // namespace urlopy_test
