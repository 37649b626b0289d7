// The employee card's loading and its boxes, driven as the payroll list window
// and the user do: a new employee, the chosen one, a missing or damaged file,
// the birth date from the PESEL, the postal code, Enter and the status.
#include "employees/frm_osoba1.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "employees/frm_kadry_ii.h"
#include "employees/frm_osoba1_fixture.h"
#include "employees/strony_kadr_fixture.h"
#include "pay_settings/frm_placa.h"
#include "pay_settings/frm_potracenia.h"
#include "pay_settings/frm_zasilki.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_p.h"
#include "platform/dialogs.h"
#include "platform/form_instance.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_kadr.h"
#include "records/rekord_listy.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "shell/frm_wybor.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// The chooser's row for the list that ZapiszRejestrListy writes: its name, short name, group and
// set, with their padding. A change to one of those fields there has to be made here too.
const char kLiniaBiura[] = "Biuro - pracownicy administracji  Biuro      a  A";

// The payer's registry with the card's one list, for the chooser the card opens.
void ZapiszRejestrListy() {
  RekordListy biuro;
  biuro.NazwaListy = "Biuro - pracownicy administracji ";
  biuro.SkrotListy = "Biuro";
  biuro.Grupa = "a";
  biuro.Zestaw = "A";
  biuro.NumerRekordu = " 1";
  biuro.ZestawZUS = "A";
  ZapiszRejestrList({biuro});
}

// The list has two employees but its last one is number 7, so 8 can come from the last record's
// number and not from the count, which would give 3.
TEST_F(FrmOsoba1Test, NewEmployeeGetsTheNumberAfterTheListsLast) {
  RekordOsoby ostatni = Pracownik("NOWAK", "ANNA", "85121512345", 7);
  // A value on the last record that the new card must not take over; the FGSP box is expected
  // empty below.
  ostatni.FGSP = "1";
  ZapiszOsoby({Pracownik("KOWALSKI", "JAN", "80010112345", 6), ostatni});
  DodajZListy();
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "8");
  EXPECT_EQ(NumerWybranejOsoby, 8);
  EXPECT_EQ(frmOsoba1->Caption(), "Nowe Nowe -Biuro - pracownicy administracji");
  EXPECT_EQ(frmOsoba1->txtKodUbezpieczenia.Text(), "011000");
  // The defaults of a new card carry no padding, unlike the boxes of a stored employee, which show
  // the record's three-character halves such as "  1".
  EXPECT_EQ(frmOsoba1->txtEtat.Text() + "/" + frmOsoba1->txtEtat2.Text(), "1/1");
  EXPECT_EQ(frmOsoba1->txtGrupa.Text(), "a");
  EXPECT_EQ(frmOsoba1->txtObywatelstwo.Text(), "POLSKIE");
  EXPECT_EQ(frmOsoba1->txtFGSP.Text(), "");
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "");
  // The two save buttons exclude each other: a new employee can be added, a stored one changed.
  // ChosenEmployeeFillsTheBoxes checks the opposite pair.
  EXPECT_TRUE(frmOsoba1->cmdZapiszNowaOsobe.Enabled());
  EXPECT_FALSE(frmOsoba1->cmdZapiszZmiany.Enabled());
  // Loading uses up the "N" that DodajZListy set, so the next card opened is not taken for a new
  // employee's.
  EXPECT_EQ(TrybNowejOsoby, "");
}

// No person file is written here, so DodajZListy skips its count and there is no last record to
// number from; numbering then starts at 1.
TEST_F(FrmOsoba1Test, NewEmployeeOfAListWithoutEmployeesGetsNumberOne) {
  DodajZListy();
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "1");
  EXPECT_EQ(NumerWybranejOsoby, 1);
}

// Loads a stored record whose fields differ from what the boxes show, to pin each conversion:
// upper case, the split of Etat, the default citizenship and the shortened hire date.
TEST_F(FrmOsoba1Test, ChosenEmployeeFillsTheBoxes) {
  RekordOsoby osoba = Pracownik("Nowak", "Anna", "85121512345", 2);
  // Two numbers of three characters each; the card splits them between txtEtat and txtEtat2 and
  // keeps the leading spaces.
  osoba.Etat = "  1  2";
  osoba.Paszport = "ab123";
  // A stored "0" counts as no citizenship, so the box shows the default POLSKIE.
  osoba.Obywatelstwo = "0";
  // Status 2 selects Option2. The other direction, Option1 saved as 1, is checked in
  // YesTypingAndSavingLeavesOneRecordOfTheTypedEmployee.
  osoba.StatusAktywnosci = 2;
  ZapiszOsoby({Pracownik("KOWALSKI", "JAN", "80010112345", 1), osoba});
  WybierzZListy(osoba);
  frmOsoba1->Show();
  // The caption keeps the letter case of the chosen name, while the name boxes below show it in
  // capitals.
  EXPECT_EQ(frmOsoba1->Caption(), "Nowak Anna -Biuro - pracownicy administracji");
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "NOWAK");
  EXPECT_EQ(frmOsoba1->txtImie.Text(), "ANNA");
  EXPECT_EQ(frmOsoba1->txtPaszport.Text(), "AB123");
  EXPECT_EQ(frmOsoba1->txtObywatelstwo.Text(), "POLSKIE");
  EXPECT_EQ(frmOsoba1->txtEtat.Text(), "  1");
  EXPECT_EQ(frmOsoba1->txtEtat2.Text(), "  2");
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "2");
  // The fixture's hire date is 21 characters long: the date, an X and ten spaces. The box shows
  // its first ten.
  EXPECT_EQ(frmOsoba1->txtDataZatrudnienia.Text(), "01-02-2008");
  EXPECT_EQ(frmOsoba1->TxtUlica.Text(), "Górnośląska");
  EXPECT_TRUE(frmOsoba1->Option2.Value());
  EXPECT_TRUE(frmOsoba1->cmdZapiszZmiany.Enabled());
  EXPECT_FALSE(frmOsoba1->cmdZapiszNowaOsobe.Enabled());
}

// The folder for pay files exists but holds no pay file, so each window first reports that a new
// one is being set up and then opens all the same.
TEST_F(FrmOsoba1Test, DeductionsAndBenefitsItemsOpenTheirWindowsForTheChosenEmployee) {
  RekordOsoby osoba = Pracownik("Nowak", "Anna", "85121512345", 1);
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  // SciezkaPlac is a stored path that the pay windows share. These tests set it themselves, and it
  // has to be worked out again when SkrotListy changes.
  SciezkaPlac = SciezkaPlikuPlac();
  // The rates are for 2009 because DataListy in the fixture is 31-03-2009.
  testkit::ZapiszStawkiRoku(WartosciStawek{}, "2009");
  frmOsoba1->Show();
  testkit::ScriptedDialogs dialogs;
  // Answers are queued before the clicks that use them, since a dialog is answered while the click
  // is still running. They are taken in the order the dialogs appear, one for each window here.
  dialogs.Answer(platform::answer::kOk);
  dialogs.Answer(platform::answer::kOk);

  frmOsoba1->potr.Click();
  frmOsoba1->Zasilki.Click();

  EXPECT_TRUE(frmPotracenia->Visible());
  EXPECT_TRUE(frmZasilki->Visible());
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].title, "Zakładanie nowego zbioru płacowego !");
  EXPECT_EQ(dialogs.Shown()[1].title, "Zakladanie nowego zbioru płacowego !");
}

TEST_F(FrmOsoba1Test, KartotekaItemShowsTheAnnualCardOfTheChosenEmployeeOnce) {
  RekordOsoby osoba = Pracownik("Nowak", "Anna", "85121512345", 1);
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  frmOsoba1->Show();

  frmOsoba1->Roczna.Click();
  ASSERT_TRUE(frmKartotekaRoczna.IsLoaded());
  EXPECT_TRUE(frmKartotekaRoczna->Visible());
  EXPECT_EQ(frmKartotekaRoczna->Caption(),
            "Nowak Anna - Grupa= Biuro - pracownicy administracji  Pesel = 85121512345");
  // Choosing row 2 leaves a mark on the open window. If the second click on the menu item loaded
  // the window anew, WybranyWiersz would no longer be 2.
  frmKartotekaRoczna->MSFlexGrid1.ClickCell(2, 1);
  frmOsoba1->Roczna.Click();
  EXPECT_EQ(frmKartotekaRoczna->WybranyWiersz, 2);
  // The fixture's TearDown destroys the card alone, so a test that opens other windows has to
  // unload them itself.
  frmKartotekaRoczna.Unload();
}

// The list reads every employee, the last of them last; the annual card and
// personnel page II opened for the first show his PESEL, and opened again for
// another employee they show that one's. The
// deductions and benefits windows left open by the first card are closed with
// it, and the month editor with the annual card, so the second card's buttons
// open them for its own employee.
TEST_F(FrmOsoba1Test, AnnualCardAndPageTwoShowTheEmployeeChosenOnTheList) {
  ZapiszOsoby({Pracownik("KOWALSKI", "JAN", "80010112345", 1),
               Pracownik("NOWAK", "ANNA", "85121512345", 2),
               Pracownik("WIŚNIEWSKA", "EWA", "90071554321", 3)});
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  SciezkaPlac = SciezkaPlikuPlac();
  // WIŚNIEWSKA gets no pay record because her card is not opened; she is on the list so that NOWAK
  // is not its last employee.
  ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac,
                 {testkit::Placa("KOWALSKI", "JAN", "80010112345", 1),
                  testkit::Placa("NOWAK", "ANNA", "85121512345", 2)});
  std::filesystem::create_directories(folder.Path() / "dane");
  RekordStawek stawki;
  stawki.Rok = "2009";
  ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
  ZapiszRejestrList({});
  // No answers are queued: nothing is typed in this test, so closing the windows has nothing to
  // ask about.
  testkit::ScriptedDialogs dialogs;
  // Rows count from 0 in the order of the person file: 0 is KOWALSKI, 1 is NOWAK.
  const auto otworzKarteOsoby = [](int wiersz) {
    frmlista.Show();
    frmlista->lstlista.ClickItem(wiersz);
    frmlista->cmdWybrane.Click();
  };

  otworzKarteOsoby(0);
  frmOsoba1->Roczna.Click();
  frmOsoba1->CmdKadry.Click();
  frmOsoba1->potr.Click();
  frmOsoba1->Zasilki.Click();
  // The month editor is opened from the annual card, not from the employee card, so it has to go
  // when the annual card does.
  frmKartotekaRoczna->cmdEdycjaK.Click();
  EXPECT_TRUE(frmEdycjaKartoteki.IsLoaded());
  EXPECT_EQ(frmPotracenia->Caption(), "Potracenia KOWALSKI JAN");
  EXPECT_EQ(frmKartotekaRoczna->Caption(),
            "KOWALSKI JAN - Grupa= Biuro - pracownicy administracji  Pesel = 80010112345");
  EXPECT_EQ(frmKadryII->Caption(),
            "KOWALSKI JAN - Biuro - pracownicy administracji    Pesel = 80010112345");

  // Closing the card leaves the other windows open. It is the opening of NOWAK's card on the next
  // line that closes those belonging to KOWALSKI.
  frmOsoba1->cmdKoniecP.Click();
  otworzKarteOsoby(1);
  EXPECT_FALSE(frmPotracenia.IsLoaded());
  EXPECT_FALSE(frmZasilki.IsLoaded());
  frmOsoba1->Roczna.Click();
  EXPECT_FALSE(frmEdycjaKartoteki.IsLoaded());
  frmOsoba1->CmdKadry.Click();
  frmOsoba1->potr.Click();
  frmOsoba1->Zasilki.Click();
  EXPECT_EQ(frmPotracenia->Caption(), "Potracenia NOWAK ANNA");
  EXPECT_EQ(frmZasilki->Caption(), "Zasiłki NOWAK ANNA");
  EXPECT_EQ(frmKartotekaRoczna->Caption(),
            "NOWAK ANNA - Grupa= Biuro - pracownicy administracji  Pesel = 85121512345");
  EXPECT_EQ(frmKadryII->Caption(),
            "NOWAK ANNA - Biuro - pracownicy administracji    Pesel = 85121512345");
  frmKartotekaRoczna.Unload();
  frmKadryII.Unload();
  frmPotracenia.Unload();
  frmZasilki.Unload();
}

// The working-time items open the monthly window, which makes the year file,
// and the annual window, both for the employee chosen on the card.
TEST_F(FrmOsoba1Test, CzasPracyItemsShowTheWorkingTimeWindowsOfTheChosenEmployee) {
  RekordOsoby osoba = Pracownik("Nowak", "Anna", "85121512345", 1);
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  // Just the folder is made here. The year file comes from the monthly window, which is why that
  // item is clicked before the annual one.
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "godziny");
  frmOsoba1->Show();

  frmOsoba1->mnuMiesieczne.Click();
  ASSERT_TRUE(frmCzasPracy.IsLoaded());
  EXPECT_TRUE(frmCzasPracy->Visible());
  EXPECT_EQ(frmCzasPracy->Caption(), "Rozliczenie czasu pracy dla :Nowak Anna 85121512345");
  // Month and year come from DataListy, 31-03-2009.
  EXPECT_EQ(frmCzasPracy->lbData.Caption(), "marzec,2009");
  frmOsoba1->mnuRoczne.Click();
  ASSERT_TRUE(frmRocznyCzasPracy.IsLoaded());
  EXPECT_EQ(frmRocznyCzasPracy->Caption(),
            " Roczna Ewidencja czasu pracy dla:Nowak Anna 85121512345");
  EXPECT_EQ(frmRocznyCzasPracy->MSFlexGrid1.TextMatrix(3, 34), "22");
  frmCzasPracy.Unload();
  frmRocznyCzasPracy.Unload();
}

// The pay view is opened first for KOWALSKI, who has no pay record, and is still loaded when the
// card's menu asks for NOWAK's. It must not come forward with the earlier employee.
TEST_F(FrmOsoba1Test, ListaItemShowsThePayViewOfTheEmployeeOnTheCard) {
  RekordOsoby kowalski = Pracownik("KOWALSKI", "JAN", "80010112345", 1);
  RekordOsoby nowak = Pracownik("Nowak", "Anna", "85121512345", 2);
  ZapiszOsoby({kowalski, nowak});
  std::filesystem::create_directories(folder.Path() / "dane");
  RekordStawek stawki;
  stawki.Rok = "2009";
  ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  SciezkaPlac = SciezkaPlikuPlac();
  RekordPlacy placa = NowyRekordPlacy();
  placa.Nazwisko = "NOWAK";
  placa.Imie = "ANNA";
  placa.Pesel = "85121512345";
  placa.Obywatelstwo = "POLSKIE";
  ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, {placa});
  testkit::ScriptedDialogs dialogs;
  // One answer for the whole test: it goes to KOWALSKI's missing record. The count of dialogs is
  // still 1 at the end, so NOWAK's view reported nothing.
  dialogs.Answer(answer::kOk);
  WybierzZListy(kowalski);
  frmListaP->Show();
  ASSERT_EQ(dialogs.Shown().size(), 1u) << "KOWALSKI has no pay record";

  WybierzZListy(nowak);
  frmOsoba1->Show();
  frmOsoba1->lista.Click();

  EXPECT_TRUE(frmListaP->Visible());
  EXPECT_EQ(frmListaP->Caption(), "Płaca dla NOWAK ANNA -Biuro - pracownicy administracji")
      << "the view open for another employee is loaded anew";
  EXPECT_EQ(IdWybranejOsoby, "85121512345");
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// Records 1 and 3 have the same surname, forename and PESEL. WIŚNIEWSKA follows them, so the test
// tells the last matching record from the last record of the file.
TEST_F(FrmOsoba1Test, OfTwoMatchingRecordsTheLaterIsShown) {
  RekordOsoby drugi = Pracownik("NOWAK", "ANNA", "85121512345", 3);
  drugi.Ulica = "Śródmiejska";
  // One space shorter than the fixture's date, 20 characters in place of 21, and therefore not
  // shown. The date expected below is then the one of record 1: street and number come from the
  // later match, but its short date does not replace what the earlier match put in the box.
  drugi.DataZatrudnienia = "01-02-2008X         ";
  ZapiszOsoby({Pracownik("NOWAK", "ANNA", "85121512345", 1),
               Pracownik("KOWALSKI", "JAN", "80010112345", 2), drugi,
               Pracownik("WIŚNIEWSKA", "EWA", "90030312345", 4)});
  WybierzZListy(drugi);
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->TxtUlica.Text(), "Śródmiejska");
  EXPECT_EQ(frmOsoba1->txtNumerIP.Text(), "3");
  EXPECT_EQ(frmOsoba1->txtDataZatrudnienia.Text(), "01-02-2008")
      << "a 20-character date is not shown";
}

// The same 20-character date with no earlier match to supply another, so the box stays empty.
TEST_F(FrmOsoba1Test, AHireDateOfTwentyCharactersShowsAnEmptyBox) {
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  osoba.DataZatrudnienia = "01-02-2008X         ";
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->txtDataZatrudnienia.Text(), "");
}

// The file reads without trouble but holds no such employee. The card still opens, with the
// default citizenship and with neither status option selected.
TEST_F(FrmOsoba1Test, AnUnknownKeyShowsEmptyBoxesWithoutStatus) {
  ZapiszOsoby({Pracownik("KOWALSKI", "JAN", "80010112345", 1)});
  RekordOsoby brak = Pracownik("NOWAK", "ANNA", "85121512345", 2);
  WybierzZListy(brak);
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "");
  EXPECT_EQ(frmOsoba1->txtObywatelstwo.Text(), "POLSKIE");
  EXPECT_FALSE(frmOsoba1->Option1.Value());
  EXPECT_FALSE(frmOsoba1->Option2.Value());
}

// InstalujKody knows 62-800 alone, so the lookup for 99-999 would empty the five address boxes
// through txtKod_Change. Loading therefore has to leave the stored address in the boxes after that
// handler has run; filling the address first and the code last would lose it.
TEST_F(FrmOsoba1Test, AnUnknownPostalCodeStillShowsTheStoredAddress) {
  InstalujKody();
  RekordOsoby osoba = Pracownik("NOWAK", "ANNA", "85121512345", 1);
  osoba.Kod = "99-999";
  osoba.Miejscowosc = "Opatówek";
  osoba.Wojewodztwo = "Wielkopolskie";
  ZapiszOsoby({osoba});
  WybierzZListy(osoba);
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->txtKod.Text(), "99-999");
  EXPECT_EQ(frmOsoba1->txtMiejscowosc.Text(), "Opatówek");
  EXPECT_EQ(frmOsoba1->txtWojewodztwo.Text(), "Wielkopolskie");
}

// The record and the chosen key both have an empty surname and PESEL, so the record is found, and
// its emptiness is what gets reported.
TEST_F(FrmOsoba1Test, ARecordWithoutSurnameAndPeselIsReportedAsDamage) {
  RekordOsoby uszkodzony = Pracownik("", "ANNA", "", 1);
  uszkodzony.Obywatelstwo = "NIEMIECKIE";
  ZapiszOsoby({uszkodzony});
  WybierzZListy(uszkodzony);
  IdWybranejOsoby = "";
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(answer::kOk);
  frmOsoba1->Show();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(
      dialogs.Shown()[0].prompt,
      " Błędy w bazie - przeprowadź Kalibrowanie Bazy i sortowanie pracownikow po kalibracji");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błedy w Bazie");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kCritical);
  // The report does not stop the loading: what the record still holds is shown.
  EXPECT_EQ(frmOsoba1->txtImie.Text(), "ANNA");
}

TEST_F(FrmOsoba1Test, ATruncatedFileShowsNothingAndOpensTheChooser) {
  ZapiszOsoby({Pracownik("NOWAK", "ANNA", "85121512345", 1)});
  const std::string tresc = folder.ReadFile(PlikOsob());
  // Half of the bytes of a single record, so the file ends in the middle of it.
  folder.WriteFile(PlikOsob(), tresc.substr(0, tresc.size() / 2));
  // The chosen employee is set by hand because WybierzZListy would itself read the damaged file to
  // count the employees.
  NazwiskoWybranejOsoby = "NOWAK";
  IdWybranejOsoby = "85121512345";
  ZapiszRejestrListy();
  frmOsoba1->Show();
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "");
  ASSERT_TRUE(frmwybor.IsLoaded()) << "the chooser takes over, as after No";
  EXPECT_TRUE(frmwybor->Visible());
}

TEST_F(FrmOsoba1Test, NoToAMissingFileMakesNoFileAndShowsTheChooser) {
  // SetUp makes the person folder but no person file, which is the case that brings up the
  // question. The registry gives the chooser a list to offer afterwards.
  ZapiszRejestrListy();
  NazwiskoWybranejOsoby = "NOWAK";
  IdWybranejOsoby = "85121512345";
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(answer::kNo);
  frmOsoba1->Show();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Brak pliku Płacowo-Kadrowego w wybranym katalogu -> założenie zbioru od nowa Tak ?");
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak zbioru Kadry !");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kYesNo | mb::kInformation);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuOsob()));
  ASSERT_TRUE(frmwybor.IsLoaded());
  EXPECT_TRUE(frmwybor->Visible()) << "another list can be chosen";
  EXPECT_EQ(frmwybor->CmbWybierz.List(0), kLiniaBiura);
}

// Yes makes the placeholder, which the first save replaces with the typed
// employee, who then becomes the chosen one.
TEST_F(FrmOsoba1Test, YesTypingAndSavingLeavesOneRecordOfTheTypedEmployee) {
  NazwiskoWybranejOsoby = "KOWALSKI";
  IdWybranejOsoby = "80010112345";
  testkit::ScriptedDialogs dialogs;
  // Yes answers the question about the missing file, OK the notice about the first entry. The
  // notice is therefore Shown()[1] below.
  dialogs.Answer(answer::kYes).Answer(answer::kOk);
  frmOsoba1->Show();
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Uzupełnij dane i Zapisz zmiany!");
  EXPECT_EQ(dialogs.Shown()[1].title, "Wpis pierwszy !");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kCritical);
  // The placeholder's key replaces the one chosen before, so KOWALSKI is no longer the chosen
  // employee although the card was opened with his key.
  EXPECT_EQ(IdWybranejOsoby, "00000000000");
  EXPECT_EQ(NumerWybranejOsoby, 1);

  frmOsoba1->txtNazwisko.Type("Nowak");
  frmOsoba1->txtImie.Type("Anna");
  frmOsoba1->txtPesel.Type("85121512345");
  frmOsoba1->txtKodUbezpieczenia.Type("011000");
  frmOsoba1->txtEtat.Type("1");
  frmOsoba1->txtEtat2.Type("1");
  // The click fills the birth date from the PESEL just typed, so it has to come after it. For
  // 85121512345 the day is 15, the month 12 and, as the third digit is 1, the year 1985.
  frmOsoba1->txtDataUrodzenia.Click();
  frmOsoba1->Option1.Click();
  dialogs.Answer(answer::kOk);
  frmOsoba1->cmdZapiszZmiany.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");

  const std::vector<RekordOsoby> rekordy = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska);
  ASSERT_EQ(rekordy.size(), 1u);
  EXPECT_EQ(rekordy[0].Nazwisko, "NOWAK");
  EXPECT_EQ(rekordy[0].DataUrodzenia, "15-12-1985");
  // Boxes left untouched are saved as empty text, with nothing of the placeholder left in them.
  EXPECT_EQ(rekordy[0].Ulica, "");
  EXPECT_EQ(rekordy[0].Paszport, "");
  EXPECT_EQ(rekordy[0].NumerOsoby, 1);
  EXPECT_EQ(rekordy[0].StatusAktywnosci, 1);
  EXPECT_EQ(IdWybranejOsoby, "85121512345");
  EXPECT_EQ(NazwiskoWybranejOsoby, "NOWAK");
  EXPECT_EQ(ImieWybranejOsoby, "ANNA");
  // The save also updates the chosen employee's globals, in the capitals used in the file, so
  // windows opened next look for the typed employee and not for the placeholder.
  EXPECT_EQ(KodUbezpieczeniaWybranejOsoby, "011000");

  frmOsoba1->CmdKadry.Click();
  ASSERT_TRUE(frmKadryII->Visible());
  // Page II is closed and loaded afresh, so it has to find the employee by the key that the save
  // left behind.
  frmKadryII.Unload();
  frmKadryII.Show();
  frmKadryII->TxtZawodWykonywany.Type("księgowa");
  frmKadryII->CmdZapiszII.Click();
  // The three are the question, the first-entry notice and the save message; page II added none.
  EXPECT_EQ(dialogs.Shown().size(), 3u) << "page II finds the saved employee";
  platform::RecordReader kadry(SciezkaPlikuKadr());
  const RekordKadr kadra = CzytajRekordKadr(kadry);
  EXPECT_TRUE(kadry.Eof()) << "one personnel record";
  EXPECT_EQ(kadra.Nazwisko, "NOWAK");
  EXPECT_EQ(kadra.Pesel, "85121512345");
  EXPECT_EQ(kadra.ZawodWykonywany, "księgowa");
}

// Runs txtDataUrodzenia_MouseDown through its three outcomes: the whole date from a full PESEL,
// day and month alone for a date with dots, and no change for a short PESEL otherwise.
TEST_F(FrmOsoba1Test, BirthDateComesFromThePesel) {
  struct Przypadek {
    const char* pesel;
    const char* data;
    const char* wynik;
  };
  // In 05320112345 the third digit 3 means a birth after 1999: month 32 - 20 = 12, year 20 and 05,
  // giving 01-12-2005. The ten-digit 0525151234 is too short for a whole date, so an empty box or
  // 12-04-1985 stays, but 15.05.1985 has dots: day 15, month 25 - 20 = 5 written 05, and the typed
  // year 1985. In the last two rows 10.10.1986 keeps its 1986, while the date with hyphens is
  // replaced in full.
  const Przypadek przypadki[] = {
      {"85123112345", "", "31-12-1985"},
      {"05320112345", "", "01-12-2005"},
      {"0525151234", "", ""},
      {"0525151234", "12-04-1985", "12-04-1985"},
      {"0525151234", "15.05.1985", "15-05-1985"},
      {"85123112345", "10.10.1986", "31-12-1986"},
      {"85123112345", "15-05-1985", "31-12-1985"},
  };
  DodajZListy();
  frmOsoba1->Show();
  for (const Przypadek& p : przypadki) {
    // Both boxes are set again for each case because all cases share one card; the click would
    // otherwise start from the previous result.
    frmOsoba1->txtPesel.SetText(p.pesel);
    frmOsoba1->txtDataUrodzenia.SetText(p.data);
    frmOsoba1->txtDataUrodzenia.Click();
    EXPECT_EQ(frmOsoba1->txtDataUrodzenia.Text(), p.wynik) << p.pesel << " " << p.data;
  }
}

TEST_F(FrmOsoba1Test, APostalCodeFillsTheAddressAtItsSixthCharacter) {
  InstalujKody();
  DodajZListy();
  frmOsoba1->Show();
  // Six characters are typed, but the handler trims the leading space, which leaves the five of
  // 62-80. No lookup runs until the 0 makes it six.
  frmOsoba1->txtKod.Type(" 62-80");
  EXPECT_EQ(frmOsoba1->txtMiejscowosc.Text(), "");
  frmOsoba1->txtKod.Type("0");
  EXPECT_EQ(frmOsoba1->txtKod.Text(), "62-800");
  EXPECT_EQ(frmOsoba1->txtMiejscowosc.Text(), "Kalisz");
  EXPECT_EQ(frmOsoba1->txtPoczta.Text(), "Kalisz");
  EXPECT_EQ(frmOsoba1->txtWojewodztwo.Text(), "Wielkopolskie");

  // An emptied code returns before the lookup and leaves Kalisz in the boxes. The empty boxes
  // below are thus the work of the unknown code 99-999.
  frmOsoba1->txtKod.SetText("");
  frmOsoba1->txtKod.Type("99-999");
  EXPECT_EQ(frmOsoba1->txtMiejscowosc.Text(), "");
  EXPECT_EQ(frmOsoba1->txtPoczta.Text(), "");
  EXPECT_EQ(frmOsoba1->txtGmina.Text(), "");
  EXPECT_EQ(frmOsoba1->txtPowiat.Text(), "");
  EXPECT_EQ(frmOsoba1->txtWojewodztwo.Text(), "");
}

TEST_F(FrmOsoba1Test, EnterMovesThroughTheNameBoxesSelectingTheText) {
  DodajZListy();
  frmOsoba1->Show();
  // Text already in the next box, to show that Enter selects all of it, ready to be typed over.
  frmOsoba1->txtImie.SetText("Anna");
  frmOsoba1->txtNazwisko.Type("Nowak");
  frmOsoba1->txtNazwisko.PressKey(platform::vbKeyReturn);
  EXPECT_EQ(frmOsoba1->ActiveControl(), &frmOsoba1->txtImie);
  EXPECT_EQ(frmOsoba1->txtImie.SelText(), "Anna");
  // The handler sets KeyAscii to 0, so the Enter leaves no character in the box it was pressed in.
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "Nowak");
  frmOsoba1->txtImie.PressKey(platform::vbKeyReturn);
  EXPECT_EQ(frmOsoba1->ActiveControl(), &frmOsoba1->txtPesel);
  // The click moves the focus to txtEtat, which Enter in the name boxes does not reach: from
  // txtImie it goes to txtPesel.
  frmOsoba1->txtEtat.Click();
  frmOsoba1->txtEtat.PressKey(platform::vbKeyReturn);
  EXPECT_EQ(frmOsoba1->ActiveControl(), &frmOsoba1->txtEtat2);
  EXPECT_EQ(frmOsoba1->txtEtat2.SelText(), "1");
}

// The two options form one choice, so selecting either clears the other. A new card is used, but
// the test does not rely on which option it starts with.
TEST_F(FrmOsoba1Test, TheStatusOptionsSetTheStatus) {
  DodajZListy();
  frmOsoba1->Show();
  frmOsoba1->Option2.Click();
  EXPECT_TRUE(frmOsoba1->Option2.Value());
  EXPECT_FALSE(frmOsoba1->Option1.Value());
  frmOsoba1->Option1.Click();
  EXPECT_TRUE(frmOsoba1->Option1.Value());
  EXPECT_FALSE(frmOsoba1->Option2.Value());
}

TEST_F(FrmOsoba1Test, ClosingWithNieUnloadsTheCardWithoutSavingAndShowsThePayrollListAnew) {
  ZapiszOsoby({Pracownik("NOWAK", "ANNA", "85121512345", 1)});
  std::filesystem::create_directories(folder.Path() / "dane");
  RekordStawek stawki;
  stawki.Rok = "2009";
  ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
  ZapiszRejestrList({});
  // The file's bytes before the card opens, compared after No to prove that nothing was written.
  const std::string przed = folder.ReadFile(PlikOsob());
  WybierzZListy(Pracownik("NOWAK", "ANNA", "85121512345", 1));
  frmlista.Show();
  frmOsoba1->Show();
  // Opening the card closes the payroll list window. That is why cmdKoniecP_Click has to load it
  // again, for the list the card belonged to.
  EXPECT_FALSE(frmlista.IsLoaded());
  // A changed box is enough for the closing to ask; without this line there would be no question
  // to answer with No.
  frmOsoba1->txtNazwisko.SetText("ZMIENIONA");
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(answer::kNo);
  frmOsoba1->cmdKoniecP.Click();
  EXPECT_EQ(dialogs.Prompts(),
            std::vector<std::string>{
                "Okno „NOWAK ANNA -Biuro - pracownicy administracji” ma niezapisane zmiany. "
                "Zapisać je?"});
  EXPECT_FALSE(frmOsoba1.IsLoaded());
  EXPECT_EQ(folder.ReadFile(PlikOsob()), przed);
  ASSERT_TRUE(frmlista->Visible());
  EXPECT_EQ(frmlista->lstlista.List(0),
            "  1.NOWAK                     ANNA                 Tak 85121512345 011000");
}

// List "Biuro" with KOWALSKI JAN and NOWAK ANNA, each with his person, pay and
// personnel record, chosen and opened as the payroll list does it; NOWAK's
// pay record holds a base, hire date, costs, relief and contribution switches
// that a save into the wrong record would lose.
class OknaPracownikaTest : public FrmOsoba1Test {
 protected:
  // The base SetUp comes first because it makes the data folder and sets the payer, list and date
  // from which the paths below are built. SciezkaPlac must be set before the pay file is written
  // to it.
  void SetUp() override {
    FrmOsoba1Test::SetUp();
    ZapiszOsoby({kKowalski, kNowak});
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    SciezkaPlac = SciezkaPlikuPlac();
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, {PlacaKowalskiego(), PlacaNowak()});
    ZapiszPlikRekordow(SciezkaPlikuKadr(), SciezkaObok(SciezkaPlikuKadr(), kTymczasowyKadr),
                       ZapiszRekordKadr,
                       {trelvin_test::Kadry(kKowalski), trelvin_test::Kadry(kNowak)});
    std::filesystem::create_directories(folder.Path() / "dane");
    RekordStawek stawki;
    stawki.Rok = "2009";
    stawki.Stawka1 = "18";
    ZalozPlikStawek(SciezkaDanych + "\\dane\\Dane.dta", stawki);
    ZapiszRejestrList({});
  }

  // The base of 4000 is what the tests change to 1234, or expect to find again when the changes
  // are dropped.
  static RekordPlacy PlacaKowalskiego() {
    RekordPlacy r = testkit::Placa("KOWALSKI", "JAN", "80010112345", 1);
    r.Zasadnicza = 4000;
    r.Koniec = "<koniec>";
    return r;
  }
  static RekordPlacy PlacaNowak() {
    RekordPlacy r = testkit::Placa("NOWAK", "ANNA", "85121512345", 2);
    r.Zasadnicza = 5000;
    r.DataZatrudnienia = "01-09-2002";
    r.KosztyUzyskania = 111.25;
    r.KwotaUlgi = 46.33;
    r.Rentowa = r.Emerytalna = r.Chorobowa = r.Zdrowotna = r.Wypadkowa = 1;
    r.Koniec = "<koniec>";  // as every save of the pay window writes it
    return r;
  }

  // A click on the employee's line of the payroll list, as the user changes
  // the chosen employee; "Pokaż Wybrane" then opens his card.
  static void KliknijNaLiscie(int wiersz) {
    // Stops short of opening a card, so a test can change the chosen employee while the windows of
    // the previous one stay open.
    frmlista.Show();
    frmlista->lstlista.ClickItem(wiersz);
  }
  static void OtworzKarte(int wiersz) {
    KliknijNaLiscie(wiersz);
    frmlista->cmdWybrane.Click();
  }
  // The user selects the box's text and types over it.
  static void Wpisz(platform::TextBox& pole, const std::string& tekst) {
    // Without the selection Type would add to the text already in the box instead of replacing it.
    pole.SetSelStart(0);
    pole.SetSelLength(static_cast<int>(platform::Len(pole.Text())));
    pole.Type(tekst);
  }

  // The bytes of a file of the records as the file's own writer writes them.
  std::string PlikPlacZ(const std::vector<RekordPlacy>& rekordy) const {
    // A separate file beside the real one, written by the same writer, so the comparison covers
    // padding and layout and the file under test is not touched.
    const std::string wzor = SciezkaDanych + "\\ORVETA\\bazy\\WZOR.dta";
    ZapiszPlikPlac(wzor, kTymczasowyPlac, rekordy);
    return folder.ReadFile("ORVETA\\bazy\\WZOR.dta");
  }
  std::string PlikOsobZ(const std::vector<RekordOsoby>& rekordy) const {
    const std::string wzor = SciezkaDanych + "\\ORVETA\\person\\WZOR.per";
    ZapiszPlikOsob(wzor, kTymczasowyOsob, rekordy);
    return folder.ReadFile("ORVETA\\person\\WZOR.per");
  }
  std::string PlikKadrZ(const std::vector<RekordKadr>& rekordy) const {
    const std::string wzor = SciezkaDanych + "\\ORVETA\\person\\WZOR.kdr";
    ZapiszPlikRekordow(wzor, SciezkaObok(wzor, kTymczasowyKadr), ZapiszRekordKadr, rekordy);
    return folder.ReadFile("ORVETA\\person\\WZOR.kdr");
  }
  // KOWALSKI's pay record as the file holds it now, the file checked to hold
  // beside it NOWAK's record with every byte as it was.
  RekordPlacy PlacaKowalskiegoObokNowak() const {
    // The first record is read back and written out again together with NOWAK's original. Equal
    // bytes then prove that her record is unchanged, that there are two records and that their
    // order is kept. The caller checks the returned record for what was typed.
    const std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlac);
    EXPECT_EQ(place.size(), 2u);
    EXPECT_EQ(folder.ReadFile(PlikPlac()), PlikPlacZ({place.at(0), PlacaNowak()}));
    return place.at(0);
  }
  // KOWALSKI's personnel record likewise.
  RekordKadr KadryKowalskiegoObokNowak() const {
    platform::RecordReader plik(SciezkaPlikuKadr());
    // Reads the first record alone; the comparison of the whole file that follows covers the
    // second one and the length.
    const RekordKadr kadry = CzytajRekordKadr(plik);
    EXPECT_EQ(folder.ReadFile(PlikKadr()), PlikKadrZ({kadry, trelvin_test::Kadry(kNowak)}));
    return kadry;
  }
  static std::string PlikPlac() { return "ORVETA\\bazy\\Biuro.dta"; }
  static std::string PlikKadr() { return "ORVETA\\person\\Biuro.kdr"; }

  void TearDown() override {
    // These windows may outlive their card, so they are unloaded before the base class destroys
    // it. The annual card is not among them: tests that leave it open unload it themselves.
    for (platform::FormInstanceBase* okno : std::initializer_list<platform::FormInstanceBase*>{
             &frmPlaca, &frmPotracenia, &frmZasilki, &frmKadryII, &frmlista})
      okno->Unload();
    FrmOsoba1Test::TearDown();
  }

  // Built with the test object, so they are ready when SetUp writes them. They are constant
  // because the byte comparisons rely on them being the records as first stored.
  const RekordOsoby kKowalski = Pracownik("KOWALSKI", "JAN", "80010112345", 1);
  const RekordOsoby kNowak = Pracownik("NOWAK", "ANNA", "85121512345", 2);
};

// The pay window stays open after its card closes; NOWAK chosen on the list
// since, its save still writes KOWALSKI's record, and NOWAK's keeps every
// byte.
TEST_F(OknaPracownikaTest, ThePayWindowSavesItsOwnEmployeeAfterTheListChoseAnother) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  frmOsoba1->Placa.Click();
  frmOsoba1->cmdKoniecP.Click();
  // Changes the chosen employee's globals under the open pay window. A save that took its key from
  // them would now write to NOWAK.
  KliknijNaLiscie(1);
  ASSERT_EQ(IdWybranejOsoby, "85121512345");
  ASSERT_TRUE(frmPlaca.IsLoaded());
  EXPECT_EQ(frmPlaca->Caption(), "Płaca KOWALSKI JAN");

  Wpisz(frmPlaca->txtZasadnicza, "1234");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();

  // The save message is the only dialog: choosing another employee on the list without opening a
  // card asks nothing about the pay window.
  EXPECT_EQ(dialogs.Prompts(), std::vector<std::string>{"Zmiany wykonane !"});
  EXPECT_TRUE(frmPlaca.IsLoaded());
  const RekordPlacy placa = PlacaKowalskiegoObokNowak();
  EXPECT_EQ(placa.Pesel, "80010112345");
  EXPECT_EQ(placa.Zasadnicza, 1234);
}

// With KOWALSKI's card, pay, deductions, benefits and page II open, the list
// chooses NOWAK; each window then saves what was typed into KOWALSKI's
// records, and NOWAK's person, pay and personnel records keep every byte.
TEST_F(OknaPracownikaTest, EveryOpenWindowSavesItsOwnEmployeeAfterTheListChoseAnother) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  frmOsoba1->Placa.Click();
  frmOsoba1->potr.Click();
  frmOsoba1->Zasilki.Click();
  frmOsoba1->CmdKadry.Click();
  KliknijNaLiscie(1);
  ASSERT_EQ(IdWybranejOsoby, "85121512345");
  ASSERT_TRUE(frmOsoba1.IsLoaded());

  Wpisz(frmOsoba1->txtTelefon, "627654321");
  Wpisz(frmPlaca->txtZasadnicza, "1234");
  Wpisz(frmPotracenia->txtPotracenie1, "50");
  Wpisz(frmZasilki->txtRodzinny, "77");
  Wpisz(frmKadryII->TxtZawodWykonywany, "księgowy");
  // Two answers for five saves: the card and the pay window confirm theirs, while deductions,
  // benefits and page II save without a message.
  for (int i = 0; i < 2; ++i)
    dialogs.Answer(answer::kOk);
  frmOsoba1->cmdZapiszZmiany.Click();
  frmPlaca->cmdZapiszZmiany.Click();
  frmPotracenia->cmdZapisz.Click();
  frmZasilki->CmdZapiszZasilki.Click();
  frmKadryII->CmdZapiszII.Click();

  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{"Zmiany zostały wprowadzone", "Zmiany wykonane !"}));
  const std::vector<RekordOsoby> osoby = CzytajOsoby(SciezkaPlikuOsob(), RegulaKlucza::kWaska);
  ASSERT_EQ(osoby.size(), 2u);
  EXPECT_EQ(osoby[0].Nazwisko, "KOWALSKI");
  EXPECT_EQ(osoby[0].Telefon, "627654321");
  // KOWALSKI's record as read back, followed by NOWAK's original, has to give the file byte for
  // byte.
  EXPECT_EQ(folder.ReadFile(PlikOsob()), PlikOsobZ({osoby[0], kNowak}));

  const RekordPlacy placa = PlacaKowalskiegoObokNowak();
  EXPECT_EQ(placa.Pesel, "80010112345");
  // Pay, deductions and benefits were all loaded before any of them saved, and all three write the
  // same pay record. Finding 1234, 50 and 77 together shows that no save put back the older values
  // of another window's fields.
  EXPECT_EQ(placa.Zasadnicza, 1234);
  EXPECT_EQ(placa.Potracenie1, 50);
  EXPECT_EQ(placa.Rodzinny, 77);
  EXPECT_EQ(KadryKowalskiegoObokNowak().ZawodWykonywany, "księgowy");
}

// NOWAK's card opens while KOWALSKI's pay window, left open, holds typed
// changes: the user is asked, Tak stores them in KOWALSKI's record, Nie drops
// them; either way the window closes and NOWAK's card shows her. Changes
// already saved are not asked about.
TEST_F(OknaPracownikaTest, OpeningAnotherEmployeesCardAsksAboutTypedChangesFirst) {
  const char kPytanie[] = "Okno „Płaca KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?";
  struct Przypadek {
    const char* nazwa;
    bool zapisanaWOknie;
    std::vector<int> odpowiedzi;
    std::vector<std::string> komunikaty;
    double zasadniczaKowalskiego;
  };
  // The answers are listed in the order they are used. Tak needs a second one, since the window's
  // own save then shows its message; Nie brings no message; in the last row the OK goes to the
  // save made before the card is closed.
  const Przypadek przypadki[] = {
      {"Tak", false, {answer::kYes, answer::kOk}, {kPytanie, "Zmiany wykonane !"}, 1234},
      {"Nie", false, {answer::kNo}, {kPytanie}, 4000},
      {"saved before", true, {answer::kOk}, {"Zmiany wykonane !"}, 1234},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Written anew for each case, because the first one leaves 1234 in the file and the second
    // expects 4000.
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, {PlacaKowalskiego(), PlacaNowak()});
    const std::string przed = folder.ReadFile(PlikPlac());
    // Made inside the loop so that Prompts() holds the dialogs of this case alone.
    testkit::ScriptedDialogs dialogs;
    OtworzKarte(0);
    frmOsoba1->Placa.Click();
    Wpisz(frmPlaca->txtZasadnicza, "1234");
    for (int odpowiedz : p.odpowiedzi)
      dialogs.Answer(odpowiedz);
    if (p.zapisanaWOknie)
      frmPlaca->cmdZapiszZmiany.Click();
    frmOsoba1->cmdKoniecP.Click();

    // The question is asked here, when NOWAK's card opens, and not when KOWALSKI's card was closed
    // above.
    OtworzKarte(1);

    EXPECT_EQ(dialogs.Prompts(), p.komunikaty);
    // In the case saved before, the first dialog is the save message, so the question's style and
    // title can be checked in the other two alone.
    if (!p.zapisanaWOknie) {
      EXPECT_EQ(dialogs.Shown()[0].style, mb::kYesNo | mb::kQuestion);
      EXPECT_EQ(dialogs.Shown()[0].title, "Niezapisane zmiany");
    }
    EXPECT_FALSE(frmPlaca.IsLoaded());
    EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "NOWAK");
    EXPECT_EQ(IdWybranejOsoby, "85121512345");
    EXPECT_EQ(PlacaKowalskiegoObokNowak().Zasadnicza, p.zasadniczaKowalskiego);
    // With the changes dropped, the file must be the same byte for byte, not merely hold the old
    // base.
    if (p.zasadniczaKowalskiego == 4000) {
      EXPECT_EQ(folder.ReadFile(PlikPlac()), przed);
    }
    // NOWAK's card is still loaded; the next case has to start without one, as the first did.
    frmOsoba1.Unload();
  }
}

// KOWALSKI's own card opened again, from the list, closes none of his windows
// and keeps what was typed in them; NOWAK's card shown while KOWALSKI's is
// loaded is loaded anew for her.
TEST_F(OknaPracownikaTest, ReopeningTheSameEmployeesCardKeepsHisWindowsAndAnotherReloadsIt) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  frmOsoba1->Placa.Click();
  frmOsoba1->potr.Click();
  Wpisz(frmPlaca->txtZasadnicza, "1234");
  Wpisz(frmPotracenia->txtPotracenie1, "50");
  frmOsoba1->cmdKoniecP.Click();

  OtworzKarte(0);
  // Closing and reopening the card of the same employee asks nothing, although two of his windows
  // hold typed changes.
  EXPECT_TRUE(dialogs.Shown().empty());
  ASSERT_TRUE(frmPlaca.IsLoaded());
  ASSERT_TRUE(frmPotracenia.IsLoaded());
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "1234");
  EXPECT_EQ(frmPotracenia->txtPotracenie1.Text(), "50");
  frmOsoba1->Placa.Click();
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "1234") << "the open window only comes forward";

  ASSERT_TRUE(frmOsoba1.IsLoaded());
  ASSERT_EQ(frmOsoba1->txtNazwisko.Text(), "KOWALSKI");
  // One No for each of the two windows with typed changes. The card itself holds none, so it adds
  // no question of its own when it is replaced.
  dialogs.Answer(answer::kNo).Answer(answer::kNo);
  // KOWALSKI's card is deliberately not closed first, so this covers a card that is replaced while
  // loaded. His windows are asked about in a fixed order, pay before deductions.
  OtworzKarte(1);
  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{
                "Okno „Płaca KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?",
                "Okno „Potracenia KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?"}));
  EXPECT_EQ(frmOsoba1->txtNazwisko.Text(), "NOWAK");
  EXPECT_EQ(frmOsoba1->txtPesel.Text(), "85121512345");
  EXPECT_EQ(frmOsoba1->Caption(), "NOWAK ANNA -Biuro - pracownicy administracji");
  EXPECT_FALSE(frmPlaca.IsLoaded());
  EXPECT_FALSE(frmPotracenia.IsLoaded());
}

// The annual card and its month editor opened from KOWALSKI's card stay while
// his card is opened again, and close when NOWAK's card opens, so that neither
// saves, prints or deletes his figures under her key.
TEST_F(OknaPracownikaTest, AnotherEmployeesCardClosesTheAnnualCardAndItsEditor) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  frmOsoba1->Roczna.Click();
  // Shown directly rather than through the annual card's button; it has to be loaded when the
  // cards change, however it was opened.
  frmEdycjaKartoteki->Show();
  frmOsoba1->cmdKoniecP.Click();

  OtworzKarte(0);
  EXPECT_TRUE(frmKartotekaRoczna.IsLoaded());
  EXPECT_TRUE(frmEdycjaKartoteki.IsLoaded());
  frmOsoba1->cmdKoniecP.Click();

  OtworzKarte(1);
  EXPECT_FALSE(frmKartotekaRoczna.IsLoaded());
  EXPECT_FALSE(frmEdycjaKartoteki.IsLoaded());
  frmOsoba1->Roczna.Click();
  // The annual card opened after the change belongs to NOWAK: its key is her PESEL, not the one it
  // had before it was closed.
  EXPECT_EQ(frmKartotekaRoczna->Osoba().klucz, "85121512345");
  frmKartotekaRoczna.Unload();
}

// KOWALSKI, last chosen on list Biuro, is still the chosen employee when the
// card opens on list Umowy, which has no person file yet: the card made for it
// names no one until its first save, then the typed employee, and the pay
// window opened from it names him in its caption and its question.
TEST_F(OknaPracownikaTest, AFirstEmployeeOfAnotherListIsTheOneHisWindowsName) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  frmOsoba1->cmdKoniecP.Click();
  // The list window belongs to Biuro, so it is unloaded before the globals are switched to Umowy.
  // Unloading it leaves KOWALSKI chosen, which the next line confirms.
  frmlista.Unload();
  ASSERT_EQ(NazwiskoWybranejOsoby, "KOWALSKI");
  SkrotListy = "Umowy";
  OpisListy = "Umowy zlecenia";
  SciezkaPlac = SciezkaPlikuPlac();
  // An empty pay file for the new list, so the pay window finds a file there, though no record for
  // the new employee.
  ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, {});
  dialogs.Answer(answer::kYes).Answer(answer::kOk);
  frmOsoba1->Show();
  // KOWALSKI's name is still in the globals when the card opens, so the card has to drop it when
  // it makes the placeholder.
  EXPECT_EQ(frmOsoba1->Caption().find("KOWALSKI"), std::string::npos) << frmOsoba1->Caption();

  Wpisz(frmOsoba1->txtNazwisko, "Szewc");
  Wpisz(frmOsoba1->txtImie, "Piotr");
  Wpisz(frmOsoba1->txtPesel, "90020212345");
  Wpisz(frmOsoba1->txtKodUbezpieczenia, "041100");
  Wpisz(frmOsoba1->txtEtat, "1");
  Wpisz(frmOsoba1->txtEtat2, "1");
  frmOsoba1->txtDataUrodzenia.Click();
  dialogs.Answer(answer::kOk);
  frmOsoba1->cmdZapiszZmiany.Click();
  ASSERT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
  // The caption follows the first save without the card being opened again, and takes the name in
  // capitals as stored.
  EXPECT_EQ(frmOsoba1->Caption(), "SZEWC PIOTR -Umowy zlecenia");

  frmOsoba1->Placa.Click();
  ASSERT_TRUE(frmPlaca.IsLoaded());
  EXPECT_EQ(frmPlaca->Caption(), "Płaca SZEWC PIOTR");
  Wpisz(frmPlaca->txtZasadnicza, "2100");
  // Queued before the unloading, which is itself what asks about the typed 2100.
  dialogs.Answer(answer::kNo);
  frmPlaca.Unload();
  EXPECT_EQ(dialogs.Shown().back().prompt,
            "Okno „Płaca SZEWC PIOTR” ma niezapisane zmiany. Zapisać je?");
}

// The picker choosing NOWAK while KOWALSKI's card stays open does not change
// whose annual card the card's menu opens.
TEST_F(OknaPracownikaTest, TheCardsMenuOpensAnotherPartsWindowForTheCardsOwnEmployee) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  // The three globals are changed by hand, as a choice made elsewhere would leave them, with no
  // list window or new card involved.
  IdWybranejOsoby = "85121512345";
  NazwiskoWybranejOsoby = "NOWAK";
  ImieWybranejOsoby = "ANNA";
  frmOsoba1->Roczna.Click();
  EXPECT_EQ(frmKartotekaRoczna->Osoba().klucz, "80010112345");
  // The card puts its own employee back into the globals before opening the window, so windows
  // that read them get KOWALSKI too.
  EXPECT_EQ(IdWybranejOsoby, "80010112345");
  frmKartotekaRoczna.Unload();
}

// Tak for each of KOWALSKI's deductions, benefits and page II, asked in the
// order the card closes them, stores each one's typing in his records through
// the window's own save; NOWAK's records keep every byte.
TEST_F(OknaPracownikaTest, TakSavesEachWindowsTypingIntoItsOwnEmployeesRecords) {
  testkit::ScriptedDialogs dialogs;
  OtworzKarte(0);
  frmOsoba1->potr.Click();
  frmOsoba1->Zasilki.Click();
  frmOsoba1->CmdKadry.Click();
  Wpisz(frmPotracenia->txtPotracenie1, "50");
  Wpisz(frmZasilki->txtRodzinny, "77");
  Wpisz(frmKadryII->TxtZawodWykonywany, "księgowy");
  frmOsoba1->cmdKoniecP.Click();
  // Three answers for three windows, and no further OK: unlike the pay window, these save without
  // a message, so the prompts below are just the questions.
  for (int i = 0; i < 3; ++i)
    dialogs.Answer(answer::kYes);

  OtworzKarte(1);

  EXPECT_EQ(dialogs.Prompts(),
            (std::vector<std::string>{
                "Okno „Potracenia KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?",
                "Okno „Zasiłki KOWALSKI JAN” ma niezapisane zmiany. Zapisać je?",
                "Okno „KOWALSKI JAN - Biuro - pracownicy administracji    Pesel = 80010112345” "
                "ma niezapisane zmiany. Zapisać je?"}));
  EXPECT_FALSE(frmPotracenia.IsLoaded());
  EXPECT_FALSE(frmZasilki.IsLoaded());
  EXPECT_FALSE(frmKadryII.IsLoaded());
  // Deductions and benefits write the same pay record one after the other, so the second save must
  // keep the 50 stored by the first.
  const RekordPlacy placa = PlacaKowalskiegoObokNowak();
  EXPECT_EQ(placa.Potracenie1, 50);
  EXPECT_EQ(placa.Rodzinny, 77);
  EXPECT_EQ(KadryKowalskiegoObokNowak().ZawodWykonywany, "księgowy");
}

}  // namespace
}  // namespace trelvin
