// Start values of the program-wide state: the shared state, the wage results
// and the document session as new, and no window left, so that each test
// starts as the program does.
#include "testkit/reset_state.h"

#include "common/global_state.h"
#include "documents/sesja_dokumentow.h"
#include "payroll/wage_results.h"
#include "platform/clipboard.h"
#include "platform/form_instance.h"

namespace testkit {

void ResetState() {
  trelvin::stan = {};
  trelvin::ZerujWynikiPlacy();
  trelvin::sesjaDokumentow = {};
  platform::DestroyAllForms();
  platform::SetClipboardHost(nullptr);
}

}  // namespace testkit
