// Text functions on UTF-8 texts: measuring, cutting and padding by characters,
// Polish letter case, trimming, searching and the Windows-1250 character codes
// that the system uses for key codes and special characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Number of characters (code points) in a UTF-8 text.
std::size_t Len(std::string_view text);

// The first `count` characters (the whole text when it is shorter).
std::string Left(std::string_view text, std::size_t count);

// The last `count` characters (the whole text when it is shorter).
std::string Right(std::string_view text, std::size_t count);

// From the character at 1-based `start`, at most `count` characters; empty when
// `start` lies past the end. `start` of 0 is an invalid call (error 5).
std::string Mid(std::string_view text, std::size_t start,
                std::size_t count = std::string_view::npos);

// `count` blanks.
std::string Space(std::size_t count);

// The text padded with blanks on the right to `width` characters, or cut to it.
std::string PadRight(std::string_view text, std::size_t width);

// The text padded with blanks on the left to `width` characters, or cut to its
// first `width` characters.
std::string PadLeft(std::string_view text, std::size_t width);

// The text in capitals (`UCase`) or small letters (`LCase`): the ASCII letters
// and every letter of the Windows-1250 code page, the Polish ą ć ę ł ń ó ś ź ż
// among them. Other characters stay as they are.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// The text without leading (`LTrim`), trailing (`RTrim`) or both kinds of
// blanks (`Trim`). Only the space counts as a blank, as in the original.
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Trim(std::string_view text);

// The 1-based character position of the first `find` in `text` at or after the
// character position `start`, comparing exactly; 0 when it does not occur. An
// empty `find` is found at `start` when `start` lies within the text. `start`
// of 0 is an invalid call (error 5).
std::size_t InStr(std::size_t start, std::string_view text, std::string_view find);
std::size_t InStr(std::string_view text, std::string_view find);

// The text with every `find` replaced by `replacement`, left to right, without
// looking again at replaced parts. An empty `find` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);

// `count` copies of the first character of `character`; an empty `character`
// is an invalid call (error 5).
std::string String(std::size_t count, std::string_view character);

// The character of Windows-1250 code `code` (0 to 255), as UTF-8: `Chr(34)` is
// the double quote, `Chr(13)` the carriage return. Another code is an invalid
// call (error 5).
std::string Chr(int code);

// The Windows-1250 code of the first character of `text` (Asc("Ą") is 165); a
// character the code page lacks gives the code of "?" (63). An empty text is an
// invalid call (error 5).
int Asc(std::string_view text);

// The small letter of a capital of the Windows-1250 letters; any other character
// unchanged.
char32_t LowerCaseOf(char32_t character);

// Compares two texts in Polish alphabet order (blanks, signs and digits first, then
// letters with ą after a, ł after l, ż last): negative, zero or positive. Without
// `ignoreCase`, texts equal but for case put the small letter first.
int ComparePolish(std::u32string_view a, std::u32string_view b, bool ignoreCase);
int ComparePolish(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace platform
