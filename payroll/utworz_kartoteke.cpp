// The month's card file of the chosen list.
#include "payroll/utworz_kartoteke.h"

namespace trelvin {

void UtworzKartoteke() {}

}  // namespace trelvin
