// The digits of a bank account number typed with blanks.
#include "pay_settings/numer_konta.h"

namespace trelvin {

std::string CyfryKonta(std::string_view konto) {
  std::string cyfry;
  for (const char znak : konto) {
    if (znak != ' ')
      cyfry += znak;
  }
  return cyfry;
}

}  // namespace trelvin
