// One tax rate for every kind of line: a payment of 1 000 zł on the hours, the
// additional-payments, the 13th-salary, the jubilee and the holiday-benefit
// page is taxed at the rate of the person's pay of the year with it, by the
// year's threshold, whatever rate the line's file was made with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "platform/numbers.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class StawkaLiniiTest : public ZakladkiTest {
 protected:
  // Kowalski's pay record with base pay 3 000 and `przedMiesiacem` paid since
  // January before the month, as `zmien` changes it, and his line of the kind
  // made with the rate 12 %, his lines of the other kinds none; the window open
  // at the 2026 rates (threshold 120 000, 12 % and 32 %) on his page.
  void Otworz(RodzajListyDodatkowej rodzaj, double przedMiesiacem,
              const std::function<void(RekordPlacy&)>& zmien = {}) {
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Zasadnicza = 3000;
    placa.BruttoOd01 = przedMiesiacem;
    if (zmien)
      zmien(placa);
    ZapiszPlace({placa});
    RekordListyDodatkowej linia = LiniaOsoby(rodzaj, kowalski);
    linia.StawkaPodatku = .12;
    if (rodzaj == RodzajListyDodatkowej::kDodatki)
      for (platform::Variant* kod :
           {&linia.Godziny1, &linia.Godziny2, &linia.Godziny3, &linia.Godziny4, &linia.Godziny5,
            &linia.Godziny6, &linia.Godziny7})
        *kod = "000";
    for (const RodzajListyDodatkowej inny : kRodzajeLinii)
      ZapiszLinie(inny, {});
    ZapiszLinie(rodzaj, {linia});
    ZakladkiTest::Otworz();
    ZmienStawki(StawkiRoku2026);
    Zakladka(ZakladkaRodzaju(rodzaj));
    Wybierz(0);
  }
};

// The month's pay of 3 000 (the card the run will make) after the year before
// the month: 50 000 leaves the year with the payment at 54 000, 116 000 at the
// threshold itself, 200 000 past it. The payment bearing contributions (all
// but the jubilee and the holiday benefit) has the tax base 863: 12 % 103,56,
// withheld 104, 32 % 276,16, withheld 276; the two bearing tax alone are taxed
// on 1 000: 120 and 320. The additional payment past the threshold is taxed at
// 32 % as the others; at the threshold all are at 12 %.
TEST_F(StawkaLiniiTest, EachKindIsTaxedAtTheRateOfThePersonsPayOfTheYear) {
  const struct {
    RodzajListyDodatkowej rodzaj;
    const char* opis;
    double przedMiesiacem;
    double stawka;
    double podatek;
  } przypadki[] = {
      {RodzajListyDodatkowej::kGodziny, "hours below", 50000, .12, 104},
      {RodzajListyDodatkowej::kGodziny, "hours at", 116000, .12, 104},
      {RodzajListyDodatkowej::kGodziny, "hours past", 200000, .32, 276},
      {RodzajListyDodatkowej::kDodatki, "additional below", 50000, .12, 104},
      {RodzajListyDodatkowej::kDodatki, "additional at", 116000, .12, 104},
      {RodzajListyDodatkowej::kDodatki, "additional past", 200000, .32, 276},
      {RodzajListyDodatkowej::kTrzynastki, "13th below", 50000, .12, 104},
      {RodzajListyDodatkowej::kTrzynastki, "13th at", 116000, .12, 104},
      {RodzajListyDodatkowej::kTrzynastki, "13th past", 200000, .32, 276},
      {RodzajListyDodatkowej::kJubileusze, "jubilee below", 50000, .12, 120},
      {RodzajListyDodatkowej::kJubileusze, "jubilee at", 116000, .12, 120},
      {RodzajListyDodatkowej::kJubileusze, "jubilee past", 200000, .32, 320},
      {RodzajListyDodatkowej::kUrlopy, "holiday benefit below", 50000, .12, 120},
      {RodzajListyDodatkowej::kUrlopy, "holiday benefit at", 116000, .12, 120},
      {RodzajListyDodatkowej::kUrlopy, "holiday benefit past", 200000, .32, 320},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Otworz(p.rodzaj, p.przedMiesiacem);
    WyliczNaStronie(p.rodzaj, 1000);
    const RekordListyDodatkowej r = Linie(p.rodzaj).at(0);
    EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka);
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), p.podatek);
    frmlista.Unload();
  }
}

// A payment of 1 000 zł in March after the month's pay of 3 000 (the card the
// run will make), the pay record's costs 250 a month: the threshold is measured
// on the year's income, the year's pay with the month's less 13,71 % of
// contributions and three months' costs, and only the part of the line's base
// above 120 000 is at 32 %. The kinds bearing contributions have the base 863,
// the jubilee and the holiday benefit 1 000.
// - below, 50 000 before the month: 12 %, 104 and 120;
// - crossing within the line, 136 000: income 139 000 x ,8629 - 750 =
//   119 193,10, room 806,90: 806,90 x 12 % + 56,10 x 32 % = 114,78, 115; on
//   1 000 96,83 + 193,10 x 32 % = 158,62, 159 (on the gross 276 and 320);
// - the gross past 120 000 but not the income, 116 500: income 103 116,55 -
//   750, 104 and 120 (on the gross 276 and 320);
// - the card crossing in the same month, 137 500: 118 148,75 before the
//   month, 120 487,45 with it, the line wholly above, 276 and 320;
// - past it, 200 000: 276 and 320.
TEST_F(StawkaLiniiTest, EachKindIsTaxedOnTheYearsIncomeSplitAtTheThreshold) {
  const struct {
    const char* opis;
    double przedMiesiacem;
    double stawka;
    double zeSkladkami;  // the tax of the kinds bearing contributions
    double bezSkladek;   // of the jubilee award and the holiday benefit
  } przypadki[] = {
      {"below", 50000, .12, 104, 120},
      {"crossing within the line", 136000, .32, 115, 159},
      {"gross past the threshold, income not", 116500, .12, 104, 120},
      {"the card crossing in the same month", 137500, .32, 276, 320},
      {"past it", 200000, .32, 276, 320},
  };
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    const bool zeSkladkami =
        rodzaj != RodzajListyDodatkowej::kJubileusze && rodzaj != RodzajListyDodatkowej::kUrlopy;
    for (const auto& p : przypadki) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rodzaj) << " " << p.opis);
      Otworz(rodzaj, p.przedMiesiacem, [](RekordPlacy& placa) { placa.KosztyUzyskania = 250; });
      WyliczNaStronie(rodzaj, 1000);
      const RekordListyDodatkowej r = Linie(rodzaj).at(0);
      EXPECT_DOUBLE_EQ(r.StawkaPodatku.Number(), p.stawka);
      EXPECT_DOUBLE_EQ(r.Podatek.Number(), zeSkladkami ? p.zeSkladkami : p.bezSkladek);
      frmlista.Unload();
    }
  }
}

// A half-timer paid 2 000 a month, costs 250 and relief 300: her March card's
// base 2 000 - 274,20 - 250 = 1 475,80, 1 476 x 12 % = 177,12 uses 177,12 of
// the relief and leaves 122,88, which her month's first line takes. A line of 300,
// 600 or 900 of any kind is taxed 31,08, 62,16 or 93,24 on the contributions'
// kinds (bases 259, 518, 777) and 36, 72 or 108 on the jubilee and the holiday
// benefit: 0 withheld each time, as 12 % of the month's whole income less 300
// once is 0 (the relief unused by the card was not given to lines: 31, 62, 93
// withheld). The line keeps the relief it took and no costs.
TEST_F(StawkaLiniiTest, TheFirstLineTakesTheReliefTheCardLeftUnused) {
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    for (const int kwota : {300, 600, 900}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rodzaj) << " " << kwota);
      RekordKarty karta = testkit::Karta("KOWALSKI", "JAN", kowalski.Pesel, DataListy);
      karta.Zasadnicza = 2000;
      karta.Brutto = 2000;
      karta.PodstawaZUS = 2000;
      karta.KosztyUzyskania = 250;
      karta.UlgaZastosowana = 177.12;
      karta.UlgaNiewykorzystana = 122.88;
      testkit::ZapiszKarty(SciezkaPlikuKart(AktualnaLista(), "0903"), {karta});
      Otworz(rodzaj, 20000, [](RekordPlacy& placa) {
        placa.Zasadnicza = 2000;
        placa.KosztyUzyskania = 250;
        placa.KwotaUlgi = 300;
      });
      WyliczNaStronie(rodzaj, kwota);
      const RekordListyDodatkowej r = Linie(rodzaj).at(0);
      EXPECT_DOUBLE_EQ(r.Podatek.Number(), 0);
      if (rodzaj != RodzajListyDodatkowej::kGodziny) {
        EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(r).koszty, 0);
        EXPECT_NEAR(KosztyIUlgaLinii(r).ulga, 122.88, 1e-9);
      }
      frmlista.Unload();
    }
  }
}

// A person who left (inactive, so the card run makes him no card) paid a line
// of 1 500 in the month: it is his month's first payment and takes the month's
// costs 250 and relief 300: 1 500 - 205,65 - 250 = 1 044,35, 1 044 x 12 % =
// 125,28 less 300: 0 (without them 1 294 x 12 %, 155 withheld). The jubilee
// and the holiday benefit: 1 250 x 12 % = 150 less 300: 0 (180 withheld).
TEST_F(StawkaLiniiTest, ALineOfAPersonWithoutACardTakesTheMonthsCostsAndRelief) {
  kowalski.StatusAktywnosci = 2;
  ZapiszOsoby({kowalski, nowak});
  for (const RodzajListyDodatkowej rodzaj : kRodzajeLinii) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    Otworz(rodzaj, 20000, [](RekordPlacy& placa) {
      placa.KosztyUzyskania = 250;
      placa.KwotaUlgi = 300;
    });
    WyliczNaStronie(rodzaj, 1500);
    const RekordListyDodatkowej r = Linie(rodzaj).at(0);
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), 0);
    if (rodzaj != RodzajListyDodatkowej::kGodziny) {
      EXPECT_DOUBLE_EQ(KosztyIUlgaLinii(r).koszty, 250);
    }
    frmlista.Unload();
  }
}

// The director past 120 000 of the hours page: 2 000 zł (20 hours at 100) on
// the tax base 1 726 at 32 %, 552, where the rate the list was made with would
// take 207; the page shows the rate it took.
TEST_F(StawkaLiniiTest, TheHoursPageShowsTheRateItTook) {
  Otworz(RodzajListyDodatkowej::kGodziny, 200000);
  StronaGodzin& g = Strony().godziny;
  g.txtSta2.SetText("100");
  g.txtIl2.Type("20");
  g.CmdWyliczG.Click();
  EXPECT_EQ(g.LbStawkaPodatku.Caption(), "0,32");
  EXPECT_EQ(g.LbPodatekNettoG.Caption(), "552");
}

}  // namespace
}  // namespace trelvin
