// The upper limit of a tax bracket as the wage calculation and the annual tax
// read it from the year's rates.
#pragma once

#include <limits>
#include <string>

#include "platform/numbers.h"

namespace trelvin {

// The upper limit of a bracket. A year of two rates leaves the second limit
// empty: its second bracket has no end, rather than a limit of 0 that would put
// every income above the first limit into a third bracket without a rate.
inline double GornaGranica(const std::string& prog) {
  const double granica = platform::Val(prog);
  return granica > 0 ? granica : std::numeric_limits<double>::infinity();
}

}  // namespace trelvin
