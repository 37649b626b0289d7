// A month paid only by a line: its first payment from the employment takes the
// month's costs and monthly relief, once, and every output shows the same
// costs for the month: the page, the stored line, the list printout, the
// annual card (its view of the line and its grid) and PIT-11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/linia_dodatkow.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "income_tax/pobranie_pit11.h"
#include "payroll/podatnicy_listy.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "records/rekord_karty.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "summaries/lista_dodatkow.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

// Kowalski's pay record holds costs of 250 and a monthly relief of 300, at the
// 2026 rates (12 % below 120 000). A bonus bears 13,71 % of contributions.
class MiesiacZLiniiTest : public ZakladkiTest {
 protected:
  enum class Karta { kBezPlacy, kZPlaca, kZZasilkiem, kBrak };
  // The maternity benefit's tax: 12 % of 6 200 less the relief, 744 - 300.
  static constexpr double kPodatekZasilku = 444;

  // March's card of Kowalski: a month of unpaid leave (no pay, no costs), a
  // month of pay 3 000 with its costs of 250, a month of maternity benefit
  // 6 200 alone, or none made yet.
  void ZapiszKarte(Karta karta) {
    const std::string sciezka = SciezkaPlikuKart(AktualnaLista(), "0903");
    if (karta == Karta::kBrak) {
      std::filesystem::remove(platform::LinuxPath(sciezka));
      return;
    }
    RekordKarty k = testkit::Karta("KOWALSKI", "JAN", kowalski.Pesel, DataListy);
    if (karta == Karta::kZZasilkiem) {
      k.ZasilekMacierzynski = 6200;
      k.PodatekOdZasilkow = kPodatekZasilku;
    }
    if (karta == Karta::kZPlaca) {
      k.Zasadnicza = 3000;
      k.Brutto = 3000;
      k.PodstawaZUS = 3000;
      k.KosztyUzyskania = 250;
    }
    testkit::ZapiszKarty(sciezka, {k});
  }

  // The additional payment `kwota` computed on his page after the month's
  // card `karta` and, where `godziny`, his hours line of 400 zł.
  void Wylicz(Karta karta, const char* kwota, bool godziny) {
    std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlikuPlac());
    place.at(0).KosztyUzyskania = 250;
    place.at(0).KwotaUlgi = 300;
    ZapiszPlace(place);
    ZapiszKarte(karta);
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
    if (godziny) {
      linia.Brutto = 400;
      linia.Kwota1 = 400;
    }
    ZapiszLinie(RodzajListyDodatkowej::kGodziny, {linia});
    OtworzDodatki(3000, 282600);
    ZmienStawki(StawkiRoku2026);
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtDodatek1.SetText(kwota);
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();
  }

  // The cell of the annual card's grid in March's row and `kolumna`: empty in
  // a month without a card.
  std::string KomorkaMarca(int kolumna) {
    PokazKartotekeRoczna();
    const platform::MSFlexGrid& siatka = frmKartotekaRoczna->MSFlexGrid1;
    std::string komorka = "(no row)";
    for (int r = 1; r < siatka.Rows(); ++r)
      if (siatka.TextMatrix(r, 0) == "3")
        komorka = siatka.TextMatrix(r, kolumna);
    frmKartotekaRoczna.Unload();
    return komorka;
  }
};

// 1 700 in a month of unpaid leave: 1 466,93 less the costs of 250 is 1 217,
// 12 % of it 146,04, less the relief of 300: none withheld, where 176 (12 %
// of 1 467) was taken without them. 5 000: 4 314,50 less 250, 4 065 at 12 %
// 487,80, less 300: 188. Beside a maternity benefit, whose tax took the
// relief, the bonus takes the costs alone: 12 % of 1 217, 146. Where the card
// paid pay, or the hours line came first, the card or that line bears the
// month's costs and relief: 176.
TEST_F(MiesiacZLiniiTest, TheMonthsFirstPaymentTakesItsCostsAndReliefOnce) {
  const struct {
    const char* opis;
    Karta karta;
    const char* kwota;
    bool godziny;
    double koszty, ulga, podatek;
    const char* kosztyKarty;  // the annual card's column of costs in March
  } przypadki[] = {
      {"unpaid leave, bonus 1 700", Karta::kBezPlacy, "1700", false, 250, 300, 0, "250"},
      {"unpaid leave, bonus 5 000", Karta::kBezPlacy, "5000", false, 250, 300, 188, "250"},
      {"maternity benefit, bonus 1 700", Karta::kZZasilkiem, "1700", false, 250, 0, 146, "250"},
      {"a card with pay", Karta::kZPlaca, "1700", false, 0, 0, 176, "250"},
      {"no card yet, his pay record pays", Karta::kBrak, "1700", false, 0, 0, 176, ""},
      {"unpaid leave, an hours line first", Karta::kBezPlacy, "1700", true, 0, 0, 176, "250"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wylicz(p.karta, p.kwota, p.godziny);

    EXPECT_EQ(Strony().dodatki.LbPodatekD.Caption(), platform::CStr(p.podatek)) << "the page";
    const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(1);
    EXPECT_DOUBLE_EQ(linia.Podatek.Number(), p.podatek) << "the stored line";
    EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(linia).koszty, p.koszty) << "the stored line";
    EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(linia).ulga, p.ulga) << "the stored line";

    const PodatnikListy podatnik = PodatnikLinii(linia, WybranyPracownik());
    EXPECT_DOUBLE_EQ(
        LiczOsobeDodatkow(linia, {true}, podatnik, StawkiZRekordu(Stawki(), 0)).podatek, p.podatek)
        << "the list printout";
    EXPECT_DOUBLE_EQ(PrzeliczLinieDodatkow(StawkiZRekordu(Stawki(), 0), linia, podatnik).podatek,
                     p.podatek)
        << "the annual card";
    frmlista.Unload();

    const RokPit11 pit11 = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu(RokListy()));
    ASSERT_EQ(pit11.bladNumer, 0);
    const double podatekKarty = p.karta == Karta::kZZasilkiem ? kPodatekZasilku : 0;
    EXPECT_DOUBLE_EQ(pit11.miesiace[2].zaliczka, p.podatek + podatekKarty) << "PIT-11";
    EXPECT_DOUBLE_EQ(pit11.miesiace[2].koszty.value_or(0), 250) << "PIT-11";
    EXPECT_EQ(KomorkaMarca(20), p.kosztyKarty) << "the annual card's costs";
  }
}

}  // namespace
}  // namespace trelvin
