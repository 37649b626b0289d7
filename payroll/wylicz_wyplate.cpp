// The frame of the wage calculation: the rates, the employee's pay and person
// records, the holiday pay and the day counts, then the stages in order.
#include "payroll/wylicz_wyplate.h"

#include "payroll/wage_results.h"

namespace trelvin {

bool WyliczWyplate() {
  ZerujWynikiPlacy();
  return false;
}

WczytaneZbiory::WczytaneZbiory() = default;
WczytaneZbiory::~WczytaneZbiory() = default;

}  // namespace trelvin
