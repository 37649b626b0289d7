// The trip register's load, lists and choices: the employees of every list,
// the month's trips with their total and the next number, the missing folder,
// numbering file, allowance table and registry, the choice of an employee and
// of a trip row, the list of another month, and the main window's menu item.
#include "business_trips/frm_delegacje.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje_fixture.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testkit/program_fixture.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

// Drives the trip register window through its load, its lists and the choices made in them,
// comparing grids, captions and dialogs with files written beforehand. A test first writes a
// month's trips and their numbering record, then shows the window, because the load reads both
// from disk. Clicks and changed fields follow, and the grids are read back as rows joined by bars.
// Dialog answers are queued before the action that raises the dialog. The parameterised suite
// reuses the same March data for missing files, while the menu test starts from the main window's
// own fixture.
class FrmDelegacjeListyTest : public DelegacjeTest {
 protected:
  // March 2007: trips 1, 2 and 4 (3 deleted), the last with a return leg.
  void TrzyDelegacjeMarca() {
    // The third number of a record is the last trip number of its month: 4 for March makes the
    // next number 5, and 2 for February bounds that month's list.
    ZapiszLicznik("07", {{2, 1, 2, "m"}, {3, 1, 4, "m"}});
    // The listed amount is the two numbers given here plus 50: 10 + 20.25 + 50 = 80.25 for this
    // trip, 0 + 82 + 50 = 132 for trip 2 and 5.5 + 0 + 50 = 55.5 for trip 4.
    ZapiszDelegacjeOsoby(1, "15-03-2007", "NOWAK", "EWA", 10, 20.25,
                         {Odcinek("1", "Kalisz", "05-03-2007", "Poznań", "1,0000", "20,25")});
    ZapiszDelegacjeOsoby(2, "15-03-2007", "KOWALSKI", "JAN", 0, 82,
                         {Odcinek("1", "Kalisz", "07-03-2007", "Berlin", "4,0000", "82")});
    ZapiszDelegacjeOsoby(4, "15-03-2007", "NOWAK", "ADAM", 5.5, 0,
                         {Odcinek("1", "Kalisz", "12-03-2007", "Praga", "0,1500", "0"),
                          Odcinek("2", "Praga", "14-03-2007", "Kalisz", "0,1500", "0")});
  }
};

TEST_F(FrmDelegacjeListyTest, TheLoadListsEveryPersonOfEveryListAndAnEmptyMonth) {
  frmDelegacje.Show();
  EXPECT_EQ(frmDelegacje->Label1.Caption(), "Pracownicy");
  // Numbering runs on across the payroll lists, and a person found on two of them keeps both rows:
  // KOWALSKI JAN is row 1 and row 5 with the same identity number.
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid1),
            (std::vector<std::string>{"1|KOWALSKI|JAN|85010112345", "2|NOWAK|EWA|90020212345",
                                      "3|ZIELIŃSKI|PIOTR|70050512345", "4|NOWAK|ADAM|88030312345",
                                      "5|KOWALSKI|JAN|85010112345"}));
  EXPECT_EQ(frmDelegacje->MSFlexGrid1.TextMatrix(0, 2), "Imie               ");
  // Row 0 holds the headings, so a count of 1 means an empty list; the same holds for the other
  // row counts here.
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 1);
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Cols(), 5);
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Cols(), 15);
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.TextMatrix(0, 14), "IloscDiet");
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "1");
  EXPECT_EQ(frmDelegacje->txtDataDel.Text(), "15-03-2007");
  EXPECT_EQ(frmDelegacje->Label2.Caption(), "Delegacje marzec,2007");
  EXPECT_FALSE(frmDelegacje->MonthView2.Visible());
  EXPECT_FALSE(frmDelegacje->cmdZapiszPozycje.Enabled());
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Polska");
  ASSERT_EQ(frmDelegacje->cmbStawka.ListCount(), 2);
  EXPECT_EQ(frmDelegacje->cmbStawka.List(0), "41");
  EXPECT_EQ(frmDelegacje->cmbNocleg.List(1), "150,5");
  EXPECT_EQ(frmDelegacje->cmbWaluta.List(9), "EUR");
  EXPECT_EQ(ZestawZUS, "AB");
  EXPECT_TRUE(dialogi_.Shown().empty());
}

TEST_F(FrmDelegacjeListyTest, AMissingFolderAndNumberingFileAreMadeInTheSameOpening) {
  // Removing the whole folder takes the numbering file with it, so a single opening has to
  // recreate both and still go on to fill the employees.
  std::filesystem::remove_all(folder_.Path() / "ORVETA" / "delegacje");
  dialogi_.Answer(answer::kOk);
  frmDelegacje.Show();
  // One record with its line end takes 11 characters, so 22 cover January and February, both
  // starting with last number 0; from such a zero the next number comes out as 1.
  EXPECT_EQ(folder_.ReadFile("ORVETA\\delegacje\\NumD07.dat").substr(0, 22),
            "1,0,0,\"m\"\r\n2,0,0,\"m\"\r\n");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "1");
  EXPECT_EQ(frmDelegacje->MSFlexGrid1.Rows(), 6);
}

TEST_F(FrmDelegacjeListyTest, TheMonthsTripsSkipAGapAndShowTheLastLegAndTheTotal) {
  TrzyDelegacjeMarca();
  frmDelegacje.Show();
  // A trip's row takes date and place from its last leg: trip 4 shows 14-03-2007 and Kalisz from
  // the way back, not Praga. The absent trip 3 is passed over without ending the list, and 80.25 +
  // 132 + 55.5 gives the total of 267.75.
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            (std::vector<std::string>{"1|NOWAK|05-03-2007|Poznań|80,25",
                                      "2|KOWALSKI|07-03-2007|Berlin|132",
                                      "4|NOWAK|14-03-2007|Kalisz|55,5"}));
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "267,75");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "5");
  EXPECT_EQ(frmDelegacje->OstatniNumerDelegacji, 4);
}

TEST_F(FrmDelegacjeListyTest, ChoosingAnEmployeeListsTheTripsOfHisSurname) {
  TrzyDelegacjeMarca();
  frmDelegacje.Show();
  // These two fields and the leg added below are unsaved work, which makes the choice of an
  // employee ask first; answering No drops them and the choice goes ahead.
  frmDelegacje->txtRyczalt.SetText("12,00");
  frmDelegacje->txtMiejscowoscW.SetText("Kalisz");
  frmDelegacje->MSFlexGrid3.AddItem(WierszTabem(Odcinek("1", "A", "01-03-2007", "B", "1", "1")));
  dialogi_.Answer(answer::kNo);
  frmDelegacje->MSFlexGrid1.ClickCell(2, 1);
  EXPECT_EQ(dialogi_.Prompts(),
            std::vector<std::string>{"Okno „Delegacje” ma niezapisane zmiany. Zapisać je?"});
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "NOWAK");
  EXPECT_EQ(frmDelegacje->lbImie.Caption(), "EWA");
  EXPECT_EQ(frmDelegacje->lbPesel.Caption(), "90020212345");
  // The filter compares surnames alone, so choosing EWA also brings in trip 4 of ADAM NOWAK, and
  // the total is 80.25 + 55.5 = 135.75. The next number remains 5, since it follows the month's
  // numbering and not the filtered rows.
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            (std::vector<std::string>{"1|NOWAK|05-03-2007|Poznań|80,25",
                                      "4|NOWAK|14-03-2007|Kalisz|55,5"}));
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "135,75");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "5");
  EXPECT_EQ(frmDelegacje->txtRyczalt.Text(), "0,00");
  EXPECT_EQ(frmDelegacje->txtDiety.Text(), "0");
  EXPECT_EQ(frmDelegacje->txtMiejscowoscW.Text(), "");
  EXPECT_EQ(frmDelegacje->MSFlexGrid3.Rows(), 1);
  EXPECT_EQ(frmDelegacje->TrybEdycjiDelegacji, 0);
}

TEST_F(FrmDelegacjeListyTest, AClickInTheNumberColumnEmptiesTheListAndChoosesNoOne) {
  TrzyDelegacjeMarca();
  frmDelegacje.Show();
  // A value that differs from the expected 5 shows that the click itself resets the number.
  frmDelegacje->txtNrDel.SetText("99");
  frmDelegacje->MSFlexGrid1.ClickCell(2, 0);
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 1);
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "");
  EXPECT_EQ(frmDelegacje->txtNrDel.Text(), "5");
  EXPECT_EQ(frmDelegacje->LbNazwisko.Caption(), "");
  frmDelegacje->CmdOdswierz.Click();
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 4);
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "267,75");
}

TEST_F(FrmDelegacjeListyTest, AnotherTripMonthIsListedUpToItsOwnBound) {
  TrzyDelegacjeMarca();
  ZapiszDelegacjeOsoby(1, "10-02-2007", "KOWALSKI", "JAN", 1, 2,
                       {Odcinek("1", "Kalisz", "09-02-2007", "Gniezno", "1", "2")});
  ZapiszDelegacjeOsoby(2, "10-02-2007", "NOWAK", "EWA", 3, 4,
                       {Odcinek("1", "Kalisz", "10-02-2007", "Koło", "1", "4")});
  // Trip 3 exists on disk but lies above February's last number, 2, so it must stay out of both
  // the list and the total of 53 + 57 = 110.
  ZapiszDelegacjeOsoby(3, "10-02-2007", "NOWAK", "EWA", 3, 4, {});
  frmDelegacje.Show();
  frmDelegacje->txtDataDel.SetText("10-02-2007");
  frmDelegacje->CmdOdswierz.Click();
  EXPECT_EQ(
      WierszeSiatki(frmDelegacje->MSFlexGrid2),
      (std::vector<std::string>{"1|KOWALSKI|09-02-2007|Gniezno|53", "2|NOWAK|10-02-2007|Koło|57"}));
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "110");
  EXPECT_EQ(frmDelegacje->Label2.Caption(), "Delegacje luty,2007");
  EXPECT_EQ(frmDelegacje->OstatniNumerDelegacji, 2);

  // A month that can't be read as a number leaves the list and total empty instead of keeping
  // February's rows.
  frmDelegacje->txtDataDel.SetText("10-0x-2007");
  frmDelegacje->CmdOdswierz.Click();
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 1);
  EXPECT_EQ(frmDelegacje->lbRazemMiesieczne.Caption(), "");
}

struct BrakujacyPlikDelegacji {
  const char* folder;
  const char* plik;
  const char* zawartosc;  // what the message says the file holds
  int pracownicy;         // the employees listed before the message
};

// Joins the March data of the list tests with a parameter, so that every case removes one file
// from an otherwise complete set.
class FrmDelegacjeBrakTest : public FrmDelegacjeListyTest,
                             public ::testing::WithParamInterface<BrakujacyPlikDelegacji> {};

TEST_P(FrmDelegacjeBrakTest, AMissingFileIsReportedAndTheTripsStayListed) {
  TrzyDelegacjeMarca();
  const std::filesystem::path folder = folder_.Path() / GetParam().folder;
  // The file has to go before the window is shown, as the load is what notices its absence.
  std::filesystem::remove(folder / GetParam().plik);
  dialogi_.Answer(answer::kOk);
  frmDelegacje.Show();
  EXPECT_EQ(Dialogi(), std::string("Brak zbioru ") + GetParam().plik + " w folderze " +
                           folder.string() + ".\n" + GetParam().zawartosc + "|Błąd|16\n");
  EXPECT_EQ(frmDelegacje->MSFlexGrid1.Rows() - 1, GetParam().pracownicy);
  EXPECT_EQ(frmDelegacje->MSFlexGrid2.Rows(), 4);
  EXPECT_EQ(frmDelegacje->cmbKraj.Text(), "Polska");
}

// The employee count tells how far the load got: without the allowance table all 5 are listed,
// without the registry none, and without the PROD list just the 3 read before it. The trips are
// listed in all three cases.
INSTANTIATE_TEST_SUITE_P(
    Pliki, FrmDelegacjeBrakTest,
    ::testing::Values(
        BrakujacyPlikDelegacji{"ORVETA/delegacje", "DietyZaDobe.txt",
                               "Zbiór diet za dobę podróży zagranicznej: w każdym wierszu kraj, "
                               "waluta, dieta za dobę i limit za nocleg, np. "
                               "\"Niemcy\",\"EUR\",49,150. Bez niego w polach kraju i waluty "
                               "są tylko ich stałe pozycje.",
                               5},
        BrakujacyPlikDelegacji{"ORVETA", "instal.dat",
                               "Rejestr list płac płatnika (Instalacja list płac).", 0},
        BrakujacyPlikDelegacji{"ORVETA/person", "PROD.per", "Zbiór pracowników listy płac PROD.",
                               3}));

TEST_F(FrmDelegacjeListyTest, ADamagedTripFileIsReportedAndEndsTheList) {
  TrzyDelegacjeMarca();
  // Overwrites trip 2 of March 2007 with a single short record, so reading runs past the end of
  // the file, which is error 62. Trip 1, already read, stays listed, while the intact trip 4 is no
  // longer reached.
  folder_.WriteFile("ORVETA\\delegacje\\De000020703.det", "\"2\",\"KOWALSKI\",\"JAN\"\r\n");
  dialogi_.Answer(answer::kOk);
  frmDelegacje.Show();
  EXPECT_EQ(Dialogi(), "Błąd nr.62 w linii 6|Błąd|16\n");
  EXPECT_EQ(WierszeSiatki(frmDelegacje->MSFlexGrid2),
            std::vector<std::string>{"1|NOWAK|05-03-2007|Poznań|80,25"});
  EXPECT_EQ(frmDelegacje->MSFlexGrid1.Rows(), 6);
}

TEST_F(FrmDelegacjeListyTest, AClickInTheTripListRemembersTheRow) {
  TrzyDelegacjeMarca();
  frmDelegacje.Show();
  // Row 3 is the third trip below the headings, which is trip 4 because of the gap: the window
  // remembers the grid row, not the trip number, and a refresh leaves it unchanged.
  frmDelegacje->MSFlexGrid2.ClickCell(3, 1);
  EXPECT_EQ(frmDelegacje->WierszDelegacji, 3);
  frmDelegacje->CmdOdswierz.Click();
  EXPECT_EQ(frmDelegacje->WierszDelegacji, 3);
}

class FrmDelegacjeMenuTest : public trelvin_test::FrmTrelvinTest {};

TEST_F(FrmDelegacjeMenuTest, TheMainMenuAsksBeforeShowingTheRegister) {
  PrzygotujDane();
  folder_.WriteFile("ABC\\.keep", "");
  Uruchom();
  dialogi_.Answer(answer::kNo);
  frmTrelvin->mnuDelegacje.Click();
  EXPECT_FALSE(frmDelegacje.IsLoaded());
  EXPECT_EQ(dialogi_.Shown().back().prompt, "CZY CHCESZ WYBRAC DELEGACJE! ");
  EXPECT_EQ(dialogi_.Shown().back().title, "DELEGACJE");
  EXPECT_EQ(dialogi_.Shown().back().style, mb::kYesNo + mb::kInformation);
  // Yes opens the register; the two further answers are for the messages that follow with this
  // test's data.
  dialogi_.Answer(answer::kYes).Answer(answer::kOk).Answer(answer::kOk);
  frmTrelvin->mnuDelegacje.Click();
  EXPECT_TRUE(trelvin_test::Pokazane(frmDelegacje));
}

}  // namespace
