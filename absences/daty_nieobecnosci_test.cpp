// The absence dates and day counts.
#include "absences/daty_nieobecnosci.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace chorobowe_test {
namespace {

using namespace std::chrono;
using namespace trelvin;

// Checks the absence date and day-count functions on plain values, without files or a fixture.
// Where a test runs a table, each row's text is traced, so a failure names its row and the rows
// after it still run. The tests share no state and can run in any order.
TEST(DatyNieobecnosciTest, ReadsOnlyEightDigitsThatNameACalendarDay) {
  const struct {
    const char* tekst;
    std::optional<platform::Date> data;
  } przypadki[] = {
      {"10032005", 2005y / March / 10},
      {"29022008", 2008y / February / 29},
      {"29022005", std::nullopt},
      {"31042005", std::nullopt},
      {"10132005", std::nullopt},
      {"1003200a", std::nullopt},
      {"1032005", std::nullopt},
      {" 1032005", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(DataNieobecnosci(p.tekst), p.data);
  }
  EXPECT_EQ(TekstDatyNieobecnosci(2005y / March / 5), "05032005");
}

TEST(DatyNieobecnosciTest, CountsBothEndsOfAPeriod) {
  EXPECT_EQ(DniOkresu(2005y / March / 10, 2005y / March / 14), 5);
  EXPECT_EQ(DniOkresu(2005y / March / 10, 2005y / March / 10), 1);
  // February 2005 has 28 days, so the days counted are 27 and 28 February and 1 and 2 March.
  EXPECT_EQ(DniOkresu(2005y / February / 27, 2005y / March / 2), 4);
  // Reversed ends are not clamped to 0: the difference of -2 plus 1 gives -1.
  EXPECT_EQ(DniOkresu(2005y / March / 30, 2005y / March / 28), -1);
}

// The century rows pin the leap-year rule: 1900 divides by 100 but not by 400 and has 28 days,
// while 2000 divides by 400 and has 29.
TEST(DatyNieobecnosciTest, TakesTheMonthsLengthFromTheCalendar) {
  const struct {
    const char* dataListy;
    int dni;
  } przypadki[] = {{"15-02-2008", 29}, {"15-02-2005", 28}, {"01-02-1900", 28}, {"01-02-2000", 29},
                   {"31-12-2005", 31}, {"15-04-2005", 30}, {"15-01-2005", 31}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dataListy);
    EXPECT_EQ(DniMiesiacaListy(p.dataListy), p.dni);
  }
}

// The comma in "12,5" is read as a decimal sign, so the half goes to the even 12. The pair 32767
// and 32768 marks the upper limit.
TEST(DatyNieobecnosciTest, RoundsATypedCountHalfToEvenAndDropsOnesOutOfRange) {
  const struct {
    const char* tekst;
    int dni;
  } przypadki[] = {{"3.5", 4},   {"2.5", 2},    {" 5", 5},      {"", 0},
                   {"abc", 0},   {"-1", 0},     {"12,5", 12},   {"32767", 32767},
                   {"32768", 0}, {"12zł50", 0}, {"1 000", 1000}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(CaleDni(p.tekst), p.dni);
  }
}

}  // namespace
}  // namespace chorobowe_test
