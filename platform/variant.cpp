// The conversions of a Variant to a number and to a text, and its comparison.
#include "platform/variant.h"

#include "platform/error.h"
#include "platform/number_text.h"

namespace platform {
namespace {

// An empty value equals another empty value, the number 0 and the empty text.
bool EqualsEmpty(const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::kEmpty:
      return true;
    case VariantKind::kNumber:
      return value.Number() == 0;
    case VariantKind::kText:
      return value.Text().empty();
  }
  return false;
}

}  // namespace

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

bool operator==(const Variant& a, const Variant& b) {
  if (a.IsEmpty())
    return EqualsEmpty(b);
  if (b.IsEmpty())
    return EqualsEmpty(a);
  return a.value_ == b.value_;
}

}  // namespace platform
