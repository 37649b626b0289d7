// The employer's contributions that close the hours and additional-payments
// printouts: each one ending in half a grosz rounded up, as the pay card rounds
// a contribution, and printed so.
#include "additional_lists/skladki_zakladu_listy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/wartosci_stawek.h"
#include "platform/variant.h"

namespace trelvin {
namespace {

class SkladkiZakladuListyTest : public ::testing::Test {
 protected:
  // The base of one employee's line of `podstawa` under the yearly ceiling.
  static PodstawaZakladu Baza(double podstawa) {
    OsobaZakladu osoba;
    osoba.podstawa = podstawa;
    osoba.podstawaPodPulapem = podstawa;
    PodstawaZakladu baza{.stawki = Stawki()};
    baza.DodajOsobe(osoba);
    return baza;
  }

  // The employer's rates of the year.
  static WartosciStawek Stawki() {
    WartosciStawek s;
    s.StawkaFP = .0245;
    s.StawkaFGSP = .001;
    s.StawkaEmerytalna = .0976;
    s.StawkaRentowaPracodawcy = .065;
    s.StawkaWypadkowa = .0167;
    s.StawkaFEP = .015;
    return s;
  }
};

// One employee's line under the yearly ceiling. (The pension at 9,76 % of an
// amount in grosze never ends in half a grosz.) The payroll charges no bridging
// pension on an additional list, so none is charged however it would round.
TEST_F(SkladkiZakladuListyTest, EveryHalfGroszOfTheEmployersPartGoesUp) {
  const struct {
    const char* opis;
    double podstawa;
    double SkladkiZakladu::*skladka;
    double oczekiwana;
  } przypadki[] = {
      {"FGŚP 0,10 % of 4 805,00 = 4,805", 4805, &SkladkiZakladu::fgsp, 4.81},
      {"Labour Fund 2,45 % of 1 010,00 = 24,745", 1010, &SkladkiZakladu::fp, 24.75},
      {"disability 6,5 % of 1 001,00 = 65,065", 1001, &SkladkiZakladu::rentowa, 65.07},
      {"accident 1,67 % of 1 150,00 = 19,205", 1150, &SkladkiZakladu::wypadkowa, 19.21},
      {"no bridging pension, though 1,5 % of 1 003,00 = 15,045", 1003, &SkladkiZakladu::fep, 0},
  };
  for (const auto& p : przypadki) {
    EXPECT_DOUBLE_EQ(SkladkiZakladuListy(Baza(p.podstawa)).*p.skladka, p.oczekiwana) << p.opis;
  }
}

// An additional payment of 4 805 zł: the printout's FGŚP line shows 4,81.
TEST_F(SkladkiZakladuListyTest, ThePrintedFgspOfAHalfGroszIsRoundedUp) {
  const std::vector<std::string> linie = LinieSkladekZakladu(Baza(4805));
  ASSERT_EQ(linie.size(), 7u);
  EXPECT_EQ(linie[1], " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,10% =     4,81 zł");
}

// A sums file keeps the FGŚP its printout charged, which the set summary takes
// as it is: none for a list whose one employee is freed of it, though 0,10 % of
// the base of 2 000,00 would be 2,00. A file written before it was kept gives
// the rate of its base, as its printout had it. No file gives a bridging
// pension, not even that of a teachers' list, whose printout charged 1,5 % of
// the base (30,00) before.
TEST_F(SkladkiZakladuListyTest, TheSummaryTakesTheStoredFgspAndOlderFilesTheRateOfTheBase) {
  const struct {
    const char* opis;
    platform::Variant fgsp;
    const char* grupa;
    double oczekiwana;
  } przypadki[] = {
      {"stored 0", 0.0, "a", 0},
      {"stored 1,20", 1.2, "a", 1.2},
      {"older file", platform::Variant(), "a", 2},
      {"older file of a teachers' list", platform::Variant(), "n", 2},
  };
  for (const auto& p : przypadki) {
    SumyZakladu sumy;
    sumy.podstawa = 2000;
    sumy.fgsp = p.fgsp;
    const SkladkiZakladu s = SkladkiZakladuListy(sumy, p.grupa, Stawki());
    EXPECT_DOUBLE_EQ(s.fgsp, p.oczekiwana) << p.opis;
    EXPECT_DOUBLE_EQ(s.fep, 0) << p.opis;
  }
}

}  // namespace
}  // namespace trelvin
