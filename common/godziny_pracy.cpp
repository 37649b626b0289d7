// The month's working hours by the calendar of public holidays.
#include "common/godziny_pracy.h"

#include <algorithm>
#include <chrono>

namespace trelvin {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;

// Easter Sunday of the Gregorian calendar (the anonymous algorithm).
sys_days Wielkanoc(int rok) {
  // Remainders of the year place it in the 19-year moon cycle and in the leap-year and century
  // rules; for 2026, a is 12, b is 20 and c is 26.
  const int a = rok % 19;
  const int b = rok / 100;
  const int c = rok % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  // Days from 21 March to the Easter full moon: for 2026 (228 + 20 - 5 - 6 + 15) % 30 = 12, which
  // is 2 April; l then adds the days that bring the result to a Sunday.
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  // 114 is 3 * 31 + 21, so h + l = 0 would give 22 March, the earliest Easter. For 2026, 12 + 2 +
  // 114 = 128 gives month 4 and day 4 + 1 = 5.
  const int miesiac = (h + l - 7 * m + 114) / 31;
  const int dzien = (h + l - 7 * m + 114) % 31 + 1;
  return sys_days{year{rok} / month{static_cast<unsigned>(miesiac)} /
                  day{static_cast<unsigned>(dzien)}};
}

bool SwietoStalejDaty(int rok, int miesiac, int dzien) {
  switch (miesiac) {
    case 1:
      return dzien == 1 || dzien == 6;
    case 5:
      return dzien == 1 || dzien == 3;
    case 8:
      return dzien == 15;
    case 11:
      return dzien == 1 || dzien == 11;
    case 12:
      return (dzien == 24 && rok >= 2025) || dzien == 25 || dzien == 26;
    default:
      return false;
  }
}

}  // namespace

bool DzienUstawowoWolny(int rok, int miesiac, int dzien) {
  if (SwietoStalejDaty(rok, miesiac, dzien))
    return true;
  const year_month_day data{year{rok}, month{static_cast<unsigned>(miesiac)},
                            day{static_cast<unsigned>(dzien)}};
  // A date such as 30 February ends here as no holiday, before it is turned into a day count.
  if (!data.ok())
    return false;
  // Negative before Easter, so such a day matches no offset below; in 2026, 24 May gives 49 and 4
  // June gives 60.
  const auto odWielkanocy = (sys_days{data} - Wielkanoc(rok)).count();
  // Easter Sunday and Monday, Pentecost Sunday, Corpus Christi.
  return odWielkanocy == 0 || odWielkanocy == 1 || odWielkanocy == 49 || odWielkanocy == 60;
}

double GodzinyPracyDni(int rok, int miesiac, int odDnia, int doDnia) {
  double godziny = 0;
  // A start below 1 is raised, because day 0 would fail the check below and end the loop with
  // nothing counted.
  for (int d = std::max(odDnia, 1); d <= doDnia; ++d) {
    const year_month_day data{year{rok}, month{static_cast<unsigned>(miesiac)},
                              day{static_cast<unsigned>(d)}};
    if (!data.ok())
      break;
    const weekday dzienTygodnia{sys_days{data}};
    if (dzienTygodnia != std::chrono::Saturday && dzienTygodnia != std::chrono::Sunday)
      godziny += 8;
    // A weekday holiday cancels the 8 just added, while one on a Saturday takes 8 from the range's
    // other days.
    if (dzienTygodnia != std::chrono::Sunday && DzienUstawowoWolny(rok, miesiac, d))
      godziny -= 8;
  }
  // Raised to 0 only after the loop, so that a Saturday holiday can still take its hours from
  // later days; 15 August 2026 alone sums to -8.
  return std::max(godziny, 0.0);
}

}  // namespace trelvin
