// The calibration of the chosen list's pay file against its person file.
#include "payroll/kalibracja.h"

namespace trelvin {

void KalibracjaBazy(platform::Label&, platform::ProgressBar&) {}

}  // namespace trelvin
