// The two working-time printouts: the month and the year as their grids show
// them, unsaved edits included, compared whole with their golden pages; the
// printer question's No, and a printer failure that ends the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "working_time/czas_pracy_fixture.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

class WydrukCzasuPracyTest : public CzasPracyTest {
 protected:
  void OdpowiedzDrukarce(int odpowiedz) { dialogi.Answer(odpowiedz); }

  testkit::PrinterCapture drukarka;
};

// April reached from March by the button: Monday's label cut to 20, day 31
// "     X       " with "x", a cell longer than 7 keeping its last 7, unsaved
// edits printed.
TEST_F(WydrukCzasuPracyTest, MonthPrintsTheGridAsShown) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  frmCzasPracy->cmdNext.Click();
  frmCzasPracy->cmdWstawG.Click();
  dialogi.Type("U8");
  frmCzasPracy->MSFlexGrid1.ClickCell(2, 7);
  dialogi.Type("abcdefghij");
  frmCzasPracy->MSFlexGrid1.ClickCell(3, 10);
  OdpowiedzDrukarce(platform::answer::kYes);
  frmCzasPracy->cmdDrukCzasuPracy.Click();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_EQ(drukarka.Documents()[0].pages[0].orientation, platform::kPortrait);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "working_time/testdata/miesiac_kwiecien.txt"));
  EXPECT_EQ(dialogi.Shown()[2].prompt, "Upewnij się czy drukarka jest gotowa!");
}

TEST_F(WydrukCzasuPracyTest, NoToThePrinterQuestionPrintsNothing) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  OdpowiedzDrukarce(platform::answer::kNo);
  frmCzasPracy->cmdDrukCzasuPracy.Click();
  PokazRocznyCzasPracy();
  OdpowiedzDrukarce(platform::answer::kNo);
  frmRocznyCzasPracy->cmdDrukujRC.Click();
  EXPECT_TRUE(drukarka.Documents().empty());
}

TEST_F(WydrukCzasuPracyTest, PrinterFailureIsShownAndEndsTheDocument) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  OdpowiedzDrukarce(platform::answer::kYes);
  drukarka.FailNextOutput(27);
  dialogi.Answer(platform::answer::kOk);
  frmCzasPracy->cmdDrukCzasuPracy.Click();
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Błąd nr 27 w lini 2");
  EXPECT_EQ(dialogi.Shown()[1].style, platform::mb::kExclamation);
  ASSERT_FALSE(drukarka.Documents().empty());
  EXPECT_TRUE(drukarka.Documents().back().ended || drukarka.Documents().back().killed);
}

// The year on a landscape page: holiday entries and weekend codes as shown, a
// fraction cut to its last two characters, the computed limits, an unsaved
// edit, the headings in the columns' order.
TEST_F(WydrukCzasuPracyTest, YearPrintsTheGridOnALandscapePage) {
  DataListy = "15-12-2024";
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(blok, 12, 2).GUr = "U8";
  Dzien(blok, 12, 3).Gp = "7.5";
  Dzien(blok, 12, 25).Swieto = "S";
  ZapiszBloki({blok});
  PokazRocznyCzasPracy();
  dialogi.Type("s");
  frmRocznyCzasPracy->MSFlexGrid1.ClickCell(1, 2);
  OdpowiedzDrukarce(platform::answer::kYes);
  frmRocznyCzasPracy->cmdDrukujRC.Click();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_EQ(drukarka.Documents()[0].pages[0].orientation, platform::kLandscape);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "working_time/testdata/rok_2024.txt"));
  EXPECT_EQ(platform::Printer.Orientation(), platform::kPortrait);
}

// October 2024 has 23 working days filled with 8 hours. The sick-leave window
// marked the 7th to the 10th "C" and the holiday sheet the 21st to the 23rd
// "U8", leaving the 8 hours in place: the month, the year and both printouts
// count 16 days and 128 hours worked.
TEST_F(WydrukCzasuPracyTest, DaysOfSicknessAndHolidayCountNoHoursWorked) {
  DataListy = "15-10-2024";
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  for (int d = 1; d <= 31; ++d) {
    const int tydzien = d % 7;  // 1 October 2024 was a Tuesday
    if (tydzien != 5 && tydzien != 6)
      Dzien(blok, 10, d).Gp = Dzien(blok, 10, d).lpg = Dzien(blok, 10, d).Limit = "8";
  }
  for (int d = 7; d <= 10; ++d)
    Dzien(blok, 10, d).GCh = "C";
  for (int d = 21; d <= 23; ++d)
    Dzien(blok, 10, d).GUr = "U8";
  ZapiszBloki({blok});

  PokazCzasPracy();
  const platform::MSFlexGrid& miesiac = frmCzasPracy->MSFlexGrid1;
  EXPECT_EQ(frmCzasPracy->lbIloscDniPracy.Caption(), "16");
  EXPECT_EQ(miesiac.TextMatrix(32, 2), "128");
  EXPECT_EQ(miesiac.TextMatrix(32, 5), "128");
  EXPECT_EQ(miesiac.TextMatrix(32, 6), "184");
  EXPECT_EQ(miesiac.TextMatrix(32, 7), "24");
  EXPECT_EQ(miesiac.TextMatrix(7, 2), "");
  EXPECT_EQ(miesiac.TextMatrix(21, 2), "");
  OdpowiedzDrukarce(platform::answer::kYes);
  frmCzasPracy->cmdDrukCzasuPracy.Click();
  const std::vector<std::string> miesieczny = drukarka.Texts();
  EXPECT_NE(std::find(miesieczny.begin(), miesieczny.end(),
                      "   | Razem               |    128|      0|      0|    128|    184|      0|"
                      "     24|"),
            miesieczny.end());

  PokazRocznyCzasPracy();
  const platform::MSFlexGrid& rok = frmRocznyCzasPracy->MSFlexGrid1;
  EXPECT_EQ(rok.TextMatrix(10, FrmRocznyCzasPracy::kDniPr), "16");
  EXPECT_EQ(rok.TextMatrix(10, FrmRocznyCzasPracy::kGodPr), "128");
  EXPECT_EQ(rok.TextMatrix(10, FrmRocznyCzasPracy::kUrlopy), "24");
  OdpowiedzDrukarce(platform::answer::kYes);
  frmRocznyCzasPracy->cmdDrukujRC.Click();
  const std::vector<std::string> roczny = drukarka.Documents().back().Texts();
  EXPECT_NE(
      std::find(roczny.begin(), roczny.end(),
                "   |Październik    | 8| 8| 8| 8|sb|nd| C| C| C| C| 8|sb|nd| 8| 8| 8| 8| 8|sb|"
                "nd|U8|U8|U8| 8| 8|sb|nd| 8| 8| 8| 8|   16|  128|   23|  184|   24|"),
      roczny.end());
}

}  // namespace
}  // namespace trelvin
