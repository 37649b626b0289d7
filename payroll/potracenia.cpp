// Deductions, net pay, pay-out and fund bases of the month.
#include "payroll/wyliczenie.h"

namespace trelvin {

void WyliczPotraceniaIWyplate(Wyliczenie&) {}
void WyliczPodstawyFunduszy(Wyliczenie&) {}
void StosujRegulyGrup(Wyliczenie&) {}

}  // namespace trelvin
