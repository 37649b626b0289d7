// Choosing a payer with "W&ybierz" in a started program: the settings rewritten,
// ZestawZUS from the payer's list registry, the rates a step of the list year
// works at with the payer's accident rate, the main window's labels, and the
// failure paths.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common/global_state.h"
#include "platform/record_file.h"
#include "records/rekord_platnika.h"
#include "records/stawki_roku.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/okna_platnika.h"
#include "testkit/program_fixture.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

class FrmMojaFirmaWybor : public FrmTrelvinTest {
 protected:
  // Settings naming payer ABC, the rates of 2008 and 2009, and a register of ABC
  // and ORVETA, whose own accident rate is typed in `stawkaOrvety`.
  void Przygotuj(const std::string& dataListy = "15-03-2009", double stawkaOrvety = 0) {
    folder_.WriteFile("instalka.dat", Ustawienia("", folder_.Text(), dataListy));
    ZapiszStawki(folder_.Text(), {RekordRoku("2008", "Jan", "Nowak"), RekordRoku("2009")});
    SciezkaMojaFirma = folder_.Text() + "\\MojaFirma.txt";
    platform::RecordWriter plik(SciezkaMojaFirma);
    for (const auto& [numer, skrot] : {std::pair{1, "ABC"}, std::pair{2, "ORVETA"}}) {
      RekordPlatnika r;
      r.NumerRekordu = NumerPlatnikaTekst(numer);
      r.Skrot = skrot;
      r.Nazwa = std::string("Spółdzielnia ") + skrot;
      r.RodzajPlatnika = "PN";
      r.Konto2 = "22 1140 2004 0000 3102 7654 3210";
      r.WybraneKonto = "1";
      if (r.Skrot == "ORVETA")
        r.WypadkowaStawka = stawkaOrvety;
      ZapiszRekordPlatnika(plik, r);
    }
  }

  // Starts the program and shows ORVETA in the payer window.
  void PokazOrvete() {
    Uruchom();
    frmMojaFirma.Show();
    frmMojaFirma->cmdNext.Click();
    ASSERT_EQ(frmMojaFirma->txtSkrotM.Text(), "ORVETA");
  }
};

// "Koniec" closes the payer window and leaves the current payer, the
// settings and the main window's label as they were, ORVETA shown or not.
TEST_F(FrmMojaFirmaWybor, KoniecClosesTheWindowAndKeepsTheCurrentPayer) {
  Przygotuj();
  PokazOrvete();
  const std::string ustawienia = folder_.ReadFile("instalka.dat");
  const std::string platnik = frmTrelvin->lbPlatnik.Caption();
  const std::string skrot = SkrotPlatnika;
  const std::size_t pokazane = dialogi_.Shown().size();
  frmMojaFirma->cmdKoniec.Click();
  EXPECT_FALSE(frmMojaFirma.IsLoaded() && frmMojaFirma->Visible());
  EXPECT_EQ(dialogi_.Shown().size(), pokazane);
  EXPECT_NE(skrot, "ORVETA");
  EXPECT_EQ(SkrotPlatnika, skrot);
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), ustawienia);
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), platnik);
}

TEST_F(FrmMojaFirmaWybor, ChoosingRewritesSettingsReadsRegistryAndRatesAndSetsLabels) {
  Przygotuj();
  folder_.WriteFile("ORVETA\\instal.dat",
                    "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n");
  PokazOrvete();
  frmMojaFirma->txtWypadkowaStawkaF.SetText("2,5");
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmMojaFirma->cmdKoniecM.Click();

  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"" + folder_.Text() + "\",\"ORVETA\",\"L\",0,\"A\",2,\"15-03-2009\"\r\n");
  EXPECT_EQ(SkrotPlatnika, "ORVETA");
  EXPECT_EQ(ZestawZUS, "AB");
  EXPECT_EQ(NazwaPlatnika, "Spółdzielnia ORVETA");
  EXPECT_EQ(KontoBankowePlatnika, "22 1140 2004 0000 3102 7654 3210");
  EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "2,5");
  EXPECT_DOUBLE_EQ(StawkaWypadkowaPlatnika, 2.5);
  const StawkiRoku stawki = StawkiRokuFolderu("2009");
  EXPECT_DOUBLE_EQ(stawki.StawkaWypadkowa, 0.025);
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowa, 0.065);
  EXPECT_DOUBLE_EQ(stawki.StawkaRentowaPracodawcy, 0.065);
  EXPECT_DOUBLE_EQ(stawki.StawkaEmerytalna, 0.0976);
  EXPECT_DOUBLE_EQ(stawki.StawkaFEP, 0.015);
  EXPECT_FALSE(frmMojaFirma->Visible());
  EXPECT_TRUE(frmTrelvin->Visible());
  EXPECT_EQ(frmTrelvin->lbPlatnik.Caption(), "ORVETA");
  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "Anna Kowalska");
}

// "Wybierz" over a typed accident rate asks as a closing does; what is put in
// force, and what the year's rates of the next card run take, is what the
// register then holds: the typed rate after Tak, the stored one after Nie, and
// nothing changes on Anuluj.
TEST_F(FrmMojaFirmaWybor, ChoosingOverTypingAsksAndPutsInForceOnlyWhatWasSaved) {
  struct Przypadek {
    int odpowiedz;
    const char* wybrany;
    double stawkaWMocy;
    const char* rejestr;  // the rate in the register after the choice
  };
  const Przypadek przypadki[] = {
      {answer::kYes, "ORVETA", 0.0333, "3.33"},
      {answer::kNo, "ORVETA", 0.0167, "1.67"},
      {answer::kCancel, "ABC", 0.0167, "1.67"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    testkit::ResetState();
    Przygotuj("15-03-2009", 1.67);
    folder_.WriteFile("ORVETA\\instal.dat",
                      "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"C\"\r\n");
    folder_.WriteFile("ABC\\instal.dat",
                      "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"C\"\r\n");
    PokazOrvete();
    ASSERT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "1,67");
    const std::string ustawienia = folder_.ReadFile("instalka.dat");
    frmMojaFirma->txtWypadkowaStawkaF.SetText("3,33");
    dialogi_.Answer(p.odpowiedz);
    if (p.odpowiedz == answer::kYes)
      dialogi_.Answer(answer::kOk);
    const std::size_t przed = dialogi_.Shown().size();
    frmMojaFirma->cmdKoniecM.Click();

    const testkit::ShownDialog& pytanie = dialogi_.Shown()[przed];
    EXPECT_EQ(pytanie.prompt, "Okno „MojaFirma - Płatnik” ma niezapisane zmiany. Zapisać je?");
    EXPECT_EQ(pytanie.style, mb::kYesNoCancel | mb::kQuestion);
    EXPECT_EQ(SkrotPlatnika, p.wybrany);
    EXPECT_NE(folder_.ReadFile("MojaFirma.txt").find(p.rejestr), std::string::npos);
    EXPECT_DOUBLE_EQ(StawkiRokuFolderu("2009").StawkaWypadkowa, p.stawkaWMocy);
    if (p.odpowiedz == answer::kCancel) {
      EXPECT_EQ(folder_.ReadFile("instalka.dat"), ustawienia);
      EXPECT_TRUE(frmMojaFirma->Visible());
      EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "3,33");
      EXPECT_TRUE(frmMojaFirma->ZmianyWpisane());
    } else {
      EXPECT_FALSE(frmMojaFirma->Visible());
      EXPECT_FALSE(frmMojaFirma->ZmianyWpisane()) << "the hidden window holds no typing";
    }
    frmMojaFirma.Destroy();
  }
}

// A choice without typing asks nothing and leaves the boxes as the register
// holds them, so that a later change of folder finds nothing typed and does not
// rewrite the register.
TEST_F(FrmMojaFirmaWybor, ChoosingWithoutTypingLeavesTheWindowUntyped) {
  Przygotuj("15-03-2009", 1.67);
  folder_.WriteFile("ORVETA\\instal.dat",
                    "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"C\"\r\n");
  PokazOrvete();
  const std::string rejestr = folder_.ReadFile("MojaFirma.txt");
  const std::size_t przed = dialogi_.Shown().size();
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_EQ(dialogi_.Shown().size(), przed);
  EXPECT_EQ(SkrotPlatnika, "ORVETA");
  EXPECT_EQ(frmMojaFirma->txtWypadkowaStawkaF.Text(), "1,67");
  EXPECT_FALSE(frmMojaFirma->ZmianyWpisane());
  EXPECT_TRUE(ZamknijOknaFolderu());
  EXPECT_EQ(dialogi_.Shown().size(), przed) << "no question about the payer window";
  EXPECT_EQ(folder_.ReadFile("MojaFirma.txt"), rejestr);
}

TEST_F(FrmMojaFirmaWybor, ZeroOwnRateTakesTheYearsRate) {
  Przygotuj("15-03-2009");
  folder_.WriteFile("ORVETA\\instal.dat",
                    "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"C\"\r\n");
  PokazOrvete();
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_DOUBLE_EQ(StawkiRokuFolderu("2009").StawkaWypadkowa, 0.0167);
  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "Anna Kowalska");
}

// No other year's record stands in for a list year the rates file does not
// hold: a step of that year finds no rates and the administrator's label stays
// as it was.
TEST_F(FrmMojaFirmaWybor, AYearWithoutARecordTakesNoOtherYearsRatesOrAdministrator) {
  Przygotuj("15-03-2010");
  folder_.WriteFile("ORVETA\\instal.dat",
                    "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"C\"\r\n");
  PokazOrvete();
  const std::string administrator = frmTrelvin->lbAdministrator.Caption();
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_THROW(StawkiRokuFolderu("2010"), BrakStawekRoku);
  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), administrator);
}

TEST_F(FrmMojaFirmaWybor, PayerWithoutRegistryIsChosenAndTheRegistryWindowOpens) {
  Przygotuj();
  folder_.WriteFile("ORVETA\\Bazy\\.keep", "");
  PokazOrvete();
  dialogi_.Answer(answer::kOk);
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_EQ(
      OstatniDialog(),
      "Płatnik ORVETA nie ma jeszcze list płac. Załóż pierwszą listę w oknie „Instalacja list "
      "płac”, które się teraz otworzy: naciśnij „Dodaj listę”, wpisz nazwę, skrót, grupę i "
      "zestaw listy i naciśnij „Zapisz zmiany”.|Instalacja !|48");
  EXPECT_NE(folder_.ReadFile("instalka.dat").find("\"ORVETA\""), std::string::npos);
  EXPECT_TRUE(frmInstalacja->Visible());
  EXPECT_TRUE(frmMojaFirma->Visible());
  EXPECT_EQ(folder_.ReadFile("ORVETA\\instal.dat"),
            "\"                                 \",\"\",\" \",\" \",\"\",\"\",\"\",\"1\",\"\"\r\n");
}

TEST_F(FrmMojaFirmaWybor, SettingsThatEndEarlyAreWrittenFromWhatIsInHand) {
  Przygotuj();
  folder_.WriteFile("ORVETA\\instal.dat",
                    "\"Administracja\",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n");
  PokazOrvete();
  folder_.WriteFile("instalka.dat", "\"\",\"" + folder_.Text() + "\"\r\n");
  dialogi_.Answer(answer::kOk);
  frmMojaFirma->cmdKoniecM.Click();
  EXPECT_EQ(OstatniDialog(),
            "Został zmieniony zbiór startowy sprawdz sciezke, drukarke i ustalony zestaw moze byc "
            "uszkodzony plik Dane.dta |Trelvin|48");
  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"" + folder_.Text() + "\",\"ORVETA\",\"L\",0,\"A\",2,\"15-03-2009\"\r\n");
}

}  // namespace
