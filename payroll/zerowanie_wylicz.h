// The month-start zeroing with the calculation it runs for each pay record
// named by its caller: the payroll list window's zeroing runs the wage
// calculation, the tests a stand-in that sets the wage results.
#pragma once

#include <functional>

#include "platform/label.h"
#include "platform/progress_bar.h"

namespace trelvin {

// Zerowanie (payroll/zerowanie.h) with `wylicz` in place of WyliczWyplate: it
// computes the month of the employee the chosen-employee variables name, leaves
// the results in the wage results and says whether it did.
void Zerowanie(platform::Label& Label91, platform::ProgressBar& ProgressBar1,
               const std::function<bool()>& wylicz);

}  // namespace trelvin
