// The tax of one payment by the year's scale on the year's income, and the
// income as the card measures it.
#include "payroll/zaliczka_wyplaty.h"

#include <gtest/gtest.h>

#include <string>

namespace trelvin {
namespace {

constexpr ProgPodatku kSkala2026{120000, .12, .32};

// A payment's base of 863 (or a director's line of 10 355) against the 2026
// threshold of 120 000: below it, reaching it exactly, crossing it within the
// base (only the part above at 32 %), wholly past it; a year without a
// threshold; and a scale of three brackets crossing the second limit.
TEST(PodatekWedlugProgow, TaxesOnlyThePartOfTheBaseAboveTheLimit) {
  const struct {
    const char* opis;
    ProgPodatku skala;
    double dochodPrzed;
    double podstawa;
    double podatek;
    double stawka;
  } przypadki[] = {
      {"below", kSkala2026, 50000, 863, 103.56, .12},
      {"reaching the threshold exactly", kSkala2026, 119137, 863, 103.56, .12},
      // 8 847,20 x 12 % + 1 507,80 x 32 % = 1 061,664 + 482,496
      {"a director's line crossing it", kSkala2026, 111152.8, 10355, 1544.16, .32},
      {"past it", kSkala2026, 130000, 863, 276.16, .32},
      {"a year without a threshold", {0, .12, .32}, 130000, 863, 103.56, .12},
      // 50 x 20 % + 50 x 30 %
      {"crossing the second limit", {100, .1, .2, 200, .3}, 150, 100, 25, .3},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const PodatekWedlugSkali podatek =
        PodatekWedlugProgow(p.skala, p.dochodPrzed + p.podstawa, p.podstawa);
    EXPECT_NEAR(podatek.kwota, p.podatek, 1e-9);
    EXPECT_DOUBLE_EQ(podatek.stawka, p.stawka);
  }
}

// A director's 132 000 of the year to November at 13,71 % of contributions
// and 250 of costs a month: 132 000 - 18 097,20 - 2 750 = 111 152,80. A
// payment that takes the month's costs itself comes after ten months' costs.
TEST(DochodPrzedWyplata, MeasuresTheYearsIncomeAsTheCardDoes) {
  const DochodRoku rok = DochodRokuWedlugKarty(132000, .1371, 250, 11);
  EXPECT_DOUBLE_EQ(rok.skladki, 18097.2);
  EXPECT_DOUBLE_EQ(rok.koszty, 2750);
  EXPECT_DOUBLE_EQ(rok.dochod, 111152.8);
  EXPECT_DOUBLE_EQ(DochodPrzedWyplata(132000, .1371, 250, 11, 0), 111152.8);
  EXPECT_DOUBLE_EQ(DochodPrzedWyplata(132000, .1371, 250, 11, 250), 111402.8);
}

// The months that bear costs: from the hire in the list's year, every month
// of the year for one hired before it, none for a month before the hire.
TEST(MiesiaceZatrudnieniaWRoku, CountsTheMonthsOfTheYearFromTheHire) {
  const struct {
    const char* zatrudnienie;
    const char* dataListy;
    int miesiecy;
  } przypadki[] = {
      {"01-07-2026", "15-12-2026", 6},
      {"31-07-2026", "15-07-2026", 1},
      {"01-02-2024", "15-12-2026", 12},
      {"01-08-2026", "15-07-2026", 0},
      {"", "15-03-2026", 3},
      {"1.7.2026", "15-03-2026", 3},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.zatrudnienie) + " " + p.dataListy);
    EXPECT_EQ(MiesiaceZatrudnieniaWRoku(p.zatrudnienie, p.dataListy), p.miesiecy);
  }
}

}  // namespace
}  // namespace trelvin
