// The working-time and holiday page as a printout on a print surface: its lines
// in "Courier New" 9 on a page of the orientation asked, compared whole with its
// golden page; the surface turned back after it, also after a printer failure,
// which ends the document with the step's message.
#include "absences/druk_strony.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/scripted_dialogs.h"

namespace {

// The head of a month's working-time page of Jan Kowal.
std::vector<std::string> LinieStrony() {
  return {"",
          "",
          "      Rozliczenie czasu pracy     za miesiac marzec,2005",
          "    dla pracownika Jan KOWAL 75020254321",
          "   |====================|=======|=======|",
          "   |Dzień miesiąca      |GodzPr |Godz50 |",
          "   |wtorek,01,03,05     |      8|       |",
          "",
          "     wykonał Kowalska Anna ...............      Pracownik  ...................."};
}

class DrukStronyTest : public ::testing::Test {
 protected:
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

TEST_F(DrukStronyTest, TheLinesFillOnePageOfTheOrientationAskedInCourierNine) {
  for (int orientacja : {platform::kLandscape, platform::kPortrait}) {
    SCOPED_TRACE(orientacja);
    testkit::PrinterCapture zapis;
    trelvin::DrukujStroneCzasuPracy(zapis, orientacja, LinieStrony);

    ASSERT_EQ(zapis.Documents().size(), 1u);
    const testkit::CapturedDocument& dokument = zapis.Documents()[0];
    EXPECT_TRUE(dokument.ended);
    ASSERT_EQ(dokument.pages.size(), 1u);
    EXPECT_EQ(dokument.pages[0].orientation, orientacja);
    for (const testkit::CapturedLine& linia : dokument.pages[0].lines)
      EXPECT_EQ(linia.font, (platform::TextFont{"Courier New", 9})) << linia.text;
    EXPECT_TRUE(testkit::MatchesGoldenFile(zapis, "absences/testdata/strona_czasu_pracy.txt"));
    EXPECT_EQ(platform::Printer.Orientation(), platform::kPortrait)
        << "the surface is left as the printout found it";
  }
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(DrukStronyTest, APrinterFailureEndsTheDocumentNamesTheStepAndTurnsTheSurfaceBack) {
  drukarka.FailNextOutput(platform::err::kOutOfPaper);
  dialogi.Answer(platform::answer::kOk);

  trelvin::DrukujStroneCzasuPracy(drukarka, platform::kLandscape, LinieStrony);

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr 27 w lini 2");
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kExclamation);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_EQ(drukarka.Orientation(), platform::kPortrait);
}

}  // namespace
