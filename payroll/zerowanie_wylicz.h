// The month-start zeroing with the calculation it runs for each pay record
// named by its caller: the payroll list window's zeroing runs the wage
// calculation, the tests a stand-in that sets the wage results.
#pragma once

#include <functional>
#include <optional>

#include "common/pracownik_okna.h"
#include "payroll/wyniki_placy.h"

#include "platform/label.h"
#include "platform/progress_bar.h"

namespace trelvin {

// The calculation the zeroing runs for each pay record: the month of the
// record's employee on the run's list, or nothing when it could not be
// computed.
using WyliczenieZerowania = std::function<std::optional<WynikiPlacy>(const PracownikOkna&)>;

// Zerowanie (payroll/zerowanie.h) with `wylicz` in place of the wage calculation.
void Zerowanie(const PracownikOkna& lista, platform::Label& Label91,
               platform::ProgressBar& ProgressBar1, const WyliczenieZerowania& wylicz);

}  // namespace trelvin
