// One tax rate for every kind of line: a payment of 1 000 zł on the hours, the
// additional-payments, the 13th-salary, the jubilee and the holiday-benefit
// page is taxed at the rate of the person's pay of the year with it, by the
// year's threshold, whatever rate the line's file was made with.
#include <gtest/gtest.h>

#include <string>

#include "additional_lists/podatek_dodatku_fixture.h"
#include "additional_lists/zakladki_fixture.h"
#include "platform/numbers.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

class StawkaLiniiTest : public ZakladkiTest {
 protected:
  // Kowalski's pay record with base pay 3 000 and `przedMiesiacem` paid since
  // January before the month, and his line of the kind made with the rate
  // 12 %, his lines of the other kinds none; the window open at the 2026 rates (threshold 120 000,
  // 12 % and 32 %) on his page.
  void Otworz(RodzajListyDodatkowej rodzaj, double przedMiesiacem) {
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Zasadnicza = 3000;
    placa.BruttoOd01 = przedMiesiacem;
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
