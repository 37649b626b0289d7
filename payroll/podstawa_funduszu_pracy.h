// The Labour Fund base of a month's contribution base by the person's Labour
// Fund switch: the one rule of the pay card, the contribution set and every
// printout and settlement file that sums the card's base.
#pragma once

#include <string>

namespace trelvin {

// Switch "2": the whole base, whatever the minimum pay; "1": none; otherwise
// (automatic) none below the minimum pay MinBrutto, else the whole base.
double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa);

}  // namespace trelvin
