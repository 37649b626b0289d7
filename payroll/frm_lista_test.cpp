// The payroll list window: its lines in fixed columns, the shared variables its
// loading sets, the failed loadings with their messages, the choice of an
// employee and the windows its buttons open and that open it again.
#include "payroll/frm_lista.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "employees/frm_osoba1.h"
#include "employees/frm_sortuj_kadrowe.h"
#include "payroll/frm_lista_fixture.h"
#include "shell/frm_wybor.h"

namespace trelvin {
namespace {

using TekstyLinii = std::vector<std::string>;

// Status 2 makes the line read "Nie" instead of "Tak". The empty citizenship still leaves the
// PESEL in the key column, so NOWAK's line ends "Nie 78050312345 011000".
RekordOsoby Nieaktywna(RekordOsoby osoba) {
  osoba.StatusAktywnosci = 2;
  osoba.Obywatelstwo = "";
  return osoba;
}

// The citizenship "0" is shown like an empty one, with the PESEL as key, and the code 012000 sets
// this employee apart from the others' 011000.
RekordOsoby ZKodem(RekordOsoby osoba, const std::string& obywatelstwo, const std::string& kod) {
  osoba.Obywatelstwo = obywatelstwo;
  osoba.KodUbezpieczenia = kod;
  return osoba;
}

class FrmListaOknoTest : public FrmListaTest {
 protected:
  void SetUp() override {
    FrmListaTest::SetUp();
    // Between them the records hold an inactive person, a passport of 15 characters and a surname
    // of 32 letters, the last two longer than their columns of 11 and 25. Their order fixes the
    // line indexes that the tests click: 0 for KOWALSKI up to 3 for the long surname.
    ZapiszOsoby({Osoba("KOWALSKI", "JAN", "85121512345", 1),
                 Nieaktywna(Osoba("NOWAK", "ANNA", "78050312345", 2)),
                 Cudzoziemiec("SZEWCZENKO", "OLEKSANDR", "FE1234567890123", 3),
                 ZKodem(Osoba("KONSTANTYNOPOLITAŃCZYKIEWICZÓWNA", "MARIA", "90010112345", 4), "0",
                        "012000")});
  }
};

TEST_F(FrmListaOknoTest, ListsEveryEmployeeInFixedColumns) {
  const std::string sciezkaOsob = SciezkaOsob;
  frmlista.Show();
  // The number is right-aligned in three places before its dot, the surname fills 25 places, the
  // first name 20 and the key 11, with a blank after each of the three. So FE1234567890123 is cut
  // to FE123456789, and the long surname keeps 25 letters, its Ń counting as one.
  EXPECT_EQ(
      Linie(),
      TekstyLinii({"  1.KOWALSKI                  JAN                  Tak 85121512345 011000",
                   "  2.NOWAK                     ANNA                 Nie 78050312345 011000",
                   "  3.SZEWCZENKO                OLEKSANDR            Tak FE123456789 011000",
                   "  4.KONSTANTYNOPOLITAŃCZYKIEW MARIA                Tak 90010112345 012000"}));
  EXPECT_EQ(LiczbaOsob, 4);
  EXPECT_EQ(LiczbaWierszy, 4);
  // The list's person file is read without changing the name the chooser set.
  EXPECT_EQ(SciezkaOsob, sciezkaOsob);
}

TEST_F(FrmListaOknoTest, ListsEmployeesBeyondTheTwoHundredFiftieth) {
  std::vector<RekordOsoby> osoby;
  for (int numer = 1; numer <= 300; ++numer) {
    // Four digits and seven from 1000001 to 1000300 make an 11-digit key, different for each
    // person: number 251 gives 80011000251. Odd numbers get MAZUR, even ones KACZMAREK.
    const std::string pesel = "8001" + std::to_string(1000000 + numer);
    osoby.push_back(Osoba(numer % 2 ? "MAZUR" : "KACZMAREK", "EWA", pesel, numer));
  }
  ZapiszOsoby(osoby);
  frmlista.Show();
  const TekstyLinii linie = Linie();
  // A fatal check, because indexes 250 and 299 below would run past the end of a shorter vector.
  ASSERT_EQ(linie.size(), 300u);
  EXPECT_EQ(linie[250],
            "251.MAZUR                     EWA                  Tak 80011000251 011000");
  EXPECT_EQ(linie[299],
            "300.KACZMAREK                 EWA                  Tak 80011000300 011000");
  EXPECT_EQ(LiczbaOsob, 300);
  EXPECT_TRUE(frmlista->Visible());
}

TEST_F(FrmListaOknoTest, AShortPassportIsPaddedToItsColumnAndChosenWithoutTheBlanks) {
  ZapiszOsoby({Cudzoziemiec("KOVALENKO", "IRYNA", "EK12345", 1)});
  frmlista.Show();
  // EK12345 has 7 characters, so 4 blanks fill its column of 11 and one more parts it from the
  // code: the 3 blanks ending the first literal and the 2 beginning the second.
  EXPECT_EQ(Linie(),
            TekstyLinii({"  1.KOVALENKO                 IRYNA                Tak EK12345   "
                         "  011000"}));
  frmlista->lstlista.ClickItem(0);
  EXPECT_EQ(IdWybranejOsoby, "EK12345");
  EXPECT_EQ(KodUbezpieczeniaWybranejOsoby, "011000");
}

TEST_F(FrmListaOknoTest, ShowsTheListAndDateWithTheAdditionalPagesHidden) {
  frmlista.Show();
  EXPECT_TRUE(frmlista->Visible());
  EXPECT_EQ(frmlista->Caption(), "Lista pracowników " + OpisListy);
  EXPECT_EQ(frmlista->lbDatalistyk.Caption(), "31-03-2009");
  for (const platform::Frame* strona : {&frmlista->Frame1, &frmlista->Frame2, &frmlista->Frame3,
                                        &frmlista->Frame4, &frmlista->Frame5})
    EXPECT_FALSE(strona->Visible()) << strona->Name();
  EXPECT_EQ(frmlista->Label3.Caption(),
            "Planowane \r\rZastępcze\r\rIndywidualne\r\rNocne 15%\r\rBiblioteka"
            "\r\rDowóz dzieci\r\rInne");
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(FrmListaOknoTest, TheGroupComesFromTheListsLineAndTheSetsFromTheLastLine) {
  WybierzListe(1);
  ZapiszOsoby({Osoba("WÓJCIK", "PIOTR", "70010112345", 1)});
  frmlista.Show();
  EXPECT_EQ(GrupaOtwartejListy, "n");
  EXPECT_EQ(ZestawZUS, "ABNZ");
  EXPECT_EQ(
      Linie(),
      TekstyLinii({"  1.WÓJCIK                    PIOTR                Tak 70010112345 011000"}));
}

// Each record's administrator carries its year, so that the test tells which
// record is in force: the list year's, not the file's last.
TEST_F(FrmListaOknoTest, TheListYearsAdministratorIsInForce) {
  RekordStawek r2009 = RekordStawekTestowy("2009", "11");
  r2009.NazwiskoAdministratora = "Kowalska 2009";
  RekordStawek r2010 = RekordStawekTestowy("2010", "12");
  r2010.NazwiskoAdministratora = "Kowalska 2010";
  // The order carries the test: with 2009 written last, a loading that simply took the last record
  // would pass as well.
  ZapiszStawki({r2009, r2010});
  frmlista.Show();
  EXPECT_EQ(ImieAdministratora, "Anna");
  EXPECT_EQ(NazwiskoAdministratora, "Kowalska 2009");
  EXPECT_EQ(SciezkaDane, SciezkaDanych + "\\dane\\Dane.dta");
}

// No other year's record stands in for the list year: the window opens with
// the administrator in force as he was and says nothing; each of its steps
// refuses the year.
TEST_F(FrmListaOknoTest, AListYearWithoutARecordPutsNoOtherYearsAdministratorInForce) {
  // Both records are of years before 2009, so the test also rules out falling back on the nearest
  // earlier one.
  ZapiszStawki({RekordStawekTestowy("2007", "11"), RekordStawekTestowy("2008", "12")});
  // A name set beforehand tells a value left alone from one cleared by the loading.
  NazwiskoAdministratora = "Nowak";
  frmlista.Show();
  EXPECT_TRUE(frmlista->Visible());
  EXPECT_EQ(NazwiskoAdministratora, "Nowak");
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(FrmListaOknoTest, WithoutTheRatesFolderTheFolderIsMadeAndTheLoadingEnds) {
  std::filesystem::remove_all(folder.Path() / "dane");
  // Two answers are queued because the failure brings two boxes, first the error with its step and
  // then the advice on the rates. They must be there before Get, which runs the loading.
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmlista.Get();
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd 76 wlinii 3");
  EXPECT_EQ(dialogi.Shown()[0].title, "Trelvin");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kOkOnly);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Brak zbioru danych ! Wybierz> Instalacyjne>Stawki  ");
  EXPECT_EQ(dialogi.Shown()[1].title, "Błąd");
  EXPECT_EQ(dialogi.Shown()[1].style, mb::kCritical);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "dane"));
  EXPECT_FALSE(frmlista->Visible());
  EXPECT_EQ(frmlista->lstlista.ListCount(), 0);
}

TEST_F(FrmListaOknoTest, WithoutThePersonFileTheWindowStaysHiddenAndTheChooserOpen) {
  // Only the file goes and its folder stays, which gives error 53; with the folder gone as well,
  // the same step 7 reports 76.
  std::filesystem::remove(folder.Path() / "ORVETA" / "person" / "Biuro.per");
  // The chooser is opened first, since otherwise the test could not show that a failed loading
  // leaves it open.
  frmwybor.Show();
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmlista.Get();
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd 53 wlinii 7");
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Brak zbioru !");
  EXPECT_EQ(dialogi.Shown()[1].title, "Błąd");
  EXPECT_FALSE(frmlista->Visible());
  EXPECT_TRUE(frmwybor.IsLoaded());
  EXPECT_TRUE(frmwybor->Visible());
}

// Only the rates folder is made anew; a missing payer or person folder ends the
// loading with the box of its step.
TEST_F(FrmListaOknoTest, AMissingPayerOrPersonFolderEndsTheLoadingWithItsStep) {
  // The inner folder comes first because removing ORVETA takes person with it. In the second pass
  // step 6 fails before the loading reaches step 7, hence the other number.
  const struct {
    const char* katalog;
    const char* blad;
  } przypadki[] = {{"ORVETA/person", "Błąd 76 wlinii 7"}, {"ORVETA", "Błąd 76 wlinii 6"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.katalog);
    std::filesystem::remove_all(folder.Path() / p.katalog);
    // The boxes of both passes gather in one list, so the count is compared with the one before
    // this pass.
    const std::size_t przed = dialogi.Shown().size();
    dialogi.Answer(answer::kOk);
    frmlista.Get();
    ASSERT_EQ(dialogi.Shown().size(), przed + 1);
    EXPECT_EQ(dialogi.Shown().back().prompt, p.blad);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / p.katalog));
    EXPECT_FALSE(frmlista->Visible());
    frmlista.Unload();
  }
}

TEST_F(FrmListaOknoTest, ALoadedListClosesTheChooser) {
  frmwybor.Show();
  frmlista.Show();
  EXPECT_TRUE(frmlista->Visible());
  EXPECT_FALSE(frmwybor.IsLoaded());
}

struct PrzypadekKlikniecia {
  int wiersz;
  const char* nazwisko;
  const char* imie;
  const char* id;
  const char* kod;
  int numer;
};

class FrmListaKlikniecieTest : public FrmListaOknoTest,
                               public ::testing::WithParamInterface<PrzypadekKlikniecia> {};

TEST_P(FrmListaKlikniecieTest, AClickOnALineChoosesItsEmployee) {
  const PrzypadekKlikniecia& p = GetParam();
  // No Show comes before: reaching the window through the arrow is enough to load its lines.
  frmlista->lstlista.ClickItem(p.wiersz);
  EXPECT_EQ(NazwiskoWybranejOsoby, p.nazwisko);
  EXPECT_EQ(ImieWybranejOsoby, p.imie);
  EXPECT_EQ(IdWybranejOsoby, p.id);
  EXPECT_EQ(KodUbezpieczeniaWybranejOsoby, p.kod);
  EXPECT_EQ(NumerWybranejOsoby, p.numer);
}

INSTANTIATE_TEST_SUITE_P(
    Wiersze, FrmListaKlikniecieTest,
    ::testing::Values(
        PrzypadekKlikniecia{0, "KOWALSKI", "JAN", "85121512345", "011000", 1},
        PrzypadekKlikniecia{2, "SZEWCZENKO", "OLEKSANDR", "FE1234567890123", "011000", 3},
        PrzypadekKlikniecia{3, "KONSTANTYNOPOLITAŃCZYKIEW", "MARIA", "90010112345", "012000", 4}));

TEST_F(FrmListaOknoTest, AddingOpensANewEmployeesCardWhoseClosingReadsTheListAnew) {
  frmlista.Show();
  frmlista->cmdDodajOsobe.Click();
  EXPECT_EQ(NazwiskoWybranejOsoby, "Nowe");
  EXPECT_EQ(IdWybranejOsoby, "00000000000");
  EXPECT_EQ(KodUbezpieczeniaWybranejOsoby, "011000");
  EXPECT_FALSE(frmlista.IsLoaded());
  ASSERT_TRUE(frmOsoba1->Visible());
  EXPECT_TRUE(frmOsoba1->cmdZapiszNowaOsobe.Enabled());
  // Four employees are on file, so the new one is offered number 5.
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "5");
  // The file is cut to one person while the card is open, so a single line afterwards can come
  // only from a new reading; the earlier loading had four.
  ZapiszOsoby({Osoba("KOWALSKI", "JAN", "85121512345", 1)});
  frmOsoba1->cmdKoniecP.Click();
  EXPECT_FALSE(frmOsoba1.IsLoaded());
  EXPECT_TRUE(frmlista->Visible());
  EXPECT_EQ(Linie().size(), 1u);
}

TEST_F(FrmListaOknoTest, ShowingTheChosenOpensItsCard) {
  frmlista->lstlista.ClickItem(3);
  frmlista->cmdWybrane.Click();
  EXPECT_FALSE(frmlista.IsLoaded());
  // The card holds all 32 letters, though the line and the shared surname set by a click have 25.
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "KONSTANTYNOPOLITAŃCZYKIEWICZÓWNA");
  EXPECT_EQ(frmOsoba1->txtKodUbezpieczenia.Text(), "012000");
}

// The foreigner's passport is longer than the line's key column: her card is
// filled from her record all the same.
TEST_F(FrmListaOknoTest, AForeignersCardIsFilledByHerWholePassportNumber) {
  frmlista->lstlista.ClickItem(2);
  frmlista->cmdWybrane.Click();
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "SZEWCZENKO");
  EXPECT_EQ(frmOsoba1->txtPaszport.Text(), "FE1234567890123");
}

// A run or another window that sets the shared chosen employee after the click
// does not change whose card the button opens.
TEST_F(FrmListaOknoTest, ShowingTheChosenOpensTheClickedEmployeesCardWhateverWasChosenSince) {
  frmlista->lstlista.ClickItem(0);
  NazwiskoWybranejOsoby = "KONSTANTYNOPOLITAŃCZYKIEW";
  ImieWybranejOsoby = "MARIA";
  IdWybranejOsoby = "90010112345";
  frmlista->cmdWybrane.Click();
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "KOWALSKI");
  // The button also puts the clicked employee's key back into the shared variable, over the value
  // set above.
  EXPECT_EQ(IdWybranejOsoby, "85121512345");
}

TEST_F(FrmListaOknoTest, OrderingClosesTheListUntilTheOrderingWindowCloses) {
  frmlista.Show();
  frmlista->cmdSortujZbior.Click();
  EXPECT_FALSE(frmlista.IsLoaded());
  ASSERT_TRUE(frmSortujKadrowe->Visible());
  EXPECT_EQ(frmSortujKadrowe->MSFlexGrid7.Rows(), 5);
  frmSortujKadrowe->cmdKoniec.Click();
  EXPECT_FALSE(frmSortujKadrowe.IsLoaded());
  EXPECT_TRUE(frmlista->Visible());
  EXPECT_EQ(Linie().size(), 4u);
}

}  // namespace
}  // namespace trelvin
