// Number texts in the record convention, both ways.
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/error.h"

namespace platform {
namespace {

constexpr int kSignificantDigits = 15;

// The decimal digits of a number rounded to 15 significant digits, without
// trailing zeros, and the decimal exponent of the first digit.
struct Decimal {
  std::string digits;
  int exponent;
};

Decimal ToDecimal(double magnitude) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  Decimal decimal{std::string(text.substr(0, e)), 0};
  const std::size_t exponentStart = text[e + 1] == '+' ? e + 2 : e + 1;
  std::from_chars(text.data() + exponentStart, text.data() + text.size(), decimal.exponent);
  decimal.digits.erase(1, 1);  // the point after the first digit
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
    decimal.digits.pop_back();
  return decimal;
}

std::string ExponentForm(const Decimal& decimal) {
  std::string text = decimal.digits;
  if (text.size() > 1)
    text.insert(1, 1, '.');
  const int exponent = std::abs(decimal.exponent);
  text += decimal.exponent < 0 ? "E-" : "E+";
  if (exponent < 10)
    text += '0';
  text += std::to_string(exponent);
  return text;
}

std::string FixedForm(const Decimal& decimal) {
  std::string text = decimal.digits;
  if (decimal.exponent < 0) {
    text.insert(0, static_cast<std::size_t>(-decimal.exponent - 1), '0');
    text.insert(0, 1, '.');
    return text;
  }
  const auto wholeDigits = static_cast<std::size_t>(decimal.exponent) + 1;
  if (text.size() <= wholeDigits) {
    text.append(wholeDigits - text.size(), '0');
  } else {
    text.insert(wholeDigits, 1, '.');
  }
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsSign(char c) {
  return c == '+' || c == '-';
}

bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

bool IsBlankChar(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(text.back()))
    text.remove_suffix(1);
  return text;
}

// Digits from `pos` on; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos]))
    ++pos;
  return pos - start;
}

// Whether the text is a sign, digits with at most one point (at least one digit),
// and an optional exponent. If so, `normal` receives it in the form std::from_chars
// takes: no plus sign in front and "e" as the exponent letter.
bool Normalise(std::string_view text, std::string& normal) {
  std::size_t pos = 0;
  if (pos < text.size() && IsSign(text[pos]))
    ++pos;
  std::size_t digits = SkipDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits += SkipDigits(text, pos);
  }
  if (digits == 0)
    return false;
  const std::size_t mantissaEnd = pos;
  if (pos < text.size() && IsExponentLetter(text[pos])) {
    ++pos;
    if (pos < text.size() && IsSign(text[pos]))
      ++pos;
    if (SkipDigits(text, pos) == 0)
      return false;
  }
  if (pos != text.size())
    return false;
  normal.assign(text.substr(text[0] == '+' ? 1 : 0));
  if (mantissaEnd < text.size())
    normal[normal.size() - (text.size() - mantissaEnd)] = 'e';
  return true;
}

// The exponent after the letter of a normalised text, held within a bound far
// beyond any double's so that no text of digits can overflow it.
int ExponentAfterLetter(std::string_view text) {
  constexpr int kBound = 100000;
  const bool negative = text[0] == '-';
  if (IsSign(text[0]))
    text.remove_prefix(1);
  int exponent = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), exponent);
  if (result.ec == std::errc::result_out_of_range || exponent > kBound)
    exponent = kBound;
  return negative ? -exponent : exponent;
}

// The digits of a normalised text from its first significant one, without
// trailing zeros, and the decimal exponent of that first digit ("0.0250e3" gives
// "25" and 1). A text of zeros alone gives no digits.
Decimal DecimalOf(std::string_view normal) {
  if (normal[0] == '-')
    normal.remove_prefix(1);
  const std::size_t letter = normal.find('e');
  const std::string_view mantissa = normal.substr(0, letter);
  Decimal decimal{{}, letter == normal.npos ? 0 : ExponentAfterLetter(normal.substr(letter + 1))};
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  for (const char c : mantissa) {
    if (c != '.')
      decimal.digits += c;
  }
  const std::size_t first = decimal.digits.find_first_not_of('0');
  if (first == std::string::npos)
    return {};
  decimal.digits.erase(0, first);
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  decimal.exponent += static_cast<int>(point) - 1 - static_cast<int>(first);
  return decimal;
}

// The number of a plain decimal text, a minus sign, digits and at most one
// point, of no more than 15 digits: such a text's digits are a whole number a
// double holds exactly, and dividing it by the power of ten of its decimals
// rounds once, as std::from_chars would, without copying the text. The
// commonest item of the files ("0", "2500", "94.39") takes this way; any
// other text, none.
std::optional<double> PlainDecimal(std::string_view text) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = !text.empty() && text[0] == '-';
  if (negative)
    text.remove_prefix(1);
  long long whole = 0;
  int digits = 0;
  int decimals = -1;
  for (const char c : text) {
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (IsDigit(c) && digits < kSignificantDigits) {
      whole = whole * 10 + (c - '0');
      ++digits;
      if (decimals >= 0)
        ++decimals;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0)
    return std::nullopt;
  const double value = static_cast<double>(whole) / kPowers[std::max(decimals, 0)];
  return negative ? -value : value;
}

// The number of a text std::from_chars finds beyond the range of a double. One
// too small to tell from zero is zero, as Val reads it. One no larger than the
// text the writer gives the largest double (its 15 digits rounded up, past the
// largest double itself) is the largest double, so that every written number
// reads back; anything larger is overflow.
double BeyondRange(std::string_view normal) {
  const Decimal decimal = DecimalOf(normal);
  if (decimal.exponent < 0)
    return 0;
  constexpr double kLargest = std::numeric_limits<double>::max();
  const Decimal largest = ToDecimal(kLargest);
  if (decimal.exponent != largest.exponent || decimal.digits > largest.digits)
    throw RuntimeError(err::kOverflow, "Overflow");
  return normal[0] == '-' ? -kLargest : kLargest;
}

}  // namespace

std::string NumberText(double value) {
  if (!std::isfinite(value))
    throw RuntimeError(err::kOverflow, "Overflow");
  if (value == 0)
    return "0";
  // A whole number of fewer than 16 digits (a day, a count, whole złoty), the
  // commonest item of the files, is its digits: the text the rounding below
  // gives it, without the cost of that rounding.
  if (std::fabs(value) < 1e15 && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  const Decimal decimal = ToDecimal(std::fabs(value));
  const bool exponentForm = decimal.exponent >= kSignificantDigits || decimal.exponent < -4;
  std::string text = exponentForm ? ExponentForm(decimal) : FixedForm(decimal);
  if (value < 0)
    text.insert(0, 1, '-');
  return text;
}

std::string Str(double value) {
  std::string text = NumberText(value);
  if (text[0] != '-')
    text.insert(0, 1, ' ');
  return text;
}

std::optional<double> ParseNumberText(std::string_view text) {
  text = TrimBlanks(text);
  if (const std::optional<double> plain = PlainDecimal(text))
    return plain;
  std::string normal;
  if (!Normalise(text, normal))
    return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range)
    return BeyondRange(normal);
  return value;
}

}  // namespace platform
