// Health contribution and income tax of the month.
#include "payroll/wyliczenie.h"

namespace trelvin {

void WyliczPodstawyPodatku(Wyliczenie&) {}
void WyliczPodatek(Wyliczenie&) {}

}  // namespace trelvin
