// Text functions on UTF-8: character counting, Polish letter case, trimming,
// searching and the Windows-1250 character codes.
#include "platform/text.h"

#include <algorithm>
#include <array>

#include "platform/error.h"

namespace platform {
namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte offset of the character with 0-based index `index`, or the text's size
// when the text has fewer characters.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size(); ++offset) {
    if (IsContinuationByte(text[offset]))
      continue;
    if (seen == index)
      return offset;
    ++seen;
  }
  return text.size();
}

// Unicode code points of the Windows-1250 codes 128 to 255. The five codes the
// code page leaves free map to the code point of the same number, as Windows
// maps them.
constexpr std::array<char32_t, 128> kWindows1250Upper = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  //
};

constexpr int kQuestionMark = 63;
constexpr char32_t kReplacementCharacter = 0xFFFD;

char32_t CodePointOfWindows1250(int code) {
  return code < 128 ? static_cast<char32_t>(code) : kWindows1250Upper[code - 128];
}

// The Windows-1250 code of a code point, or -1 when the code page lacks it.
int Windows1250OfCodePoint(char32_t codePoint) {
  if (codePoint < 128)
    return static_cast<int>(codePoint);
  auto found = std::find(kWindows1250Upper.begin(), kWindows1250Upper.end(), codePoint);
  if (found == kWindows1250Upper.end())
    return -1;
  return 128 + static_cast<int>(found - kWindows1250Upper.begin());
}

// The Windows-1250 capital of a small letter's code, or the code itself. The
// small letters of the code page stand 16 or 32 codes above their capitals.
int CapitalCode(int code) {
  if (code >= 'a' && code <= 'z')
    return code - 32;
  switch (code) {
    case 0x9A:
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F:  // š ś ť ž ź
      return code - 16;
    case 0xB3:
      return 0xA3;  // ł
    case 0xB9:
      return 0xA5;  // ą
    case 0xBA:
      return 0xAA;  // ş
    case 0xBE:
      return 0xBC;  // ľ
    case 0xBF:
      return 0xAF;  // ż
    default:
      break;
  }
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
    return code - 32;
  return code;
}

// The Windows-1250 small letter of a capital's code, or the code itself.
int SmallCode(int code) {
  for (int small = 0; small < 256; ++small) {
    if (small != code && CapitalCode(small) == code)
      return small;
  }
  return code;
}

// Decodes the character at `offset` and moves `offset` past it. A byte that
// does not start a valid UTF-8 sequence decodes as U+FFFD on its own.
char32_t DecodeCharacter(std::string_view text, std::size_t& offset) {
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(offset);
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || offset + length > text.size()) {
    ++offset;
    return lead < 0x80 ? lead : kReplacementCharacter;
  }
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuationByte(text[offset + i])) {
      ++offset;
      return kReplacementCharacter;
    }
    codePoint = (codePoint << 6) | (byte(offset + i) & 0x3F);
  }
  offset += length;
  return codePoint;
}

void AppendCharacter(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The text with every character of the code page mapped by `mapCode`; other
// characters are copied as they are.
template <typename CodeMap>
std::string MapLetters(std::string_view text, CodeMap mapCode) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    std::size_t start = offset;
    int code = Windows1250OfCodePoint(DecodeCharacter(text, offset));
    if (code < 0) {
      out.append(text.substr(start, offset - start));
    } else {
      AppendCharacter(out, CodePointOfWindows1250(mapCode(code)));
    }
  }
  return out;
}

[[noreturn]] void ThrowInvalidCall() {
  throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
}

}  // namespace

std::size_t Len(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) {
    if (!IsContinuationByte(byte))
      ++count;
  }
  return count;
}

std::string Left(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Right(std::string_view text, std::size_t count) {
  std::size_t length = Len(text);
  if (count >= length)
    return std::string(text);
  return std::string(text.substr(ByteOffset(text, length - count)));
}

std::string Mid(std::string_view text, std::size_t start, std::size_t count) {
  if (start == 0)
    ThrowInvalidCall();
  std::size_t begin = ByteOffset(text, start - 1);
  std::string_view rest = text.substr(begin);
  if (count == std::string_view::npos)
    return std::string(rest);
  return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string Space(std::size_t count) {
  return std::string(count, ' ');
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::size_t length = Len(text);
  if (length >= width)
    return Left(text, width);
  return std::string(text) + Space(width - length);
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::size_t length = Len(text);
  if (length >= width)
    return Left(text, width);
  return Space(width - length) + std::string(text);
}

std::string UCase(std::string_view text) {
  return MapLetters(text, CapitalCode);
}

std::string LCase(std::string_view text) {
  return MapLetters(text, SmallCode);
}

std::string LTrim(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
  return LTrim(RTrim(text));
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view find) {
  if (start == 0)
    ThrowInvalidCall();
  if (start > Len(text))
    return 0;
  std::size_t from = ByteOffset(text, start - 1);
  std::size_t found = text.find(find, from);
  if (found == std::string_view::npos)
    return 0;
  return Len(text.substr(0, found)) + 1;
}

std::size_t InStr(std::string_view text, std::string_view find) {
  return InStr(1, text, find);
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty())
    return std::string(text);
  std::string out;
  std::size_t from = 0;
  for (std::size_t found; (found = text.find(find, from)) != std::string_view::npos;) {
    out.append(text.substr(from, found - from));
    out.append(replacement);
    from = found + find.size();
  }
  out.append(text.substr(from));
  return out;
}

std::string String(std::size_t count, std::string_view character) {
  if (character.empty())
    ThrowInvalidCall();
  std::string first = Left(character, 1);
  std::string out;
  out.reserve(first.size() * count);
  for (std::size_t i = 0; i < count; ++i)
    out += first;
  return out;
}

std::string Chr(int code) {
  if (code < 0 || code > 255)
    ThrowInvalidCall();
  std::string out;
  AppendCharacter(out, CodePointOfWindows1250(code));
  return out;
}

int Asc(std::string_view text) {
  if (text.empty())
    ThrowInvalidCall();
  std::size_t offset = 0;
  int code = Windows1250OfCodePoint(DecodeCharacter(text, offset));
  return code < 0 ? kQuestionMark : code;
}

}  // namespace platform
