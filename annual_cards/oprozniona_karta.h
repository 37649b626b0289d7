// A month emptied in the annual card: the employee's record that keeps only his
// identity, and how such a record is told from one with pay.
#pragma once

#include "records/rekord_karty.h"

namespace trelvin {

// The working time an emptied month keeps.
inline constexpr const char* kEtatOproznionejKarty = "  /  ";

// The employee's record with nothing earned: the identity, the bank amount, the
// FGŚP base, the tax office and the markers as read, the working time "  /  ",
// every other text empty and every number 0.
RekordKarty OproznionaKarta(const RekordKarty& k);

// Whether the record is such an emptied month: that working time, no gross and
// no contribution base.
bool KartaOprozniona(const RekordKarty& karta);

}  // namespace trelvin
