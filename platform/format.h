// The original's `Format`: numbers, dates and texts written by a pattern with
// the fixed Polish regional settings. The numeric and date patterns are
// described at `FormatNumber` (numbers.h) and `FormatDate` (dates.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/dates.h"

namespace platform {

// A number by a numeric pattern ("######0.00", "##,##0.00"), or by a text
// pattern of its regional text; an empty pattern gives the regional text.
std::string Format(double number, std::string_view pattern);

// A date or a moment by a date pattern ("dddd,dd,mmmm,yyyy", "hh:mm:ss"), or
// by a text pattern of its regional text; an empty pattern gives that text.
std::string Format(Date date, std::string_view pattern);
std::string Format(DateTime moment, std::string_view pattern);

// A text as the original formats a text: by a text pattern as it stands; by a
// date pattern when it is a date (`IsDate`); by a numeric pattern when it is a
// regional number (`IsNumeric`, so "8,3" by "##00.00" gives "08,30"); in any
// other case it comes back unchanged.
//
// Text patterns: "@" is a character or a blank, "&" a character or nothing,
// filled from the right unless the pattern holds "!"; "<" and ">" turn the
// text to small letters or capitals. Characters beyond the places are kept: on
// the left, or on the right when filling from the left ("!@@@" of "1234" is
// "1234").
std::string Format(std::string_view text, std::string_view pattern);

// Keeps string literals from choosing the `double` overload.
inline std::string Format(const char* text, std::string_view pattern) {
  return Format(std::string_view(text), pattern);
}

}  // namespace platform
