// The benefits window driven as a user does: the boxes and the total on opening
// and after saving, whole numbers of persons, typed commas, a negative family
// allowance refused, the save into the employee's records only, and the
// missing pay file.
#include "pay_settings/frm_zasilki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "pay_settings/pracownik_listy_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/rekord_placy.h"

namespace {

using namespace trelvin;
using trelvin_test::Pracownik;
namespace mb = platform::mb;

// The key by which the window finds its employee's records; the other number belongs to someone
// whose record must stay as it is.
const char kPeselKowalska[] = "82071509876";
const char kPeselZielinski[] = "90030112398";

class FrmZasilkiTest : public trelvin_test::PracownikListyTest {
 protected:
  // Sets the list and the employee but makes no pay file. Each test writes its own before the
  // window opens, or leaves it missing on purpose.
  void SetUp() override { Przygotuj("PROD", kPeselKowalska, "KOWALSKA", "Małgorzata"); }
};

TEST_F(FrmZasilkiTest, TotalCountsTheChildRaisingBaseOnOpeningButNotAfterSaving) {
  RekordPlacy kowalska = Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p");
  kowalska.Pielegnacyjny = 150;
  kowalska.Rodzinny = 100;
  kowalska.ZWychowawczy = 500;
  kowalska.ZasilekZUS = 50;
  kowalska.IloscOsZR = 2;
  kowalska.IloscOsZP = 1;
  ZapiszPlace({kowalska});

  frmZasilki.Show();
  EXPECT_EQ(frmZasilki->Caption(), "Zasiłki KOWALSKA Małgorzata");
  EXPECT_EQ(frmZasilki->txtPielegnacyjny.Text(), "150");
  EXPECT_EQ(frmZasilki->txtIloscOsZR.Text(), "2");
  // 150 + 100 + 500 + 50. The leading space is the place Str keeps for the sign of a number that
  // is not negative.
  EXPECT_EQ(frmZasilki->lbKwotazasilkow.Caption(), " 800");

  frmZasilki->CmdZapiszZasilki.Click();
  // The same amounts without the base of 500. The total lives only in the caption, so saving
  // untouched boxes gives back the same file.
  EXPECT_EQ(frmZasilki->lbKwotazasilkow.Caption(), " 300");
  EXPECT_EQ(PlikPlac(), PlikZ({kowalska}));
}

TEST_F(FrmZasilkiTest, SavingStoresTypedAmountsAndWholeNumbersOfPersons) {
  ZapiszPlace({Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p")});
  frmZasilki.Show();
  // "2,0" passes as a whole number because its value is judged, not its spelling. The emptied
  // amount box below is stored as 0.
  Wpisz(frmZasilki->txtIloscOsZR, "2,0");
  Wpisz(frmZasilki->txtIloscOsZP, "0");
  Wpisz(frmZasilki->txtRodzinny, "98,60");
  Wpisz(frmZasilki->txtPielegnacyjny, "");

  frmZasilki->CmdZapiszZasilki.Click();

  // Saving turns commas into points in the boxes and keeps the digits as typed, so "98.60" stays
  // beside a total of " 98.6", and "2.0" beside a stored 2.
  EXPECT_EQ(frmZasilki->txtRodzinny.Text(), "98.60");
  EXPECT_EQ(frmZasilki->txtIloscOsZR.Text(), "2.0");
  EXPECT_EQ(frmZasilki->lbKwotazasilkow.Caption(), " 98.6");
  const std::vector<RekordPlacy> rekordy = CzytajPlace(SciezkaPlac);
  ASSERT_EQ(rekordy.size(), 1u);
  EXPECT_EQ(rekordy[0].IloscOsZR, platform::Variant(2));
  EXPECT_EQ(rekordy[0].IloscOsZP, platform::Variant(0));
  EXPECT_EQ(rekordy[0].Rodzinny, platform::Variant(98.6));
  EXPECT_EQ(rekordy[0].Pielegnacyjny, platform::Variant(0));
  EXPECT_TRUE(frmZasilki->Visible());
}

TEST_F(FrmZasilkiTest, ANumberOfPersonsNotWhollyANumberIsNamedByItsRowsLabelAndNothingIsSaved) {
  ZapiszPlace({Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p")});
  const std::string przedZapisem = PlikPlac();
  frmZasilki.Show();
  // A valid amount with a space and a comma, so the only fault is in the box for persons.
  Wpisz(frmZasilki->txtRodzinny, "1 200,50");
  Wpisz(frmZasilki->txtIloscOsZR, "3 osoby");
  dialogs.Answer(platform::answer::kOk);

  frmZasilki->CmdZapiszZasilki.Click();

  EXPECT_EQ(dialogs.Shown().back().prompt,
            "Błędna liczba w polu Rodzinny iloscOs/kwota (wpisz liczbę całkowitą od 0 do 99)");
  EXPECT_EQ(PlikPlac(), przedZapisem);

  // The first fault is put right so that the check gets as far as the next one. The prompt names a
  // box by its label without the "&" and without the space at its end.
  Wpisz(frmZasilki->txtIloscOsZR, "3");
  Wpisz(frmZasilki->txtZasilekZUS, std::string(300, '1'));
  dialogs.Answer(platform::answer::kOk);
  frmZasilki->CmdZapiszZasilki.Click();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Błędna liczba w polu Dodatki do zasiłku rodzinnego");
  EXPECT_EQ(PlikPlac(), przedZapisem);
}

// A number of persons is a whole number from 0 to 99, the two digits the
// settlement file gives it: no minus, no fraction.
TEST_F(FrmZasilkiTest, ANumberOfPersonsThatIsNoCountIsNamedAndNothingIsSaved) {
  ZapiszPlace({Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p")});
  const std::string przedZapisem = PlikPlac();
  frmZasilki.Show();
  for (platform::TextBox* pole : {&frmZasilki->txtIloscOsZP, &frmZasilki->txtIloscOsZR}) {
    const std::string etykieta = pole == &frmZasilki->txtIloscOsZP ? "Pielęgnacyjny iloscOs/kwota"
                                                                   : "Rodzinny iloscOs/kwota";
    // "-0" is refused although its value is zero, "0,001" although it is close to a whole number,
    // and "100" is the first count above the limit.
    for (const char* tekst : {"-5", "-0", "0,001", "2,5", "100"}) {
      SCOPED_TRACE(etykieta + ": " + tekst);
      Wpisz(*pole, tekst);
      dialogs.Answer(platform::answer::kOk);
      frmZasilki->CmdZapiszZasilki.Click();
      EXPECT_EQ(dialogs.Prompts().back(),
                "Błędna liczba w polu " + etykieta + " (wpisz liczbę całkowitą od 0 do 99)");
      EXPECT_EQ(PlikPlac(), przedZapisem);
    }
    // The box for the nursing allowance is checked first. If it kept "100", its label would be
    // named again while the other box is being tried.
    Wpisz(*pole, "");
  }
}

TEST_F(FrmZasilkiTest, SavingChangesOnlyTheEmployeesItemsAndKeepsChangesMadeMeanwhile) {
  const RekordPlacy zielinski = Pracownik("ZIELIŃSKI", "Tomasz", kPeselZielinski, "p");
  RekordPlacy kowalska = Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p");
  // Same PESEL, but the empty citizenship makes the passport number its key, so neither the change
  // below nor the save may touch it.
  RekordPlacy paszportowa = kowalska;  // an empty citizenship: the key is the passport number
  paszportowa.Obywatelstwo = "";
  paszportowa.Paszport = "EX7788990";
  ZapiszPlace({kowalska, zielinski, paszportowa});
  frmZasilki.Show();
  // The pay settings window saves a new base pay while this window stays open.
  ZmienPlace(SciezkaPlac, kTymczasowyPlac, kPeselKowalska, RegulaKlucza::kWaska,
             [](RekordPlacy& r) { r.Zasadnicza = 3850.5; });
  Wpisz(frmZasilki->txtRodzinny, "124");

  frmZasilki->CmdZapiszZasilki.Click();

  // The first record must carry both changes: the base pay saved meanwhile and the allowance typed
  // here. The window was filled before the base pay changed, so a save from what it had read then
  // would lose 3850.5.
  kowalska.Zasadnicza = 3850.5;
  kowalska.Rodzinny = 124;
  EXPECT_EQ(PlikPlac(), PlikZ({kowalska, zielinski, paszportowa}));
}

TEST_F(FrmZasilkiTest, MissingPayFileIsReportedOnOpeningAndAsError53OnSaving) {
  // No pay file has been written, so opening asks at once. Even after OK the boxes stay empty and
  // no file is made.
  dialogs.Answer(platform::answer::kOk);
  frmZasilki.Show();
  EXPECT_EQ(dialogs.Shown().back().prompt, "Brak zbioru");
  EXPECT_EQ(dialogs.Shown().back().title, "Zakladanie nowego zbioru płacowego !");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kOkCancel);
  EXPECT_EQ(frmZasilki->txtRodzinny.Text(), "");

  dialogs.Answer(platform::answer::kOk);
  frmZasilki->CmdZapiszZasilki.Click();
  // Error 53 is file not found. The save needs an existing pay file and does not create one, as
  // the last check confirms.
  EXPECT_EQ(dialogs.Shown().back().prompt, " Błąd 53  w linii 1  ");
  EXPECT_EQ(dialogs.Shown().back().title, "Błąd ");
  EXPECT_EQ(dialogs.Shown().back().style, mb::kCritical);
  EXPECT_FALSE(platform::FileExists(SciezkaPlac));
}

TEST_F(FrmZasilkiTest, FileEndingInsideARecordStopsTheFillingSilently) {
  RekordPlacy kowalska = Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p");
  kowalska.Rodzinny = 100;
  ZapiszPlace({kowalska, Pracownik("ZIELIŃSKI", "Tomasz", kPeselZielinski, "p")});
  std::string plik = PlikPlac();
  // The cut falls in the second record; the employee's own, the first, is whole. The boxes are
  // therefore filled before reading fails, and no dialog tells of the failure.
  plik.resize(plik.size() - 40);
  folder.WriteFile("ORVETA\\bazy\\PROD.dta", plik);

  frmZasilki.Show();
  EXPECT_TRUE(dialogs.Shown().empty());
  EXPECT_EQ(frmZasilki->txtRodzinny.Text(), "100");
}

// The family allowance paid is never below 0: a negative one would reach the
// settlement file, whose field cannot hold its sign.
TEST_F(FrmZasilkiTest, ANegativeFamilyAllowanceIsRefusedAndNothingIsSaved) {
  ZapiszPlace({Pracownik("KOWALSKA", "Małgorzata", kPeselKowalska, "p")});
  const std::string przedZapisem = PlikPlac();
  frmZasilki.Show();
  // An ordinary amount and the smallest one below zero, one grosz.
  for (const char* wpisana : {"-95,00", "-0,01"}) {
    SCOPED_TRACE(wpisana);
    Wpisz(frmZasilki->txtRodzinny, wpisana);
    dialogs.Answer(platform::answer::kOk);

    frmZasilki->CmdZapiszZasilki.Click();

    EXPECT_EQ(
        dialogs.Shown().back().prompt,
        "Błędna liczba w polu Rodzinny iloscOs/kwota (ta liczba nie może być ujemna: wpisz ją "
        "bez minusa)");
    // A refused value is shown as a warning, unlike the critical style of a save that failed on
    // the file.
    EXPECT_EQ(dialogs.Shown().back().style, mb::kExclamation);
    EXPECT_EQ(PlikPlac(), przedZapisem);
  }
}

}  // namespace
