// Social-insurance contributions of the month.
#include "payroll/wyliczenie.h"

namespace trelvin {

void WyliczSkladkiZUS(Wyliczenie&) {}

}  // namespace trelvin
