// Conversions between numbers and texts with the fixed Polish regional
// settings (decimal comma, a space between thousands), whatever the Linux
// locale, and the leading-number reading that typed amounts go through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The number a text begins with, read as the original's `Val` reads it: blanks,
// tabs and line ends are skipped wherever they stand, a point is the only
// decimal separator, an exponent with E or D may follow, and the first other
// character ends the number. A text without a leading number gives 0, so
// "12,5" gives 12, "1 200.5" gives 1200.5 and " -.5" gives -0.5. A number too
// large for a double fails with error 6.
double Val(std::string_view text);

// True when the text is a number in the regional form: blanks around it, an
// optional sign, digits with an optional decimal comma, spaces between
// thousands, an optional exponent ("1 234,5", "-0,25", "2E3").
bool IsNumeric(std::string_view text);

// The strict conversions of a regional number text: a text that is no number
// fails with error 13, a value outside the target type with error 6. `CInt`
// (16 bits) and `CLng` (32 bits) round a half to the even neighbour.
double CDbl(std::string_view text);
float CSng(std::string_view text);
std::int16_t CInt(std::string_view text);
std::int32_t CLng(std::string_view text);

// The same conversions of a number: error 6 when it does not fit, and for an
// infinite or undefined number. Every whole number taken from a number read or
// typed goes through one of these: a plain cast of one out of range is undefined.
float CSng(double number);
std::int16_t CInt(double number);
std::int32_t CLng(double number);
// The 64-bit whole number, for counts wider than `CLng` takes (the grosze of an
// amount); it rounds a half to the even neighbour as `CLng` does.
std::int64_t CLngLng(double number);

// The greatest whole number not above the number (`Int(-2.5)` is -3) and the
// number cut toward zero (`Fix(-2.5)` is -2).
double Int(double number);
double Fix(double number);

// The regional number text: up to 15 significant digits, a decimal comma, a
// zero before it, no thousands separator, no trailing zeros, and the exponent
// form ("1E+15", "1,5E-05") for very large and very small numbers.
std::string CStr(double number);

// The number written by a numeric pattern: "0" is a digit always shown, "#" a
// digit shown when significant, "." the place of the decimal comma, "," between
// digit places groups thousands with spaces and "," right of the last integer
// place divides by 1000, "%" multiplies by 100; other characters, "\x" and
// "quoted" texts are copied. The number is rounded half away from zero on its
// decimal value (1.005 with two decimals gives "1,01"), never on its binary
// approximation. A negative number that rounds to zero is written without a
// minus sign.
std::string FormatNumber(double number, std::string_view pattern);

// How RoundDecimal settles the digits it drops.
enum class Rounding {
  kHalfEven,          // an exact half goes to the even neighbour: 0.125 gives 0.12
  kHalfAwayFromZero,  // an exact half goes away from zero: 0.125 gives 0.13
  kTowardZero,        // the dropped digits are cut off: -1.2359 gives -1.235
};

// The number rounded to `decimals` places after the point, decided on its
// decimal value (the shortest text that reads back as the number), never on its
// binary approximation: 1.005 is a half, so two places half away from zero give
// 1.01. The result is the double nearest to the rounded decimal, and never -0.
double RoundDecimal(double number, int decimals, Rounding rounding);

// The number as its text of `digits` significant digits reads back. A sum or
// product of decimal amounts loses the binary remainder of its operands with it:
// 1.2359 + 0.001 is 1.2368999999999999 in binary, and 1.2369 after this. The
// largest double to 15 digits is itself; to fewer, it rounds past any double and
// fails with error 6.
double RoundSignificant(double number, int digits);

}  // namespace platform
