// The payroll list window's print buttons as a user meets them: the list with
// its summary and sums file, the slips, the progress bar afterwards, and the
// preview; each of the month and list the window was opened for, whatever the
// main window's list date says meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "payroll/frm_lista_fixture.h"
#include "platform/files.h"
#include "printing/frm_podglad_wydruku.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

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

// Biuro's window and its preview were opened at 31-03-2009; the main window then
// moves the list date to 30-04-2010, whose card file holds another employee.
// Every button prints March 2009 of Biuro and writes only March's sums file.
TEST_F(DrukZOknaListy, EveryPrintButtonKeepsTheListAndDateTheWindowWasOpenedAt) {
  const auto zZasilkiem = [](RekordKarty karta) {
    karta.ChoroboweZUS = 240;
    karta.DoWyplaty = 900;
    return karta;
  };
  RekordKarty kowalski = zZasilkiem(testkit::Karta("KOWALSKI", "JAN", "85121512345", DataListy));
  testkit::ZapiszKarty(SciezkaPlikuKart("0903"), {kowalski});
  testkit::ZapiszKarty(
      SciezkaPlikuKart("1004"),
      {zZasilkiem(testkit::Karta("WISNIEWSKI", "PIOTR", "70010112345", "30-04-2010"))});
  const std::string marzec = "za miesiac 03 2009 " + NazwaListy;
  const struct {
    const char* przycisk;
    std::function<void()> drukuj;
    std::vector<int> odpowiedzi;  // the buttons of the questions before the printing
    std::string wiersz;           // a line of March the printout holds
  } przypadki[] = {
      {"list", [] { frmlista->cmdDrukListy.Click(); }, {answer::kYes}, marzec},
      {"slips", [] { frmlista->CmdPaski.Click(); }, {answer::kYes}, "| 31-03-2009|"},
      {"benefits", [] { frmlista->CmdDruZasilkow.Click(); }, {answer::kYes}, "KOWALSKI"},
      {"preview's print", [] { frmPodgladWydruku->cmdDrukListy.Click(); }, {answer::kYes}, marzec},
      {"banknotes",
       [] { frmPodgladWydruku->CmdSpecyfikacja.Click(); },
       {answer::kOk, answer::kOk},
       "za miesiac 03.2009 do listy plac NR. z 31-03-2009"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przycisk);
    DataListy = "31-03-2009";
    OkresListy = "0903";
    testkit::ScriptedDialogs skrypt;
    skrypt.Type("");
    frmlista->cmdPodglad.Click();
    DataListy = "30-04-2010";
    OkresListy = "1004";
    testkit::PrinterCapture wydruk;
    for (int odpowiedz : p.odpowiedzi)
      skrypt.Answer(odpowiedz);
    p.drukuj();

    const std::vector<std::string> linie = wydruk.Texts();
    EXPECT_GE(LinieZ(linie, p.wiersz), 1);
    EXPECT_EQ(LinieZ(linie, "WISNIEWSKI"), 0);
    EXPECT_EQ(LinieZ(linie, "2010"), 0);
    EXPECT_EQ(LinieZ(linie, "za miesiac 04"), 0);
    EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Sumy\\SBiuro1004.sum"));
    EXPECT_EQ(DataListy, "30-04-2010");
    EXPECT_EQ(OkresListy, "1004");
    frmPodgladWydruku.Unload();
  }
  EXPECT_TRUE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Sumy\\SBiuro0903.sum"));
}

// The preview opened before the date moved shows and sums March 2009 of Biuro,
// although it reads the settings file, which holds the date moved.
TEST_F(DrukZOknaListy, ThePreviewKeepsTheListAndDateItWasOpenedFor) {
  ZapiszKartoteke();
  dialogi.Type("");
  frmlista->cmdPodglad.Click();
  DataListy = "30-04-2010";
  OkresListy = "1004";
  testkit::ZapiszUstawieniaPlatnika(SciezkaDanych, SkrotPlatnika, DataListy);
  frmPodgladWydruku->cmdPrzegladaj.Click();

  EXPECT_EQ(frmPodgladWydruku->LstNagloweklisty.List(0),
            "                   LISTA PLAC nr  za miesiac 03 2009 " + NazwaListy);
  EXPECT_TRUE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Sumy\\SBiuro0903.sum"));
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Sumy\\SBiuro1004.sum"));
  frmPodgladWydruku.Unload();
}

// A preview still open for another list date is opened anew for the window's.
TEST_F(DrukZOknaListy, APreviewOfAnotherDateIsOpenedAnewForTheWindows) {
  DataListy = "30-04-2010";
  dialogi.Type("");
  PokazPodgladWydruku(AktualnaLista());
  DataListy = "31-03-2009";
  dialogi.Type("");
  frmlista->cmdPodglad.Click();

  EXPECT_EQ(dialogi.Shown().back().defaultText, "0903");
  EXPECT_EQ(frmPodgladWydruku->Lista().dataListy, "31-03-2009");
  frmPodgladWydruku.Unload();
}

}  // namespace
}  // namespace trelvin
