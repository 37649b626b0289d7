// The conditions of the one rule of the funds: the age that frees from the
// Labour Fund and FGŚP from the month after the 55th birthday of a woman or
// the 60th of a man (from that month itself when the birthday is its first
// day), the sex by the PESEL and only without one by the first name, and the
// juvenile worker who bears neither fund.
#include "payroll/podstawa_funduszu_pracy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/rekord_karty.h"

namespace {

using namespace trelvin;

// PESELs whose tenth digit tells the sex: even a woman, odd a man.
constexpr const char* kKobieta1971 = "71031012345";    // born 10-03-1971
constexpr const char* kMezczyzna1966 = "66031012355";  // born 10-03-1966
constexpr const char* kMezczyzna1969 = "69031012355";  // born 10-03-1969
constexpr const char* kKobieta1969 = "69031012345";
constexpr const char* kPaszport = "FX123456";

TEST(PodstawaFunduszuPracy, TheAgeFreesFromTheMonthAfterTheBirthdayBySexOfThePesel) {
  struct Przypadek {
    const char* opis;
    WiekFunduszy osoba;
    const char* dzien;  // a day of the list's month
    bool zwolniony;
  };
  const std::vector<Przypadek> przypadki = {
      {"a woman in the month of her 55th birthday on the 10th, after it",
       {kKobieta1971, "ANNA", "10-03-1971"},
       "15-03-2026",
       false},
      {"the same on the month's last day",
       {kKobieta1971, "ANNA", "10-03-1971"},
       "31-03-2026",
       false},
      {"the same the month after", {kKobieta1971, "ANNA", "10-03-1971"}, "01-04-2026", true},
      {"the same the month before", {kKobieta1971, "ANNA", "10-03-1971"}, "28-02-2026", false},
      {"a woman whose 55th birthday is the month's first day",
       {"71030112345", "ANNA", "01-03-1971"},
       "01-03-2026",
       true},
      {"the same the month before", {"71030112345", "ANNA", "01-03-1971"}, "28-02-2026", false},
      {"a man in the month of his 60th birthday",
       {kMezczyzna1966, "JAN", "10-03-1966"},
       "15-03-2026",
       false},
      {"the same the month after", {kMezczyzna1966, "JAN", "10-03-1966"}, "15-04-2026", true},
      {"a man at 55 the month after: not a woman's limit",
       {"71031012355", "JAN", "10-03-1971"},
       "15-04-2026",
       false},
      {"a man of 57 named MYKYTA with a PESEL",
       {kMezczyzna1969, "MYKYTA", "10-03-1969"},
       "15-03-2026",
       false},
      {"a woman of 57 whose name ends in no \"a\", by her PESEL",
       {kKobieta1969, "NOEMI", "10-03-1969"},
       "15-03-2026",
       true},
      {"MYKYTA of 57 keyed by passport: the name tells a woman",
       {"", "MYKYTA", "10-03-1969"},
       "15-03-2026",
       true},
      {"JAN of 57 keyed by passport", {"", "JAN", "10-03-1969"}, "15-03-2026", false},
      {"a passport number is no PESEL", {kPaszport, "MYKYTA", "10-03-1969"}, "15-03-2026", true},
      {"a woman born 29 February, 55 on the 28th of a year without it",
       {"72022912345", "EWA", "29-02-1972"},
       "15-02-2027",
       false},
      {"the same the month after", {"72022912345", "EWA", "29-02-1972"}, "01-03-2027", true},
      {"a birth date that cannot be read", {kKobieta1969, "ANNA", ""}, "15-03-2026", false},
      {"a day that cannot be read", {kKobieta1969, "ANNA", "10-03-1969"}, "", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(ZwolnionyZFunduszy(p.osoba, p.dzien), p.zwolniony);
  }
}

// The card's age is that of its list date's month; its PESEL the caller's (the
// card's key, or a foreigner's from his person record): a card keyed by
// passport without one is read by the first name.
TEST(PodstawaFunduszuPracy, TheCardsPersonIsFreedByHisPeselElseByHisName) {
  RekordKarty karta;
  karta.Imie = "MYKYTA";
  karta.DataUrodzenia = "10-03-1969";
  karta.DataListy = "05-03-2026";
  karta.Pesel = kPaszport;
  karta.Paszport = kPaszport;
  EXPECT_FALSE(OsobaFunduszyKarty(karta, kMezczyzna1969).zwolnionyZWieku) << "with his PESEL";
  EXPECT_TRUE(OsobaFunduszyKarty(karta, "").zwolnionyZWieku) << "without one";
}

// A juvenile worker (a code beginning "012") bears neither fund, whatever his
// switches and his month; any other code by the rule.
TEST(PodstawaFunduszuPracy, AJuvenileWorkerBearsNeitherFund) {
  struct Przypadek {
    const char* kod;
    const char* wskaznikFP;
    double podstawa;
    bool fp, fgsp;
  };
  const std::vector<Przypadek> przypadki = {
      {"012000", "", 700, false, false},  {"012000", "", 6000, false, false},
      {"012000", "2", 700, false, false}, {"011000", "", 700, false, true},
      {"011000", "", 6000, true, true},   {"051000", "", 6000, true, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.kod) + " " + p.wskaznikFP + " " + std::to_string(p.podstawa));
    OsobaFunduszy osoba;
    osoba.wskaznikFP = p.wskaznikFP;
    osoba.kodUbezpieczenia = p.kod;
    osoba.skladki.emerytalna = true;
    osoba.skladki.rentowa = true;
    const NaleznoscFunduszy n = NaleznoscFunduszyMiesiaca(osoba, p.podstawa, 4806);
    EXPECT_TRUE(n.ubezpieczony);
    EXPECT_EQ(n.fp, p.fp);
    EXPECT_EQ(n.fgsp, p.fgsp);
  }
}

}  // namespace
