// One line of the additional-payments list seen three ways: as the list's page
// computes and stores it, as the list's printout works it out again and as the
// annual card recomputes it. The yearly ceiling of the pension and disability
// base must come out the same in all three.
#include "annual_cards/linia_dodatkow.h"

#include <gtest/gtest.h>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/zakladki_fixture.h"
#include "common/global_state.h"
#include "platform/number_text.h"
#include "records/stawki_roku.h"
#include "summaries/lista_dodatkow.h"

namespace trelvin {
namespace {

class LiniaDodatkowTest : public ZakladkiTest {
 protected:
  // Kowalski's line with the month's pay `placa`, computed on his page for an
  // additional payment of kind 1 after `bruttoOd01` of the year's pay, with the
  // yearly ceiling `pulap`.
  RekordListyDodatkowej PoliczNaLiscie(double placa, const char* bruttoOd01, double kwota,
                                       double pulap) {
    OtworzDodatki(placa, pulap);
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtBrOD01.SetText(bruttoOd01);
    strona.txtDodatek1.SetText(platform::NumberText(kwota));
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();
    frmlista.Unload();
    return Linie(RodzajListyDodatkowej::kDodatki).at(1);
  }
};

TEST_F(LiniaDodatkowTest, TheListItsPrintoutAndTheAnnualCardChargeTheCeilingAlike) {
  const struct {
    const char* opis;
    double placa;
    const char* bruttoOd01;
    double kwota, pulap;
    double emerytalna, netto;
  } przypadki[] = {
      // Contributions 137,1; health 66,87 and 10,79 on 862,9; tax 18 % of 863
      // less 66,87, 88.
      {"a year without a ceiling", 3000, "20000", 1000, 0, 97.6, 697.24},
      // 900 of the year's pay leaves 50 under the ceiling of 950.
      {"a payment crossing the ceiling", 300, "600", 150, 950, 4.88, 114.03},
      {"a payment after the ceiling", 300, "1000", 150, 950, 0, 118.15},
      {"a payment reaching the ceiling exactly", 300, "500", 150, 950, 14.64, 104.78},
  };
  for (const auto& p : przypadki) {
    const RekordListyDodatkowej linia = PoliczNaLiscie(p.placa, p.bruttoOd01, p.kwota, p.pulap);
    // The printout and the card work at the rates of the line's year.
    const StawkiRoku stawki = StawkiRokuFolderu("2009");

    const OsobaDodatkow wydruk =
        LiczOsobeDodatkow(linia, {true, false, false, false, false, false, false}, {}, stawki);
    const ZapisanaLiniaDodatkow karta = LiniaDodatkowZapisana(stawki, linia, {});

    EXPECT_DOUBLE_EQ(linia.DoWyplaty.Number(), p.netto) << p.opis;
    EXPECT_DOUBLE_EQ(wydruk.emerytalna, p.emerytalna) << p.opis;
    EXPECT_DOUBLE_EQ(wydruk.netto, p.netto) << p.opis;
    EXPECT_DOUBLE_EQ(karta.emerytalna, p.emerytalna) << p.opis;
    EXPECT_DOUBLE_EQ(karta.netto, p.netto) << p.opis;
  }
}

}  // namespace
}  // namespace trelvin
