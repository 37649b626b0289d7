// The annual tax of the PIT-40 return: the scale at and around its limits, the
// whole computation of a return, a relief above the scale amount and the
// settlement.
#include "income_tax/podatek_roczny.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using trelvin::SkalaRoku;

// Twelve times 44.17 gives the year's relief of 530.04 that the whole-return tests count on.
const SkalaRoku kSkalaTrzechStawek{"19", "30", "40", "37024", "74048", 44.17};

TEST(PodatekRocznyTest, TheScaleTaxesEachPartOfTheBaseAtItsBracketsRate) {
  struct Przypadek {
    double podstawa;
    SkalaRoku skala;
    double kwota;
  };
  // At 80000 the parts are 37024 × 19 % = 7034.56, 37024 × 30 % = 11107.20 and 5952 × 40 % =
  // 2380.80. With two rates, 100000 gives 85528 × 18 % + 14472 × 32 %, whether the second limit is
  // empty or zero.
  const std::vector<Przypadek> przypadki = {
      {37024, kSkalaTrzechStawek, 7034.56},
      {40000, kSkalaTrzechStawek, 7034.56 + 2976 * 0.30},
      {74048, kSkalaTrzechStawek, 18141.76},  // the second limit itself: second bracket
      {80000, kSkalaTrzechStawek, 20522.56},
      {100000, {"18", "32", "", "85528", "", 0}, 20026.08},  // no second limit
      {100000, {"18", "32", "", "85528", "0", 0}, 20026.08},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_NEAR(trelvin::KwotaWedlugSkali(p.podstawa, p.skala), p.kwota, 1e-9) << p.podstawa;
}

// The return of the example: row 1 90000 with costs 1335 and advances 18000,
// contributions 8000 and 665 of the 13th salary, health 6100 in all.
trelvin::RekordPit11 RekordPrzykladu() {
  trelvin::RekordPit11 r;
  r.SumaSkladkiZUS = 8000.0;
  r.SklZUST = 665.0;
  // Text with a space between thousands and a decimal comma: the computation must read 5900 from
  // it before adding the 200 of NFZT.
  r.SumaNFZ = std::string("5 900,00");
  r.NFZT = 200.0;
  return r;
}

TEST(PodatekRocznyTest, AReturnWithAnOverpaymentComesOutAsOnTheForm) {
  const auto p =
      trelvin::LiczPodatekRoczny({90000, 1335, 18000}, RekordPrzykladu(), kSkalaTrzechStawek);
  EXPECT_DOUBLE_EQ(p.razemDochod, 88665);
  EXPECT_DOUBLE_EQ(p.skladkiSpoleczne, 8665);
  EXPECT_DOUBLE_EQ(p.podstawa, 80000);
  EXPECT_NEAR(p.kwotaSkali, 20522.56, 1e-9);
  EXPECT_NEAR(p.podatek, 19992.52, 1e-9);
  EXPECT_DOUBLE_EQ(p.zdrowotnaOdliczona, 6100);
  // 19992.52 less 6100 is 13892.52, which rounds to 13893; the advances of 18000 exceed that by
  // 4107.
  EXPECT_DOUBLE_EQ(p.podatekNalezny, 13893);
  EXPECT_DOUBLE_EQ(p.doZaplaty, 0);
  EXPECT_DOUBLE_EQ(p.nadplata, 4107);
}

TEST(PodatekRocznyTest, TheOtherRowsJoinTheTotalsWithTheirCosts) {
  trelvin::RekordPit11 r;
  r.RMII = {100.0, 200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0, 900.0};
  r.KUII = {40.0, 50.0, 60.0, 70.0, 80.0};
  r.ZaliczkaII = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
  const auto p = trelvin::LiczPodatekRoczny({1000, 1200, 10}, r, kSkalaTrzechStawek);
  EXPECT_DOUBLE_EQ(p.dochodWiersza1, 0) << "costs above the income give 0";
  // The group takes indexes 2, 4, 5, 6 and 8 of RMII, but its costs are indexes 1 to 3 of KUII; 40
  // and 80 belong to rows outside it.
  EXPECT_DOUBLE_EQ(p.grupa, 300 + 500 + 600 + 700 + 900);
  EXPECT_DOUBLE_EQ(p.grupaKoszty, 50 + 60 + 70);
  EXPECT_DOUBLE_EQ(p.grupaZaliczki, 3 + 5 + 6 + 7 + 9);
  EXPECT_DOUBLE_EQ(p.razemPrzychod, 1000 + 4500);
  EXPECT_DOUBLE_EQ(p.razemKoszty, 1200 + 300);
  // Costs come off row by row, 400 less 40 and 800 less 80, and row 1's loss of 200 counts as 0:
  // the total is 4200, not 5500 less 1500.
  EXPECT_DOUBLE_EQ(p.razemDochod, 0 + 100 + 200 + 360 + 720 + 3000 - 180);
  EXPECT_DOUBLE_EQ(p.razemZaliczki, 10 + 1 + 2 + 4 + 8 + 30);
}

TEST(PodatekRocznyTest, AReliefAboveTheScaleAmountLeavesNoTaxNoDeductionAndNothingDue) {
  trelvin::RekordPit11 r;
  r.SumaNFZ = 50.0;
  const auto p = trelvin::LiczPodatekRoczny({1000, 0, 30}, r, kSkalaTrzechStawek);
  EXPECT_NEAR(p.kwotaSkali, 190, 1e-9);  // below the year's relief of 530.04
  EXPECT_DOUBLE_EQ(p.podatek, 0);
  // The deduction cannot exceed the tax left, so none of the 50 counts and the whole advance of 30
  // comes back.
  EXPECT_DOUBLE_EQ(p.zdrowotnaOdliczona, 0);
  EXPECT_DOUBLE_EQ(p.podatekNalezny, 0);
  EXPECT_DOUBLE_EQ(p.nadplata, 30);
}

TEST(PodatekRocznyTest, AdvancesEqualToTheTaxDueLeaveNeitherPaymentNorOverpayment) {
  const auto p = trelvin::LiczPodatekRoczny({10000, 0, 1370}, {}, kSkalaTrzechStawek);
  ASSERT_DOUBLE_EQ(p.podatekNalezny, 1370);  // 1900 - 530.04 rounded to złoty
  EXPECT_DOUBLE_EQ(p.doZaplaty, 0);
  EXPECT_DOUBLE_EQ(p.nadplata, 0);
  // The same tax of 1370 against smaller advances turns the settlement to a payment.
  const auto wiecej = trelvin::LiczPodatekRoczny({10000, 0, 1000}, {}, kSkalaTrzechStawek);
  EXPECT_DOUBLE_EQ(wiecej.doZaplaty, 370);
  EXPECT_DOUBLE_EQ(wiecej.nadplata, 0);
}

}  // namespace
