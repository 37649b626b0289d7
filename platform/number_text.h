// The plain number text of the record files and of the system's Str: a point as
// decimal separator, no zero before it, at most 15 significant digits, and the
// exponent form for very large and very small numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The number as the record files hold it: "0", "12", ".5", "-.25", "1234567.89",
// ".333333333333333" for 1/3, ".3" for 0.1 + 0.2. A number of 1E+15 or more, or
// below 1E-04 (in absolute value), takes the exponent form: "1E+16", "1.5E-05".
// Infinity and NaN have no text: they fail with error 6 (overflow).
std::string NumberText(double value);

// The text Str gives: the plain number text with a leading blank in place of the
// sign of a non-negative number (" .5", " 0", "-.5").
std::string Str(double value);

// The number a whole text stands for in the plain form (blanks around it ignored; a
// sign, digits with at most one point, an optional exponent with E or D), or
// nothing when the text is empty or is no such number. It reads every text
// NumberText writes: the largest double's text "1.79769313486232E+308", whose
// rounding lies past the largest double, reads as the largest double. A number too
// small to tell from zero ("1E-400") is 0; one beyond the largest double's text
// fails with error 6 (overflow).
std::optional<double> ParseNumberText(std::string_view text);

}  // namespace platform
