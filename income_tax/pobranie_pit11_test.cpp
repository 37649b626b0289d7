// The PIT-11 year gathered from the months: its totals are the sums of the
// month rows as the window shows them.
#include "income_tax/pobranie_pit11.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "income_tax/pit11_fixture.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class PobraniePit11Test : public Pit11Test {};

// An additional payment of 1 500 zł in each of January to March, at 19 % with
// 1,25 % of the health deducted: contributions 205,65, health base 1 294,35, its
// deducted part 16,18; tax base 1 294, 19 % of it 245,86, less 16,18: 229,68 a
// month, shown as 230. The year's advance is 3 x 230 = 690, not 689 (689,04
// rounded once).
TEST_F(PobraniePit11Test, TheYearsAdvanceIsTheSumOfTheMonthsAsShown) {
  for (const char* okres : {"0901", "0902", "0903"}) {
    RekordListyDodatkowej linia = LiniaKowalskiego();
    linia.Kwota1 = 1500.0;
    linia.Godziny1 = std::string("000");
    ZapiszLinie(RodzajListyDodatkowej::kDodatki, okres, {linia});
  }
  const RokPit11 rok = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu("2009"));
  ASSERT_EQ(rok.bladNumer, 0);
  for (int m = 0; m < 3; ++m)
    EXPECT_DOUBLE_EQ(rok.miesiace[static_cast<std::size_t>(m)].zaliczka, 230) << m + 1;
  EXPECT_DOUBLE_EQ(rok.zaliczka, 690);
  EXPECT_DOUBLE_EQ(rok.nfz, 3 * 16.18);
  EXPECT_DOUBLE_EQ(rok.skladkiZUS, 3 * 205.65);
}

// Kowalski paid 4 000 from January to April and kept on the list unpaid from
// May to July, on cards made when a month without pay still carried costs of
// 250: the year takes the costs of the four months paid, and a month of sick
// pay alone (June of the second case) is a month paid.
TEST_F(PobraniePit11Test, TheCostsAreThoseOfTheMonthsWithPay) {
  struct Przypadek {
    const char* opis;
    double chorobowe;  // June's sick pay, in its gross
    double koszty;
  };
  for (const Przypadek& p :
       {Przypadek{"no pay after April", 0, 1000}, Przypadek{"sick pay in June", 812.4, 1250}}) {
    SCOPED_TRACE(p.opis);
    for (int m = 1; m <= 7; ++m) {
      const std::string okres = std::string("090") + std::to_string(m);
      RekordKarty karta = KartaKowalskiego(okres);
      karta.Brutto = m <= 4 ? 4000 : (m == 6 ? p.chorobowe : 0);
      karta.Chorobowe = m == 6 ? p.chorobowe : 0;
      karta.KosztyUzyskania = 250;
      ZapiszKartyOkresu(okres, {karta});
    }
    const RokPit11 rok = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu("2009"));
    ASSERT_EQ(rok.bladNumer, 0);
    EXPECT_DOUBLE_EQ(rok.koszty, p.koszty);
    EXPECT_DOUBLE_EQ(rok.miesiace[4].koszty.value_or(-1), 0);
    EXPECT_DOUBLE_EQ(rok.miesiace[5].koszty.value_or(-1), p.chorobowe > 0 ? 250 : 0);
    EXPECT_DOUBLE_EQ(rok.miesiace[3].koszty.value_or(-1), 250);
  }
}

// Kowalski's pay record has the pension and disability switches off, so his
// lines bear sickness (2,45 %) alone: the hours of 1 000 in January 24,50, the
// additional payment of 1 500 in February 36,75, the 13th salary of 1 000
// 24,50.
TEST_F(PobraniePit11Test, TheListsContributionsAreThoseTheEmployeesSwitchesCharge) {
  folder.WriteFile("ORVETA\\bazy\\.keep", "");
  RekordPlacy placa = testkit::Placa("KOWALSKI", "JAN", kPeselKowalskiego, 1);
  placa.Emerytalna = 0;
  placa.Rentowa = 0;
  ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, {placa});
  RekordListyDodatkowej godziny = LiniaKowalskiego();
  godziny.Kwota1 = 1000.0;
  godziny.Brutto = 1000.0;
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, "0901", {godziny});
  RekordListyDodatkowej dodatek = LiniaKowalskiego();
  dodatek.Kwota1 = 1500.0;
  dodatek.Godziny1 = std::string("000");
  ZapiszLinie(RodzajListyDodatkowej::kDodatki, "0902", {dodatek});
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, "0901", {godziny});

  const RokPit11 rok = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu("2009"));

  ASSERT_EQ(rok.bladNumer, 0);
  EXPECT_DOUBLE_EQ(rok.miesiace[0].skladkiZUS, 24.5);
  EXPECT_DOUBLE_EQ(rok.miesiace[1].skladkiZUS, 36.75);
  ASSERT_TRUE(rok.trzynastka.has_value());
  EXPECT_DOUBLE_EQ(rok.trzynastka->skladkiZUS, 24.5);
}

// Kowalski's 13th salaries of the year's file, each as its page stored it: a
// line left at 0 in March by a computation with an empty base, 530,40 in April
// (contributions 72,72, health 41,19, tax 41) and a second of 1 000 in May
// (137,10, 77,66, 104). PIT-11 adds every one of them, none worked out anew;
// read up to the first, it found the 0 and none of them.
TEST_F(PobraniePit11Test, EveryThirteenthOfTheYearCountsAsItsPageStoredIt) {
  std::vector<RekordListyDodatkowej> linie = testkit::TrzynastkiPoZerowej(LiniaKowalskiego());
  const char* daty[] = {"31-03-2009", "30-04-2009", "29-05-2009"};
  for (std::size_t i = 0; i < linie.size(); ++i)
    linie[i].Pole32 = std::string(daty[i]);
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, "0901", linie);

  const RokPit11 rok = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu("2009"));

  ASSERT_EQ(rok.bladNumer, 0);
  ASSERT_TRUE(rok.trzynastka.has_value());
  EXPECT_DOUBLE_EQ(rok.trzynastka->brutto, 1530.4);
  EXPECT_DOUBLE_EQ(rok.trzynastka->skladkiZUS, 209.82);
  EXPECT_DOUBLE_EQ(rok.trzynastka->nfz, 118.85);
  EXPECT_DOUBLE_EQ(rok.trzynastka->podatek, 145);
  EXPECT_DOUBLE_EQ(rok.razem, 1530.4);
  EXPECT_DOUBLE_EQ(rok.zaliczka, 145);
}

// Kowalski on two lists of the payer in March: on list A a card of 6 000 that
// took the month's costs of 250, on list B a bonus of 2 000 computed on its
// page, which took none (contributions 274,20, health 21,57 and 133,75; its tax
// 306 is 19 % of 1 726 less 21,57). Each list's PIT-11 reports the costs its
// own payments took: A 250, B none.
TEST_F(PobraniePit11Test, EachListsPit11ReportsTheCostsItsOwnPaymentsTook) {
  RekordKarty karta = KartaKowalskiego("0903");
  karta.Brutto = 6000;
  karta.KosztyUzyskania = 250;
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "0903"), {karta});
  RekordListyDodatkowej premia = LiniaKowalskiego();
  premia.Kwota1 = 2000.0;
  premia.Godziny1 = std::string("000");
  premia.Brutto = 2000.0;
  premia.StawkaPodatku = .19;
  premia.PodstawaZdrowotna = 1725.8;
  premia.SkladkaZdrowotna = 21.57;
  premia.SkladkaZDRI = 133.75;
  premia.Podatek = 306.0;
  ZapiszLinie(RodzajListyDodatkowej::kDodatki, "0903", {premia});
  PracownikOkna naA = WybranyPracownik();
  naA.skrotListy = "A";
  naA.sciezkaOsob = SciezkaPlikuOsob("A");
  naA.sciezkaPlac = SciezkaPlikuPlac("A");
  naA.sciezkaKadr = SciezkaPlikuKadr("A");
  const auto stawki = StawkiRokuFolderu("2009");

  const RokPit11 a = PobierzRokPit11(naA, stawki);
  const RokPit11 b = PobierzRokPit11(WybranyPracownik(), stawki);

  ASSERT_EQ(a.bladNumer, 0);
  ASSERT_EQ(b.bladNumer, 0);
  EXPECT_DOUBLE_EQ(a.razem, 6000);
  EXPECT_DOUBLE_EQ(a.koszty, 250);
  EXPECT_DOUBLE_EQ(b.razem, 2000);
  EXPECT_DOUBLE_EQ(b.koszty, 0);
  EXPECT_DOUBLE_EQ(b.miesiace[2].koszty.value_or(0), 0);
  EXPECT_DOUBLE_EQ(b.zaliczka, 306);
}

}  // namespace
}  // namespace trelvin
