// The contribution and tax chain of a payment outside the monthly pay, on the
// rates it is given: each kind of exclusion, a pension base below the gross
// and a given tax before the health part; the pension base under the yearly
// ceiling.
#include "payroll/skladki_i_podatek.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace trelvin;

// The rates of a year: 9 % health, 7.75 % of it subtracted from the tax.
constexpr StawkiLancucha kStawki{.0976, .015, .0245, .0775, .0125, 100000};

struct PrzypadekLancucha {
  const char* opis;
  OdmianaLancucha odmiana;
  SkladkiIPodatek wynik;
};

class Lancuch : public testing::TestWithParam<PrzypadekLancucha> {};

// 1000 zł at 18 %.
TEST_P(Lancuch, WorksThePaymentThroughEveryStep) {
  const SkladkiIPodatek w = LiczSkladkiIPodatek(kStawki, 1000, .18, GetParam().odmiana);
  const SkladkiIPodatek& o = GetParam().wynik;

  EXPECT_DOUBLE_EQ(w.emerytalna, o.emerytalna);
  EXPECT_DOUBLE_EQ(w.rentowa, o.rentowa);
  EXPECT_DOUBLE_EQ(w.chorobowa, o.chorobowa);
  EXPECT_DOUBLE_EQ(w.razemSkladki, o.razemSkladki);
  EXPECT_DOUBLE_EQ(w.podstawaZdrowotna, o.podstawaZdrowotna);
  EXPECT_DOUBLE_EQ(w.skladkaZdrowotna, o.skladkaZdrowotna);
  EXPECT_DOUBLE_EQ(w.skladkaZDRI, o.skladkaZDRI);
  EXPECT_DOUBLE_EQ(w.podstawaPodatku, o.podstawaPodatku);
  EXPECT_DOUBLE_EQ(w.podatekBrutto, o.podatekBrutto);
  EXPECT_DOUBLE_EQ(w.podatek, o.podatek);
  EXPECT_DOUBLE_EQ(w.razemPotracenia, o.razemPotracenia);
  EXPECT_DOUBLE_EQ(w.netto, o.netto);
}

INSTANTIATE_TEST_SUITE_P(
    Odmiany, Lancuch,
    testing::Values(PrzypadekLancucha{"Pelny",
                                      {},
                                      {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 863, 155.34, 88,
                                       302.76, 697.24}},
                    PrzypadekLancucha{"BezSkladekIZdrowotnej",
                                      {{true, true, false}, {}, {}},
                                      {0, 0, 0, 0, 1000, 0, 0, 1000, 180, 180, 180, 820}},
                    PrzypadekLancucha{"BezPodatku",
                                      {{false, false, true}, {}, {}},
                                      {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 863, 155.34, 0,
                                       214.76, 785.24}},
                    PrzypadekLancucha{"PodstawaEmerytalnaPodPulapem",
                                      {{}, 400, {}},
                                      {39.04, 6, 24.5, 69.54, 930.46, 72.11, 11.63, 930, 167.4, 95,
                                       248.28, 751.72}},
                    PrzypadekLancucha{"PodatekPrzedZdrowotnaPodany",
                                      {{}, {}, 300},
                                      {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 863, 300, 233,
                                       447.76, 552.24}}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(PodstawaPodPulapem, ChargesOnlyTheRoomLeftUnderTheYearlyCeiling) {
  const struct {
    double kwotaGRE, suma, kwota;
    std::optional<double> podstawa;
  } przypadki[] = {
      {0, 50000, 1000, std::nullopt},       // a year without a ceiling
      {100000, 50000, 1000, std::nullopt},  // well below it
      {100000, 99000, 1000, std::nullopt},  // reaching it exactly
      {100000, 99500, 1000, 500.0},         // crossing it
      {100000, 100000, 1000, 0.0},          // at it
      {100000, 120000, 1000, 0.0},          // above it
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(PodstawaPodPulapem(p.kwotaGRE, p.suma, p.kwota), p.podstawa)
        << p.kwotaGRE << " " << p.suma << " " << p.kwota;
}

}  // namespace
