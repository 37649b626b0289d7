// Payments once the year's pay reaches the yearly ceiling: an hours line whose
// page and list printout charge only the sickness contribution, and whose
// transfer pays the net amount the page showed; a 13th salary that bears
// pension and disability only on the room the ceiling leaves, on its page and
// its printout, the employer's part included.
#include <gtest/gtest.h>

#include <vector>

#include "additional_lists/lista_trzynastki.h"
#include "additional_lists/skladki_zakladu_listy.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/zakladki_fixture.h"
#include "bank/budowa_przelewow.h"
#include "bank/przelewy_fixture.h"
#include "common/lista_okna.h"
#include "records/rekord_placy.h"
#include "records/rekord_przelewu.h"
#include "records/stawki_roku.h"
#include "summaries/lista_godzin.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

// 10 hours at 100 zł with 200 000 zł paid since January (the earlier pay in
// the pay record, which the line takes when it is computed) and a ceiling of
// 95 790: sickness 24,5, health 75,6 and 12,19 on 975,5, tax past the
// threshold 32 % of 976 (312,32) less 75,6: 237.
constexpr double kNettoPonadPulapem = 650.71;

class GodzinyPonadPulapemTest : public ZakladkiTest {};

TEST_F(GodzinyPonadPulapemTest, ThePageChargesOnlySickness) {
  RekordPlacy placa = PlacaOsoby(kowalski, 1);
  placa.Zasadnicza = 3000;
  placa.PlacaSprzedListy = 200000;
  ZapiszPlace({placa});
  RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
  linia.StawkaPodatku = .18;
  StronaGodzin& g = WyliczGodziny(linia, 95790);

  EXPECT_EQ(g.LbEmerytalnaG.Caption(), "0");
  EXPECT_EQ(g.LbRentowaG.Caption(), "0");
  EXPECT_EQ(g.LbChorobowaG.Caption(), "24,5");
  EXPECT_EQ(g.lbPlacaNettoG.Caption(), "650,71");
  const RekordListyDodatkowej r = Linie(RodzajListyDodatkowej::kGodziny).at(0);
  EXPECT_DOUBLE_EQ(r.DoWyplaty.Number() + r.KwotaROR.Number(), kNettoPonadPulapem);

  const RekordSumGodzin wydruk =
      ZbudujListeGodzin({r}, AktualnaLista(), "", StawkiRokuFolderu("2009")).sumy;  // its year's
  EXPECT_DOUBLE_EQ(wydruk.SumaSkladkaEmerytalna.Number(), 0) << "the printout";
  EXPECT_DOUBLE_EQ(wydruk.SumaSkladkaRentowa.Number(), 0) << "the printout";
  EXPECT_DOUBLE_EQ(wydruk.SumaSkladkaChorobowa.Number(), 24.5) << "the printout";
}

// Kowalski's 13th salary of 1 000 zł (base 1 000, index 100) after his pay
// record's gross since January and his base pay of 3 000, under the ceiling of
// 95 790: pension 9,76 % and disability 1,5 % (the employer's 4,5 %, rounded
// up) on the room left, sickness 2,45 % = 24,50 on the whole.
TEST_F(GodzinyPonadPulapemTest, AThirteenthSalaryBearsPensionOnlyOnTheRoomLeft) {
  const struct {
    const char* opis;
    double przedMiesiacem;  // the pay record's gross since January
    const char* emerytalna;
    const char* rentowa;
    const char* rentowaZakladu;
    const char* emerytalnaZakladu;
  } przypadki[] = {
      {"below the ceiling", 0, "97,6", "15", "    45,00", "    97,60"},
      // 92 290 + 3 000 leaves 500: 48,80, 7,50 and 22,50.
      {"crossing it", 92290, "48,8", "7,5", "    22,50", "    48,80"},
      {"above it", 200000, "0", "0", "     0,00", "     0,00"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Zasadnicza = 3000;
    placa.BruttoOd01 = p.przedMiesiacem;
    ZapiszPlace({placa});
    ZapiszLinie(RodzajListyDodatkowej::kTrzynastki,
                {LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski)});
    Otworz();
    ZmienStawki([](RekordStawek& r) { r.KwotaGRE = 95790; });
    const StronaTrzynastki& t = WyliczTrzynastke(0, "1000", "100");

    EXPECT_EQ(t.lbEmerytalna.Caption(), p.emerytalna) << "the page";
    EXPECT_EQ(t.LbRentowa.Caption(), p.rentowa) << "the page";
    EXPECT_EQ(t.lbChorobowa.Caption(), "24,5") << "the page";
    EXPECT_DOUBLE_EQ(Linie(RodzajListyDodatkowej::kTrzynastki).at(0).BruttoOd01.Number(),
                     p.przedMiesiacem + 3000);

    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    DrukujListeTrzynastki(AktualnaLista());
    const std::vector<std::string> linie = wydruk.Documents().at(0).Texts();
    const auto linia = [&](const std::string& poczatek) {
      for (const std::string& l : linie)
        if (l.rfind(poczatek, 0) == 0)
          return l;
      return std::string();
    };
    EXPECT_EQ(linia(" Składka zakładu na ubezpieczenie rentowe"),
              " Składka zakładu na ubezpieczenie rentowe             4,50% =" +
                  std::string(p.rentowaZakladu) + " zł")
        << "the printout";
    EXPECT_EQ(linia(" Składka zakładu na ubezpieczenie emerytalne "),
              " Składka zakładu na ubezpieczenie emerytalne          9,76% =" +
                  std::string(p.emerytalnaZakladu) + " zł")
        << "the printout";
    frmlista.Unload();
  }
}

class PrzelewGodzinTest : public PrzelewyTest {};

TEST_F(PrzelewGodzinTest, TheTransferPaysTheNetThePageShows) {
  RekordListyDodatkowej linia;
  linia.Nazwisko = "NOWAK";
  linia.Imie = "ANNA";
  linia.Podstawa = 3000;
  linia.BruttoOd01 = 200000;
  linia.RazemKwota = 1000;
  linia.StawkaPodatku = .32;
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
