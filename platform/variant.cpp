// The conversions of a Variant to a number and to a text.
#include "platform/variant.h"

#include "platform/error.h"
#include "platform/number_text.h"

namespace platform {

double Variant::Number() const {
  if (const auto* number = std::get_if<double>(&value_))
    return *number;
  if (const auto* text = std::get_if<std::string>(&value_)) {
    if (const auto parsed = ParseNumberText(*text))
      return *parsed;
    throw RuntimeError(err::kTypeMismatch, "Type mismatch");
  }
  return 0;
}

std::string Variant::Text() const {
  if (const auto* text = std::get_if<std::string>(&value_))
    return *text;
  if (const auto* number = std::get_if<double>(&value_))
    return NumberText(*number);
  return {};
}

}  // namespace platform
