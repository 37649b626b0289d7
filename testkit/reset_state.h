// Puts the program-wide state back to its start values between tests.
#pragma once

namespace testkit {

void ResetState();

}  // namespace testkit
