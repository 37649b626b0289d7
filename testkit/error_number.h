// The error number a platform call fails with, for tests that assert it exactly.
#pragma once

#include "platform/error.h"

namespace testkit {

// The number of the platform::RuntimeError that `call` throws; 0 when it throws none.
template <class Call>
int ErrorNumber(Call call) {
  try {
    call();
  } catch (const platform::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace testkit
