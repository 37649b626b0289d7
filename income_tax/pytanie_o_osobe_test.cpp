// One person's output asks only about her own cards and lines: a correction
// of another person's earlier month makes her colleague's PIT-11 and annual
// card ask nothing, while her own still name her card.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/zakladki_list.h"
#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit11.h"
#include "payroll/frm_lista.h"
#include "payroll/rok_2026_fixture.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "printing/lista_plac.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

const char* const kNowak = "80051512341";
const char* const kKowalska = "85031512345";

// NOWAK and KOWALSKA on one list, its year walked to December in the list
// window, each with a bonus of 500 zł computed on the additional-payments page
// after June's cards; then KOWALSKA's February corrected in the month card
// editor from 5 000 to 7 000, which leaves her cards of March to December and
// her June bonus made on a year changed since, and nobody else's.
class PytanieOOsobeTest : public Rok2026Fixture {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    RodzajPlatnika = "PU";
    RodzajDrukarki = "L";
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "Dodatki");
    ZapiszPracownikow({Zatrudniony("NOWAK", "JAN", kNowak, 1, 6000),
                       Zatrudniony("KOWALSKA", "ANNA", kKowalska, 2, 5000)});
    for (int m = 1; m <= 12; ++m) {
      Zeruj(m);
      UtworzKartoteke(m);
      if (m == 6)
        WyliczPremieCzerwca();
    }
    frmlista.Unload();
    Wybierz(kKowalska, "KOWALSKA", "ANNA");
    PoprawLuty("7000");
  }

  // June's additional-payments list made as its page is first chosen, and
  // each person's bonus of 500 zł worked out and stored there.
  void WyliczPremieCzerwca() {
    OtworzListe(6);
    dialogi.Answer(answer::kOk);
    frmlista->TabStrip1.ClickTab(2);
    for (int osoba = 0; osoba < 2; ++osoba) {
      frmlista->lstlista.ClickItem(osoba);
      StronaDodatkow& strona = ZakladkiListy().dodatki;
      strona.txtDodatek1.SetText("500");
      strona.optD1.SetValue(true);
      strona.cmdWyliczD.Click();
    }
  }

  // The chosen person's February typed up to `brutto` in the month card
  // editor and saved, the message about the later cards read.
  void PoprawLuty(const char* brutto) {
    frmEdycjaKartoteki.Show();
    frmEdycjaKartoteki->txtDataKartoteki.SetText("2602");
    frmEdycjaKartoteki->cmdPobierz.Click();
    frmEdycjaKartoteki->txtBrutto.SetText(brutto);
    frmEdycjaKartoteki->txtPodstawaZUS.SetText(brutto);
    dialogi.Answer(answer::kOk);
    frmEdycjaKartoteki->cmdZapisz.Click();
    frmEdycjaKartoteki.Destroy();
  }
  void TearDown() override {
    frmPit11.Unload();
    frmKartotekaRoczna.Unload();
    Rok2026Fixture::TearDown();
  }

  // The person chosen on the list at December's list date.
  static void Wybierz(const char* pesel, const char* nazwisko, const char* imie) {
    IdWybranejOsoby = pesel;
    NazwiskoWybranejOsoby = nazwisko;
    ImieWybranejOsoby = imie;
    ListaWybranejOsoby = SkrotListy;
    DataListy = DataMiesiaca(12);
  }

  // The prompts of the dialogs shown since `od`, one after another.
  std::string PokazaneOd(std::size_t od) const {
    std::string pokazane;
    for (std::size_t i = od; i < dialogi.Shown().size(); ++i)
      pokazane += dialogi.Shown()[i].prompt + "\n";
    return pokazane;
  }

  // PIT-11's "Pobierz" for the chosen person in a fresh window; what it showed.
  std::string PobierzPit11() {
    const std::size_t od = dialogi.Shown().size();
    frmPit11.Unload();
    frmPit11.Show();
    frmPit11->cmdPobierz.Click();
    return PokazaneOd(od);
  }
};

TEST_F(PytanieOOsobeTest, AColleaguesPit11AndAnnualCardAskNothing) {
  Wybierz(kNowak, "NOWAK", "JAN");
  EXPECT_EQ(PobierzPit11(), "");
  EXPECT_NE(frmPit11->txtRazemPlaca.Text(), "");

  const std::size_t od = dialogi.Shown().size();
  testkit::PrinterCapture drukarka;
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmKartotekaRoczna.Show();
  frmKartotekaRoczna->CmdDrukowanie.Click();
  const std::string pokazane = PokazaneOd(od);
  EXPECT_EQ(pokazane.find("KOWALSKA"), std::string::npos) << pokazane;
  EXPECT_FALSE(drukarka.Texts().empty()) << "his annual card is printed";
}

TEST_F(PytanieOOsobeTest, HerOwnPit11NamesHerCardsAndNieGathersNothing) {
  Wybierz(kKowalska, "KOWALSKA", "ANNA");
  dialogi.Answer(answer::kNo);
  const std::string pokazane = PobierzPit11();
  EXPECT_NE(pokazane.find("za 03-2026 – zmieniona płaca roku osób: KOWALSKA ANNA"),
            std::string::npos)
      << pokazane;
  EXPECT_NE(pokazane.find(" – KOWALSKA ANNA"), std::string::npos) << "her June bonus: " << pokazane;
  EXPECT_EQ(pokazane.find("NOWAK"), std::string::npos) << pokazane;
  EXPECT_EQ(frmPit11->txtRazemPlaca.Text(), "");
}

// Both people's February corrected; KOWALSKA's March saved in the editor and
// taken as it stands ("Tak" to the question the save asks, March's card run
// being refused after the later zeroings): NOWAK's March card is still named,
// in his PIT-11 and in March's list printout.
TEST_F(PytanieOOsobeTest, TakingOnePersonsCardAsItStandsLeavesTheOtherNamed) {
  Wybierz(kNowak, "NOWAK", "JAN");
  PoprawLuty("8000");
  Wybierz(kKowalska, "KOWALSKA", "ANNA");
  frmEdycjaKartoteki.Show();
  frmEdycjaKartoteki->txtDataKartoteki.SetText("2603");
  frmEdycjaKartoteki->cmdPobierz.Click();
  dialogi.Answer(answer::kOk).Answer(answer::kYes);
  frmEdycjaKartoteki->cmdZapisz.Click();
  EXPECT_NE(dialogi.Shown().back().prompt.find("Czy przyjąć kartę tej osoby"), std::string::npos)
      << dialogi.Shown().back().prompt;
  frmEdycjaKartoteki.Destroy();

  const std::string marzec = "za 03-2026 – zmieniona płaca roku osób: ";
  Wybierz(kNowak, "NOWAK", "JAN");
  dialogi.Answer(answer::kNo);
  const std::string jego = PobierzPit11();
  EXPECT_NE(jego.find(marzec + "NOWAK JAN"), std::string::npos) << jego;
  Wybierz(kKowalska, "KOWALSKA", "ANNA");
  dialogi.Answer(answer::kNo);
  const std::string jej = PobierzPit11();
  EXPECT_EQ(jej.find(marzec), std::string::npos) << "her March is taken: " << jej;

  OtworzListe(3);
  testkit::PrinterCapture drukarka;
  const std::size_t od = dialogi.Shown().size();
  dialogi.Answer(answer::kNo);
  DrukujListePlacPoPytaniu(AktualnaLista());
  const std::string lista = PokazaneOd(od);
  EXPECT_NE(lista.find(marzec + "NOWAK JAN"), std::string::npos) << lista;
  EXPECT_EQ(lista.find("KOWALSKA"), std::string::npos) << lista;
  EXPECT_TRUE(drukarka.Texts().empty()) << "Nie at the list";
}

// A card file cut inside its second record (a copy broken off, a full disk):
// no error escapes the window. NOWAK, whose card comes first, gets his year
// gathered; KOWALSKA's PIT-11 names the file it could not read.
TEST_F(PytanieOOsobeTest, ACardFileCutInsideARecordIsNamed) {
  const std::filesystem::path marzec = platform::LinuxPath(SciezkaPlikuKart(OkresMiesiaca(3)));
  std::filesystem::resize_file(marzec, std::filesystem::file_size(marzec) * 3 / 4);
  Wybierz(kNowak, "NOWAK", "JAN");
  EXPECT_EQ(PobierzPit11(), "");
  EXPECT_NE(frmPit11->txtRazemPlaca.Text(), "");

  Wybierz(kKowalska, "KOWALSKA", "ANNA");
  dialogi.Answer(answer::kOk);
  const std::string pokazane = PobierzPit11();
  EXPECT_NE(pokazane.find(marzec.filename().string()), std::string::npos) << pokazane;
}

}  // namespace
}  // namespace trelvin
