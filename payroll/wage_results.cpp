// The wage results set back to their start before each calculation.
#include "payroll/wage_results.h"

#include "common/global_state.h"

namespace trelvin {

void ZerujWynikiPlacy() {
  wynikiPlacy = WynikiPlacy{};
  KasaChorych = 0;
}

double SumaSkladnikowMiesiaca() {
  return SumaSkladnikowMiesiaca(wynikiPlacy);
}

}  // namespace trelvin
