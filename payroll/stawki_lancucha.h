// The rates of the contribution and tax chain as the shared rate variables hold
// them: what a window that works a payment through the chain passes it.
#pragma once

#include "payroll/skladki_i_podatek.h"

namespace trelvin {

// StawkaEmerytalna, StawkaRentowa, StawkaChorobowa, StawkaZdrowotnaNieodliczana,
// StawkaZDI and KwotaGRE as they stand.
StawkiLancucha StawkiLancuchaZeStanu();

// ProgI, Stawka1 and Stawka2 as they stand, the rates as fractions.
ProgPodatku ProgPodatkuZeStanu();

}  // namespace trelvin
