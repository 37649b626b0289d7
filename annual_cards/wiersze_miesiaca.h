// The month block of the annual card printout: five rows of values under the
// heading's five name rows and the separator carrying the month's name, the
// year sums they add to, and the year totals block that prints them.
#pragma once

#include <array>

#include "annual_cards/miesiac_wydruku.h"
#include "platform/print_surface.h"

namespace trelvin {

// One running sum per cell of the block, rows 1..5 and columns 1..14 (index 0
// unused), and the sum of the months' working-time fractions.
struct SumyRoku {
  std::array<std::array<double, 15>, 6> SumaRoku{};
  double SumaEtatow = 0;
};

// Prints the month's six lines and adds it into the sums; a month with nothing
// found prints nothing and adds nothing.
void DrukujMiesiac(platform::PrintSurface& wydruk, int miesiac, const WartosciMiesiaca& w,
                   SumyRoku& sumy);

// Prints the year totals between two heavy lines: the five rows of sums and the
// sum of the working-time fractions beside "Razem".
void DrukujSumyRoku(platform::PrintSurface& wydruk, const SumyRoku& sumy);

}  // namespace trelvin
