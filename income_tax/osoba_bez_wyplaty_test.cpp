// The income-tax forms of a person kept on a list after he left: walked through
// the payroll list window at the shipped 2026 rates, his months without pay
// carry no costs on their cards and in his PIT-11, and he is no taxpayer of
// those months in PIT-4 and PIT-4R.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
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

namespace trelvin {
namespace {

const char kPeselAdamskiego[] = "75010112345";
const char kPeselNowaka[] = "80020254321";

// ADAMSKI paid 6 000 every month; NOWAK 5 000 from January to April, left on
// the list, still active, with his base pay set to 0 from May.
class OsobaBezWyplatyTest : public Rok2026Fixture {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    ZapiszPracownikow({Zatrudniony("ADAMSKI", "PIOTR", kPeselAdamskiego, 1, 6000),
                       Zatrudniony("NOWAK", "MAREK", kPeselNowaka, 2, 5000)});
  }

  // January to July zeroed and carded; NOWAK's pay set to 0 in his pay record
  // once May is zeroed.
  void PrzejdzDoLipca() {
    for (int m = 1; m <= 7; ++m) {
      Zeruj(m);
      if (m == 5)
        BezPlacyNowaka();
      UtworzKartoteke(m);
    }
    frmlista.Unload();
  }

  static void BezPlacyNowaka() {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    place.at(1).Zasadnicza = 0;
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
  }

  static RekordKarty KartaNowaka(int miesiac) {
    for (const RekordKarty& karta : Karty(miesiac))
      if (karta.Pesel.Text() == kPeselNowaka)
        return karta;
    ADD_FAILURE() << "no card of NOWAK in month " << miesiac;
    return {};
  }

  // The month's PIT-4 gathered and saved in its window, opened at the month.
  static std::string Pit4Miesiaca(int miesiac) {
    DataListy = DataMiesiaca(miesiac);
    frmPit4->CmdWyliczPIT4.Click();
    frmPit4->cmdZapiszPit4.Click();
    const std::string podatnicy = frmPit4->TxtIlosc1.Text();
    frmPit4.Unload();
    return podatnicy;
  }
};

// His cards of May to July carry no pay and no costs, and his PIT-11 takes
// the costs of the four months paid: 4 x 250.
TEST_F(OsobaBezWyplatyTest, MonthsWithoutPayCarryNoCostsOnTheCardOrInPit11) {
  PrzejdzDoLipca();
  for (int m = 1; m <= 7; ++m) {
    SCOPED_TRACE(m);
    const RekordKarty karta = KartaNowaka(m);
    EXPECT_DOUBLE_EQ(karta.Brutto, m <= 4 ? 5000 : 0);
    EXPECT_DOUBLE_EQ(karta.KosztyUzyskania, m <= 4 ? 250 : 0);
  }

  DataListy = DataMiesiaca(7);
  IdWybranejOsoby = kPeselNowaka;
  NazwiskoWybranejOsoby = "NOWAK";
  ImieWybranejOsoby = "MAREK";
  frmPit11->cmdPobierz.Click();

  EXPECT_EQ(frmPit11->txtRazemKoszty.Text(), "1000");
  EXPECT_EQ(frmPit11->txtRazemPlaca.Text(), "20000");
  for (int m = 0; m < 7; ++m)
    EXPECT_EQ(frmPit11->lbkosztU(m).Caption(), m < 4 ? "250" : "0") << m + 1;
}

// PIT-4 counts him in the four months he was paid, so PIT-4R's months show
// 2, 2, 2, 2, 1, 1, 1 taxpayers and their average is 11 / 7.
TEST_F(OsobaBezWyplatyTest, Pit4AndPit4RCountHimInTheMonthsHeWasPaid) {
  PrzejdzDoLipca();
  SymbolZestawu = "A";
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "Pit4");
  const std::vector<std::string> oczekiwani = {"2", "2", "2", "2", "1", "1", "1"};
  for (int m = 1; m <= 7; ++m)
    EXPECT_EQ(Pit4Miesiaca(m), oczekiwani[static_cast<std::size_t>(m - 1)]) << m;

  frmDaneDoPIT4R->cmdPobierzDane.Click();
  for (int m = 1; m <= 7; ++m)
    EXPECT_EQ(frmDaneDoPIT4R->MSFlexGrid1.TextMatrix(m, 1),
              oczekiwani[static_cast<std::size_t>(m - 1)])
        << m;
  EXPECT_EQ(frmDaneDoPIT4R->txtRazemIloscOsob.Text(), "1,57");
}

}  // namespace
}  // namespace trelvin
