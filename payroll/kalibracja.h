// The calibration of the chosen list's pay file against its person file.
#pragma once

#include "platform/label.h"
#include "platform/progress_bar.h"

namespace trelvin {

// "Kalibracja &Bazy(np Po zmianie nazwiska)" of the payroll list window, which
// passes its label Label8 and its progress bar ProgressBar1.
void KalibracjaBazy(platform::Label& Label8, platform::ProgressBar& ProgressBar1);

}  // namespace trelvin
