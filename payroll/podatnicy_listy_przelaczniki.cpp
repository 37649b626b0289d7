// The contribution switches a month's card recorded: a function of the card's
// values, which the wage calculation uses; the reading of a list's employees is
// in podatnicy_listy.cpp.
#include "payroll/podatnicy_listy.h"

namespace trelvin {

PrzelacznikiSkladek PrzelacznikiKarty(const RekordKarty& karta) {
  return {karta.FlagaEmerytalna == 1, karta.FlagaRentowa == 1, karta.FlagaChorobowa == 1};
}

}  // namespace trelvin
