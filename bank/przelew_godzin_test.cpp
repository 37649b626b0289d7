// The hours transfer through the windows a user goes through: the hours line
// worked on the payroll list window's page with a deduction typed, its pay slip
// printed, then the transfer list of the hours built in the transfer window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "additional_lists/zakladki_fixture.h"
#include "bank/frm_do_banku.h"
#include "common/global_state.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_przelewu.h"
#include "summaries/frm_podglad_godzin.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

class PrzelewGodzinTest : public ZakladkiTest {
 protected:
  // The line of the slip's employee that holds the bank amount, the first of
  // his three (it ends with his first name).
  std::string PierwszaLiniaPaska(const std::string& imie) const {
    for (const std::string& linia : drukarka.Texts())
      if (linia.find("| " + imie) != std::string::npos)
        return linia;
    return "";
  }

  testkit::PrinterCapture drukarka;
};

// NOWAK's 10 hours at 45,05 zł: gross 450,50; pension 43,97, disability 6,76,
// sickness 11,04 (61,77); health base 388,73, health 30,13 and 4,86; tax
// 19 % of 389 = 73,91 less 30,13 = 44; net 309,74, and 259,74 once the
// deduction of 50,00 is taken off: what the page stores for the account, the
// slip shows and the transfer pays.
TEST_F(PrzelewGodzinTest, TheHoursTransferPaysTheSlipsAmountToTheAccount) {
  ZapiszRejestrList({Lista("Administracja", "Biuro", "a", "AB", 1)});
  nowak.Etat = "  1  1";
  ZapiszOsoby({kowalski, nowak});
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, nowak);
  linia.NaKontoROR = "1";
  linia.NumerKontaROR = "12 1020 1234 0000 0000 0000 1234";
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia});
  Otworz();
  Wybierz(1);
  StronaGodzin& g = Strony().godziny;
  g.txtSta2.Type("45,05");
  g.txtIl2.Type("10");
  g.TxtPotracenie.Type("50");
  g.CmdWyliczG.Click();
  ASSERT_EQ(g.lbPlacaNettoG.Caption(), "309,74");
  ASSERT_EQ(g.LbNaKontoRORG.Caption(), "259,74");

  dialogi.Answer(answer::kYes).Type("");
  frmPodgladGodzin->cmdDrukujPaskiG.Click();
  EXPECT_NE(PierwszaLiniaPaska("ANNA").find("|  259,74| ANNA"), std::string::npos)
      << PierwszaLiniaPaska("ANNA");

  const std::vector<RekordPrzelewu> przelewy = PrzelewyGodzin();
  ASSERT_EQ(przelewy.size(), 1u);
  EXPECT_EQ(przelewy[0].Nazwisko, platform::PadRight("NOWAK", 20));
  EXPECT_DOUBLE_EQ(przelewy[0].Kwota, 259.74);
  EXPECT_EQ(platform::RTrim(frmDoBanku->MSFlexGrid1.TextMatrix(1, 4)), "259,74");
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "259,74");
}

// The transfer of one kind of hours ("2" in "Nr dodatku", the box the choice
// of "Dodatkowe" shows): NOWAK's line holds hours of kind 2 only, KOWALSKI's 4
// hours of kind 1 beside 10 of kind 2, each with a deduction of 50,00 typed on
// the page. A line's slip shows what goes to the account, the net of the whole
// line less its deduction; each kind's transfer pays the kind's part of it, so
// that one line's transfers add up to its slip: NOWAK's 259,74 all in kind 2
// (not the net of kind 2 alone, 309,74). KOWALSKI's 14 hours at 45,05 zł:
// gross 630,70; contributions 61,56 + 9,46 + 15,45 = 86,47; health base
// 544,23, health 42,18 and 6,80; tax 19 % of 544 = 103,36 less 42,18 = 61;
// net 434,25, and 384,25 after the deduction: kind 1 (180,20 of 630,70)
// 109,79, kind 2 the rest, 274,46.
TEST_F(PrzelewGodzinTest, TheTransfersOfTheKindsOfHoursAddUpToTheSlip) {
  ZapiszRejestrList({Lista("Administracja", "Biuro", "a", "AB", 1)});
  kowalski.Grupa = "a";
  nowak.Etat = "  1  1";
  ZapiszOsoby({kowalski, nowak});
  std::vector<RekordListyDodatkowej> linie;
  for (const RekordOsoby& osoba : {kowalski, nowak}) {
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, osoba);
    linia.NaKontoROR = "1";
    linia.NumerKontaROR = "12 1020 1234 0000 0000 0000 1234";
    linie.push_back(linia);
  }
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, linie);
  Otworz();
  StronaGodzin& g = Strony().godziny;
  Wybierz(0);
  g.txtsta1.Type("45,05");
  g.txtIl1.Type("4");
  g.txtSta2.Type("45,05");
  g.txtIl2.Type("10");
  g.TxtPotracenie.Type("50");
  g.CmdWyliczG.Click();
  const std::string naKontoKowalskiego = g.LbNaKontoRORG.Caption();
  Wybierz(1);
  g.txtSta2.Type("45,05");
  g.txtIl2.Type("10");
  g.TxtPotracenie.Type("50");
  g.CmdWyliczG.Click();
  ASSERT_EQ(g.LbNaKontoRORG.Caption(), "259,74");
  ASSERT_EQ(naKontoKowalskiego, "384,25");

  dialogi.Answer(answer::kYes).Type("");
  frmPodgladGodzin->cmdDrukujPaskiG.Click();
  EXPECT_NE(PierwszaLiniaPaska("JAN").find("|  384,25| JAN"), std::string::npos)
      << PierwszaLiniaPaska("JAN");
  EXPECT_NE(PierwszaLiniaPaska("ANNA").find("|  259,74| ANNA"), std::string::npos)
      << PierwszaLiniaPaska("ANNA");

  SymbolZestawu = "A";
  const auto przelewyRodzaju = [&](const std::string& rodzaj) {
    frmDoBanku->CmbWybierzListe.ClickItem(2);
    frmDoBanku->txtNrDodatku.SetText("");
    frmDoBanku->txtNrDodatku.Type(rodzaj);
    frmDoBanku->CmbWybierzListe.ClickItem(1);
    frmDoBanku->txtNrUnikatowy.SetText("1020");
    frmDoBanku->CmdUtworzRor.Click();
    return CzytajPrzelewy(SciezkaPrzelewow());
  };

  const std::vector<RekordPrzelewu> drugi = przelewyRodzaju("2");
  ASSERT_EQ(drugi.size(), 2u);
  EXPECT_EQ(drugi[0].Nazwisko, platform::PadRight("KOWALSKI", 20));
  EXPECT_DOUBLE_EQ(drugi[0].Kwota, 274.46);
  EXPECT_EQ(drugi[1].Nazwisko, platform::PadRight("NOWAK", 20));
  EXPECT_DOUBLE_EQ(drugi[1].Kwota, 259.74);
  EXPECT_EQ(frmDoBanku->txtkwotaRazem.Text(), "534,20");

  const std::vector<RekordPrzelewu> pierwszy = przelewyRodzaju("1");
  ASSERT_EQ(pierwszy.size(), 1u);
  EXPECT_EQ(pierwszy[0].Nazwisko, platform::PadRight("KOWALSKI", 20));
  EXPECT_DOUBLE_EQ(pierwszy[0].Kwota, 109.79);
  EXPECT_DOUBLE_EQ(pierwszy[0].Kwota + drugi[0].Kwota, 384.25) << "KOWALSKI's slip";
}

}  // namespace
}  // namespace trelvin
