// Property values shared by several kinds of control (the alignment of a text),
// and the check a setter makes on a value: outside the property's range is error
// 380, as the original reported it.
#pragma once

#include "platform/error.h"

namespace platform {

// Alignment of the text of a text box or label.
namespace alignment {
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;
inline constexpr int kCenter = 2;
}  // namespace alignment

// Error 380: a value the property does not take.
[[noreturn]] inline void ThrowInvalidPropertyValue() {
  throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
}

inline void RequireInRange(long value, long first, long last) {
  if (value < first || value > last)
    ThrowInvalidPropertyValue();
}

}  // namespace platform
