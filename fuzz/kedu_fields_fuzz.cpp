// The settlement file's field writers on any text, width and number: a text
// field is one line of exactly its width in the file, whatever line breaks the
// text holds; a number is written whole in its field or refused, never cut; an
// amount or a count below 0 is refused; a tax id, PESEL or identity card is
// written without dashes and blanks, a postal code as five digits, or refused.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzz_support.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "social_insurance/kedu.h"

namespace {

using trelvin::LiczbyKEDU;
using trelvin::PoleZaDuzeKEDU;

// The widest field the writers use, and the width of the amounts' full form.
constexpr std::size_t kWidestField = 80;
constexpr std::size_t kWidestAmount = 12;
// The largest whole number the writers' integer conversion takes.
constexpr double kLongLimit = 2147483647.0;

void CheckTextField(std::string_view text, std::size_t width) {
  const std::string field = trelvin::PoleKEDU(text, width);
  fuzz::Require(field.find_first_of("\r\n") == std::string::npos,
                "a text field holds no line break");
  const std::string path = fuzz::PathOf("field.kdu");
  {
    trelvin::PlikKEDU file(path);
    file.Pole(text, width);
    file.Close();
  }
  const std::string line = fuzz::ReadBytes(path);
  fuzz::Require(line.size() == width + 2 && line.ends_with("\r\n"),
                "a text field is one line of its width in the file");
  fuzz::Require(line.find_first_of("\r\n") == width, "a text field's line breaks only at its end");
}

// The number the digits of a field stand for: leading zeros, then an optional
// minus sign and digits; nothing when the field holds anything else.
std::optional<double> ValueOf(const std::string& field) {
  std::size_t at = field.find_first_not_of('0');
  if (at == std::string::npos)
    return 0.0;
  const bool negative = field[at] == '-';
  if (negative)
    ++at;
  if (at == field.size() || field.find_first_not_of("0123456789", at) != std::string::npos)
    return std::nullopt;
  const double magnitude = std::stod(field.substr(at));
  return negative ? -magnitude : magnitude;
}

// Whether a number of that size may be refused: its whole part needs the whole
// width (a minus sign counts as a character) or it is beyond the conversion's
// range; a little room is left for the rounding at the edge.
bool MayRefuse(double number, std::size_t width) {
  if (!std::isfinite(number))
    return true;
  const double room = std::min(std::pow(10.0, static_cast<double>(width) - 1), kLongLimit);
  return std::fabs(number) >= room - 1;
}

// Runs a number writer: the field it wrote, or nothing when it refused.
template <class Writer>
std::optional<std::string> Written(Writer writer) {
  try {
    return writer();
  } catch (const PoleZaDuzeKEDU&) {
    return std::nullopt;
  }
}

void CheckAmount(double amount, std::size_t width) {
  const LiczbyKEDU numbers("NOWAK ANNA");
  const auto field =
      Written([&] { return numbers.Kwota(platform::Variant(amount), width, "kwota"); });
  const double grosze = amount * 100;
  if (!field) {
    fuzz::Require(grosze < 0 || MayRefuse(grosze, std::min(width, kWidestAmount)),
                  "an amount that fits its field is not refused");
    return;
  }
  fuzz::Require(field->find('-') == std::string::npos, "no amount below 0 is written");
  fuzz::Require(field->size() == std::min(width, kWidestAmount), "an amount fills its field");
  const std::optional<double> value = ValueOf(*field);
  fuzz::Require(value.has_value(), "an amount's field holds its digits alone");
  fuzz::Require(std::fabs(*value - grosze) <= 1 + std::fabs(grosze) * 1e-9,
                "an amount is written whole in grosze");
}

void CheckWholeNumber(double number, std::size_t width) {
  const LiczbyKEDU numbers("NOWAK ANNA");
  const auto field = Written([&] { return numbers.Calkowita(number, width, "liczba"); });
  if (!field) {
    fuzz::Require(MayRefuse(number, width), "a number that fits its field is not refused");
    return;
  }
  fuzz::Require(field->size() <= width, "a number fits its field");
  const std::optional<double> value = ValueOf(*field);
  fuzz::Require(value.has_value(), "a number's field holds its digits alone");
  fuzz::Require(std::fabs(*value - number) <= 0.5 + std::fabs(number) * 1e-9,
                "a number is written whole");

  const auto twoDigits = Written([&] { return numbers.DwieCyfry(number, "liczba"); });
  if (!twoDigits) {
    fuzz::Require(number < 0 || MayRefuse(number, 2), "a number of two digits is not refused");
    return;
  }
  fuzz::Require(twoDigits->find('-') == std::string::npos, "no count below 0 is written");
  fuzz::Require(twoDigits->size() == 2, "a two-digit field has two characters");
  fuzz::Require(ValueOf(*twoDigits) == value, "a two-digit field is written whole");
}

void CheckNumber(const std::string& text, std::size_t width) {
  const auto field = Written([&] { return trelvin::NumerKEDU(text, width, "NOWAK ANNA", "NIP"); });
  if (!field)
    return;
  fuzz::Require(platform::Len(*field) == width, "a number fills its field");
  const std::string number = field->substr(0, field->find_last_not_of(' ') + 1);
  fuzz::Require(number.find_first_of("- ") == std::string::npos,
                "a number is written without dashes and blanks");
}

void CheckPostalCode(const std::string& text) {
  const auto field = Written([&] { return trelvin::KodPocztowyKEDU(text, "NOWAK ANNA"); });
  if (!field)
    return;
  fuzz::Require(*field == "     " || (field->size() == 5 &&
                                      field->find_first_not_of("0123456789") == std::string::npos),
                "a postal code is five digits or five blanks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::size_t width = provider.ConsumeIntegralInRange<std::size_t>(0, kWidestField);
  const double number = std::bit_cast<double>(provider.ConsumeIntegral<std::uint64_t>());
  const double typed = provider.ConsumeFloatingPoint<double>();
  // Every text the program holds is UTF-8 (files are decoded from their code
  // page, boxes give UTF-8): the input's bytes as characters, a byte that starts
  // no character standing for itself.
  const std::string text =
      platform::EncodeUtf8(platform::DecodeUtf8(provider.ConsumeRemainingBytesAsString()));

  fuzz::Tolerate([&] { CheckTextField(text, width); });
  fuzz::Tolerate([&] { CheckNumber(text, width); });
  fuzz::Tolerate([&] { CheckPostalCode(text); });
  for (const double value : {number, typed, std::round(typed * 100) / 100}) {
    fuzz::Tolerate([&] { CheckAmount(value, width); });
    fuzz::Tolerate([&] { CheckWholeNumber(value, width); });
  }
  return 0;
}
