// Start values of the program-wide state. Each subsystem's variables are reset
// here as the subsystem is built.
#include "testkit/reset_state.h"

namespace testkit {

void ResetState() {}

}  // namespace testkit
