// The payer window driven as a user does: loading on the current payer, browsing
// round the register, finding, saving, deleting, the boxes' handlers, adding a
// payer with its folder tree and the first payer of a new register.
#include "shell/frm_moja_firma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "records/rekord_platnika.h"
#include "social_insurance/kedu.h"
#include "testkit/data_folder.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"

namespace {

// The question of the first start without a payer, naming what OK and Anuluj do.
const char kPytanieOPierwszegoPlatnika[] =
    "Nie ma jeszcze żadnego płatnika (brak rejestru płatników MojaFirma.txt).\nOK – załóż "
    "teraz pierwszego płatnika: podasz skrót jego nazwy, a potem uzupełnisz jego dane w oknie "
    "„MojaFirma - Płatnik” i naciśniesz „Zapisz Zmiany”.\nAnuluj – nie zakładaj teraz: "
    "płatnika dodasz później przyciskiem „Dodaj” w oknie Instalacyjne > Dane Płatnika.";

using namespace trelvin;
namespace fs = std::filesystem;
namespace mb = platform::mb;
namespace answer = platform::answer;

// Compared whole, leading blank included. One test expects it when the new payer's folder already
// exists, another checks that no dialog shows it when the master files are in place.
const char kKomunikatDodawania[] =
    " Brak niezbednych plików do instalacji nowego uzytkownika wzorc.kdu w podkatalogu ZUS!";

// Builds a record with only the fields the tests look at. What it leaves unset matters too: REGON,
// the ZUS deadline, the contact block and the three accounts stay empty, so a later check for an
// empty payer variable proves that a refused value did not get through.
RekordPlatnika Platnik(int numer, const std::string& skrot, const std::string& nazwa) {
  RekordPlatnika r;
  // NumerPlatnikaTekst puts a blank before the digits, so record 2 is stored as " 2"; the tests
  // compare numbers in that form.
  r.NumerRekordu = NumerPlatnikaTekst(numer);
  r.Skrot = skrot;
  r.Nazwa = nazwa;
  r.Kod = "62-800";
  r.Miejscowosc = "Kalisz";
  r.Ulica = "Górnośląska";
  r.RodzajPlatnika = "PU";
  r.Nip = "618-00-12-345";
  // The chosen account is stored as its index in text: "0" is the first account, "2" the third.
  r.WybraneKonto = "0";
  r.WypadkowaStawka = 1.67;
  return r;
}

// Gives each test an empty data folder, a program folder and a settings file whose current payer
// is XYZ, but no register. A test that wants payers writes the register before it calls Show();
// without one, Show() takes the path of the first start and asks whether to add a payer.
class FrmMojaFirmaTest : public ::testing::Test {
 protected:
  // The folders and path variables are set after ResetState, so that the reset cannot undo them.
  void SetUp() override {
    testkit::ResetState();
    // The program folder is a setting of the whole process, so the former one is kept here and put
    // back by TearDown.
    poprzedniFolderProgramu_ = platform::ProgramFolder();
    platform::SetProgramFolder(folder.Home() / "program");
    // WzorceWProgramie writes its files straight into this folder, and an ofstream creates no
    // missing folders, so it has to exist beforehand.
    fs::create_directories(folder.Home() / "program" / "dane");
    // The second field is the data folder and the third the short name of the current payer, which
    // is why the window opens on XYZ.
    folder.WriteFile("instalka.dat",
                     "\"\",\"" + folder.Text() + "\",\"XYZ\",\"L\",,\"A\",2,\"15-03-2009\"\r\n");
    SciezkaDanych = folder.Text();
    // The program joins its paths with a backslash, whereas the tests reach the same register
    // through folder.ReadFile and folder.Path().
    SciezkaMojaFirma = SciezkaDanych + "\\MojaFirma.txt";
  }
  // Without this, tests run later in the same process would go on with this test's program folder.
  void TearDown() override { platform::SetProgramFolder(poprzedniFolderProgramu_); }

  // Writes the records in the order given and does not number them: the caller passes numbers that
  // match the places, 1 for the first. The writer goes out of scope at the end of the method,
  // before a test opens the window on the file.
  void ZapiszRejestr(const std::vector<RekordPlatnika>& rekordy) {
    platform::RecordWriter plik(SciezkaMojaFirma);
    for (const RekordPlatnika& r : rekordy)
      ZapiszRekordPlatnika(plik, r);
  }

  // The usual register. The current payer XYZ stands in the middle, so a step forward and a step
  // back both lead to another payer, and moving to the first record can be told from staying put.
  // Its index in CzytajRejestrPlatnikow() is 1. The quotes and the comma in the names would show a
  // register that splits its fields at the wrong place.
  void TrzechPlatnikow() {
    ZapiszRejestr({Platnik(1, "ABC", "Alfa Beta Cegielnia Sp. z o.o."),
                   Platnik(2, "XYZ", "Zakład Usług Leśnych \"XYZ\""),
                   Platnik(3, "ORVETA", "Orveta, spółdzielnia")});
  }

  // Each master file contains its own name, so a copy is checked by reading it: the payer's
  // Zus\wzorc.kdu must hold "wzorc.kdu".
  void WzorceWProgramie() {
    for (const char* plik : {"wzorc.kdu", "AngażN.rtf", "DodatekT.rtf"})
      std::ofstream(folder.Home() / "program" / "dane" / plik) << plik;
  }

  // Reads the register from the disk, not from the window, and gives one text per record, such as
  // " 4 NOWA_FIRMA". A single comparison thus covers the order, the numbering and the short names.
  std::vector<std::string> Skroty() const {
    std::vector<std::string> skroty;
    for (const RekordPlatnika& r : CzytajRejestrPlatnikow())
      skroty.push_back(r.NumerRekordu + " " + r.Skrot);
    return skroty;
  }

  testkit::DataFolder folder;
  // Answers are scripted before the click that needs them and used in that order: Type for a
  // question that takes a text, Answer for a button. Shown() keeps growing during a test, so a
  // fixed index counts from the test's first dialog and back() is the latest one.
  testkit::ScriptedDialogs dialogs;

 private:
  fs::path poprzedniFolderProgramu_;
};

// Loading does two jobs checked here: it fills the boxes from the current payer's record, and it
// fills the payer variables, such as NazwaPlatnika, that the rest of the program reads.
TEST_F(FrmMojaFirmaTest, LoadingShowsTheCurrentPayerAndFillsThePayerVariables) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  EXPECT_EQ(frmMojaFirma->Caption(), "MojaFirma - Płatnik");
  EXPECT_EQ(frmMojaFirma->txtNrIdM.Text(), " 2");
  EXPECT_EQ(frmMojaFirma->txtNazwaM.Text(), "Zakład Usług Leśnych \"XYZ\"");
  // The stored 1.67 is shown with a decimal comma when a record is loaded.
  EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "1,67");
  EXPECT_EQ(frmMojaFirma->lbNazwaFirmyM.Caption(), "XYZ");
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "3");
  EXPECT_EQ(LiczbaPlatnikow, "3");
  EXPECT_EQ(NazwaPlatnika, "Zakład Usług Leśnych \"XYZ\"");
  EXPECT_TRUE(frmMojaFirma->Visible());
}

// From record 2 of 3, two steps forward give 3 and then 1, and one step back from 1 gives 3 again.
// Nothing has been typed, so no question comes up on the way and no answer is scripted.
TEST_F(FrmMojaFirmaTest, BrowsingGoesRoundTheRegisterAndLeavesThePayerVariables) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  frmMojaFirma->cmdNext.Click();
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ORVETA");
  frmMojaFirma->cmdNext.Click();
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ABC");
  EXPECT_EQ(NumerRekorduPlatnika, " 1");
  frmMojaFirma->cmdWstecz.Click();
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ORVETA");
  EXPECT_EQ(NumerRekorduPlatnika, " 3");
  EXPECT_EQ(SkrotRekorduPlatnika, "ORVETA");
  // NumerRekorduPlatnika and SkrotRekorduPlatnika follow the record on the screen; SkrotPlatnika
  // and NazwaPlatnika stay with the current payer.
  EXPECT_EQ(SkrotPlatnika, "XYZ");
  EXPECT_EQ(NazwaPlatnika, "Zakład Usług Leśnych \"XYZ\"");
}

TEST_F(FrmMojaFirmaTest, FindingTakesLowerCaseWithBlanksAndReportsAMiss) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  // The answer is trimmed and put in capitals before the search, so "orveta " finds ORVETA.
  dialogs.Type("orveta ");
  frmMojaFirma->cmdZnajdz.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Wprowadź szukany Skrót nazwy");
  EXPECT_EQ(dialogs.Shown().back().title, "Poszukiwanie rekordu");
  EXPECT_EQ(frmMojaFirma->txtNrIdM.Text(), " 3");
  // Two answers: the text goes to the search question, OK to the message that nothing was found.
  dialogs.Type("QQQ").Answer(answer::kOk);
  frmMojaFirma->cmdZnajdz.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Nie znaleziono rekordu o tym skrócie");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kExclamation);
  // After a miss the record found before stays on the screen.
  EXPECT_EQ(frmMojaFirma->txtNrIdM.Text(), " 3");
}

// Deleting goes by the short name, not by the record shown. ABC stands at 1 and 3; the window
// shows 3, yet both go, and the two left are renumbered from 1: XYZ from 2 to 1, ORVETA from 4 to
// 2.
TEST_F(FrmMojaFirmaTest, DeletingRemovesEveryRecordOfTheShortNameAndRenumbers) {
  ZapiszRejestr({Platnik(1, "ABC", "Alfa"), Platnik(2, "XYZ", "Zakład"),
                 Platnik(3, "ABC", "Alfa druga"), Platnik(4, "ORVETA", "Orveta")});
  frmMojaFirma.Show();
  // The window opens on XYZ, record 2, so one step leads to the second ABC.
  frmMojaFirma->cmdNext.Click();
  ASSERT_EQ(frmMojaFirma->txtSkrotM.Text(), "ABC");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdUsun.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Czy naprawdę chcesz usunąć ten rekord ?");
  EXPECT_EQ(dialogs.Shown().back().title, "Usuwa rekord");
  EXPECT_EQ(Skroty(), (std::vector<std::string>{" 1 XYZ", " 2 ORVETA"}));
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "2");
  // After a deletion the window goes to the first record, which is now XYZ.
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "XYZ");
  EXPECT_EQ(NumerRekorduPlatnika, " 1");
}

// Cancelling leaves the register alone but still moves the window: it opened on XYZ, record 2, and
// ends on ABC, record 1.
TEST_F(FrmMojaFirmaTest, CancelledDeletionShowsTheFirstRecordAndKeepsTheCount) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  dialogs.Answer(answer::kCancel);
  frmMojaFirma->cmdUsun.Click();
  EXPECT_EQ(Skroty().size(), 3u);
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ABC");
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "3");
}

// Changes several boxes of a record that is not the current payer's and saves them at once. This
// shows that a save replaces the record in its place, even under a new short name, and leaves its
// neighbours and the payer variables as they were.
TEST_F(FrmMojaFirmaTest, SavingKeepsNumberAndPlaceAndWritesTheChosenAccountOnly) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  frmMojaFirma->cmdNext.Click();
  frmMojaFirma->txtSkrotM.SetText("ORVETA2");
  frmMojaFirma->txtKontoM(2).SetText("33 1020 2212 0000 5102 0011 2233");
  // Option3 goes with the third account box, index 2, and is stored as "2".
  frmMojaFirma->Option3.Click();
  frmMojaFirma->txtWypadkowaStawkaF.SetText("2,5");
  // An emptied name is replaced by the short name on saving, hence the ORVETA2 expected in Nazwa
  // below.
  frmMojaFirma->txtNazwaM.SetText("");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
  // The save rewrites the box with a decimal point, while loading shows a comma.
  EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "2.5");
  const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
  ASSERT_EQ(rekordy.size(), 3u);
  EXPECT_EQ(rekordy[2].NumerRekordu, " 3");
  EXPECT_EQ(rekordy[2].Skrot, "ORVETA2");
  EXPECT_EQ(rekordy[2].Nazwa, "ORVETA2");
  EXPECT_EQ(rekordy[2].WybraneKonto, "2");
  EXPECT_DOUBLE_EQ(rekordy[2].WypadkowaStawka, 2.5);
  // The choice of an account belongs to its own record; the other two keep the first one.
  EXPECT_EQ(rekordy[0].WybraneKonto, "0");
  EXPECT_EQ(rekordy[1].WybraneKonto, "0");
  EXPECT_EQ(Konto3Platnika, "");  // not the current payer's record
}

// A save or a deletion that the full disk stops says so and names the register
// it left as it was; no confirmation follows and the file is kept byte for byte.
TEST_F(FrmMojaFirmaTest, ASaveOrADeletionOnAFullDiskSaysSoAndLeavesTheRegister) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  // The register's bytes before the attempts, against which the file is compared at the end.
  const std::string przed = folder.ReadFile("MojaFirma.txt");
  const std::string komunikat = testkit::FullDiskMessage("Błąd nr 75 - zmiany nie zostały zapisane",
                                                         folder.Path() / "MojaFirma.txt");
  // The work is done in a function that returns a text, and the checks are made on that text
  // outside it. The number after the bar is the count of dialogs: 1 means that the error came
  // alone, with no confirmation after it.
  const std::string zapis = testkit::TextOnFullDisk(100, [&] {
    frmMojaFirma->txtMiejscM.SetText("Ostrów Wielkopolski");
    dialogs.Answer(answer::kOk);
    frmMojaFirma->cmdZmianyM.Click();
    return dialogs.Prompts().back() + "|" + std::to_string(dialogs.Shown().size());
  });
  EXPECT_EQ(zapis, komunikat + "|1");
  const std::string usuniecie = testkit::TextOnFullDisk(100, [&] {
    // Two answers: the first agrees to the deletion, the second closes the error message.
    dialogs.Answer(answer::kOk).Answer(answer::kOk);
    frmMojaFirma->cmdUsun.Click();
    // Prompt 0 is the question about deleting, prompt 1 the error. The count starts from an empty
    // list: the dialog of the save above is not in it.
    return dialogs.Prompts().at(1);
  });
  EXPECT_EQ(usuniecie, komunikat);
  EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
}

// Neither the save nor the choice of the payer takes an accident rate not
// typed whole, below 0 or above a percent's bound: the register and the payer
// stay, and the message names the box.
TEST_F(FrmMojaFirmaTest, AnAccidentRateNotTypedWholeOrOutOfItsRangeIsRefusedAndNothingWritten) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  const std::string przed = folder.ReadFile("MojaFirma.txt");
  const std::string skrot = SkrotPlatnika;
  const std::string blad = "Błędna liczba w polu Stawka wypadkowa Firmy";
  // A number with a minus gets the same opening text and a hint to drop the sign.
  const std::string ujemna = blad + " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
  // The cases cover a thousands separator, letters among the digits, a number with an exponent, a
  // value just over 100 and negative numbers. The sign alone is enough: "-0" is refused as
  // negative, though a plain "0" is taken further down.
  const std::pair<const char*, std::string> przypadki[] = {
      {"1.200,50", blad}, {"12zł50", blad}, {"abc", blad},  {"1e308", blad}, {"100,01", blad},
      {"-100", ujemna},   {"-5", ujemna},   {"-0", ujemna}, {"-0,5", ujemna}};
  // Pointers to members let one loop press both buttons, since the save and the choice have to
  // refuse the same texts.
  for (platform::CommandButton FrmMojaFirma::*przycisk :
       {&FrmMojaFirma::cmdZmianyM, &FrmMojaFirma::cmdKoniecM}) {
    for (const auto& [tekst, komunikat] : przypadki) {
      SCOPED_TRACE(tekst);
      frmMojaFirma->txtWypadkowaStawkaF.SetText(tekst);
      // The choice asks first about the unsaved typing, so it needs one answer more than the save;
      // only after Yes does it reach the check of the rate.
      if (przycisk == &FrmMojaFirma::cmdKoniecM)
        dialogs.Answer(answer::kYes);  // the question about the typing: Tak saves
      dialogs.Answer(answer::kOk);
      ((*frmMojaFirma).*przycisk).Click();
      EXPECT_EQ(dialogs.Shown().back().prompt, komunikat);
      // The refused text stays in the box for the user to correct.
      EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), tekst);
      EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
      EXPECT_EQ(SkrotPlatnika, skrot);
      EXPECT_TRUE(frmMojaFirma->Visible());
    }
  }
  // Both ends of the range, 0 and 100, are taken, and blanks around the number do not matter.
  for (const auto& [tekst, stawka] :
       {std::pair<const char*, double>{" 1,67 ", 1.67}, {"0", 0}, {"100", 100}}) {
    SCOPED_TRACE(tekst);
    frmMojaFirma->txtWypadkowaStawkaF.SetText(tekst);
    dialogs.Answer(answer::kOk);
    frmMojaFirma->cmdZmianyM.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
    EXPECT_DOUBLE_EQ(CzytajRejestrPlatnikow()[1].WypadkowaStawka, stawka);
  }
}

// The opposite of saving another payer's record: XYZ is the current payer, so its new NIP must
// reach NipPlatnika at once, without choosing the payer again.
TEST_F(FrmMojaFirmaTest, SavingTheCurrentPayersRecordUpdatesThePayerVariables) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  frmMojaFirma->txtNIPpes.SetText("618-99-88-777");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  EXPECT_EQ(NipPlatnika, "618-99-88-777");
}

// Both forms the window has asked for are taken, each only as a day of the
// calendar; either reaches the settlement files as digits.
TEST_F(FrmMojaFirmaTest, BirthDateIsSavedOnlyAsADayOfTheCalendarAndReachesTheZusFilesAsDigits) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  EXPECT_EQ(frmMojaFirma->txtDataurodzeniaP.ToolTipText(), "dd-mm-rrrr lub ddmmrrrr");
  for (const char* wpisana : {"01-01-1970", "01011970"}) {
    SCOPED_TRACE(wpisana);
    // The box is emptied first, so that it holds the typed date and nothing else.
    frmMojaFirma->txtDataurodzeniaP.SetText("");
    frmMojaFirma->txtDataurodzeniaP.Type(wpisana);
    dialogs.Answer(answer::kOk);
    frmMojaFirma->cmdZmianyM.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
    EXPECT_EQ(CzytajRejestrPlatnikow()[1].DataUrodzenia, wpisana);
    EXPECT_EQ(DataUrodzeniaPlatnika, wpisana);
    // The register and the payer variable keep the date as typed, dashes included; only the
    // settlement field drops them. "01-01-1970" and "01011970" therefore both come out as
    // "01011970", for ZUA and for DRA.
    EXPECT_EQ(PolePlatnikaKEDU(9, kPlatnikZUA), "01011970");
    EXPECT_EQ(PolePlatnikaKEDU(9, kPlatnikDRA), "01011970");
  }

  // 31 February is refused in both forms, since the day must exist and not merely have the right
  // shape. The others fail on their shape: a day and a month of one digit, a year of two digits,
  // and seven digits in all.
  for (const char* wpisana : {"31021970", "31-02-1970", "1-1-1970", "01-01-70", "0101197"}) {
    SCOPED_TRACE(wpisana);
    const std::string rejestr = folder.ReadFile("MojaFirma.txt");
    frmMojaFirma->txtDataurodzeniaP.SetText("");
    frmMojaFirma->txtDataurodzeniaP.Type(wpisana);
    dialogs.Answer(answer::kOk);
    frmMojaFirma->cmdZmianyM.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt,
              "Błędna data w polu Data urodzenia (wpisz dzień, który jest w kalendarzu, jako "
              "dd-mm-rrrr lub ddmmrrrr)");
    EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), rejestr);
    // The value left by the last accepted date of the loop above, so this check depends on the
    // order of the two loops.
    EXPECT_EQ(DataUrodzeniaPlatnika, "01011970");
  }
}

// A birth date stored in the digits the hint asked for does not stop a save of
// another box.
TEST_F(FrmMojaFirmaTest, AStoredDigitsBirthDateLetsTheTelephoneBeSaved) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  frmMojaFirma->txtDataurodzeniaP.SetText("01011970");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  // Closing and opening the window again makes the date come from the register, so that it counts
  // as a stored value and not as one typed by the user.
  frmMojaFirma.Unload();
  frmMojaFirma.Show();
  ASSERT_EQ(frmMojaFirma->txtDataurodzeniaP.Text(), "01011970");
  frmMojaFirma->txtTelM.Type("62 123 45 67");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
  EXPECT_EQ(CzytajRejestrPlatnikow()[1].DataUrodzenia, "01011970");
}

// The address is looked up only when the code has its full length. "99-99" has five characters and
// leaves Kalisz alone; the sixth starts the search, and as 99-999 is not found the five address
// boxes are emptied.
TEST_F(FrmMojaFirmaTest, UnknownSixCharacterPostalCodeEmptiesTheAddress) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  frmMojaFirma->txtKODM.SetText("99-99");
  EXPECT_EQ(frmMojaFirma->txtMiejscM.Text(), "Kalisz");
  frmMojaFirma->txtKODM.SetText("99-999");
  // Pointers, because the boxes are members of the window; the name printed with a failure tells
  // which box kept its text.
  for (platform::TextBox* pole :
       {&frmMojaFirma->txtMiejscM, &frmMojaFirma->txtPocztM, &frmMojaFirma->txtWOJM,
        &frmMojaFirma->txtPowM, &frmMojaFirma->txtGMINM})
    EXPECT_EQ(pole->Text(), "") << pole->Name();
}

// The whole message for a refused kind. It lists the only four kinds that may be typed: FU, FN, PU
// and PN.
const char kKomunikatRodzaju[] =
    "Wpisz oznaczenie w Instalacyjne>Dane Płatnika>RodzajPłatnika "
    "FU(FizycznaUpowazniony),FN(FizycznaNieupowazniony),PU(PrawnaUpoważniony),"
    "PN(PrawnaNieupoważniony)";

// The kind is typed letter by letter without a word, shown in capitals, and
// saved; only a kind the tip does not list is refused, by the save.
TEST_F(FrmMojaFirmaTest, TheKindIsTypedWithoutAMessageAndCheckedBySaving) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  // The REGON box also turns letters into capitals while the text is being entered, without
  // checking it yet.
  frmMojaFirma->txtRegonM.SetText("25101234a");
  EXPECT_EQ(frmMojaFirma->txtRegonM.Text(), "25101234A");
  frmMojaFirma->txtRodzajPlatnika.Click();
  frmMojaFirma->txtRodzajPlatnika.SetText("");
  frmMojaFirma->txtRodzajPlatnika.Type("pn");
  // Clicking another box leaves the kind box, the moment at which a check on leaving would show a
  // message; none may appear.
  frmMojaFirma->txtTelM.Click();
  EXPECT_EQ(frmMojaFirma->txtRodzajPlatnika.Text(), "PN");
  EXPECT_TRUE(dialogs.Shown().empty());
  // "25101234A" is not 9 digits, so the save would stop at the REGON and the kind would not be
  // tested.
  frmMojaFirma->txtRegonM.SetText("");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
  EXPECT_EQ(CzytajRejestrPlatnikow()[1].RodzajPlatnika, "PN");
  EXPECT_EQ(RodzajPlatnika, "PN");

  const std::string przed = folder.ReadFile("MojaFirma.txt");
  // One letter, three letters, two letters that are not on the list, and a word that some number
  // readers accept.
  for (const char* rodzaj : {"f", "FUN", "XY", "NAN"}) {
    SCOPED_TRACE(rodzaj);
    frmMojaFirma->txtRodzajPlatnika.SetText("");
    frmMojaFirma->txtRodzajPlatnika.Type(rodzaj);
    dialogs.Answer(answer::kOk);
    frmMojaFirma->cmdZmianyM.Click();
    // This refusal has its own title and the information icon, unlike the number boxes, whose
    // messages are titled "Błąd".
    EXPECT_EQ(dialogs.Shown().back().title, "Źle wpisany rodzaj Płatnika");
    EXPECT_EQ(dialogs.Shown().back().prompt, kKomunikatRodzaju);
    EXPECT_EQ(dialogs.Shown().back().style, mb::kInformation);
    EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
    // PN comes from the successful save above; the refused kinds do not replace it.
    EXPECT_EQ(RodzajPlatnika, "PN");
  }
}

// What the save and the choice refuse in the boxes of numbers and of the
// contact block: each refusal names the box; the register stays byte for byte
// and the payer variables as they were.
TEST_F(FrmMojaFirmaTest, ATextThatIsNoNumberOrTooLongIsRefusedAndNothingWritten) {
  const std::string liczba = "Błędna liczba w polu ";
  const std::string regon = liczba + "Regon (wpisz 9 lub 14 cyfr)";
  const std::string termin = liczba +
                             "Termin przesyłania dokumentów do ZUS (123) (wpisz cyframi dzień "
                             "miesiąca od 1 do 31)";
  // One wrong text, the box it goes into and the message it must bring. The box is a pointer to a
  // member, so the table can be written before the window is opened.
  struct Przypadek {
    platform::TextBox FrmMojaFirma::*pole;
    std::string tekst;
    std::string komunikat;
  };
  // Several cases lie right at a limit: a REGON of 10 digits falls between the allowed 9 and 14,
  // the deadline days 0 and 32 are one step outside 1 to 31, and an e-mail of 51 characters is one
  // over 50. The texts of 300 characters check that length alone is handled by the same refusal.
  const Przypadek przypadki[] = {
      {&FrmMojaFirma::txtRegonM, "12zł50", regon},
      {&FrmMojaFirma::txtRegonM, "1.200,50", regon},
      {&FrmMojaFirma::txtRegonM, "abc", regon},
      {&FrmMojaFirma::txtRegonM, "NAN", regon},
      {&FrmMojaFirma::txtRegonM, "31-02-2009", regon},
      {&FrmMojaFirma::txtRegonM, "2510123456", regon},
      {&FrmMojaFirma::txtRegonM, std::string(300, '1'), regon},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, "12zł50", termin},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, "1.200,50", termin},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, "abc", termin},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, "31-02-2009", termin},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, "0", termin},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, "32", termin},
      {&FrmMojaFirma::txtTerminPlatnosciZUSM, std::string(300, '1'), termin},
      {&FrmMojaFirma::txtFaxZ, std::string(300, '1'),
       "Za długi tekst w polu Fax (dozwolona liczba znaków: 20)"},
      {&FrmMojaFirma::txtSkrPocztowaZ, std::string(300, 'a'),
       "Za długi tekst w polu Skrytka pocztowa (dozwolona liczba znaków: 30)"},
      {&FrmMojaFirma::txtmailZ, std::string(51, 'a'),
       "Za długi tekst w polu e-mail (dozwolona liczba znaków: 50)"},
  };
  TrzechPlatnikow();
  frmMojaFirma.Show();
  const std::string przed = folder.ReadFile("MojaFirma.txt");
  // The settings file names the current payer, so a refused choice must leave it unchanged as well
  // as the register.
  const std::string ustawienia = folder.ReadFile("instalka.dat");
  for (platform::CommandButton FrmMojaFirma::*przycisk :
       {&FrmMojaFirma::cmdZmianyM, &FrmMojaFirma::cmdKoniecM}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.tekst);
      platform::TextBox& pole = (*frmMojaFirma).*p.pole;
      // Kept so that the box can be put back after the case. Otherwise the next case would have
      // two wrong boxes, and the message might name the earlier one.
      const std::string pokazany = pole.Text();
      pole.SetText(p.tekst);
      if (przycisk == &FrmMojaFirma::cmdKoniecM)
        dialogs.Answer(answer::kYes);  // the question about the typing: Tak saves
      dialogs.Answer(answer::kOk);
      ((*frmMojaFirma).*przycisk).Click();
      EXPECT_EQ(dialogs.Shown().back().prompt, p.komunikat);
      EXPECT_EQ(dialogs.Shown().back().title, "Błąd");
      EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
      EXPECT_EQ(folder.ReadFile("instalka.dat"), ustawienia);
      // The three variables were empty from the start, as Platnik() sets none of these fields; a
      // value here would mean that the refused text had got through.
      EXPECT_EQ(RegonPlatnika, "");
      EXPECT_EQ(TerminPlatnosciZUS, "");
      EXPECT_EQ(KontaktPlatnika, "");
      EXPECT_TRUE(frmMojaFirma->Visible());
      pole.SetText(pokazany);
    }
  }
}

// Each of the three accounts takes an account of 26 digits, grouped by blanks
// or dashes and with "PL" before them, or nothing; any other text is refused
// by the save and by the choice naming its box, the register and the settings
// byte for byte and no payer variable set.
TEST_F(FrmMojaFirmaTest, AnAccountIsTakenAs26DigitsOrRefusedNamingItsBox) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  // The empty text comes last on purpose: it leaves each box blank, so the refusals below start
  // from three empty accounts with just one wrong text at a time.
  const char* przyjete[] = {
      "12102040270000110200012345",
      "12 1020 4027 0000 1102 0001 2345",
      "PL12 1020 4027 0000 1102 0001 2345",
      "PL12-1020-4027-0000-1102-0001-2345",
      "",
  };
  for (int i = 0; i < 3; ++i) {
    for (const char* konto : przyjete) {
      SCOPED_TRACE(std::to_string(i) + " " + konto);
      frmMojaFirma->txtKontoM(i).SetText(konto);
      dialogs.Answer(answer::kOk);
      frmMojaFirma->cmdZmianyM.Click();
      EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
      const RekordPlatnika zapisany = CzytajRejestrPlatnikow()[1];
      // The account is stored as typed, with its blanks, dashes and "PL"; the check strips nothing
      // from the register. The list turns the three fields into something the box index can pick
      // from.
      EXPECT_EQ((std::vector<std::string>{zapisany.Konto1, zapisany.Konto2, zapisany.Konto3})[i],
                konto);
    }
  }

  const std::string przed = folder.ReadFile("MojaFirma.txt");
  const std::string ustawienia = folder.ReadFile("instalka.dat");
  // Besides wrong lengths there are texts that look nearly right: the letter O in place of the
  // last zero, and slashes, which are not among the allowed separators.
  const std::string odrzucone[] = {
      "abc",
      "1210204027000011020001234",    // 25 digits
      "121020402700001102000123456",  // 27 digits
      std::string(300, '1'),
      " 1 2",
      "PL12 1020 4027 0000 1102 0001 234O",
      "12/1020/4027/0000/1102/0001/2345",
  };
  for (platform::CommandButton FrmMojaFirma::*przycisk :
       {&FrmMojaFirma::cmdZmianyM, &FrmMojaFirma::cmdKoniecM}) {
    for (int i = 0; i < 3; ++i) {
      for (const std::string& konto : odrzucone) {
        SCOPED_TRACE(std::to_string(i) + " " + konto);
        frmMojaFirma->txtKontoM(i).SetText(konto);
        if (przycisk == &FrmMojaFirma::cmdKoniecM)
          dialogs.Answer(answer::kYes);  // the question about the typing: Tak saves
        dialogs.Answer(answer::kOk);
        ((*frmMojaFirma).*przycisk).Click();
        EXPECT_EQ(dialogs.Shown().back().prompt,
                  "Błędny numer konta w polu Konto " + std::to_string(i + 1) +
                      " (numer konta to 26 cyfr: można je rozdzielić odstępami lub kreskami i "
                      "poprzedzić literami PL)");
        EXPECT_EQ(dialogs.Shown().back().title, "Błąd");
        EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
        EXPECT_EQ(folder.ReadFile("instalka.dat"), ustawienia);
        // Empty because the last accepted save of the first account, the one chosen for XYZ, was
        // the empty text.
        EXPECT_EQ(KontoBankowePlatnika, "");
        EXPECT_TRUE(frmMojaFirma->Visible());
        frmMojaFirma->txtKontoM(i).SetText("");
      }
    }
  }
}

// A REGON of 9 or 14 digits, a deadline day in digits and contact texts that
// fit are saved as typed.
TEST_F(FrmMojaFirmaTest, ARegonOfItsDigitsADeadlineDayAndFittingContactsAreSaved) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  for (const char* wpisany : {"250123456", "25012345600017"}) {
    SCOPED_TRACE(wpisany);
    frmMojaFirma->txtRegonM.SetText(wpisany);
    frmMojaFirma->txtTerminPlatnosciZUSM.SetText("15");
    // Exactly the 20 characters the fax may have, so the limit itself is allowed.
    frmMojaFirma->txtFaxZ.SetText(std::string(20, '6'));
    frmMojaFirma->txtSkrPocztowaZ.SetText("Skrytka pocztowa nr 12");
    dialogs.Answer(answer::kOk);
    frmMojaFirma->cmdZmianyM.Click();
    EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
    const RekordPlatnika zapisany = CzytajRejestrPlatnikow()[1];
    EXPECT_EQ(zapisany.Regon, wpisany);
    EXPECT_EQ(zapisany.TerminPlatnosciZUS, "15");
    // Fax and post-office box are stored together in the one contact text, and RozlozKontakt takes
    // them apart again.
    EXPECT_EQ(RozlozKontakt(zapisany.Kontakt.Text()).fax, std::string(20, '6'));
    // The post-office box may come back with blanks after it, so they are cut off before
    // comparing.
    EXPECT_EQ(platform::RTrim(RozlozKontakt(zapisany.Kontakt.Text()).skrytka),
              "Skrytka pocztowa nr 12");
  }
}

// A value stored before these checks, shown and not retyped, lets another box
// be saved and is kept as it was.
TEST_F(FrmMojaFirmaTest, AStoredValueNotRetypedLetsTheTelephoneBeSaved) {
  // Four values that the save would refuse if they were typed now: a REGON with dashes, a deadline
  // with a word in it, a kind of one letter and an account with words. They are written straight
  // to the register, past the window's checks.
  RekordPlatnika stary = Platnik(1, "XYZ", "Zakład");
  stary.Regon = "251-012-345";
  stary.TerminPlatnosciZUS = "dzień 15";
  stary.RodzajPlatnika = "P";
  stary.Konto2 = "1020 4027 bez numeru";
  ZapiszRejestr({stary});
  frmMojaFirma.Show();
  // Only this box is touched. The others still equal the record as it was shown, and that is what
  // spares them the checks.
  frmMojaFirma->txtTelM.Type("62 123 45 67");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Zmiany zostały wprowadzone");
  const RekordPlatnika zapisany = CzytajRejestrPlatnikow()[0];
  // Kept exactly as stored, neither emptied nor tidied into the form that the checks ask for.
  EXPECT_EQ(zapisany.Regon, "251-012-345");
  EXPECT_EQ(zapisany.TerminPlatnosciZUS, "dzień 15");
  EXPECT_EQ(zapisany.RodzajPlatnika, "P");
  EXPECT_EQ(zapisany.Konto2, "1020 4027 bez numeru");
  EXPECT_EQ(zapisany.Telefon, "62 123 45 67");
}

TEST_F(FrmMojaFirmaTest, AddingAppendsTheNextRecordAndMakesTheFolderTree) {
  TrzechPlatnikow();
  WzorceWProgramie();
  frmMojaFirma.Show();
  // The text answers the question for the short name, OK the message that follows it. The name is
  // turned into capitals before it is used for the record and the folder.
  dialogs.Type("nowa_firma").Answer(answer::kOk);
  frmMojaFirma->cmdDodaj.Click();
  EXPECT_EQ(dialogs.Shown()[0].title, " Przyjęcie skróconej nazwy Platnika");
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Uzupełnij dane nowego Płatnika i Zapisz Zmiany");
  EXPECT_EQ(dialogs.Shown()[1].title, "Dodaj Płatnika");
  EXPECT_EQ(dialogs.Shown().size(), 2u);  // the empty kind shown calls for no message
  EXPECT_EQ(Skroty(), (std::vector<std::string>{" 1 ABC", " 2 XYZ", " 3 ORVETA", " 4 NOWA_FIRMA"}));
  EXPECT_EQ(frmMojaFirma->txtNrIdM.Text(), " 4");
  EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "0");
  EXPECT_EQ(frmMojaFirma->txtNazwaM.Text(), "");
  EXPECT_TRUE(frmMojaFirma->Option1.Value());
  // The new record's name is still empty, so the caption is empty too.
  EXPECT_EQ(frmMojaFirma->lbNazwaFirmyM.Caption(), "");
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "4");
  // Adding a payer only shows it; the current payer changes by choosing.
  EXPECT_EQ(SkrotPlatnika, "XYZ");

  std::vector<std::string> podkatalogi;
  // The iterator does not go down into the subfolders, so only the payer's direct entries are
  // counted.
  for (const fs::directory_entry& wpis : fs::directory_iterator(folder.Path() / "NOWA_FIRMA"))
    podkatalogi.push_back(wpis.path().filename().string());
  // An added payer gets 26 subfolders, with Zgloszeniowe and without Certyfikaty. The first payer
  // of a new register gets a different set of 25, the other way round for these two, so the two
  // lists must not be taken for one.
  EXPECT_EQ(podkatalogi.size(), 26u);
  for (const char* nazwa : {"Bazy", "Zgloszeniowe", "Potwierdzenia", "ROR", "Pit11", "Delegacje"})
    EXPECT_TRUE(fs::is_directory(folder.Path() / "NOWA_FIRMA" / nazwa)) << nazwa;
  EXPECT_FALSE(fs::exists(folder.Path() / "NOWA_FIRMA" / "Certyfikaty"));
  EXPECT_EQ(folder.ReadFile("NOWA_FIRMA\\Zus\\wzorc.kdu"), "wzorc.kdu");
  EXPECT_EQ(folder.ReadFile("NOWA_FIRMA\\Dokumenty\\AngażN.rtf"), "AngażN.rtf");
  EXPECT_EQ(folder.ReadFile("NOWA_FIRMA\\Dokumenty\\DodatekT.rtf"), "DodatekT.rtf");
}

TEST_F(FrmMojaFirmaTest, AddingOverAnExistingFolderAppendsTheRecordAndMakesNoSubfolder) {
  TrzechPlatnikow();
  WzorceWProgramie();
  // The master files are in place here, so what stops the tree is the folder that already exists.
  fs::create_directory(folder.Path() / "KOWALSKI");
  frmMojaFirma.Show();
  // Two OKs after the name: one for the message to fill in the data, one for the error.
  dialogs.Type("Kowalski").Answer(answer::kOk).Answer(answer::kOk);
  frmMojaFirma->cmdDodaj.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, kKomunikatDodawania);
  EXPECT_EQ(dialogs.Shown().back().style, mb::kCritical);
  // The record is written even though the folders are not made, and the folder found stays empty.
  EXPECT_EQ(Skroty().back(), " 4 KOWALSKI");
  EXPECT_TRUE(fs::is_empty(folder.Path() / "KOWALSKI"));
}

TEST_F(FrmMojaFirmaTest, CancelledAddingChangesNothing) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  // Cancel answers the message after the name, not the question for the name itself. That message
  // is the last chance to withdraw: neither the record nor the folder exists before it is
  // accepted.
  dialogs.Type("NOWA").Answer(answer::kCancel);
  frmMojaFirma->cmdDodaj.Click();
  EXPECT_EQ(Skroty().size(), 3u);
  EXPECT_FALSE(fs::exists(folder.Path() / "NOWA"));
  EXPECT_EQ(SkrotRekorduPlatnika, "XYZ");
}

// A payer's folder would be the system's own "dane" folder beside it. The user
// is asked again and gives up with an empty answer.
TEST_F(FrmMojaFirmaTest, ReservedShortNameIsRefusedWithItsMessageAndNothingAppended) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  const std::string przed = folder.ReadFile("MojaFirma.txt");
  // The refusal leads back to the question, so the script needs an empty text at its end to leave
  // it.
  dialogs.Type("DANE").Answer(answer::kOk).Type("");
  frmMojaFirma->cmdDodaj.Click();
  EXPECT_EQ(dialogs.Shown()[1].prompt, trelvin::KomunikatNazwyZastrzezonej("DANE"));
  // Dialog 0 is the question, 1 the refusal and 2 the same question again.
  EXPECT_EQ(dialogs.Shown()[2].prompt, dialogs.Shown()[0].prompt);
  EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
  EXPECT_EQ(Skroty().size(), 3u);
}

TEST_F(FrmMojaFirmaTest, ShortNameThatIsNoPlainNameIsRefusedAndNothingWritten) {
  TrzechPlatnikow();
  frmMojaFirma.Show();
  const std::string przed = folder.ReadFile("MojaFirma.txt");
  // The short name becomes a folder name, so the cases are names that would lead elsewhere or do
  // not fit: the parent folder, a blank, a path out of the data folder, and quotes.
  for (const char* skrot : {"..", "A B", "..\\INNY", "FIRMA\"X\""}) {
    dialogs.Type(skrot).Answer(answer::kOk).Type("");
    frmMojaFirma->cmdDodaj.Click();
    const std::vector<testkit::ShownDialog>& pokazane = dialogs.Shown();
    // Each pass shows a question, the refusal and the question again, so the refusal is the last
    // but one.
    EXPECT_EQ(pokazane[pokazane.size() - 2].title, " Przyjęcie skróconej nazwy Platnika") << skrot;
    EXPECT_EQ(pokazane[pokazane.size() - 2].style, mb::kExclamation) << skrot;
  }
  // The same rule holds when a payer is renamed in the window and saved, not only when one is
  // added.
  frmMojaFirma->txtSkrotM.SetText("../X");
  dialogs.Answer(answer::kOk);
  frmMojaFirma->cmdZmianyM.Click();
  EXPECT_EQ(folder.ReadFile("MojaFirma.txt"), przed);
  // The place where "..\INNY" would have led from the data folder.
  EXPECT_FALSE(fs::exists(folder.Home() / "INNY"));
}

// Both prompts for a short name ask again after a refused name, so the user
// goes on to the payer without starting the command anew.
TEST_F(FrmMojaFirmaTest, RefusedShortNameIsAskedAgainUntilAPlainNameIsGiven) {
  const char kOdmowa[] =
      "Skrót Płatnika jest nazwą jego katalogu: wpisz same litery, cyfry, _ lub - (bez spacji, "
      "kropek, przecinków, apostrofów i ukośników)";
  {
    SCOPED_TRACE("the first payer of a new register");
    // No register was written, so opening the window starts with the question about the first
    // payer. The answers are: OK to that question, a name with a blank, OK to the refusal, a good
    // name.
    dialogs.Answer(answer::kOk).Type("Firma Łąka").Answer(answer::kOk).Type("firmalaka");
    frmMojaFirma.Show();
    EXPECT_EQ(
        dialogs.Prompts(),
        (std::vector<std::string>{kPytanieOPierwszegoPlatnika, " Podaj skrót nazwy swojej firmy ",
                                  kOdmowa, " Podaj skrót nazwy swojej firmy "}));
    EXPECT_EQ(Skroty(), (std::vector<std::string>{" 1 FIRMALAKA"}));
  }
  {
    SCOPED_TRACE("a payer added");
    // This part goes on with the register made in the first one. The blanks around the name are
    // trimmed, while the one inside "Nowa Firma" gets it refused.
    dialogs.Type("Nowa Firma").Answer(answer::kOk).Type(" nowa_firma ").Answer(answer::kOk);
    frmMojaFirma->cmdDodaj.Click();
    // The first part left dialogs 0 to 3, so here 4 is the question for the name, 5 the refusal
    // and 6 the question again.
    EXPECT_EQ(dialogs.Shown()[5].prompt, kOdmowa);
    EXPECT_EQ(dialogs.Shown()[6].title, " Przyjęcie skróconej nazwy Platnika");
    EXPECT_EQ(Skroty(), (std::vector<std::string>{" 1 FIRMALAKA", " 2 NOWA_FIRMA"}));
  }
}

// A data folder whose register the user did not create on opening gets it with
// the first payer added, whose folders get the master files shipped with the
// program.
TEST_F(FrmMojaFirmaTest, AddingToADataFolderWithoutARegisterCreatesIt) {
  // Takes away the empty folder made by SetUp, so that the shipped files are installed on a clear
  // place.
  fs::remove_all(folder.Home() / "program" / "dane");
  testkit::InstallShippedMasterFiles(folder.Home() / "program");
  // Cancel at the question about the first payer leaves the window open without a register, the
  // state from which the payer is then added.
  dialogs.Answer(answer::kCancel);
  frmMojaFirma.Show();
  ASSERT_FALSE(fs::exists(folder.Path() / "MojaFirma.txt"));

  dialogs.Type("FIRMALAKA").Answer(answer::kOk);
  frmMojaFirma->cmdDodaj.Click();

  EXPECT_EQ(Skroty(), (std::vector<std::string>{" 1 FIRMALAKA"}));
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "1");
  for (const testkit::ShownDialog& d : dialogs.Shown())
    EXPECT_NE(d.prompt, kKomunikatDodawania);
  const fs::path wzorce = testkit::ShippedMasterFolder();
  for (const char* plik : {"Zus/wzorc.kdu", "Dokumenty/AngażN.rtf", "Dokumenty/DodatekT.rtf"}) {
    SCOPED_TRACE(plik);
    const fs::path kopia = folder.Path() / "FIRMALAKA" / plik;
    ASSERT_TRUE(fs::exists(kopia));
    // The masters lie together in one folder while the copies go to Zus and Dokumenty, so only the
    // file name is used to find the master. Equal sizes show that the copy is not empty or cut
    // short.
    EXPECT_EQ(fs::file_size(kopia), fs::file_size(wzorce / kopia.filename()));
  }
}

TEST_F(FrmMojaFirmaTest, MissingRegisterIsCreatedWithTheFirstPayersTree) {
  WzorceWProgramie();
  // As when adding, the name is trimmed and put in capitals: " orveta " becomes ORVETA.
  dialogs.Answer(answer::kOk).Type(" orveta ");
  frmMojaFirma.Show();
  EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanieOPierwszegoPlatnika);
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel + mb::kQuestion);
  EXPECT_EQ(dialogs.Shown()[1].prompt, " Podaj skrót nazwy swojej firmy ");
  EXPECT_EQ(dialogs.Shown()[1].title, "Brak nazwy własnej firmy");
  const std::vector<RekordPlatnika> rekordy = CzytajRejestrPlatnikow();
  ASSERT_EQ(rekordy.size(), 1u);
  EXPECT_EQ(rekordy[0].Skrot, "ORVETA");
  // The first payer gets the short name as its name at once, whereas a payer added with the button
  // starts with an empty name.
  EXPECT_EQ(rekordy[0].Nazwa, "ORVETA");
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "ORVETA");
  EXPECT_EQ(frmMojaFirma->lbOstatni.Caption(), "1");
  int podkatalogi = 0;
  // Only the number of entries matters, so the loop variable is marked as unused on purpose.
  for ([[maybe_unused]] const auto& wpis : fs::directory_iterator(folder.Path() / "ORVETA"))
    ++podkatalogi;
  EXPECT_EQ(podkatalogi, 25);
  EXPECT_TRUE(fs::is_directory(folder.Path() / "ORVETA" / "Certyfikaty"));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "ORVETA" / "Delegacje"));
  EXPECT_FALSE(fs::exists(folder.Path() / "ORVETA" / "Zgloszeniowe"));
  EXPECT_EQ(folder.ReadFile("ORVETA\\Zus\\wzorc.kdu"), "wzorc.kdu");
}

// The register is complete here and only the settings file is gone. Without it the window cannot
// tell which payer is current, so it shows the message and leaves the boxes empty instead of
// falling back to the first record.
TEST_F(FrmMojaFirmaTest, MissingSettingsFileShowsTheSharedMessageAndNoRecord) {
  TrzechPlatnikow();
  platform::Kill(SciezkaDanych + "\\instalka.dat");
  dialogs.Answer(answer::kOk);
  frmMojaFirma.Show();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Brak zbioru !");
  EXPECT_EQ(frmMojaFirma->txtSkrotM.Text(), "");
}

}  // namespace
