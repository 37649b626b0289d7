// The month block of the annual card printout: five rows of values under the
// heading's five name rows and the separator carrying the month's name, and the
// year sums that the totals print.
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

}  // namespace trelvin
