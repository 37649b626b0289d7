// An hours line once the year's pay is above the yearly ceiling: the page and
// the list printout charge only the sickness contribution, and the transfer
// built from the line pays the net amount the page showed.
#include <gtest/gtest.h>

#include <vector>

#include "additional_lists/strona_godzin.h"
#include "additional_lists/zakladki_fixture.h"
#include "bank/budowa_przelewow.h"
#include "bank/przelewy_fixture.h"
#include "common/lista_okna.h"
#include "records/rekord_przelewu.h"
#include "summaries/lista_godzin.h"

namespace trelvin {
namespace {

// 10 hours at 100 zł with 200 000 zł paid since January and a ceiling of
// 95 790: sickness 24,5, health 75,6 and 12,19 on 975,5, tax 18 % of 976 less
// 75,6.
constexpr double kNettoPonadPulapem = 787.71;

class GodzinyPonadPulapemTest : public ZakladkiTest {};

TEST_F(GodzinyPonadPulapemTest, ThePageChargesOnlySickness) {
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  linia.BruttoOd01 = 200000;
  linia.StawkaPodatku = .18;
  StronaGodzin& g = WyliczGodziny(linia, 95790);

  EXPECT_EQ(g.LbEmerytalnaG.Caption(), "0");
  EXPECT_EQ(g.LbRentowaG.Caption(), "0");
  EXPECT_EQ(g.LbChorobowaG.Caption(), "24,5");
  EXPECT_EQ(g.lbPlacaNettoG.Caption(), "787,71");
  const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kGodziny).at(0);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number() + r.KwotaROR.Number(), kNettoPonadPulapem);

  const RekordSumGodzin wydruk = ZbudujListeGodzin({r}, AktualnaLista(), "").sumy;
  EXPECT_DOUBLE_EQ(wydruk.SumaSkladkaEmerytalna.Number(), 0) << "the printout";
  EXPECT_DOUBLE_EQ(wydruk.SumaSkladkaRentowa.Number(), 0) << "the printout";
  EXPECT_DOUBLE_EQ(wydruk.SumaSkladkaChorobowa.Number(), 24.5) << "the printout";
}

class PrzelewGodzinTest : public PrzelewyTest {};

TEST_F(PrzelewGodzinTest, TheTransferPaysTheNetThePageShows) {
  RekordListyDodatkowej linia;
  linia.Nazwisko = "NOWAK";
  linia.Imie = "ANNA";
  linia.Podstawa = 3000;
  linia.BruttoOd01 = 200000;
  linia.RazemKwota = 1000;
  linia.StawkaPodatku = .18;
  linia.KwotaROR = 1;
  linia.NumerKontaROR = "12102012340000000000001234";
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", OkresListy), {linia});
  const ZamowieniePrzelewow zamowienie{.rodzajListy = "Godziny nadliczbowe",
                                       .numerBanku = "1020",
                                       .numerDodatku = "",
                                       .nazwaBanku = kPKO,
                                       .dataListy = DataListy};
  ASSERT_TRUE(BudujPrzelewy(zamowienie));
  const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
  ASSERT_EQ(przelewy.size(), 1u);
  EXPECT_DOUBLE_EQ(przelewy[0].Kwota, kNettoPonadPulapem);
}

}  // namespace
}  // namespace trelvin
