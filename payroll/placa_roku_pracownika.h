// The year's pay the pay settings window shows and bounds what is typed by:
// the one figure the next card run takes, handed to that lower window through
// the program's table of windows (common/okna.h).
#pragma once

#include <optional>

#include "common/okna.h"
#include "common/pracownik_okna.h"

namespace trelvin {

// The year's pay before the list month of the employee on his list, whose pay
// record holds field 130 and the earlier pay typed (nothing on an older
// record), as MiesiaceRoku::PlacaRokuOsoby counts it, with the earlier pay in
// it. Errors other than a missing file: as the readers of the months'.
PlacaRokuOkna PlacaRokuPracownika(const PracownikOkna& dla, double pole130,
                                  std::optional<double> sprzedListy);

}  // namespace trelvin
