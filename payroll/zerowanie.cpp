// The month-start zeroing of the chosen list's pay file.
#include "payroll/zerowanie.h"

namespace trelvin {

void Zerowanie(platform::Label&, platform::ProgressBar&) {}

}  // namespace trelvin
