// platform::Variant: a value of a record item whose kind is not fixed: empty, a
// number or a text. It keeps the kind it was read with, so a record rewritten
// through it comes back as it was.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

enum class VariantKind { kEmpty, kNumber, kText };

class Variant {
 public:
  Variant() = default;
  Variant(double number) : value_(number) {}
  Variant(int number) : value_(static_cast<double>(number)) {}
  Variant(long number) : value_(static_cast<double>(number)) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(std::string_view text) : value_(std::string(text)) {}
  Variant(const char* text) : value_(std::string(text)) {}
  Variant(bool) = delete;  // a truth value is no item of the record files

  // The alternatives of value_ are listed in the order of VariantKind.
  VariantKind Kind() const { return static_cast<VariantKind>(value_.index()); }
  bool IsEmpty() const { return Kind() == VariantKind::kEmpty; }

  // The value in arithmetic: 0 for an empty value, the number itself, or the number
  // a text holds in the plain number form (" 12.5 " is 12.5). A text that holds no
  // number, the empty text included, fails with error 13 (type mismatch).
  double Number() const;

  // The value as text: "" for an empty value, the text itself, or the plain number
  // text of a number (".5", as the record files write it).
  std::string Text() const;

  // Equal as the system compares values: an empty value equals another empty
  // value, the number 0 and the empty text; numbers compare as numbers and texts
  // character for character; a number never equals a text (5 differs from "5").
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  std::variant<std::monostate, double, std::string> value_;
};

}  // namespace platform
