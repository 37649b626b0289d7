// The Labour Fund base of a month's contribution base by the person's Labour
// Fund switch: the one rule of the pay card, the contribution set and every
// printout and settlement file that sums the card's base. It takes the year's
// minimum pay as a value, so that the wage calculation applies its own year's.
#pragma once

#include <string>

namespace trelvin {

// Switch "2": the whole base, whatever the minimum pay; "1": none; otherwise
// (automatic) none below the minimum pay `minBrutto`, else the whole base.
double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa, double minBrutto);

}  // namespace trelvin
