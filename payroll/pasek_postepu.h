// The progress bar of the payroll list window as the runs over a whole list
// show it.
#pragma once

#include <algorithm>

#include "common/global_state.h"
#include "platform/progress_bar.h"

namespace trelvin {

// Shows the bar with a range over the list's employees, at its start; the run
// does not move it. A list without employees still gets a valid range.
inline void PokazPasekListy(platform::ProgressBar& ProgressBar1) {
  ProgressBar1.SetVisible(true);
  ProgressBar1.SetMin(1);
  ProgressBar1.SetMax(std::max(LiczbaWierszy, 1) + 1);
  ProgressBar1.SetValue(1);
}

}  // namespace trelvin
