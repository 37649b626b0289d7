// The contribution and tax chain of a payment outside the monthly pay, on the
// rates it is given: each kind of exclusion, a pension base below the gross
// and a tax base split at the first threshold; the pension base under the
// yearly ceiling; an additional payment at the 2026 rates wherever the year's
// pay stands against the threshold and the ceiling; every half grosz of a
// contribution rounded up; an hours line's pay less its deduction.
#include "payroll/skladki_i_podatek.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "records/rekord_listy_dodatkowej.h"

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
    testing::Values(
        PrzypadekLancucha{
            "Pelny",
            {},
            {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 863, 155.34, 88, 302.76, 697.24}},
        PrzypadekLancucha{"BezSkladekIZdrowotnej",
                          {{true, true, false}, {}, {}, {}, {}},
                          {0, 0, 0, 0, 1000, 0, 0, 1000, 180, 180, 180, 820}},
        PrzypadekLancucha{
            "BezPodatku",
            {{false, false, true}, {}, {}, {}, {}},
            {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 863, 155.34, 0, 214.76, 785.24}},
        PrzypadekLancucha{
            "PodstawaEmerytalnaPodPulapem",
            {{}, 400, {}, {}, {}},
            {39.04, 6, 24.5, 69.54, 930.46, 72.11, 11.63, 930, 167.4, 95, 248.28, 751.72}},
        PrzypadekLancucha{
            "PodatekPrzezProg",
            {{}, {}, PodatekPoProgu{{99500, .18, .32}, 99000}, {}, {}},
            {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 863, 206.16, 139, 353.76, 646.24}},
        // Pension and disability switched off: sickness alone.
        PrzypadekLancucha{"BezEmerytalnejIRentowej",
                          {{}, {}, {}, {false, false, true}, {}},
                          {0, 0, 24.5, 24.5, 975.5, 75.6, 12.19, 976, 175.68, 100, 212.29, 787.71}},
        PrzypadekLancucha{
            "BezChorobowej",
            {{}, {}, {}, {true, true, false}, {}},
            {97.6, 15, 0, 112.6, 887.4, 68.77, 11.09, 887, 159.66, 91, 283.46, 716.54}},
        // The first payment of a month its card paid no pay: 862,90 less the
        // costs of 111,25 is 752, 18 % of it 135,36, less the relief of
        // 46,33: 89,03, less the health part 66,87: 22.
        PrzypadekLancucha{
            "KosztyIUlgaMiesiaca",
            {{}, {}, {}, {}, {111.25, 46.33}},
            {97.6, 15, 24.5, 137.1, 862.9, 66.87, 10.79, 752, 89.03, 22, 236.76, 763.24}}),
    [](const auto& info) { return std::string(info.param.opis); });

// Each contribution of a line ending in half a grosz goes up, as the pay card
// rounds it, never to the even neighbour. The health parts are taken on a
// payment freed from the social contributions, so their base is its gross.
// (Pension at 9,76 % of an amount in grosze never ends in half a grosz.)
TEST(LiczSkladkiIPodatek, RoundsEveryHalfGroszOfAContributionUp) {
  const struct {
    const char* opis;
    double brutto;
    Wylaczenia wylaczenia;
    double SkladkiIPodatek::*skladka;
    double oczekiwana;
  } przypadki[] = {
      {"disability 1,5 % of 1 003,00 = 15,045", 1003, {}, &SkladkiIPodatek::rentowa, 15.05},
      {"disability 1,5 % of 1 007,00 = 15,105", 1007, {}, &SkladkiIPodatek::rentowa, 15.11},
      {"sickness 2,45 % of 1 010,00 = 24,745", 1010, {}, &SkladkiIPodatek::chorobowa, 24.75},
      {"sickness 2,45 % of 1 050,00 = 25,725", 1050, {}, &SkladkiIPodatek::chorobowa, 25.73},
      {"health 7,75 % of 1 006,00 = 77,965",
       1006,
       {.skladki = true},
       &SkladkiIPodatek::skladkaZdrowotna,
       77.97},
      {"health 1,25 % of 1 002,00 = 12,525",
       1002,
       {.skladki = true},
       &SkladkiIPodatek::skladkaZDRI,
       12.53},
      {"health 1,25 % of 1 000,40 = 12,505",
       1000.40,
       {.skladki = true},
       &SkladkiIPodatek::skladkaZDRI,
       12.51},
  };
  for (const auto& p : przypadki)
    EXPECT_DOUBLE_EQ(LiczSkladkiIPodatek(kStawki, p.brutto, .18, p.wylaczenia).*p.skladka,
                     p.oczekiwana)
        << p.opis;
}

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

// The 2026 rates: 12 % and 32 % about 120 000 zł, the ceiling 282 600 zł, the
// whole 9 % of health subtracted from the pay only.
constexpr StawkiLancucha kStawki2026{.0976, .015, .0245, 0, .09, 282600};
constexpr ProgPodatku kProg2026{120000, .12, .32};

// 1000 zł paid beside a month's pay of 5000: the tax base 863 (908 above the
// ceiling) taxed at 12 % within the threshold's room, at 32 % beyond it.
TEST(LiczDodatek, TaxesTheTaxBaseAcrossTheThresholdAndChargesUnderTheCeiling) {
  const struct {
    double placaDoMiesiaca;
    double podatekBrutto, podatek, netto, stawka;
  } przypadki[] = {
      {50000, 103.56, 104, 681.24, .12},
      {114500, 176.16, 176, 609.24, .32},  // 500 of the base below the threshold
      {115000, 276.16, 276, 509.24, .32},  // exactly at the threshold
      {200000, 276.16, 276, 509.24, .32},
      {277000, 290.56, 291, 535.23, .32},  // 600 below the ceiling
      {277600, 312.32, 312, 575.70, .32},  // exactly at the ceiling: no pension, no disability
      {114000, 103.56, 104, 681.24, .12},  // the payment ends exactly at the threshold
  };
  for (const auto& p : przypadki) {
    const double suma = p.placaDoMiesiaca + 5000;
    const SkladkiIPodatek w = LiczDodatek(kStawki2026, kProg2026, {suma, suma}, 1000, {});
    EXPECT_DOUBLE_EQ(w.podatekBrutto, p.podatekBrutto) << p.placaDoMiesiaca;
    EXPECT_DOUBLE_EQ(w.podatek, p.podatek) << p.placaDoMiesiaca;
    EXPECT_DOUBLE_EQ(w.netto, p.netto) << p.placaDoMiesiaca;
    EXPECT_DOUBLE_EQ(StawkaPodatkuLinii(kProg2026, suma, 1000), p.stawka) << p.placaDoMiesiaca;
  }
}

TEST(LiczDodatek, AnExclusionFreesThePaymentAsInTheChain) {
  const SkladkiIPodatek w = LiczDodatek(kStawki2026, kProg2026, {205000, 205000}, 1000, {},
                                        {.skladki = true, .podatek = true});
  EXPECT_DOUBLE_EQ(w.razemSkladki, 0);
  EXPECT_DOUBLE_EQ(w.podatek, 0);
  EXPECT_DOUBLE_EQ(w.netto, 910);
}

// Kinds 1 and 3 of 1000 zł each after a year's pay of 119 500, 500 under the
// threshold. Each kind: contributions 137,10, health 77,66 on 862,90. Taxed once,
// the line's tax base 1 726 takes the 500 of room at 12 % (60) and 1 226 at 32 %
// (392,32): 452,32, withheld 452, net 2 000 - 274,20 - 155,32 - 452 = 1 118,48.
// Taxed kind by kind, each would use the room again: 176 twice.
TEST(LiczLinieDodatkow, TaxesTheLinesKindsOnceAgainstTheThreshold) {
  std::array<RodzajDodatku, 7> rodzaje{};
  rodzaje[0].kwota = 1000;
  rodzaje[2].kwota = 1000;
  const LiniaDodatkow l = LiczLinieDodatkow(kStawki2026, kProg2026, {119500, 119500}, rodzaje, {});
  EXPECT_DOUBLE_EQ(l.podstawaPodatku, 1726);
  EXPECT_DOUBLE_EQ(l.podatekBrutto, 452.32);
  EXPECT_DOUBLE_EQ(l.podatekWGroszach, 452.32);
  EXPECT_DOUBLE_EQ(l.podatek, 452);
  EXPECT_DOUBLE_EQ(l.skladkaZDRI, 155.32);
  EXPECT_DOUBLE_EQ(l.netto, 1118.48);

  // Kind 3 freed from tax: only kind 1's base of 863 is taxed, 500 at 12 % and
  // 363 at 32 %: 176,16.
  rodzaje[2].wylaczenia.podatek = true;
  const LiniaDodatkow bez =
      LiczLinieDodatkow(kStawki2026, kProg2026, {119500, 119500}, rodzaje, {});
  EXPECT_DOUBLE_EQ(bez.podatek, 176);
  EXPECT_DOUBLE_EQ(bez.netto, 1394.48);
}

// The same two kinds 600 under the yearly ceiling: kind 1 takes the room (pension
// 58,56 and disability 9,00 on 600), kind 3 finds none left.
TEST(LiczLinieDodatkow, UsesTheCeilingsRoomOnceForTheKindsInTurn) {
  std::array<RodzajDodatku, 7> rodzaje{};
  rodzaje[0].kwota = 1000;
  rodzaje[2].kwota = 1000;
  const LiniaDodatkow l = LiczLinieDodatkow(kStawki2026, kProg2026, {282000, 282000}, rodzaje, {});
  EXPECT_DOUBLE_EQ(l.rodzaje[0].emerytalna, 58.56);
  EXPECT_DOUBLE_EQ(l.rodzaje[0].rentowa, 9);
  EXPECT_DOUBLE_EQ(l.rodzaje[2].emerytalna, 0);
  EXPECT_DOUBLE_EQ(l.rodzaje[2].rentowa, 0);
  EXPECT_DOUBLE_EQ(l.rodzaje[2].chorobowa, 24.5);
}

TEST(ZwolnionyPonizej26Lat, FollowsTheMonthlyListsRule) {
  const struct {
    const char* opis;
    PodatnikListy podatnik;
    bool zwolniony;
  } przypadki[] = {
      {"23 in June 2026", {"30-06-2026", "01-07-2002", "a", {}}, true},
      {"a day before the 26th birthday", {"30-06-2026", "01-07-2000", "p", {}}, true},
      {"on the 26th birthday", {"30-06-2026", "30-06-2000", "p", {}}, true},
      {"the day after the 26th birthday", {"01-07-2026", "30-06-2000", "p", {}}, false},
      {"group w", {"30-06-2026", "01-07-2002", "W", {}}, false},
      {"a list before August 2019", {"31-07-2019", "01-01-2000", "a", {}}, false},
      {"a list of August 2019", {"01-08-2019", "01-01-2000", "a", {}}, true},
      {"no birth date", {"30-06-2026", "", "a", {}}, false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ZwolnionyPonizej26Lat(p.podatnik), p.zwolniony) << p.opis;
  EXPECT_EQ(DataUrodzeniaOsoby("", "02270112345"), "01-07-2002");
  EXPECT_EQ(DataUrodzeniaOsoby("05-05-1999", "02270112345"), "05-05-1999");
}

// 1000 zł to an employee of 23: the contributions and health as for anyone,
// no advance: net 1000 - 137,10 - 77,66 = 785,24.
TEST(LiczDodatek, WithholdsNoAdvanceOfAnEmployeeUnder26) {
  const PodatnikListy mloda{"30-06-2026", "01-07-2002", "a", {}};
  const SkladkiIPodatek w = LiczDodatek(kStawki2026, kProg2026, {55000, 55000}, 1000, mloda);
  EXPECT_DOUBLE_EQ(w.podatekBrutto, 103.56);
  EXPECT_DOUBLE_EQ(w.podatek, 0);
  EXPECT_DOUBLE_EQ(w.netto, 785.24);
  std::array<RodzajDodatku, 7> rodzaje{};
  rodzaje[0].kwota = 1000;
  EXPECT_DOUBLE_EQ(
      LiczLinieDodatkow(kStawki2026, kProg2026, {55000, 55000}, rodzaje, mloda).podatek, 0);
  EXPECT_DOUBLE_EQ(LiczLinieDodatkow(kStawki2026, kProg2026, {55000, 55000}, rodzaje, mloda).netto,
                   785.24);
}

// Hours of 1000 at 18 % once the year's pay is above the ceiling: sickness only.
TEST(LiczGodziny, ChargesPensionAndDisabilityUnderTheCeilingOnly) {
  EXPECT_DOUBLE_EQ(LiczGodziny(kStawki, 120000, 1000, .18, {}, {}).netto, 787.71);
  EXPECT_DOUBLE_EQ(LiczGodziny(kStawki, 50000, 1000, .18, {}, {}).netto, 697.24);
}

// An hours line of 1 000 zł at its rate stored as a percentage (18) pays its
// net less the deduction typed on its page.
TEST(LiczWyplateGodzin, PaysTheNetLessTheLinesDeduction) {
  RekordListyDodatkowej linia;
  linia.StawkaPodatku = 18.0;
  linia.Potracenie = 50.0;
  const WyplataGodzin w = LiczWyplateGodzin(kStawki, linia, 1000, {}, {});
  EXPECT_DOUBLE_EQ(w.lancuch.netto, 697.24);
  EXPECT_DOUBLE_EQ(w.poPotraceniu, 647.24);
}

}  // namespace
