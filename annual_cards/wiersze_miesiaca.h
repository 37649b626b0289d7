// The month block of the annual card printout: five rows of values under the
// heading's five name rows and the separator carrying the month's name, the
// year sums they add to, and the year totals block that prints them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "annual_cards/miesiac_wydruku.h"

namespace trelvin {

// One running sum per cell of the block, rows 1..5 and columns 1..14 (index 0
// unused), and the sum of the months' working-time fractions.
struct SumyRoku {
  std::array<std::array<double, 15>, 6> SumaRoku{};
  double SumaEtatow = 0;
};

// The month's five value rows, each from its bar to its last bar, added into
// the sums; none for a month with nothing found, which adds nothing.
std::vector<std::string> WierszeMiesiaca(const WartosciMiesiaca& w, SumyRoku& sumy);

// The light line under a month carrying its name, `dodatek` places wider than
// the heading's 132 when the table's columns widened.
std::string SeparatorMiesiaca(int miesiac, std::size_t dodatek);

// The five rows of the year totals: the rows of sums and the sum of the
// working-time fractions beside "Razem".
std::vector<std::string> WierszeSumyRoku(const SumyRoku& sumy);

}  // namespace trelvin
