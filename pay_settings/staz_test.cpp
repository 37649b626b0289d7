// Seniority: the anniversary month, the groups' thresholds, the cap and the
// unreadable hire date.
#include "pay_settings/staz.h"

#include <gtest/gtest.h>

namespace {

using namespace trelvin;

// The first three rows hold one hire date, 15-03-2000, against a list in the anniversary month,
// the month after and the month before: 9, 10 and 9 years. The row without a hire date counts from
// year 0, and its 2010 years exceed 50, so it earns nothing.
TEST(Staz, YearsPercentageAndAllowanceOnTheListDate) {
  struct Przypadek {
    const char* zatrudnienie;
    const char* lista;
    const char* grupa;
    int lata;
    int procent;
    double dodatek;  // of a base pay of 3000
  } przypadki[] = {
      {"15-03-2000", "31-03-2010", "u", 9, 9, 270},
      {"15-03-2000", "30-04-2010", "u", 10, 10, 300},
      {"15-03-2000", "28-02-2010", "u", 9, 9, 270},
      {"01-03-2000", "01-03-2010", "u", 10, 10, 300},
      {"01-09-2006", "30-09-2009", "n", 3, 3, 90},
      {"01-09-2006", "30-09-2009", "N", 3, 3, 90},
      {"01-09-2005", "30-09-2009", "u", 4, 0, 0},
      {"01-09-2004", "30-09-2009", "u", 5, 5, 150},
      {"01-01-1985", "31-01-2010", "u", 25, 20, 600},
      {"01-01-1959", "31-01-2010", "u", 51, 0, 0},
      {"", "31-01-2010", "u", 2010, 0, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.zatrudnienie) + " " + p.lista + " " + p.grupa);
    const int lata = LataStazu(p.zatrudnienie, p.lista);
    // The computed years, not the expected ones, go on to the percentage, so a wrong count can
    // fail both checks.
    EXPECT_EQ(lata, p.lata);
    EXPECT_EQ(ProcentStazowy(lata, p.grupa), p.procent);
    EXPECT_DOUBLE_EQ(DodatekStazowy(3000, p.zatrudnienie, p.lista, p.grupa), p.dodatek);
  }
}

TEST(Staz, AllowanceIsRoundedToGrosze) {
  // Eleven full years give 11 %: 2345.67 x 0.11 is 258.0237, rounded to 258.02.
  EXPECT_DOUBLE_EQ(DodatekStazowy(2345.67, "01-01-2000", "31-01-2011", "u"), 258.02);
}

}  // namespace
