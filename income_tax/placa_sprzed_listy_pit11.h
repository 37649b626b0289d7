// The earlier pay of a PIT-11's year that the list's cards carried in the
// year's pay but its months do not hold: pay typed in the pay window as earlier
// pay (from this payer before the list's first month, or from other lists),
// which the year gathered from the cards and lists leaves out.
#pragma once

#include <string>

#include "common/pracownik_okna.h"

namespace trelvin {

// The earlier pay in the year's pay the employee's last card of the year `rok`
// ("2009") carried before its month, beyond what the list's months before it
// stored (MiesiaceRoku::SprzedListy); 0 without a card of his that carried it.
// Errors other than a missing file: as the readers of the months'.
double PlacaSprzedListyRoku(const PracownikOkna& pracownik, const std::string& rok);

// Tells, when the year `rok` holds such earlier pay, the employee and the amount
// that the gathered year leaves out, so that the user completes the rows.
void PowiedzOPlacySprzedListy(const PracownikOkna& pracownik, const std::string& rok);

}  // namespace trelvin
