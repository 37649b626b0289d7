// Conversion between UTF-8, the encoding of every text in memory, and the two
// single-byte code pages of the files on disk: Windows-1250 for the data files and
// ISO 8859-2 for the interchange files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class CodePage { kWindows1250, kIso8859_2 };

// The UTF-8 text of bytes in the code page. Every byte has a character: the five
// codes Windows-1250 leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) become the
// control characters of the same number, so they survive a round trip unchanged.
std::string ToUtf8(std::string_view bytes, CodePage page);

// The bytes in the code page of a UTF-8 text. A character the code page has no code
// for, and every byte that is not part of a valid UTF-8 sequence, becomes "?".
std::string FromUtf8(std::string_view utf8, CodePage page);

// The character of one code of the code page, and the code of a character (-1 when
// the code page has none). Codes below 0x80 are ASCII in both pages.
char32_t CharacterOf(unsigned char code, CodePage page);
int CodeOf(char32_t codePoint, CodePage page);

// One character of a UTF-8 text: its code point and the number of bytes it takes. A
// byte that does not start a valid, shortest-form sequence is one byte long and not
// valid.
struct Utf8Char {
  char32_t codePoint;
  std::size_t length;
  bool valid;
};

// The character that starts at byte `pos` (which must lie inside the text).
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The code points of a whole UTF-8 text, and back. A byte that starts no valid
// sequence stands for itself (its byte value), so no input is lost.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace platform
