// Tests of the month's working hours and the public holidays they leave out.
#include "common/godziny_pracy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelvin {
namespace {

TEST(GodzinyPracyTest, TheMovableHolidaysFollowEaster) {
  struct Przypadek {
    int rok, miesiac, dzien;
    bool wolny;
  };
  const std::vector<Przypadek> przypadki = {
      {2026, 4, 5, true},
      {2026, 4, 6, true},
      {2026, 4, 7, false},  // Easter 5 April
      {2026, 5, 24, true},
      {2026, 6, 4, true},
      {2026, 6, 5, false},  // Pentecost, Corpus
                            // Christi
      {2027, 3, 29, true},
      {2008, 5, 22, true},
      {2026, 8, 15, true},
      {2026, 11, 11, true},
      {2024, 12, 24, false},
      {2025, 12, 24, true},
      {2026, 12, 27, false},
      {2026, 2, 30, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.dzien) + "-" + std::to_string(p.miesiac) + "-" +
                 std::to_string(p.rok));
    EXPECT_EQ(DzienUstawowoWolny(p.rok, p.miesiac, p.dzien), p.wolny);
  }
}

TEST(GodzinyPracyTest, AMonthsHoursAreItsWorkingDaysLessItsHolidaysButOnASunday) {
  struct Przypadek {
    int rok, miesiac, od, doDnia;
    double godziny;
  };
  const std::vector<Przypadek> przypadki = {
      {2026, 1, 1, 31, 160},   // 1 and 6 January on weekdays
      {2026, 4, 1, 31, 168},   // Easter Monday
      {2026, 5, 1, 31, 160},   // 3 May a Sunday takes nothing
      {2026, 8, 1, 31, 160},   // 15 August a Saturday takes a day
      {2026, 11, 1, 31, 160},  // 1 November a Sunday, 11 November a Wednesday
      {2026, 12, 1, 31, 160},  // 24, 25 and 26 December
      {2026, 11, 1, 1, 0},     // a Sunday
      {2026, 11, 1, 17, 88},
      {2026, 8, 15, 15, 0},  // a Saturday holiday alone never counts below nothing
      {2026, 2, 1, 31, 160},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.miesiac) + "-" + std::to_string(p.rok));
    EXPECT_DOUBLE_EQ(GodzinyPracyDni(p.rok, p.miesiac, p.od, p.doDnia), p.godziny);
  }
}

}  // namespace
}  // namespace trelvin
