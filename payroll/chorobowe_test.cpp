// Tests of the sick pay stage: the four periods of the pay record sorted by who
// pays them, the default base, the day counts and the rounding of the sums.
#include <gtest/gtest.h>

#include <vector>

#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "platform/variant.h"
#include "records/rekord_placy.h"
#include "testkit/error_number.h"

namespace trelvin {
namespace {

// The items are Variants so that a row can give a number, a text or an empty text, as the pay
// record may hold them.
struct OkresChorobowego {
  platform::Variant srednia;
  platform::Variant dni;
  platform::Variant kod;
  platform::Variant procent;
};

// Puts the period into place 1 to 4 of the pay record.
void UstawOkresChorobowego(RekordPlacy& placa, int numer, const OkresChorobowego& o) {
  // The period's members refer to the fields of `placa`, so assigning through the const `okres`
  // writes the record itself. `numer` must be 1 to 4, as it is turned into an index from 0.
  const OkresChoroby<platform::Variant> okres = OkresyChoroby(placa)[numer - 1];
  okres.srednia = o.srednia;
  okres.dni = o.dni;
  okres.kod = o.kod;
  okres.procent = o.procent;
}

// Stages 8 and 9 on the pay record the calculation reads.
void PoliczChorobowe(Wyliczenie& w) {
  // This has to run first: it sets the default daily base that WyliczChorobowe takes for a period
  // whose own base is 0 or empty.
  KopiujChorobowe(w);
  WyliczChorobowe(w);
}

struct PrzypadekOkresuChorobowego {
  const char* opis;
  int numer;
  OkresChorobowego okres;
  double sredniaDomyslna;  // pay field 128
  // Expected sums by payer: codes 331 and 333, then any other benefit, then codes 311 and 121. The
  // employer's days have no count of their own, so both day fields are 0 in those rows.
  double chorobowe, zasilekZUS, macierzynski;
  int dniKlasyB, dniKlasyC;
};

TEST(ChoroboweTest, EachPeriodGoesToTheSumOfItsCode) {
  // Each row fills a single period. Days ending in a half go to the even number, so 2.5 counts as
  // 2 and 3.5 as 4. The daily rate is rounded before it is multiplied: 149.57 x 80 % is 119.656,
  // so 119.66, and 28 days give 3350.48. With the default base, 95.53 x 80 % becomes 76.42, and 9
  // days give 687.78. An empty code reads as 0 and falls among the other benefits.
  const std::vector<PrzypadekOkresuChorobowego> przypadki = {
      {"employer's sick pay", 1, {100, 5, "331", "80"}, 0, 400, 0, 0, 0, 0},
      {"code 333 is the employer's", 2, {120.5, 4, 333, "80"}, 0, 385.6, 0, 0, 0, 0},
      {"default base", 2, {0, 10, "313", "100"}, 90, 0, 900, 0, 0, 10},
      {"empty base text takes the default", 3, {"", 2, "313", "100"}, 87.25, 0, 174.5, 0, 0, 2},
      {"period 3 alone", 3, {95.4, 3, "331", "80"}, 0, 228.96, 0, 0, 0, 0},
      {"code 311 in period 4", 4, {80, 30, "311", "100"}, 0, 0, 0, 2400, 30, 0},
      {"code 121 in period 1", 1, {70, 10, "121", "100"}, 0, 0, 0, 700, 10, 0},
      {"code 121 in period 2", 2, {70, 10, "121", "100"}, 0, 0, 0, 700, 10, 0},
      {"code 121 in period 4", 4, {70, 10, 121, "100"}, 0, 0, 0, 700, 10, 0},
      {"empty code", 1, {60, 2, "", "100"}, 0, 0, 120, 0, 0, 2},
      {"days 2.5 count as 2", 1, {100, 2.5, "331", "80"}, 0, 160, 0, 0, 0, 0},
      {"days 3.5 count as 4", 1, {100, 3.5, "331", "80"}, 0, 320, 0, 0, 0, 0},
      {"empty percent still counts the days of class B", 1, {80, 6, "311", ""}, 0, 0, 0, 0, 6, 0},
      {"empty percent still counts the days of class C", 2, {80, 6, "313", ""}, 0, 0, 0, 0, 0, 6},
      {"days as a text", 1, {100, "5", "331", "80"}, 0, 400, 0, 0, 0, 0},
      {"a day's rate to the grosz times 28 days",
       1,
       {149.57, 28, "313", "80"},
       0,
       0,
       3350.48,
       0,
       0,
       28},
      {"a day's rate to the grosz times 5 days",
       2,
       {149.57, 5, "331", "80"},
       0,
       598.30,
       0,
       0,
       0,
       0},
      {"a day's rate to the grosz times 7 days",
       3,
       {149.57, 7, "313", "80"},
       0,
       0,
       837.62,
       0,
       0,
       7},
      {"a default base's day's rate to the grosz",
       4,
       {0, 9, "331", "80"},
       95.53,
       687.78,
       0,
       0,
       0,
       0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A new record and context for each row, so no period or sum carries over from the row before.
    DaneWyliczenia dane;
    dane.placa.SredniaChorobowa = p.sredniaDomyslna;
    UstawOkresChorobowego(dane.placa, p.numer, p.okres);
    Wyliczenie w(dane);
    PoliczChorobowe(w);
    EXPECT_DOUBLE_EQ(w.wyniki.Chorobowe, p.chorobowe);
    EXPECT_DOUBLE_EQ(w.wyniki.ChoroboweZUS, p.zasilekZUS);
    EXPECT_DOUBLE_EQ(w.wyniki.ZasilekMacierzynski, p.macierzynski);
    // The day counts are checked twice, as the running totals of the context and as the results
    // copied from them at the end of the stage.
    EXPECT_EQ(w.DniKlasyB, p.dniKlasyB);
    EXPECT_EQ(w.DniKlasyC, p.dniKlasyC);
    EXPECT_DOUBLE_EQ(w.wyniki.DniZasilkuMacierzynskiego, p.dniKlasyB);
    EXPECT_DOUBLE_EQ(w.wyniki.DniZasilkuZUS, p.dniKlasyC);
  }
}

TEST(ChoroboweTest, PeriodsOfOneClassAddTheirDaysAtTheDaysRateToTheGrosz) {
  // 97.53 x 80 % is 78.024, a day's rate of 78.02: 3 days and 1 day are
  // 234.06 and 78.02, 312.08 in all, not 312.096 rounded to 312.10.
  DaneWyliczenia dane;
  // Codes 331 and 333 in places 1 and 3 must meet in one sum, whatever stands between them.
  UstawOkresChorobowego(dane.placa, 1, {97.53, 3, "331", "80"});
  UstawOkresChorobowego(dane.placa, 3, {97.53, 1, "333", "80"});
  UstawOkresChorobowego(dane.placa, 2, {50, 4, "313", "100"});
  // 66.67 at 100 % for 3 days is 200.01, while period 2 gives 50 x 4 = 200 to the other benefits.
  UstawOkresChorobowego(dane.placa, 4, {66.67, 3, "311", "100"});
  Wyliczenie w(dane);
  PoliczChorobowe(w);
  EXPECT_DOUBLE_EQ(w.wyniki.Chorobowe, 312.08);
  // The sum already equals the rounded result, because each period adds a whole number of grosze.
  EXPECT_DOUBLE_EQ(w.SumaChorobowego, 312.08);
  EXPECT_DOUBLE_EQ(w.wyniki.ChoroboweZUS, 200);
  EXPECT_DOUBLE_EQ(w.SumaZasilkowZUS, 200);
  EXPECT_DOUBLE_EQ(w.wyniki.ZasilekMacierzynski, 200.01);
  EXPECT_DOUBLE_EQ(w.SumaMacierzynskiego, 200.01);
  EXPECT_EQ(w.DniKlasyB, 3);
  EXPECT_EQ(w.DniKlasyC, 4);
}

// A payer not authorised to pay benefits pays its own sick pay (331) but no
// benefit: the social-insurance office pays them. Their days are counted still,
// for the days the settlement file reports.
TEST(ChoroboweTest, APayerNotAuthorisedToPayBenefitsPaysOnlyItsOwnSickPay) {
  for (const bool wyplaca : {true, false}) {
    SCOPED_TRACE(wyplaca ? "authorised" : "not authorised");
    DaneWyliczenia dane;
    dane.platnikWyplacaZasilki = wyplaca;
    UstawOkresChorobowego(dane.placa, 1, {149.57, 5, "331", "80"});
    UstawOkresChorobowego(dane.placa, 2, {149.57, 7, "313", "80"});
    UstawOkresChorobowego(dane.placa, 3, {100, 3, "311", "100"});
    Wyliczenie w(dane);
    PoliczChorobowe(w);
    EXPECT_DOUBLE_EQ(w.wyniki.Chorobowe, 598.30);
    EXPECT_DOUBLE_EQ(w.wyniki.ChoroboweZUS, wyplaca ? 837.62 : 0);
    EXPECT_DOUBLE_EQ(w.wyniki.ZasilekMacierzynski, wyplaca ? 300 : 0);
    // The days are expected the same in both passes; only the two benefit amounts depend on the
    // authorisation.
    EXPECT_DOUBLE_EQ(w.wyniki.DniZasilkuZUS, 7);
    EXPECT_DOUBLE_EQ(w.wyniki.DniZasilkuMacierzynskiego, 3);
  }
}

// The same working context computed again for a pay record without sick days
// keeps none of the sums it computed before.
TEST(ChoroboweTest, NoSickDaysLeavesNothingOfTheEmployeeBefore) {
  DaneWyliczenia dane;
  UstawOkresChorobowego(dane.placa, 1, {100, 5, "331", "80"});
  UstawOkresChorobowego(dane.placa, 2, {100, 3, "311", "100"});
  Wyliczenie w(dane);
  PoliczChorobowe(w);
  // Stops the test if the first calculation gave nothing, as the zeros checked below would then
  // prove nothing.
  ASSERT_DOUBLE_EQ(w.wyniki.Chorobowe, 400);

  // Only the record in `dane` is replaced. The context is kept and reads the new record through
  // `w.placa`, so its old sums are still there when the stage starts.
  dane.placa = RekordPlacy{};
  // Base, code and percent are filled in but the days are 0, so the stage returns early, after it
  // has cleared its sums and results.
  UstawOkresChorobowego(dane.placa, 1, {100, 0, "331", "80"});
  PoliczChorobowe(w);
  EXPECT_DOUBLE_EQ(w.wyniki.Chorobowe, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.ChoroboweZUS, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.ZasilekMacierzynski, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.DniZasilkuMacierzynskiego, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.DniZasilkuZUS, 0);
  EXPECT_EQ(w.DniKlasyB, 0);
  EXPECT_DOUBLE_EQ(w.SumaChorobowego, 0);
}

TEST(ChoroboweTest, TheDefaultBaseDoesNotChangeThePayRecord) {
  DaneWyliczenia dane;
  // The default base is given as a text to show that it is converted: 85.5 x 80 % is 68.40, and 2
  // days give 136.80.
  dane.placa.SredniaChorobowa = "85.5";
  UstawOkresChorobowego(dane.placa, 1, {0, 2, "331", "80"});
  Wyliczenie w(dane);
  PoliczChorobowe(w);
  EXPECT_DOUBLE_EQ(w.wyniki.StawkaDziennaChorobowa, 85.5);
  EXPECT_DOUBLE_EQ(w.wyniki.Chorobowe, 136.8);
  // The default replaces the zero only in a local variable of the calculation, so the period's own
  // base must still be 0.
  EXPECT_EQ(w.placa.SredniaCH1, platform::Variant(0));
}

TEST(ChoroboweTest, DaysThatAreNoNumberAreError13InSection9) {
  DaneWyliczenia dane;
  // The failure comes while the days of the four periods are being added up, before any period is
  // priced.
  UstawOkresChorobowego(dane.placa, 2, {100, "pięć", "331", "80"});
  Wyliczenie w(dane);
  EXPECT_EQ(testkit::ErrorNumber([&] { PoliczChorobowe(w); }), 13);
  EXPECT_EQ(w.sekcja, 9);
}

TEST(ChoroboweTest, ADefaultBaseThatIsNoNumberIsError13InSection9) {
  DaneWyliczenia dane;
  dane.placa.SredniaChorobowa = "brak";
  Wyliczenie w(dane);
  // The default base is converted in KopiujChorobowe alone, even with no sick days entered, so the
  // second step is not needed to fail.
  EXPECT_EQ(testkit::ErrorNumber([&] { KopiujChorobowe(w); }), 13);
  // The section is set before the conversion, so it is already 9 when the error is thrown.
  EXPECT_EQ(w.sekcja, 9);
}

}  // namespace
}  // namespace trelvin
