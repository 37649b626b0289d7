// Number conversions and numeric patterns with the fixed Polish regional
// settings. Nothing here reads the C or C++ locale: the desktop may switch it.
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/error.h"
#include "platform/number_text.h"

namespace platform {
namespace {

constexpr char kDecimalComma = ',';
constexpr char kThousandsSeparator = ' ';
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

[[noreturn]] void ThrowOverflow() {
  throw RuntimeError(err::kOverflow, "Overflow");
}
[[noreturn]] void ThrowTypeMismatch() {
  throw RuntimeError(err::kTypeMismatch, "Type mismatch");
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads a plain ASCII number ("-12.5e3") as the record files' number texts are
// read, so that every text CStr writes reads back: a number too small to tell from
// zero is 0, the largest double's 15-digit text the largest double, and a larger
// number error 6.
double ParsePlainNumber(const std::string& plain) {
  return ParseNumberText(plain).value_or(0);
}

// The regional form of a number, turned into plain ASCII ("-1234.5e3"), or
// nothing when the text is no number.
std::optional<std::string> PlainFromRegional(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  std::size_t last = text.find_last_not_of(' ');
  if (begin == std::string_view::npos)
    return std::nullopt;
  text = text.substr(begin, last - begin + 1);

  std::string plain;
  std::size_t at = 0;
  if (text[at] == '+' || text[at] == '-') {
    if (text[at] == '-')
      plain += '-';
    ++at;
  }
  bool digitsSeen = false;
  auto takeDigits = [&](bool allowSeparators) {
    while (at < text.size()) {
      if (IsDigit(text[at])) {
        plain += text[at++];
        digitsSeen = true;
        continue;
      }
      std::size_t separator = text[at] == kThousandsSeparator              ? 1
                              : text.substr(at).starts_with(kNoBreakSpace) ? kNoBreakSpace.size()
                                                                           : 0;
      bool betweenDigits = separator > 0 && !plain.empty() && IsDigit(plain.back()) &&
                           at + separator < text.size() && IsDigit(text[at + separator]);
      if (!allowSeparators || !betweenDigits)
        return;
      at += separator;
    }
  };
  takeDigits(true);
  if (at < text.size() && text[at] == kDecimalComma) {
    plain += '.';
    ++at;
    takeDigits(false);
  }
  if (!digitsSeen)
    return std::nullopt;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    plain += 'e';
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      plain += text[at++];
    std::size_t exponentStart = at;
    while (at < text.size() && IsDigit(text[at]))
      plain += text[at++];
    if (at == exponentStart)
      return std::nullopt;
  }
  if (at != text.size())
    return std::nullopt;
  return plain;
}

double RequireFinite(double number) {
  if (!std::isfinite(number))
    ThrowOverflow();
  return number;
}

// A whole number of the type's range, rounded half to even. The bounds are
// compared as doubles: the lowest value is a power of two and exact, and its
// negation is one past the highest, which a double of 64 bits cannot hold exactly.
template <typename Whole>
Whole RoundToWhole(double number) {
  const double rounded = std::nearbyint(RequireFinite(number));
  const double lowest = static_cast<double>(std::numeric_limits<Whole>::min());
  if (rounded < lowest || rounded >= -lowest)
    ThrowOverflow();
  return static_cast<Whole>(rounded);
}

// The decimal digits of a number as its shortest round-trip text gives them:
// the value is 0.d1d2d3... times 10 to the power `pointPosition`, so that the
// first `pointPosition` digits stand before the decimal point.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPosition = 0;
};

DecimalDigits ShortestDigits(double number) {
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  DecimalDigits result;
  std::size_t exponentAt = text.find('e');
  for (char c : text.substr(0, exponentAt)) {
    if (c == '-')
      result.negative = true;
    if (IsDigit(c))
      result.digits += c;
  }
  int exponent = 0;
  std::string_view exponentText = text.substr(exponentAt + 1);
  if (exponentText.front() == '+')
    exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  result.pointPosition = exponent + 1;
  if (result.digits.find_first_not_of('0') == std::string::npos) {
    result.digits.clear();
    result.pointPosition = 0;
  }
  return result;
}

// Whether the digits from `keep` on, dropped in rounding, push the last kept
// digit up by one.
bool RoundsUp(const DecimalDigits& number, int keep, Rounding rounding) {
  char first = number.digits[static_cast<std::size_t>(keep)];
  switch (rounding) {
    case Rounding::kTowardZero:
      return false;
    case Rounding::kHalfAwayFromZero:
      return first >= '5';
    case Rounding::kHalfEven:
      break;
  }
  if (first != '5')
    return first > '5';
  bool moreThanHalf =
      number.digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
  char lastKept = keep > 0 ? number.digits[static_cast<std::size_t>(keep) - 1] : '0';
  return moreThanHalf || (lastKept - '0') % 2 == 1;
}

// Keeps `decimals` digits after the point, settling the rest as `rounding` says.
void RoundDigits(DecimalDigits& number, int decimals, Rounding rounding) {
  int keep = number.pointPosition + decimals;
  if (keep >= static_cast<int>(number.digits.size()))
    return;
  if (keep < 0) {
    number.digits.clear();
    return;
  }
  bool roundUp = RoundsUp(number, keep, rounding);
  number.digits.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    int at = keep - 1;
    while (at >= 0 && number.digits[static_cast<std::size_t>(at)] == '9') {
      number.digits[static_cast<std::size_t>(at--)] = '0';
    }
    if (at >= 0) {
      ++number.digits[static_cast<std::size_t>(at)];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.pointPosition;
    }
  }
  if (number.digits.find_first_not_of('0') == std::string::npos)
    number.digits.clear();
}

// The double nearest to the decimal digits.
double ValueOf(const DecimalDigits& number) {
  if (number.digits.empty())
    return 0;
  std::string text =
      (number.negative ? "-0." : "0.") + number.digits + "e" + std::to_string(number.pointPosition);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The stored digit at `index`, or 0 outside the stored digits (the zeros
// before the first and after the last significant digit).
char DigitAt(const DecimalDigits& number, int index) {
  if (index < 0 || index >= static_cast<int>(number.digits.size()))
    return '0';
  return number.digits[static_cast<std::size_t>(index)];
}

std::string IntegerDigits(const DecimalDigits& number) {
  std::string digits;
  for (int i = 0; i < number.pointPosition; ++i)
    digits += DigitAt(number, i);
  return digits;
}

std::string FractionDigits(const DecimalDigits& number, int decimals) {
  std::string digits;
  for (int i = 0; i < decimals; ++i)
    digits += DigitAt(number, number.pointPosition + i);
  return digits;
}

// One element of a numeric pattern.
struct PatternToken {
  enum Kind { kZero, kHash, kPoint, kComma, kPercent, kLiteral } kind;
  std::string literal;
  bool IsDigitPlace() const { return kind == kZero || kind == kHash; }
};

std::vector<PatternToken> Tokenize(std::string_view pattern) {
  std::vector<PatternToken> tokens;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    char c = pattern[at];
    switch (c) {
      case '0':
        tokens.push_back({PatternToken::kZero, ""});
        break;
      case '#':
        tokens.push_back({PatternToken::kHash, ""});
        break;
      case '.':
        tokens.push_back({PatternToken::kPoint, ""});
        break;
      case ',':
        tokens.push_back({PatternToken::kComma, ""});
        break;
      case '%':
        tokens.push_back({PatternToken::kPercent, "%"});
        break;
      case '\\':
        if (at + 1 < pattern.size())
          tokens.push_back({PatternToken::kLiteral, {pattern[++at]}});
        break;
      case '"': {
        std::size_t close = pattern.find('"', at + 1);
        if (close == std::string_view::npos)
          close = pattern.size();
        tokens.push_back(
            {PatternToken::kLiteral, std::string(pattern.substr(at + 1, close - at - 1))});
        at = close;
        break;
      }
      default:
        tokens.push_back({PatternToken::kLiteral, {c}});
        break;
    }
  }
  return tokens;
}

// The parts of a numeric pattern: the tokens left and right of the first
// point, and how the commas of the integer part act.
struct NumberPattern {
  std::vector<PatternToken> integerPart;
  std::vector<PatternToken> fractionPart;
  bool hasPoint = false;
  bool groupThousands = false;
  int thousandsDivisions = 0;
  bool percent = false;
};

NumberPattern ParsePattern(std::string_view text) {
  NumberPattern pattern;
  for (PatternToken& token : Tokenize(text)) {
    if (token.kind == PatternToken::kPercent)
      pattern.percent = true;
    if (token.kind == PatternToken::kPoint && !pattern.hasPoint) {
      pattern.hasPoint = true;
      continue;
    }
    if (token.kind == PatternToken::kPoint)
      token = {PatternToken::kLiteral, "."};
    if (pattern.hasPoint && token.kind == PatternToken::kComma)
      continue;
    (pattern.hasPoint ? pattern.fractionPart : pattern.integerPart).push_back(token);
  }
  // A comma with digit places on both sides groups thousands; commas after the
  // last digit place of the integer part each divide by 1000.
  auto& part = pattern.integerPart;
  auto lastDigitPlace = std::find_if(part.rbegin(), part.rend(),
                                     [](const PatternToken& t) { return t.IsDigitPlace(); });
  bool digitPlaceSeen = false;
  for (auto it = part.begin(); it != part.end(); ++it) {
    if (it->IsDigitPlace())
      digitPlaceSeen = true;
    if (it->kind != PatternToken::kComma)
      continue;
    bool afterLastDigitPlace = lastDigitPlace == part.rend() || it > lastDigitPlace.base() - 1;
    if (afterLastDigitPlace) {
      ++pattern.thousandsDivisions;
    } else if (digitPlaceSeen) {
      pattern.groupThousands = true;
    }
  }
  std::erase_if(part, [](const PatternToken& t) { return t.kind == PatternToken::kComma; });
  return pattern;
}

// The integer part written into its digit places, filled from the right: the
// leftmost place takes every digit left over, and a "0" place forces digits
// for itself and every place right of it.
std::string WriteIntegerPart(const NumberPattern& pattern, std::string digits) {
  const auto& part = pattern.integerPart;
  auto firstZero = std::find_if(part.begin(), part.end(), [](const PatternToken& t) {
    return t.kind == PatternToken::kZero;
  });
  std::size_t forced = static_cast<std::size_t>(
      std::count_if(firstZero, part.end(), [](const PatternToken& t) { return t.IsDigitPlace(); }));
  if (digits.size() < forced)
    digits.insert(0, forced - digits.size(), '0');

  std::size_t places = static_cast<std::size_t>(std::count_if(
      part.begin(), part.end(), [](const PatternToken& t) { return t.IsDigitPlace(); }));
  std::vector<std::string> pieces;  // right to left
  std::size_t nextDigit = 0;        // counted from the units digit
  auto emitDigit = [&](std::string& piece) {
    if (pattern.groupThousands && nextDigit > 0 && nextDigit % 3 == 0) {
      piece.insert(0, 1, kThousandsSeparator);
    }
    piece.insert(0, 1, digits[digits.size() - 1 - nextDigit]);
    ++nextDigit;
  };
  if (places == 0) {
    std::string piece;
    while (nextDigit < digits.size())
      emitDigit(piece);
    pieces.push_back(piece);
  }
  std::size_t placeFromRight = 0;
  for (auto it = part.rbegin(); it != part.rend(); ++it) {
    if (!it->IsDigitPlace()) {
      pieces.push_back(it->literal);
      continue;
    }
    std::string piece;
    bool leftmost = ++placeFromRight == places;
    while (nextDigit < digits.size() && (piece.empty() || leftmost))
      emitDigit(piece);
    pieces.push_back(piece);
  }
  std::string out;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
    out += *it;
  return out;
}

// The fraction written into its digit places, left to right; "#" places drop
// the trailing zeros that no "0" place keeps.
std::string WriteFractionPart(const NumberPattern& pattern, const std::string& digits) {
  std::size_t lastSignificant = digits.find_last_not_of('0');
  int lastToShow = lastSignificant == std::string::npos ? -1 : static_cast<int>(lastSignificant);
  int place = 0;
  for (const PatternToken& token : pattern.fractionPart) {
    if (token.kind == PatternToken::kZero)
      lastToShow = std::max(lastToShow, place);
    if (token.IsDigitPlace())
      ++place;
  }
  std::string out;
  place = 0;
  for (const PatternToken& token : pattern.fractionPart) {
    if (!token.IsDigitPlace()) {
      out += token.literal;
    } else if (place++ <= lastToShow) {
      out += digits[static_cast<std::size_t>(place - 1)];
    }
  }
  return out;
}

// Whether the number's shortest text has no digit past `decimals` places after
// the point and at most 15 significant digits: scaled to a whole number of
// below 10^15 and divided back it is itself (the division of two exact numbers
// gives the double nearest to that decimal). Such a number is its own
// rounding to those places or those digits, and most amounts are whole grosze:
// this spares them the text of their digits.
bool HasAtMostDecimals(double number, int decimals) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (number == 0 || decimals < 0 || decimals > 15)
    return false;
  const double scale = kPowersOfTen[decimals];
  const double whole = std::nearbyint(number * scale);
  return std::fabs(whole) < 1e15 && whole / scale == number;
}

}  // namespace

double Val(std::string_view text) {
  std::string plain;
  std::size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
      ++at;
    }
  };
  auto takeDigits = [&] {
    for (skipBlanks(); at < text.size() && IsDigit(text[at]); skipBlanks())
      plain += text[at++];
  };
  skipBlanks();
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    if (text[at] == '-')
      plain += '-';
    ++at;
  }
  takeDigits();
  if (at < text.size() && text[at] == '.') {
    plain += '.';
    ++at;
    takeDigits();
  }
  if (plain.find_first_of("0123456789") == std::string::npos)
    return 0;
  if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
    std::string exponent = "e";
    ++at;
    skipBlanks();
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
      exponent += text[at++];
    std::size_t mantissaEnd = plain.size();
    takeDigits();
    if (plain.size() > mantissaEnd) {
      exponent += plain.substr(mantissaEnd);
      plain.resize(mantissaEnd);
      plain += exponent;
    }
  }
  return ParsePlainNumber(plain);
}

bool IsNumeric(std::string_view text) {
  std::optional<std::string> plain = PlainFromRegional(text);
  if (!plain)
    return false;
  try {
    ParsePlainNumber(*plain);
  } catch (const RuntimeError&) {
    return false;  // beyond the largest double
  }
  return true;
}

double CDbl(std::string_view text) {
  std::optional<std::string> plain = PlainFromRegional(text);
  if (!plain)
    ThrowTypeMismatch();
  return ParsePlainNumber(*plain);
}

float CSng(std::string_view text) {
  return CSng(CDbl(text));
}
std::int16_t CInt(std::string_view text) {
  return CInt(CDbl(text));
}
std::int32_t CLng(std::string_view text) {
  return CLng(CDbl(text));
}

float CSng(double number) {
  if (std::abs(RequireFinite(number)) > std::numeric_limits<float>::max())
    ThrowOverflow();
  return static_cast<float>(number);
}

std::int16_t CInt(double number) {
  return RoundToWhole<std::int16_t>(number);
}
std::int32_t CLng(double number) {
  return RoundToWhole<std::int32_t>(number);
}
std::int64_t CLngLng(double number) {
  return RoundToWhole<std::int64_t>(number);
}

double Int(double number) {
  return std::floor(number);
}
double Fix(double number) {
  return std::trunc(number);
}

std::string CStr(double number) {
  if (number == 0)
    return "0";
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, RequireFinite(number),
                                    std::chars_format::general, 15);
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), '.', kDecimalComma);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::string FormatNumber(double number, std::string_view patternText) {
  if (patternText.empty())
    return CStr(number);
  NumberPattern pattern = ParsePattern(patternText);
  double scaled = RequireFinite(number) * (pattern.percent ? 100 : 1) /
                  std::pow(1000.0, pattern.thousandsDivisions);
  int decimals =
      static_cast<int>(std::count_if(pattern.fractionPart.begin(), pattern.fractionPart.end(),
                                     [](const PatternToken& t) { return t.IsDigitPlace(); }));
  DecimalDigits digits = ShortestDigits(scaled);
  RoundDigits(digits, decimals, Rounding::kHalfAwayFromZero);

  std::string out = digits.negative && !digits.digits.empty() ? "-" : "";
  out += WriteIntegerPart(pattern, IntegerDigits(digits));
  if (pattern.hasPoint) {
    out += kDecimalComma;
    out += WriteFractionPart(pattern, FractionDigits(digits, decimals));
  }
  return out;
}

double RoundDecimal(double number, int decimals, Rounding rounding) {
  if (HasAtMostDecimals(RequireFinite(number), decimals))
    return number;
  DecimalDigits digits = ShortestDigits(number);
  RoundDigits(digits, decimals, rounding);
  return ValueOf(digits);
}

double RoundSignificant(double number, int digits) {
  if (digits >= 15 && (HasAtMostDecimals(RequireFinite(number), 0) || HasAtMostDecimals(number, 2)))
    return number;
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, RequireFinite(number),
                                    std::chars_format::scientific, std::clamp(digits, 1, 17) - 1);
  double rounded = 0;
  if (std::from_chars(buffer, end, rounded).ec == std::errc())
    return rounded;
  // The largest double's digits rounded up lie past it: read as the record files
  // read them, 15 digits give the largest double back and fewer are error 6.
  return *ParseNumberText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace platform
