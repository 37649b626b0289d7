// The wage results set back to their start before each calculation.
#include "payroll/wage_results.h"

namespace trelvin {

void ZerujWynikiPlacy() {
  wynikiPlacy = WynikiPlacy{};
}

double SumaSkladnikowMiesiaca() {
  return SumaSkladnikowMiesiaca(wynikiPlacy);
}

}  // namespace trelvin
