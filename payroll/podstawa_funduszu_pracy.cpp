// The Labour Fund base by the person's switch and the minimum pay.
#include "payroll/podstawa_funduszu_pracy.h"

#include "common/global_state.h"

namespace trelvin {

double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa) {
  if (wskaznik == "2")
    return podstawa;
  if (wskaznik == "1" || MinBrutto > podstawa)
    return 0;
  return podstawa;
}

}  // namespace trelvin
