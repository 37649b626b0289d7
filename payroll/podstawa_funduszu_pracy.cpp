// The Labour Fund base by the person's switch and the minimum pay.
#include "payroll/podstawa_funduszu_pracy.h"

namespace trelvin {

double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa, double minBrutto) {
  if (wskaznik == "2")
    return podstawa;
  if (wskaznik == "1" || minBrutto > podstawa)
    return 0;
  return podstawa;
}

}  // namespace trelvin
