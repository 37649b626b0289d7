// Start values of the program-wide state: the shared state and the wage results
// as new, and no window left, so that each test starts as the program does.
#include "testkit/reset_state.h"

#include "common/global_state.h"
#include "payroll/wage_results.h"
#include "platform/form_instance.h"

namespace testkit {

void ResetState() {
  trelvin::stan = {};
  trelvin::ZerujWynikiPlacy();
  platform::DestroyAllForms();
}

}  // namespace testkit
