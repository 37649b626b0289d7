// Tests of the social-insurance stage: the contribution base, the contributions
// and their half-up rounding, the switches and the yearly ceiling.
#include <gtest/gtest.h>

#include "common/global_state.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// The rates of 2019 as the calculation leaves them in the rate variables, an
// employee with every contribution due, and a month whose base pay is the whole
// contribution base.
class SkladkiZUS : public testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    StawkaEmerytalna = 0.0976;
    StawkaRentowa = 0.015;
    StawkaRentowaPracodawcy = 0.065;
    StawkaChorobowa = 0.0245;
    StawkaWypadkowa = 0.0167;
    KwotaGRE = 142950;
    FlagaEmerytalna = FlagaRentowa = FlagaChorobowa = FlagaWypadkowa = 1;
    Miesiac(4000);
  }

  static void Miesiac(double zasadnicza) {
    ZasadniczaMiesiaca = zasadnicza;
    Brutto = zasadnicza;
  }

  Wyliczenie w;
};

TEST_F(SkladkiZUS, FullTimeMonthPaysEveryContribution) {
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(PodstawaZUS, 4000);
  EXPECT_DOUBLE_EQ(SkladkaEmerytalna, 390.40);
  EXPECT_DOUBLE_EQ(SkladkaRentowa, 60.00);
  EXPECT_DOUBLE_EQ(SklRentZP, 260.00);
  EXPECT_DOUBLE_EQ(SkladkaChorobowa, 98.00);
  EXPECT_DOUBLE_EQ(SkladkaWypadkowa, 66.80);
  EXPECT_DOUBLE_EQ(w.SkladkiPracownika, 548.40);
  EXPECT_DOUBLE_EQ(w.BruttoOdPoczatkuRoku, 4000);
  EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, 4000);
  EXPECT_EQ(w.sekcja, 12);
}

TEST_F(SkladkiZUS, BaseTakesReducedAllowancesAndHolidayPayButNoSickPay) {
  FunkcyjnyMiesiaca = 10;
  StazowyMiesiaca = 300;
  w.StazowyPomniejszony = 270;
  PremiaMiesiaca = 20;
  SpecjalnyMiesiaca = 30;
  InnyMiesiaca = 40;
  MotywacyjnyMiesiaca = 50;
  WiejskiMiesiaca = 200;
  w.WiejskiPomniejszony = 180;
  SpecjalistycznyMiesiaca = 60;
  WychowawczyMiesiaca = 70;
  TrudnosciowyMiesiaca = 80;
  EkwiwalentMiesiaca = 4.25;
  NocnyMiesiaca = 1.5;
  WyrownaniaMiesiaca = 2.5;
  SzkodliwyMiesiaca = 3.5;
  MieszkaniowyMiesiaca = 100;
  w.MieszkaniowyPomniejszony = 90;
  Urlopowe = 150.55;
  Chorobowe = 500;
  w.SumaChorobowego = 500;
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(PodstawaZUS, 4000 + 10 + 270 + 20 + 30 + 40 + 50 + 180 + 60 + 70 + 80 + 4.25 +
                                    1.5 + 2.5 + 3.5 + 90 + 150.55);
}

TEST_F(SkladkiZUS, SwitchedOffContributionsAreZero) {
  FlagaEmerytalna = 0;
  FlagaWypadkowa = 0;
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(SkladkaEmerytalna, 0);
  EXPECT_DOUBLE_EQ(SkladkaWypadkowa, 0);
  EXPECT_DOUBLE_EQ(SkladkaRentowa, 60.00);
  EXPECT_DOUBLE_EQ(SklRentZP, 260.00);
  EXPECT_DOUBLE_EQ(SkladkaChorobowa, 98.00);
  EXPECT_DOUBLE_EQ(w.SkladkiPracownika, 158.00);
}

TEST_F(SkladkiZUS, NoPensionDisabilityOrSicknessLeavesNoBaseAndNoAccidentContribution) {
  FlagaEmerytalna = FlagaRentowa = FlagaChorobowa = 0;
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(PodstawaZUS, 0);
  EXPECT_DOUBLE_EQ(SkladkaWypadkowa, 0);
  EXPECT_DOUBLE_EQ(SklRentZP, 0);
  EXPECT_DOUBLE_EQ(w.SkladkiPracownika, 0);
}

// Contributions are cut to thousandths and a 5 there goes up.
TEST_F(SkladkiZUS, ContributionsRoundHalfUpAfterCuttingToThousandths) {
  struct Przypadek {
    double podstawa;
    double rentowa;     // 1.5 %
    double pracodawcy;  // 6.5 %
  };
  for (const Przypadek& p : {Przypadek{823, 12.35, 53.50}, Przypadek{822.99, 12.34, 53.49}}) {
    SCOPED_TRACE(p.podstawa);
    Miesiac(p.podstawa);
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(SkladkaRentowa, p.rentowa);
    EXPECT_DOUBLE_EQ(SklRentZP, p.pracodawcy);
  }
}

// Pay field 130 holds the gross pay of the year's earlier months; the pension
// and disability base stops at the yearly ceiling, sickness and accident do not.
TEST_F(SkladkiZUS, PensionAndDisabilityStopAtTheYearlyCeiling) {
  struct Przypadek {
    const char* opis;
    platform::Variant bruttoOd01;
    double podstawa;
    double emerytalna;
    double rentowa;
    double pracodawcy;
  };
  const Przypadek przypadki[] = {
      {"January", platform::Variant(), 3000, 292.80, 45.00, 195.00},
      {"far below", 100000.0, 3000, 292.80, 45.00, 195.00},
      {"1000 below", 141950.0, 1000, 97.60, 15.00, 65.00},
      {"1 below", 142949.0, 1, 0.10, 0.02, 0.07},
      {"the ceiling itself", 142950.0, 3000, 0, 0, 0},
      {"500 above", 143450.0, 3000, 0, 0, 0},
      {"as text", "141950", 1000, 97.60, 15.00, 65.00},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Miesiac(3000);
    PlacaWyliczenia.BruttoOd01 = p.bruttoOd01;
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, p.podstawa);
    EXPECT_DOUBLE_EQ(SkladkaEmerytalna, p.emerytalna);
    EXPECT_DOUBLE_EQ(SkladkaRentowa, p.rentowa);
    EXPECT_DOUBLE_EQ(SklRentZP, p.pracodawcy);
    EXPECT_DOUBLE_EQ(SkladkaChorobowa, 73.50);
    EXPECT_DOUBLE_EQ(SkladkaWypadkowa, 50.10);
    EXPECT_DOUBLE_EQ(w.SkladkiPracownika, p.emerytalna + p.rentowa + 73.50);
  }
}

// A rates record without a ceiling (field 27 empty or 0) sets no limit: the
// contributions stay due in every month.
TEST_F(SkladkiZUS, WithoutACeilingPensionAndDisabilityStayDue) {
  KwotaGRE = 0;
  for (const platform::Variant& bruttoOd01 : {platform::Variant(), platform::Variant(60000.0)}) {
    Miesiac(3000);
    PlacaWyliczenia.BruttoOd01 = bruttoOd01;
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, 3000);
    EXPECT_DOUBLE_EQ(SkladkaEmerytalna, 292.80);
    EXPECT_DOUBLE_EQ(SkladkaRentowa, 45.00);
    EXPECT_DOUBLE_EQ(SklRentZP, 195.00);
  }
}

TEST_F(SkladkiZUS, YearToDateGrossIncludesTheMonth) {
  PlacaWyliczenia.BruttoOd01 = 8000.0;
  Brutto = 4250.35;
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(w.BruttoOdPoczatkuRoku, 12250.35);
}

TEST_F(SkladkiZUS, UnreadableYearToDateGrossIsError13InSection11) {
  PlacaWyliczenia.BruttoOd01 = "brak";
  EXPECT_EQ(testkit::ErrorNumber([&] { WyliczSkladkiZUS(w); }), 13);
  EXPECT_EQ(w.sekcja, 11);
}

}  // namespace
