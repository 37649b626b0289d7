// Tests of the social-insurance stage: the contribution base, the contributions
// and their half-up rounding, the switches and the yearly ceiling.
#include <gtest/gtest.h>

#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "platform/variant.h"
#include "testkit/error_number.h"

namespace {

using namespace trelvin;

// An employee with every contribution due; each calculation made of `dane`
// takes the rates of 2019 and a month whose base pay is the whole contribution
// base (MiesiacRoku2019).
class SkladkiZUS : public testing::Test {
 protected:
  SkladkiZUS() {
    dane.placa.Emerytalna = dane.placa.Rentowa = dane.placa.Chorobowa = dane.placa.Wypadkowa = 1;
  }

  // The rates of 2019 as the calculation applies them, and a month of base pay
  // `zasadnicza` that is also its whole gross pay.
  static void MiesiacRoku2019(Wyliczenie& w, double zasadnicza) {
    w.stawki.StawkaEmerytalna = 0.0976;
    w.stawki.StawkaRentowa = 0.015;
    w.stawki.StawkaRentowaPracodawcy = 0.065;
    w.stawki.StawkaChorobowa = 0.0245;
    w.stawki.StawkaWypadkowa = 0.0167;
    w.stawki.KwotaGRE = 142950;
    w.wyniki.ZasadniczaMiesiaca = zasadnicza;
    w.wyniki.Brutto = zasadnicza;
  }

  DaneWyliczenia dane;
};

TEST_F(SkladkiZUS, FullTimeMonthPaysEveryContribution) {
  Wyliczenie w(dane);
  MiesiacRoku2019(w, 4000);
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(w.wyniki.PodstawaZUS, 4000);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaEmerytalna, 390.40);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaRentowa, 60.00);
  EXPECT_DOUBLE_EQ(w.wyniki.SklRentZP, 260.00);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaChorobowa, 98.00);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaWypadkowa, 66.80);
  EXPECT_DOUBLE_EQ(w.SkladkiPracownika, 548.40);
  EXPECT_DOUBLE_EQ(w.BruttoOdPoczatkuRoku, 4000);
  EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, 4000);
  EXPECT_EQ(w.sekcja, 12);
}

TEST_F(SkladkiZUS, BaseTakesReducedAllowancesAndHolidayPayButNoSickPay) {
  Wyliczenie w(dane);
  MiesiacRoku2019(w, 4000);
  w.wyniki.FunkcyjnyMiesiaca = 10;
  w.wyniki.StazowyMiesiaca = 300;
  w.StazowyPomniejszony = 270;
  w.wyniki.PremiaMiesiaca = 20;
  w.wyniki.SpecjalnyMiesiaca = 30;
  w.wyniki.InnyMiesiaca = 40;
  w.wyniki.MotywacyjnyMiesiaca = 50;
  w.wyniki.WiejskiMiesiaca = 200;
  w.WiejskiPomniejszony = 180;
  w.wyniki.SpecjalistycznyMiesiaca = 60;
  w.wyniki.WychowawczyMiesiaca = 70;
  w.wyniki.TrudnosciowyMiesiaca = 80;
  w.wyniki.EkwiwalentMiesiaca = 4.25;
  w.wyniki.NocnyMiesiaca = 1.5;
  w.wyniki.WyrownaniaMiesiaca = 2.5;
  w.wyniki.SzkodliwyMiesiaca = 3.5;
  w.wyniki.MieszkaniowyMiesiaca = 100;
  w.MieszkaniowyPomniejszony = 90;
  w.wyniki.Urlopowe = 150.55;
  w.wyniki.Chorobowe = 500;
  w.SumaChorobowego = 500;
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(w.wyniki.PodstawaZUS, 4000 + 10 + 270 + 20 + 30 + 40 + 50 + 180 + 60 + 70 + 80 +
                                             4.25 + 1.5 + 2.5 + 3.5 + 90 + 150.55);
}

TEST_F(SkladkiZUS, SwitchedOffContributionsAreZero) {
  dane.placa.Emerytalna = 0;
  dane.placa.Wypadkowa = 0;
  Wyliczenie w(dane);
  MiesiacRoku2019(w, 4000);
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaEmerytalna, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaWypadkowa, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaRentowa, 60.00);
  EXPECT_DOUBLE_EQ(w.wyniki.SklRentZP, 260.00);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaChorobowa, 98.00);
  EXPECT_DOUBLE_EQ(w.SkladkiPracownika, 158.00);
}

TEST_F(SkladkiZUS, NoPensionDisabilityOrSicknessLeavesNoBaseAndNoAccidentContribution) {
  dane.placa.Emerytalna = dane.placa.Rentowa = dane.placa.Chorobowa = 0;
  Wyliczenie w(dane);
  MiesiacRoku2019(w, 4000);
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(w.wyniki.PodstawaZUS, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaWypadkowa, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.SklRentZP, 0);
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
    Wyliczenie w(dane);
    MiesiacRoku2019(w, p.podstawa);
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaRentowa, p.rentowa);
    EXPECT_DOUBLE_EQ(w.wyniki.SklRentZP, p.pracodawcy);
  }
}

// Sick pay in the gross bears no contributions: 3 000 of base pay and 2 000 of
// sick pay after 139 000 cross the ceiling of 142 950 only with the sick pay,
// so the whole 3 000 bears pension and disability, not the 3 950 of room the
// gross would leave; after 141 000 the base crosses it and takes 1 950.
TEST_F(SkladkiZUS, SickPayNeitherCrossesTheCeilingNorAddsToTheBase) {
  const struct {
    double bruttoOd01;
    double podstawa;
  } przypadki[] = {{139000, 3000}, {141000, 1950}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.bruttoOd01);
    dane.placa.BruttoOd01 = p.bruttoOd01;
    Wyliczenie w(dane);
    MiesiacRoku2019(w, 3000);
    w.wyniki.Brutto = 5000;
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, p.podstawa);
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
      {"the ceiling itself", 142950.0, 0, 0, 0, 0},
      {"500 above", 143450.0, 0, 0, 0, 0},
      {"as text", "141950", 1000, 97.60, 15.00, 65.00},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    dane.placa.BruttoOd01 = p.bruttoOd01;
    Wyliczenie w(dane);
    MiesiacRoku2019(w, 3000);
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, p.podstawa);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaEmerytalna, p.emerytalna);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaRentowa, p.rentowa);
    EXPECT_DOUBLE_EQ(w.wyniki.SklRentZP, p.pracodawcy);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaChorobowa, 73.50);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaWypadkowa, 50.10);
    EXPECT_DOUBLE_EQ(w.SkladkiPracownika, p.emerytalna + p.rentowa + 73.50);
  }
}

// A rates record without a ceiling (field 27 empty or 0) sets no limit: the
// contributions stay due in every month.
TEST_F(SkladkiZUS, WithoutACeilingPensionAndDisabilityStayDue) {
  for (const platform::Variant& bruttoOd01 : {platform::Variant(), platform::Variant(60000.0)}) {
    SCOPED_TRACE(bruttoOd01.Text());
    dane.placa.BruttoOd01 = bruttoOd01;
    Wyliczenie w(dane);
    MiesiacRoku2019(w, 3000);
    w.stawki.KwotaGRE = 0;
    WyliczSkladkiZUS(w);
    EXPECT_DOUBLE_EQ(w.PodstawaEmerytalnoRentowa, 3000);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaEmerytalna, 292.80);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaRentowa, 45.00);
    EXPECT_DOUBLE_EQ(w.wyniki.SklRentZP, 195.00);
  }
}

TEST_F(SkladkiZUS, YearToDateGrossIncludesTheMonth) {
  dane.placa.BruttoOd01 = 8000.0;
  Wyliczenie w(dane);
  MiesiacRoku2019(w, 4000);
  w.wyniki.Brutto = 4250.35;
  WyliczSkladkiZUS(w);
  EXPECT_DOUBLE_EQ(w.BruttoOdPoczatkuRoku, 12250.35);
}

TEST_F(SkladkiZUS, UnreadableYearToDateGrossIsError13InSection11) {
  dane.placa.BruttoOd01 = "brak";
  Wyliczenie w(dane);
  MiesiacRoku2019(w, 4000);
  EXPECT_EQ(testkit::ErrorNumber([&] { WyliczSkladkiZUS(w); }), 13);
  EXPECT_EQ(w.sekcja, 11);
}

}  // namespace
