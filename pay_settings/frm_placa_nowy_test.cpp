// Creating pay records from the pay settings window: the pay file made on the
// first opening, and "Wpisz Dane" into an empty file, after other records and
// twice.
#include "pay_settings/frm_placa.h"

#include "pay_settings/frm_placa_fixture.h"

namespace placa_test {
namespace {

// Drives the pay settings window with dialog answers queued in advance, then compares what the
// window shows with the records read back from L01.dta. Each test sets up the card in frmOsoba1
// and the pay file first, and queues its answers before the Show or Click that raises the dialogs.
// Showing the window with no pay file asks whether to create one, while a file that lacks the
// chosen employee leaves "Wpisz Dane" on offer. The list of shown dialogs grows through a test, so
// its indexes count from the start of the test and not from the last click.
const char kPytanieZalozenia[] = "Czy napewno chcesz założyć zbiór płacowy ?";
const char kPytanieDopisania[] = "Zakładam zbiór płacowy dla wybranej osoby ?";

// A new record's options and switches as the window shows them: the allowance
// computed, no transfer to the bank, the contributions of the record ticked.
void ExpectTheNewRecordsOptionsShown() {
  // Option1 goes with an empty BezDodatkuStazowego in the record; saving with Option2 chosen
  // stores "1" there.
  EXPECT_TRUE(frmPlaca->Option1.Value());
  EXPECT_TRUE(frmPlaca->OpNie.Value());
  EXPECT_TRUE(frmPlaca->Option3.Value());
  EXPECT_TRUE(frmPlaca->Option5.Value());
  EXPECT_TRUE(frmPlaca->Option7.Value());
  EXPECT_TRUE(frmPlaca->Option9.Value());
  // The loop goes through pointers to the window's own boxes, so a failure can name the box by its
  // caption.
  for (const platform::CheckBox* skladka : {&frmPlaca->Check1, &frmPlaca->Check2, &frmPlaca->Check3,
                                            &frmPlaca->Check4, &frmPlaca->Check5})
    EXPECT_EQ(skladka->Value(), 1) << skladka->Caption();
  EXPECT_EQ(frmPlaca->Check6.Value(), 0);
}

TEST_F(FrmPlacaTest, CancelledCreationLeavesNoPayFile) {
  // Set to a value other than empty so that the check below can show that a cancelled load clears
  // it too.
  TrybNowejOsoby = "N";
  dialogs.Cancel();
  frmPlaca->Show();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanieZalozenia);
  EXPECT_EQ(dialogs.Shown()[0].title, "Zakładanie nowego zbioru płacowego !");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SZKOLA" / "bazy" / "L01.dta"));
  EXPECT_EQ(TrybNowejOsoby, "");
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "");
  EXPECT_FALSE(frmPlaca->cmdWpiszDane.Visible());
}

TEST_F(FrmPlacaTest, CreationWritesTheNewRecordAndOffersTheYearsCostsAndRelief) {
  // A group other than the "u" that another test here finds in its new record, so the match shows
  // that the group follows the card.
  frmOsoba1->txtGrupa.SetText("n");
  dialogs.Answer(answer::kOk);
  frmPlaca->Show();
  const auto place = Place();
  ASSERT_EQ(place.size(), 1u);
  RekordPlacy oczekiwany = NowyRekordPlacy();
  oczekiwany.Nazwisko = "KOWALSKI";
  oczekiwany.Imie = "Jan";
  oczekiwany.Pesel = kPesel;
  oczekiwany.KodUbezpieczenia = "011000";
  oczekiwany.ZastosStaPOD = 0.19;
  oczekiwany.KosztyUzyskania = 111.25;
  oczekiwany.KwotaUlgi = 46.33;
  oczekiwany.Obywatelstwo = "POLSKIE";
  oczekiwany.Grupa = "n";
  ZapiszPlikPlac(folder.Text() + "\\oczekiwany.dta", "tymcz.dta", {oczekiwany});
  // Comparing whole files also covers the fields that no assertion names: a value that creation
  // adds or drops anywhere in the record fails here.
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), folder.ReadFile("oczekiwany.dta"));
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "111,25");
  EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "46,33");
  // The rate is shown with a point, while the amounts above are shown with a comma.
  EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0.19");
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "");
  EXPECT_FALSE(frmPlaca->cmdWpiszDane.Visible());
  ExpectTheNewRecordsOptionsShown();
}

// Saving at once stores what the window shows: the options and switches of
// the new record, no transfer to the bank, the year's costs and relief.
TEST_F(FrmPlacaTest, SaveRightAfterCreationStoresTheDefaultsShown) {
  // The first answer is for the creation question raised by Show, the second for the message that
  // ends the save.
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->Show();
  frmPlaca->cmdZapiszZmiany.Click();
  const RekordPlacy k = Place()[0];
  EXPECT_EQ(k.RORZGodzinNadliczbowych, platform::Variant(""));
  EXPECT_EQ(k.RORZListDodatkowych, platform::Variant(""));
  EXPECT_EQ(k.KosztyUzyskania, 111.25);
  EXPECT_EQ(k.KwotaUlgi, 46.33);
  EXPECT_EQ(k.BezDodatkuStazowego, platform::Variant(""));
  // A switch is stored as 0 or 1, so a sum of 5 means that all five contributions are on.
  EXPECT_EQ(k.Rentowa + k.Emerytalna + k.Chorobowa + k.Zdrowotna + k.Wypadkowa, 5);
  EXPECT_EQ(k.EFPomostowy, platform::Variant(0));
}

// Whichever way a new employee's record is made, with the pay file or by
// "Wpisz Dane", it holds the defaults the window shows: the year's costs and
// relief, the rate, the card's hire date and the allowance computed ("Tak").
TEST_F(FrmPlacaTest, ANewRecordHoldsTheDefaultsTheWindowShows) {
  for (const bool zPlikiem : {true, false}) {
    SCOPED_TRACE(zPlikiem ? "pay file created" : "Wpisz Dane");
    // The window must be unloaded before the second pass, or Show would not load the changed pay
    // file and card afresh.
    frmPlaca.Unload();
    // On the first pass there may be nothing to delete; remove then returns false and does not
    // throw.
    std::filesystem::remove(folder.Path() / "SZKOLA" / "bazy" / "L01.dta");
    frmOsoba1->txtDataZatrudnienia.SetText("01-09-2000");
    if (zPlikiem) {
      dialogs.Answer(answer::kOk);
      frmPlaca->Show();
    } else {
      // With another employee's record in place the load asks nothing, so the answers are queued
      // only for the click: one for the question, one for the notice.
      ZapiszPlace({Nowak()});
      frmPlaca->Show();
      dialogs.Answer(answer::kOk).Answer(answer::kOk);
      frmPlaca->cmdWpiszDane.Click();
    }
    // The new record is the last one either way: alone in a created file, or appended after
    // Nowak's.
    const RekordPlacy k = Place().back();
    EXPECT_EQ(k.Pesel, kPesel);
    EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "111,25");
    EXPECT_EQ(k.KosztyUzyskania, 111.25);
    EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "46,33");
    EXPECT_EQ(k.KwotaUlgi, 46.33);
    EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0.19");
    EXPECT_EQ(k.ZastosStaPOD, 0.19);
    EXPECT_EQ(frmPlaca->txtDataZatrudnienia.Text(), "01-09-2000");
    EXPECT_EQ(k.DataZatrudnienia, platform::Variant("01-09-2000"));
    EXPECT_TRUE(frmPlaca->Option1.Value());
    EXPECT_EQ(k.BezDodatkuStazowego, platform::Variant(""));
    ExpectTheNewRecordsOptionsShown();
  }
}

// The second employee of a list gets his record through "Wpisz Dane": the
// window shows the same defaults as for the first, the click says that it
// stored an empty record, and the save stores the typed pay with the
// allowance the chosen "Tak" computes and no transfer to a bank account.
TEST_F(FrmPlacaTest, ASecondEmployeesNewRecordShowsItsDefaultsAndTransfersNothing) {
  ZapiszPlace({Nowak()});
  frmOsoba1->txtDataZatrudnienia.SetText("01-09-2000");
  frmPlaca->Show();
  EXPECT_TRUE(frmPlaca->cmdWpiszDane.Visible());
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "111,25");
  EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "46,33");
  EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0.19");
  EXPECT_EQ(frmPlaca->txtDataZatrudnienia.Text(), "01-09-2000");
  ExpectTheNewRecordsOptionsShown();

  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].prompt,
            "Dopisano pusty rekord płacowy wybranej osoby - kwoty i opcje wpisane w oknie nie "
            "zostały zapisane. Zapisz je przyciskiem \"Zapisz Zmiany\".");
  EXPECT_EQ(dialogs.Shown()[1].title, "Wpisz Dane");
  EXPECT_EQ(dialogs.Shown()[1].style, mb::kInformation);
  EXPECT_EQ(Place()[1].Zasadnicza, 0);

  frmPlaca->txtZasadnicza.Type("6000");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  // The allowance is 9 percent of the base: 6000 * 9 / 100 = 540. The box text has a leading
  // blank, which the comparison must include.
  EXPECT_EQ(frmPlaca->txtStazowy.Text(), " 540");
  const RekordPlacy k = Place()[1];
  EXPECT_EQ(k.Pesel, kPesel);
  EXPECT_EQ(k.Zasadnicza, 6000);
  EXPECT_EQ(k.Stazowy, 540);
  EXPECT_EQ(k.KosztyUzyskania, 111.25);
  EXPECT_EQ(k.KwotaUlgi, 46.33);
  EXPECT_EQ(k.ZastosStaPOD, 0.19);
  EXPECT_EQ(k.RORZGodzinNadliczbowych, platform::Variant(""));
  EXPECT_EQ(k.RORZListDodatkowych, platform::Variant(""));
  EXPECT_EQ(k.NumerKontaROR, platform::Variant(""));
}

TEST_F(FrmPlacaTest, CreationWithoutTheBazyFolderIsReportedAsALoadFailure) {
  std::filesystem::remove_all(folder.Path() / "SZKOLA" / "bazy");
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->Show();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].prompt, " Błąd nr 76 w linii 4");
  // The failed creation must not make the folder on its own.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SZKOLA" / "bazy"));
}

TEST_F(FrmPlacaTest, WpiszDaneIntoAnEmptyFileNumbersTheRecordOne) {
  // The file exists but holds no record. The load goes by the file's existence, so it does not ask
  // to create one and offers the button instead.
  ZapiszPlace({});
  frmPlaca->Show();
  EXPECT_TRUE(frmPlaca->cmdWpiszDane.Visible());
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanieDopisania);
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak danych placowych dla tego nazwiska!");
  const auto place = Place();
  ASSERT_EQ(place.size(), 1u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(place[0].Pesel, kPesel);
  EXPECT_EQ(place[0].Grupa, "u");
  // The button stays after the record is added, so a second click is possible; the next test
  // covers it.
  EXPECT_TRUE(frmPlaca->cmdWpiszDane.Visible());
}

TEST_F(FrmPlacaTest, WpiszDaneAfterARecordNumberedSevenAndClickedTwice) {
  RekordPlacy pierwsza = Nowak();
  pierwsza.NumerKolejny = 4;
  RekordPlacy druga = Nowak();
  // A different Pesel gives the two earlier records different keys, and neither is the chosen
  // employee's.
  druga.Pesel = "90010112345";
  druga.NumerKolejny = 7;
  ZapiszPlace({pierwsza, druga});
  frmPlaca->Show();
  frmPlaca->txtZasadnicza.SetText("3100");
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  auto place = Place();
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(place[1].NumerKolejny, 2);
  // The new record takes the last stored number plus one, 7 + 1 = 8, while the records before it
  // are renumbered by position, from 4 and 7 to 1 and 2.
  EXPECT_EQ(place[2].NumerKolejny, 8);
  // The first click stores an empty record: the 3100 already typed is not in it.
  EXPECT_EQ(place[2].Zasadnicza, 0);

  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  // Two dialogs from each click make four, so index 3 is the closing message of the second click.
  ASSERT_EQ(dialogs.Shown().size(), 4u);
  EXPECT_EQ(dialogs.Shown()[3].prompt, " Zapisano ");
  EXPECT_EQ(dialogs.Shown()[3].style, mb::kInformation);
  place = Place();
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[2].Zasadnicza, 3100);
  // The record now exists, so the second click saves the window into it without adding another,
  // and renumbering by position turns its 8 into 3.
  EXPECT_EQ(place[2].NumerKolejny, 3);
  EXPECT_EQ(place[2].Koniec, "<Koniec>");
}

TEST_F(FrmPlacaTest, CancelledWpiszDaneChangesNothing) {
  ZapiszPlace({Nowak()});
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  dialogs.Cancel();
  frmPlaca->cmdWpiszDane.Click();
  // Equal bytes also rule out a rewrite that only renumbers the records.
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
}

TEST_F(FrmPlacaTest, WpiszDaneWithABoxNotWhollyANumberAsksNothingAndChangesNothing) {
  ZapiszPlace({Nowak()});
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  // The text begins with digits, so reading only its leading number would accept 12; the box has
  // to be a number as a whole.
  frmPlaca->txtWychowawczy.SetText("12zł50");
  // One answer is enough: the error comes in place of the question, not after it.
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błędna liczba w polu NaDliczbowe");
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
}

TEST_F(FrmPlacaTest, ForeignEmployeeIsFoundByThePassport) {
  frmOsoba1->txtObywatelstwo.SetText("UKRAIŃSKIE");
  frmOsoba1->txtPesel.SetText("");
  frmOsoba1->txtPaszport.SetText("FE123456");
  // The chosen person's key has to equal the passport on the card, as the Pesel is empty here.
  IdWybranejOsoby = "FE123456";
  dialogs.Answer(answer::kOk);
  frmPlaca->Show();
  EXPECT_EQ(Place()[0].Paszport, "FE123456");
  frmPlaca.Unload();
  // No answer is queued for this opening: the file exists and the record is found by the passport,
  // which the hidden button below confirms.
  frmPlaca->Show();
  frmPlaca->txtNocny.SetText("40");
  EXPECT_FALSE(frmPlaca->cmdWpiszDane.Visible());
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdZapiszZmiany.Click();
  EXPECT_EQ(Place()[0].Nocny, 40);
  EXPECT_EQ(Place()[0].Obywatelstwo, "UKRAIŃSKIE");
}

}  // namespace
}  // namespace placa_test
