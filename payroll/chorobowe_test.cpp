// Tests of the sick pay stage: the four periods sorted by who pays them,
// defaults, day counts and the rounding of the sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace trelvin {
namespace {

struct Okres {
  platform::Variant srednia;
  platform::Variant dni;
  platform::Variant kod;
  platform::Variant procent;
};

class ChoroboweTest : public ::testing::Test {
 protected:
  void SetUp() override { testkit::ResetState(); }

  // Puts the period into place 1 to 4 of the pay record.
  static void UstawOkres(int numer, const Okres& o) {
    RekordPlacy& p = PlacaWyliczenia;
    platform::Variant* pola[4][4] = {
        {&p.SredniaCH1, &p.Liczbadni1, &p.KodPrzerwy1, &p.Ch1Pr},
        {&p.SredniaCH2, &p.Liczbadni2, &p.KodPrzerwy2, &p.Ch2Pr},
        {&p.SredniaCH3, &p.Liczbadni3, &p.KodPrzerwy3, &p.Ch3Pr},
        {&p.SredniaCH4, &p.Liczbadni4, &p.KodPrzerwy4, &p.Ch4Pr},
    };
    *pola[numer - 1][0] = o.srednia;
    *pola[numer - 1][1] = o.dni;
    *pola[numer - 1][2] = o.kod;
    *pola[numer - 1][3] = o.procent;
  }

  void Wylicz() {
    KopiujChorobowe(w);
    WyliczChorobowe(w);
  }

  Wyliczenie w;
};

struct PrzypadekOkresu {
  const char* opis;
  int numer;
  Okres okres;
  double sredniaDomyslna;  // pay field 128
  double chorobowe, zasilekZUS, macierzynski;
  int dniKlasyB, dniKlasyC;
};

TEST_F(ChoroboweTest, EachPeriodGoesToTheSumOfItsCode) {
  const std::vector<PrzypadekOkresu> przypadki = {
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
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    w = Wyliczenie{};
    PlacaWyliczenia.SredniaChorobowa = p.sredniaDomyslna;
    UstawOkres(p.numer, p.okres);
    Wylicz();
    EXPECT_DOUBLE_EQ(Chorobowe, p.chorobowe);
    EXPECT_DOUBLE_EQ(ChoroboweZUS, p.zasilekZUS);
    EXPECT_DOUBLE_EQ(ZasilekMacierzynski, p.macierzynski);
    EXPECT_EQ(w.DniKlasyB, p.dniKlasyB);
    EXPECT_EQ(w.DniKlasyC, p.dniKlasyC);
    EXPECT_DOUBLE_EQ(DniZasilkuMacierzynskiego, p.dniKlasyB);
    EXPECT_DOUBLE_EQ(DniZasilkuZUS, p.dniKlasyC);
  }
}

TEST_F(ChoroboweTest, PeriodsOfOneClassAreSummedBeforeRounding) {
  // 97.53 x 80 % x 3 = 234.072 and x 1 = 78.024: 312.096 is 312.10, while
  // rounding each period first would give 312.09.
  UstawOkres(1, {97.53, 3, "331", "80"});
  UstawOkres(3, {97.53, 1, "333", "80"});
  UstawOkres(2, {50, 4, "313", "100"});
  UstawOkres(4, {66.67, 3, "311", "100"});
  Wylicz();
  EXPECT_DOUBLE_EQ(Chorobowe, 312.10);
  EXPECT_DOUBLE_EQ(w.SumaChorobowego, 312.10);
  EXPECT_DOUBLE_EQ(ChoroboweZUS, 200);
  EXPECT_DOUBLE_EQ(w.SumaZasilkowZUS, 200);
  EXPECT_DOUBLE_EQ(ZasilekMacierzynski, 200.01);
  EXPECT_DOUBLE_EQ(w.SumaMacierzynskiego, 200.01);
  EXPECT_EQ(w.DniKlasyB, 3);
  EXPECT_EQ(w.DniKlasyC, 4);
}

TEST_F(ChoroboweTest, NoSickDaysLeavesNothingOfTheEmployeeBefore) {
  UstawOkres(1, {100, 5, "331", "80"});
  UstawOkres(2, {100, 3, "311", "100"});
  Wylicz();
  ASSERT_DOUBLE_EQ(Chorobowe, 400);

  PlacaWyliczenia = RekordPlacy{};
  UstawOkres(1, {100, 0, "331", "80"});
  Wylicz();
  EXPECT_DOUBLE_EQ(Chorobowe, 0);
  EXPECT_DOUBLE_EQ(ChoroboweZUS, 0);
  EXPECT_DOUBLE_EQ(ZasilekMacierzynski, 0);
  EXPECT_DOUBLE_EQ(DniZasilkuMacierzynskiego, 0);
  EXPECT_DOUBLE_EQ(DniZasilkuZUS, 0);
  EXPECT_EQ(w.DniKlasyB, 0);
  EXPECT_DOUBLE_EQ(w.SumaChorobowego, 0);
}

TEST_F(ChoroboweTest, TheDefaultBaseDoesNotChangeThePayRecord) {
  PlacaWyliczenia.SredniaChorobowa = "85.5";
  UstawOkres(1, {0, 2, "331", "80"});
  Wylicz();
  EXPECT_DOUBLE_EQ(StawkaDziennaChorobowa, 85.5);
  EXPECT_DOUBLE_EQ(Chorobowe, 136.8);
  EXPECT_EQ(PlacaWyliczenia.SredniaCH1, platform::Variant(0));
}

TEST_F(ChoroboweTest, DaysThatAreNoNumberAreError13InSection9) {
  UstawOkres(2, {100, "pięć", "331", "80"});
  EXPECT_EQ(testkit::ErrorNumber([&] { Wylicz(); }), 13);
  EXPECT_EQ(w.sekcja, 9);
}

TEST_F(ChoroboweTest, ADefaultBaseThatIsNoNumberIsError13InSection9) {
  PlacaWyliczenia.SredniaChorobowa = "brak";
  EXPECT_EQ(testkit::ErrorNumber([&] { KopiujChorobowe(w); }), 13);
  EXPECT_EQ(w.sekcja, 9);
}

}  // namespace
}  // namespace trelvin
