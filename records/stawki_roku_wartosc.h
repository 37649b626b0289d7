// The rates of one year as one value: the year's record of the rates file with
// what the steps derive from it once. The value the computations take; the
// reading of it for a step is records/stawki_roku.h.
#pragma once

#include <string>

#include "common/wartosci_stawek.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// The rates of the year `rok`: its record and the values derived from it once.
struct StawkiRoku : WartosciStawek {
  std::string rok;
  RekordStawek rekord;
};

// The values of the record: its texts and amounts, the contribution fractions
// by UlamkiRekordu (the accident rate the payer's `wypadkowaPlatnika` when that
// is above 0), and the health part not deducted from the tax.
StawkiRoku StawkiZRekordu(const RekordStawek& rekord, double wypadkowaPlatnika);

// The whole health percent of the record, and its part not deducted from the
// tax (rates field 30), as the record holds them: the health contribution is
// computed on the percents, not on their fractions.
double ProcentKasyChorych(const StawkiRoku& stawki);
double ProcentZDI(const StawkiRoku& stawki);

}  // namespace trelvin
