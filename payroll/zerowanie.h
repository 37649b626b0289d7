// The month-start zeroing of the chosen list's pay file: the month carried into
// every pay record.
#pragma once

#include "platform/label.h"
#include "platform/progress_bar.h"

namespace trelvin {

// "&Zerowanie" of the payroll list window, which passes its label Label91 and
// its progress bar ProgressBar1.
void Zerowanie(platform::Label& Label91, platform::ProgressBar& ProgressBar1);

}  // namespace trelvin
