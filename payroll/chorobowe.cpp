// Sick pay and benefits of the month.
#include "payroll/wyliczenie.h"

namespace trelvin {

void KopiujChorobowe(Wyliczenie&) {}
void WyliczChorobowe(Wyliczenie&) {}

}  // namespace trelvin
