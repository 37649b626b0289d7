// One tax for an additional payment: the page works the payment out as the user
// types it, and every later view of the line it stored (the list printout, the
// annual card with its month editor and printout, the certificate, PIT-11 and
// PIT-4) gives the same tax and net amount; the transfer built from such a line
// pays that net amount.
#include <gtest/gtest.h>

#include <vector>

#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "annual_cards/linia_dodatkow.h"
#include "bank/budowa_przelewow.h"
#include "bank/przelewy_fixture.h"
#include "common/zmiene.h"
#include "income_tax/pobranie_pit4.h"
#include "payroll/podatnicy_listy.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "records/rekord_przelewu.h"
#include "summaries/lista_dodatkow.h"

namespace trelvin {
namespace {

class PodatekDodatkuTest : public ZakladkiTest {};

TEST_F(PodatekDodatkuTest, ThePageAndEveryLaterViewOfTheLineGiveOneTaxAndNet) {
  for (const WierszPodatkuDodatku& w : kWierszePodatkuDodatku) {
    SCOPED_TRACE(w.opis);
    OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
    UstawStawki2026();
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtBrOD01.SetText(w.bruttoOd01);
    strona.txtDodatek1.SetText(platform::NumberText(kKwotaDodatku));
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();

    EXPECT_EQ(strona.LbPodatekD.Caption(), platform::CStr(w.podatek)) << "the page";
    EXPECT_EQ(strona.LbNettoD.Caption(), platform::CStr(w.netto)) << "the page";
    const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(1);
    EXPECT_DOUBLE_EQ(linia.Podatek.Number(), w.podatek) << "the stored line";

    const PodatnikListy podatnik = PodatnikLinii(linia, WybranyPracownik());
    const OsobaDodatkow wydruk = LiczOsobeDodatkow(linia, {true}, podatnik);
    EXPECT_DOUBLE_EQ(wydruk.podatek, w.podatek) << "the list printout";
    EXPECT_NEAR(wydruk.netto, w.netto, 1e-9) << "the list printout";

    // The card's view, month editor and printout and the certificate.
    const PrzeliczonaLiniaDodatkow karta = PrzeliczLinieDodatkow(linia, podatnik);
    EXPECT_DOUBLE_EQ(karta.podatek, w.podatek) << "the annual card";
    EXPECT_NEAR(karta.netto, w.netto, 1e-9) << "the annual card";

    // PIT-11 adds the month's tax in grosze and shows it in whole złoty.
    const PrzeliczonaLiniaDodatkow pit11 =
        PrzeliczLinieDodatkow(linia, podatnik, PodatekRodzaju::kGrosze);
    EXPECT_DOUBLE_EQ(Zlote(pit11.podatek), w.podatek) << "PIT-11";

    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, linia).zaliczka, w.podatek)
        << "PIT-4";
    frmlista.Unload();
  }
}

// PIT-4 adds the income and health the page stored, under the yearly ceiling:
// 1 000 zł above the ceiling bears sickness only (24,50), so the income is
// 975,50, 976 in whole złoty, health 9 % of it 87,80; 10 000 zł with 2 600 left
// under the ceiling bears pension 253,76, disability 39,00 and sickness 245,00,
// income 9 462,24, 9 462 in whole złoty, health 851,60.
TEST_F(PodatekDodatkuTest, Pit4AddsTheIncomeAndHealthThePageWithheld) {
  const struct {
    const char* opis;
    const char* bruttoOd01;
    const char* kwota;
    double dochod, zdrowotna;
  } przypadki[] = {
      {"a payment above the ceiling", "277600", "1000", 976, 87.80},
      {"a payment crossing the ceiling above the threshold", "275000", "10000", 9462, 851.60},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
    UstawStawki2026();
    StronaDodatkow& strona = Strony().dodatki;
    strona.txtBrOD01.SetText(p.bruttoOd01);
    strona.txtDodatek1.SetText(p.kwota);
    strona.optD1.SetValue(true);
    strona.cmdWyliczD.Click();

    const WkladPit4 pit4 =
        WkladLinii(RodzajListyDodatkowej::kDodatki, Linie(RodzajListyDodatkowej::kDodatki).at(1));
    EXPECT_DOUBLE_EQ(pit4.brutto, p.dochod);
    EXPECT_DOUBLE_EQ(pit4.pobrana, p.zdrowotna);
    frmlista.Unload();
  }
}

// Kinds 1 and 3 of 1 000 zł on one line after a year's pay of 119 500, 500
// under the threshold: each kind's contributions 137,10 and health 77,66; the
// line's tax base 1 726 takes the 500 of room at 12 % (60,00) and 1 226 at 32 %
// (392,32): 452,32, withheld 452; net 2 000 - 274,20 - 155,32 - 452 = 1 118,48.
TEST_F(PodatekDodatkuTest, APaymentOfTwoKindsIsTaxedOnceInEveryView) {
  OtworzDodatki(kPlacaMiesiacaDodatku, 282600);
  UstawStawki2026();
  StronaDodatkow& strona = Strony().dodatki;
  strona.txtBrOD01.SetText("114500");
  strona.txtDodatek1.SetText("1000");
  strona.txtMieszkaniowy.SetText("1000");
  strona.optD1.SetValue(true);
  strona.cmdWyliczD.Click();
  strona.OptD3.SetValue(true);
  strona.cmdWyliczD.Click();

  const RekordListyDodatkowej linia = Linie(RodzajListyDodatkowej::kDodatki).at(1);
  EXPECT_DOUBLE_EQ(linia.Podatek.Number(), 452) << "the stored line";
  EXPECT_DOUBLE_EQ(linia.DoWyplaty.Number(), 1118.48) << "the stored line";
  const PodatnikListy podatnik = PodatnikLinii(linia, WybranyPracownik());
  const WybraneDodatki wszystkie{true, true, true, true, true, true, true};
  const OsobaDodatkow wydruk = LiczOsobeDodatkow(linia, wszystkie, podatnik);
  EXPECT_DOUBLE_EQ(wydruk.podatek, 452) << "the list printout";
  EXPECT_NEAR(wydruk.netto, 1118.48, 1e-9) << "the list printout";
  const OsobaDodatkow pasek = LiczPasekDodatkow(linia, wszystkie, {}, podatnik);
  EXPECT_DOUBLE_EQ(pasek.podatek, 452) << "the slip";
  EXPECT_NEAR(pasek.netto, 1118.48, 1e-9) << "the slip";
  const PrzeliczonaLiniaDodatkow karta = PrzeliczLinieDodatkow(linia, podatnik);
  EXPECT_DOUBLE_EQ(karta.podatek, 452) << "the annual card and certificate";
  EXPECT_NEAR(karta.netto, 1118.48, 1e-9) << "the annual card and certificate";
  const PrzeliczonaLiniaDodatkow pit11 =
      PrzeliczLinieDodatkow(linia, podatnik, PodatekRodzaju::kGrosze);
  EXPECT_DOUBLE_EQ(pit11.podatek, 452.32) << "PIT-11";
  EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, linia).zaliczka, 452) << "PIT-4";
}

// ŚLIWIŃSKA, born on 1 July 2002, is 23 on the list of 30 June 2026: the
// monthly list withholds no advance of hers, nor do the additional lists. Her
// additional payment of 1 000 zł: contributions 137,10, health 77,66, no tax,
// net 785,24; her holiday benefit of 1 500 zł: no tax, 1 500 paid. KOWALSKI,
// born in 1985, pays 104 (12 % of 863) and 180 (12 % of 1 500).
class MlodyPracownikTest : public PodatekDodatkuTest {
 protected:
  void SetUp() override {
    PodatekDodatkuTest::SetUp();
    DataListy = "30-06-2026";
    ZapiszStawki({StawkiRoku("2009", "19"), StawkiRoku("2026", "12")});
    sliwinska = Osoba("ŚLIWIŃSKA", "EWA", "02270112345", 3);
    sliwinska.DataUrodzenia = "01-07-2002";
    kowalski.DataUrodzenia = "15-12-1985";
    ZapiszOsoby({kowalski, nowak, sliwinska});
    ZapiszPlace({PlacaOsoby(kowalski, 1), PlacaOsoby(nowak, 2), PlacaOsoby(sliwinska, 3)});
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kDodatki, RodzajListyDodatkowej::kUrlopy}) {
      std::vector<RekordListyDodatkowej> linie;
      for (const RekordOsoby& osoba : {kowalski, nowak, sliwinska}) {
        RekordListyDodatkowej linia = LiniaOsoby(rodzaj, osoba);
        linia.Podstawa = kPlacaMiesiacaDodatku;
        linia.Godziny1 = "000";
        linie.push_back(linia);
      }
      ZapiszLinie(rodzaj, linie, "2606");
    }
  }

  // The additional payment and the holiday benefit worked out on the pages for
  // the employee of the list's row.
  void Wylicz(int wiersz) {
    Otworz();
    UstawStawki2026();
    Zakladka(2);
    Wybierz(wiersz);
    StronaDodatkow& dodatki = Strony().dodatki;
    dodatki.txtBrOD01.SetText("50000");
    dodatki.txtDodatek1.SetText("1000");
    dodatki.optD1.SetValue(true);
    dodatki.cmdWyliczD.Click();
    Zakladka(5);
    Wybierz(wiersz);
    Strony().swiadczenia.txtPodstawaU.SetText("1500");
    Strony().swiadczenia.cmdWyliczSwUrlopowy.Click();
  }

  static RekordListyDodatkowej LiniaListy(RodzajListyDodatkowej rodzaj, std::size_t wiersz) {
    return CzytajListeDodatkowa(Sciezka(rodzaj, "2606")).at(wiersz);
  }

  RekordOsoby sliwinska;
};

TEST_F(MlodyPracownikTest, PaysNoAdvanceOnTheAdditionalListsWhereverTheyAreShown) {
  const struct {
    const char* opis;
    int wiersz;
    double podatekDodatku, nettoDodatku, podatekSwiadczenia;
  } przypadki[] = {
      {"ŚLIWIŃSKA, 23", 2, 0, 785.24, 0},
      {"KOWALSKI, 40", 0, 104, 681.24, 180},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wylicz(p.wiersz);
    const std::size_t w = static_cast<std::size_t>(p.wiersz);
    EXPECT_EQ(Strony().dodatki.LbPodatekD.Caption(), platform::CStr(p.podatekDodatku))
        << "the page";
    EXPECT_EQ(Strony().dodatki.LbNettoD.Caption(), platform::CStr(p.nettoDodatku)) << "the page";
    EXPECT_EQ(Strony().swiadczenia.LbPodatekU.Caption(), platform::CStr(p.podatekSwiadczenia))
        << "the holiday-benefit page";

    const RekordListyDodatkowej dodatek = LiniaListy(RodzajListyDodatkowej::kDodatki, w);
    const RekordListyDodatkowej swiadczenie = LiniaListy(RodzajListyDodatkowej::kUrlopy, w);
    const PodatnikListy podatnik = PodatnikLinii(dodatek, WybranyPracownik());
    const WybraneDodatki pierwszy{true};
    EXPECT_DOUBLE_EQ(LiczOsobeDodatkow(dodatek, pierwszy, podatnik).podatek, p.podatekDodatku)
        << "the list printout";
    EXPECT_DOUBLE_EQ(LiczPasekDodatkow(dodatek, pierwszy, {}, podatnik).podatek, p.podatekDodatku)
        << "the slip";
    EXPECT_DOUBLE_EQ(PrzeliczLinieDodatkow(dodatek, podatnik).podatek, p.podatekDodatku)
        << "the annual card and certificate";
    EXPECT_DOUBLE_EQ(
        Zlote(PrzeliczLinieDodatkow(dodatek, podatnik, PodatekRodzaju::kGrosze).podatek),
        p.podatekDodatku)
        << "PIT-11";
    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kDodatki, dodatek).zaliczka,
                     p.podatekDodatku)
        << "PIT-4";
    EXPECT_DOUBLE_EQ(swiadczenie.Podatek.Number(), p.podatekSwiadczenia)
        << "the holiday benefit as stored for its printout, PIT-4 and PIT-11";
    EXPECT_DOUBLE_EQ(WkladLinii(RodzajListyDodatkowej::kUrlopy, swiadczenie).zaliczka,
                     p.podatekSwiadczenia)
        << "PIT-4";
    frmlista.Unload();
  }
}

class PrzelewDodatkuTest : public PrzelewyTest {};

TEST_F(PrzelewDodatkuTest, TheTransferOfAPaymentPaysTheNetThePageShows) {
  UstawStawki2026();
  for (const WierszPodatkuDodatku& w : kWierszePodatkuDodatku) {
    SCOPED_TRACE(w.opis);
    RekordListyDodatkowej linia;
    linia.Nazwisko = "NOWAK";
    linia.Imie = "ANNA";
    linia.Podstawa = kPlacaMiesiacaDodatku;
    linia.BruttoOd01 = platform::Val(w.bruttoOd01);
    linia.Kwota1 = kKwotaDodatku;
    linia.Godziny1 = "000";
    linia.StawkaPodatku = .12;
    linia.KwotaROR = 1;
    linia.NumerKontaROR = "12102012340000000000001234";
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", OkresListy), {linia});
    const ZamowieniePrzelewow zamowienie{.rodzajListy = "Dodatkowe",
                                         .numerBanku = "1020",
                                         .numerDodatku = "1",
                                         .nazwaBanku = kPKO,
                                         .dataListy = DataListy};
    ASSERT_TRUE(BudujPrzelewy(zamowienie));
    const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaPrzelewow());
    ASSERT_EQ(przelewy.size(), 1u);
    EXPECT_DOUBLE_EQ(przelewy[0].Kwota, w.netto);
  }
}

}  // namespace
}  // namespace trelvin
