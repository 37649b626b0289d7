// The payroll list window's print buttons as a user meets them: the list with
// its summary and sums file, the slips, the progress bar afterwards, and the
// preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/frm_lista_fixture.h"
#include "platform/files.h"
#include "printing/frm_podglad_wydruku.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

class DrukZOknaListy : public FrmListaTest {
 protected:
  void SetUp() override {
    FrmListaTest::SetUp();
    ZapiszOsoby(
        {Osoba("KOWALSKI", "JAN", "85121512345", 1), Osoba("NOWAK", "ANNA", "78050312345", 2)});
    frmlista.Show();
  }

  void ZapiszKartoteke() const {
    RekordKarty kowalski = testkit::Karta("KOWALSKI", "JAN", "85121512345", DataListy);
    kowalski.Zasadnicza = 3200;
    kowalski.Brutto = 3200;
    testkit::ZapiszKarty(SciezkaPlikuKart("0903"),
                         {kowalski, testkit::Karta("NOWAK", "ANNA", "78050312345", DataListy)});
  }

  static long LinieZ(const std::vector<std::string>& linie, const std::string& fragment) {
    long liczba = 0;
    for (const std::string& linia : linie)
      liczba += linia.find(fragment) != std::string::npos;
    return liczba;
  }

  testkit::PrinterCapture drukarka;
};

TEST_F(DrukZOknaListy, PrintButtonPrintsListSummaryContributionsAndFooterAndLeavesTheSums) {
  ZapiszKartoteke();
  dialogi.Answer(answer::kYes);
  frmlista->cmdDrukListy.Click();

  const std::vector<std::string> linie = drukarka.Texts();
  EXPECT_EQ(LinieZ(linie, "LISTA  płac  ORVETA Nr listy"), 1);
  EXPECT_EQ(LinieZ(linie, "|  1.JAN                |"), 1);
  EXPECT_EQ(LinieZ(linie, "|  2.ANNA               |"), 1);
  EXPECT_EQ(LinieZ(linie, "| Podsumowanie          |"), 1);
  EXPECT_EQ(LinieZ(linie, " Razem składki ubezpieczeniowe zakładu pracy"), 1);
  EXPECT_EQ(LinieZ(linie, "  Data 31-03-2009   wykonał "), 1);
  EXPECT_TRUE(drukarka.Documents().at(0).ended);
  EXPECT_TRUE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Sumy\\SBiuro0903.sum"));
  EXPECT_FALSE(frmlista->ProgressBar1.Visible());
  EXPECT_EQ(DrukPaskow, 0);
}

TEST_F(DrukZOknaListy, SlipButtonPrintsOneSlipAnEmployee) {
  ZapiszKartoteke();
  dialogi.Answer(answer::kYes);
  frmlista->CmdPaski.Click();

  const std::vector<std::string> linie = drukarka.Texts();
  EXPECT_EQ(LinieZ(linie, "KZPStanKon|KZPpożyczki |"), 2);
  EXPECT_EQ(LinieZ(linie, "| Podsumowanie"), 0);
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Sumy\\SBiuro0903.sum"));
  EXPECT_FALSE(frmlista->ProgressBar1.Visible());
  EXPECT_EQ(DrukPaskow, 0);
}

TEST_F(DrukZOknaListy, BeforeTheCardFileTheButtonAsksForItAndHidesTheBar) {
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  frmlista->cmdDrukListy.Click();

  EXPECT_EQ(dialogi.Shown().back().prompt, "Po pierwsze wykonaj kartoteke !");
  EXPECT_FALSE(frmlista->ProgressBar1.Visible());
  EXPECT_TRUE(drukarka.Documents().at(0).ended);
}

TEST_F(DrukZOknaListy, PreviewButtonOpensThePreviewBesideTheListWindow) {
  ZapiszKartoteke();
  dialogi.Type("0903");
  frmlista->cmdPodglad.Click();

  EXPECT_EQ(dialogi.Shown().back().defaultText, "0903");
  EXPECT_TRUE(frmPodgladWydruku->Visible());
  EXPECT_TRUE(frmlista->Visible());
  frmPodgladWydruku.Unload();
}

}  // namespace
}  // namespace trelvin
