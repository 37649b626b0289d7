// Creating pay records from the pay settings window: the pay file made on the
// first opening, and "Wpisz Dane" into an empty file, after other records and
// twice.
#include "pay_settings/frm_placa.h"

#include "pay_settings/frm_placa_fixture.h"

namespace placa_test {
namespace {

const char kPytanieZalozenia[] = "Czy napewno chcesz założyć zbiór płacowy ?";
const char kPytanieDopisania[] = "Zakładam zbiór płacowy dla wybranej osoby ?";

TEST_F(FrmPlacaTest, CancelledCreationLeavesNoPayFile) {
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
  oczekiwany.Obywatelstwo = "POLSKIE";
  oczekiwany.Grupa = "n";
  ZapiszPlikPlac(folder.Text() + "\\oczekiwany.dta", "tymcz.dta", {oczekiwany});
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), folder.ReadFile("oczekiwany.dta"));
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(frmPlaca->txtKosztyUzyskania.Text(), "111,25");
  EXPECT_EQ(frmPlaca->txtKwotaUlgi.Text(), "46,33");
  EXPECT_EQ(frmPlaca->txtZastosStaPOD.Text(), "0.19");
  EXPECT_EQ(frmPlaca->txtZasadnicza.Text(), "");
  EXPECT_FALSE(frmPlaca->cmdWpiszDane.Visible());
}

TEST_F(FrmPlacaTest, SaveRightAfterCreationStoresTheUnselectedOptions) {
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->Show();
  frmPlaca->cmdZapiszZmiany.Click();
  const RekordPlacy k = Place()[0];
  EXPECT_EQ(k.RORZGodzinNadliczbowych, platform::Variant("1"));
  EXPECT_EQ(k.RORZListDodatkowych, platform::Variant("1"));
  EXPECT_EQ(k.KosztyUzyskania, 111.25);
  EXPECT_EQ(k.KwotaUlgi, 46.33);
  EXPECT_EQ(k.BezDodatkuStazowego, platform::Variant(""));
  EXPECT_EQ(k.Rentowa + k.Emerytalna + k.Chorobowa + k.Zdrowotna + k.Wypadkowa, 0);
  EXPECT_EQ(k.EFPomostowy, platform::Variant(0));
}

TEST_F(FrmPlacaTest, CreationWithoutTheBazyFolderIsReportedAsALoadFailure) {
  std::filesystem::remove_all(folder.Path() / "SZKOLA" / "bazy");
  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->Show();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[1].prompt, " Błąd nr 76 w linii 4");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SZKOLA" / "bazy"));
}

TEST_F(FrmPlacaTest, WpiszDaneIntoAnEmptyFileNumbersTheRecordOne) {
  ZapiszPlace({});
  frmPlaca->Show();
  EXPECT_TRUE(frmPlaca->cmdWpiszDane.Visible());
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanieDopisania);
  EXPECT_EQ(dialogs.Shown()[0].title, "Brak danych placowych dla tego nazwiska!");
  const auto place = Place();
  ASSERT_EQ(place.size(), 1u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(place[0].Pesel, kPesel);
  EXPECT_EQ(place[0].Grupa, "u");
  EXPECT_TRUE(frmPlaca->cmdWpiszDane.Visible());
}

TEST_F(FrmPlacaTest, WpiszDaneAfterARecordNumberedSevenAndClickedTwice) {
  RekordPlacy pierwsza = Nowak();
  pierwsza.NumerKolejny = 4;
  RekordPlacy druga = Nowak();
  druga.Pesel = "90010112345";
  druga.NumerKolejny = 7;
  ZapiszPlace({pierwsza, druga});
  frmPlaca->Show();
  frmPlaca->txtZasadnicza.SetText("3100");
  dialogs.Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  auto place = Place();
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[0].NumerKolejny, 1);
  EXPECT_EQ(place[1].NumerKolejny, 2);
  EXPECT_EQ(place[2].NumerKolejny, 8);
  EXPECT_EQ(place[2].Zasadnicza, 0);

  dialogs.Answer(answer::kOk).Answer(answer::kOk);
  frmPlaca->cmdWpiszDane.Click();
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[2].prompt, " Zapisano ");
  EXPECT_EQ(dialogs.Shown()[2].style, mb::kInformation);
  place = Place();
  ASSERT_EQ(place.size(), 3u);
  EXPECT_EQ(place[2].Zasadnicza, 3100);
  EXPECT_EQ(place[2].NumerKolejny, 3);
  EXPECT_EQ(place[2].Koniec, "<Koniec>");
}

TEST_F(FrmPlacaTest, CancelledWpiszDaneChangesNothing) {
  ZapiszPlace({Nowak()});
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  dialogs.Cancel();
  frmPlaca->cmdWpiszDane.Click();
  EXPECT_EQ(folder.ReadFile("SZKOLA\\bazy\\L01.dta"), przed);
}

TEST_F(FrmPlacaTest, WpiszDaneWithABoxNotWhollyANumberAsksNothingAndChangesNothing) {
  ZapiszPlace({Nowak()});
  const std::string przed = folder.ReadFile("SZKOLA\\bazy\\L01.dta");
  frmPlaca->Show();
  frmPlaca->txtWychowawczy.SetText("12zł50");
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
  IdWybranejOsoby = "FE123456";
  dialogs.Answer(answer::kOk);
  frmPlaca->Show();
  EXPECT_EQ(Place()[0].Paszport, "FE123456");
  frmPlaca.Unload();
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
