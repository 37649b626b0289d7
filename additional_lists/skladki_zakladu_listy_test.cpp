// The employer's contributions that close the hours and additional-payments
// printouts: each one ending in half a grosz rounded up, as the pay card rounds
// a contribution, and printed so.
#include "additional_lists/skladki_zakladu_listy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "testkit/reset_state.h"

namespace trelvin {
namespace {

class SkladkiZakladuListyTest : public ::testing::Test {
 protected:
  // The base of one employee's line of `podstawa` under the yearly ceiling.
  static PodstawaZakladu Baza(double podstawa) {
    OsobaZakladu osoba;
    osoba.podstawa = podstawa;
    osoba.podstawaPodPulapem = podstawa;
    PodstawaZakladu baza;
    baza.rentowaPracodawcy = .065;
    baza.DodajOsobe(osoba);
    return baza;
  }

  SkladkiZakladuListyTest() {
    testkit::ResetState();
    StawkaFP = .0245;
    StawkaFGSP = .001;
    StawkaEmerytalna = .0976;
    StawkaWypadkowa = .0167;
    StawkaFEP = .015;
  }
  ~SkladkiZakladuListyTest() override { testkit::ResetState(); }
};

// One teacher's line (group "n", so the bridging pension is due) under the
// yearly ceiling. (The pension at 9,76 % of an amount in grosze never ends in
// half a grosz.)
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
      {"bridging pension 1,5 % of 1 003,00 = 15,045", 1003, &SkladkiZakladu::fep, 15.05},
  };
  for (const auto& p : przypadki) {
    EXPECT_DOUBLE_EQ(SkladkiZakladuListy(Baza(p.podstawa), "n").*p.skladka, p.oczekiwana) << p.opis;
  }
}

// An additional payment of 4 805 zł: the printout's FGŚP line shows 4,81.
TEST_F(SkladkiZakladuListyTest, ThePrintedFgspOfAHalfGroszIsRoundedUp) {
  const std::vector<std::string> linie = LinieSkladekZakladu(Baza(4805), "a");
  ASSERT_EQ(linie.size(), 7u);
  EXPECT_EQ(linie[1], " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,10% =     4,81 zł");
}

}  // namespace
}  // namespace trelvin
