// Seniority, pay components and gross pay of the month.
#include "payroll/wyliczenie.h"

namespace trelvin {

void WyliczStaz(Wyliczenie&) {}
void WyliczSkladnikiPlacy(Wyliczenie&) {}

}  // namespace trelvin
