// A payer not authorised to pay social-insurance benefits ("PN") pays none:
// the social-insurance office pays them. An October of sickness benefit alone
// walked through the windows at the shipped 2026 rates for a payer of each
// kind: the card, PIT-4, PIT-4R and PIT-11 agree on what the payer paid and
// withheld.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/frm_lista.h"
#include "payroll/rok_2026_fixture.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

const char kPesel[] = "85031512345";
constexpr int kPazdziernik = 10;

struct Przypadek {
  const char* rodzaj;
  double zasilek, podatek;
  std::vector<std::string> zasilkiPit4;  // PIT-4 "5.Zasiłki  z ubezp.społ."
  std::vector<std::string> pit4r;        // PIT-4R October: taxpayers, advances
  std::string placaPit11, zaliczkaPit11;
};

void PrintTo(const Przypadek& p, std::ostream* os) {
  *os << p.rodzaj;
}

// Authorised, the payer pays 31 x 200 x 80 % = 4 960 and withholds 12 % less
// the relief the month left unused: 595,20 - 300 = 295. Not authorised, it
// pays and withholds nothing; the benefit's days stay on the card.
const Przypadek kPrzypadki[] = {
    {"PU", 4960, 295, {"1", "4960", "0", "0", "295"}, {"0", "295"}, "4960", "295"},
    {"PN", 0, 0, {"0", "0", "0", "0", "0"}, {"0", "0"}, "0", "0"},
};

class PlatnikBezZasilkowTest : public Rok2026Fixture,
                               public ::testing::WithParamInterface<Przypadek> {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    ZapiszPracownikow({Zatrudniony("NOWAK", "ANNA", kPesel, 1, 6000)});
    for (const char* folderListy :
         {"Pit4", "Dodatki", "Godziny", "Trzynastki", "Urlopy", "Jubileu"})
      std::filesystem::create_directories(folder.Path() / "ORVETA" / folderListy);
    testkit::ZapiszKadry(SciezkaPlikuKadr(SkrotListy),
                         {testkit::KadryZatrudnionego(kPesel, "ANNA", "01-02-2024")});
    SymbolZestawu = "A";
  }

  // October zeroed, a month of sickness benefit (313) at a daily base of 200
  // set in the pay record and no pay, the card made.
  void ChorobaPazdziernika() {
    Zeruj(kPazdziernik);
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    RekordPlacy& placa = place.at(0);
    placa.Zasadnicza = 0;
    placa.SredniaCH1 = 200;
    placa.Liczbadni1 = 31;
    placa.OkresOd1 = "01-10-2026";
    placa.OkresDo1 = "31-10-2026";
    placa.KodPrzerwy1 = "313";
    placa.Ch1Pr = "80";
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
    UtworzKartoteke(kPazdziernik);
    frmlista.Unload();
  }
};

TEST_P(PlatnikBezZasilkowTest, ThePayerPaysAndTaxesABenefitOnlyWhenAuthorisedAndEveryFormAgrees) {
  const Przypadek& p = GetParam();
  RodzajPlatnika = p.rodzaj;
  ChorobaPazdziernika();

  const std::vector<RekordKarty> karty = Karty(kPazdziernik);
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_DOUBLE_EQ(karty[0].ChoroboweZUS, p.zasilek);
  EXPECT_DOUBLE_EQ(karty[0].PodatekOdZasilkow, p.podatek);
  EXPECT_DOUBLE_EQ(karty[0].Liczbadni1, 31);

  DataListy = DataMiesiaca(kPazdziernik);
  frmPit4->CmdWyliczPIT4.Click();
  FrmPit4& pit4 = *frmPit4;
  EXPECT_EQ((std::vector<std::string>{pit4.txtIlosc5.Text(), pit4.txtSumawyplat5.Text(),
                                      pit4.txtPobrane5.Text(), pit4.txtOdliczone5.Text(),
                                      pit4.txtZaliczka5.Text()}),
            p.zasilkiPit4);
  pit4.cmdZapiszPit4.Click();
  frmPit4.Unload();

  frmDaneDoPIT4R->cmdPobierzDane.Click();
  EXPECT_EQ((std::vector<std::string>{frmDaneDoPIT4R->MSFlexGrid1.TextMatrix(kPazdziernik, 1),
                                      frmDaneDoPIT4R->MSFlexGrid1.TextMatrix(kPazdziernik, 2)}),
            p.pit4r);
  frmDaneDoPIT4R.Unload();

  IdWybranejOsoby = kPesel;
  NazwiskoWybranejOsoby = "NOWAK";
  ImieWybranejOsoby = "ANNA";
  ListaWybranejOsoby = SkrotListy;
  frmPit11->cmdPobierz.Click();
  EXPECT_EQ(frmPit11->lbPlacaM(kPazdziernik - 1).Caption(), p.placaPit11);
  EXPECT_EQ(frmPit11->lbZaliczka(kPazdziernik - 1).Caption(), p.zaliczkaPit11);
  frmPit11.Unload();
}

INSTANTIATE_TEST_SUITE_P(Platnicy, PlatnikBezZasilkowTest, ::testing::ValuesIn(kPrzypadki));

}  // namespace
}  // namespace trelvin
