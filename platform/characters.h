// Single characters of UTF-8 texts: decoding into code points and back, the
// Windows-1250 code of a character, Polish letter case and the Polish alphabet
// order that sorting and case-blind searching in the controls rely on.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for
// itself, so no input is lost.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The character of a Windows-1250 byte. The five codes the page leaves unassigned
// stand for the control characters of the same number.
char32_t FromWindows1250(unsigned char code);

// The Windows-1250 code of a character, or -1 when the page has none.
int ToWindows1250(char32_t character);

// The lower-case form of a letter; any other character unchanged.
char32_t LowerCase(char32_t character);

// Compares two texts in Polish alphabet order (ą after a, ł after l, ż last):
// negative, zero or positive. Without `ignoreCase`, texts equal but for case put
// the lower-case letter first.
int ComparePolish(std::u32string_view a, std::u32string_view b, bool ignoreCase);

}  // namespace platform
