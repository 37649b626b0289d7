// The Labour Fund of an employee paid on two lists of one contribution set:
// the payroll list of either, its preview and the set summary charge it on his
// whole month, as the contribution set and the settlement file declare it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/lista_plac.h"
#include "records/rekord_karty.h"
#include "records/rekord_rcp.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu_fixture.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;

using Linie = std::vector<std::string>;

constexpr const char* kMarzec = "15-03-2026";

// A card of March 2026 of the given contribution base, half time, with the
// Labour Fund base the payroll gave the card alone: none below the minimum pay
// of 4 806.
RekordKarty KartaMarca(const std::string& nazwisko, const std::string& imie,
                       const std::string& pesel, double podstawa) {
  RekordKarty k = testkit::Karta(nazwisko, imie, pesel, kMarzec);
  k.Etat = "  1  2";
  k.PodstawaZUS = podstawa;
  k.Brutto = podstawa;
  k.Zasadnicza = podstawa;
  k.PodstawaFP = podstawa >= 4806 ? podstawa : 0.0;
  k.PodstawaFGSP = podstawa;
  return k;
}

// The amount the contribution line of `etykieta` ends with, between its last
// "=" and "zł", without blanks; empty when no line holds the label.
std::string KwotaSkladki(const Linie& linie, const std::string& etykieta) {
  for (const std::string& linia : linie) {
    if (linia.find(etykieta) == std::string::npos)
      continue;
    const std::size_t rownaSie = linia.rfind('=');
    const std::size_t zl = linia.find("zł", rownaSie);
    if (rownaSie == std::string::npos || zl == std::string::npos)
      return "";
    return platform::Trim(linia.substr(rownaSie + 1, zl - rownaSie - 1));
  }
  return "";
}

// March 2026 of the payer's lists A and B, both of the set "A" that the
// registry names for the contribution set: NOWAK earns 6 000 on list A and
// 1 500 on list B, KOWALSKA 1 500 on list B alone. The shipped 2026 rates:
// minimum pay 4 806, Labour Fund 2,45 %.
class FunduszPracyZestawuTest : public KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    DataListy = kMarzec;
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", kMarzec);
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "A")});
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                         {KartaMarca("NOWAK", "JAN", "80051512341", 6000)});
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"),
                         {KartaMarca("NOWAK", "JAN", "80051512341", 1500),
                          KartaMarca("KOWALSKA", "ANNA", "85031512345", 1500)});
    ZbudujZestaw();
  }
  void TearDown() override {
    frmPodgladWydruku.Unload();
    FrmZborkaL.Unload();
    frmRCP.Unload();
    frmDoZUS.Unload();
    KeduTest::TearDown();
  }

 protected:
  // The list chosen in the main window, as the list chooser leaves it.
  static void WybierzListe(const std::string& skrot, int osob) {
    SkrotListy = skrot;
    NazwaListy = platform::PadRight("Lista " + skrot, 33);
    NumerListy = "1";
    GrupaListy = "a";
    OkresListy = "2603";
    DataListy = kMarzec;
    MarginesWydruku = "   ";
    LiczbaOsob = LiczbaWierszy = osob;
  }

  // The payroll list of the list printed through its question; its lines.
  Linie DrukujListe(const std::string& skrot, int osob) {
    WybierzListe(skrot, osob);
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
    return drukarka.Texts();
  }

  // The preview of the list built for the month offered; its lines.
  Linie Podglad(const std::string& skrot, int osob) {
    WybierzListe(skrot, osob);
    frmPodgladWydruku.Unload();
    dialogi.Type("2603");
    PokazPodgladWydruku(AktualnaLista());
    frmPodgladWydruku->cmdPrzegladaj.Click();
    Linie linie;
    for (int i = 0; i < frmPodgladWydruku->lstPodlgladListy.ListCount(); ++i)
      linie.push_back(frmPodgladWydruku->lstPodlgladListy.List(i));
    return linie;
  }

  // The summary of the set printed from the lists' sums files; its lines.
  Linie DrukujZbiorke() {
    SymbolZestawu = "A";
    FrmZborkaL.Unload();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes);
    FrmZborkaL->cmdDrukuj.Click();
    return drukarka.Texts();
  }

  testkit::ScriptedDialogs dialogi;

 private:
  // The contribution set "A" of March built as the user builds it, with the
  // year's rates it loads for every later step.
  void ZbudujZestaw() {
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
    dialogi.Answer(platform::answer::kOk);
    frmDoZUS->CmdPolacz.Click();
  }
};

// NOWAK's month is 7 500, above the minimum pay, so the set declares the
// Labour Fund on all of it, his 1 500 on list B too: 2,45 % of 7 500 = 183,75.
// List B charges it on his 1 500 (36,75) and not on KOWALSKA's, whose month
// stays below; list A on his 6 000 (147,00); the summary adds both lists.
TEST_F(FunduszPracyZestawuTest, TheListsAndTheSummaryChargeTheLabourFundOfTheWholeMonthAsTheSet) {
  const std::vector<RekordRCP> zbior = CzytajZbiorRCP(SciezkaZbioruRCP("2603"));
  ASSERT_EQ(zbior.size(), 2u);
  EXPECT_EQ(zbior[0].Nazwisko, "NOWAK");
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[0].PodstawaFP), 7500) << "the set";
  EXPECT_DOUBLE_EQ(LiczbaPola(zbior[1].PodstawaFP), 0) << "the set";

  EXPECT_EQ(KwotaSkladki(DrukujListe("B", 2), "Fundusz Pracy podstawa     1500,00x2,45%"), "36,75")
      << "list B's printout";
  EXPECT_EQ(KwotaSkladki(Podglad("B", 2), "Fundusz Pracy"), "36,75") << "list B's preview";
  EXPECT_EQ(KwotaSkladki(DrukujListe("A", 1), "Fundusz Pracy"), "147,00") << "list A's printout";
  EXPECT_EQ(KwotaSkladki(DrukujZbiorke(), "Fundusz Pracy"), "183,75") << "the set summary";
}

}  // namespace
