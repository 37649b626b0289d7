// The tables of the upper halves (0x80-0xFF) of Windows-1250 and ISO 8859-2, and the
// UTF-8 coding and decoding around them.
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

using UpperHalf = std::array<char16_t, 128>;

// Unassigned codes hold the control character of the same number (see the header).
constexpr UpperHalf kWindows1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// 0x80-0x9F are the control characters of the same number.
constexpr UpperHalf kIso8859_2 = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,  // 0x80
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,  // 0x88
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,  // 0x90
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,  // 0x98
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,  // 0xA0
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,  // 0xA8
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,  // 0xB0
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Any page other than kWindows1250 gets the ISO table, so a third enumerator would need its own
// case here and in ReverseOf. The table is indexed by the byte minus 0x80.
const UpperHalf& TableOf(CodePage page) {
  return page == CodePage::kWindows1250 ? kWindows1250 : kIso8859_2;
}

// A code page's characters sorted by code point, for the way back from UTF-8.
using ReverseTable = std::array<std::pair<char16_t, unsigned char>, 128>;

// Each character is paired with the byte that stands for it: index 0x25 of the Windows-1250 table
// holds 0x0104, which gives the entry {0x0104, 0xA5}.
constexpr ReverseTable MakeReverse(const UpperHalf& table) {
  ReverseTable reverse{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    reverse[i] = {table[i], static_cast<unsigned char>(0x80 + i)};
  }
  // Pairs compare by their first member, so this orders the entries by code point. The binary
  // search in Encode depends on that order.
  std::sort(reverse.begin(), reverse.end());
  return reverse;
}

// Sorted when the program is compiled, so that the tables are constants.
constexpr ReverseTable kWindows1250Reverse = MakeReverse(kWindows1250);
constexpr ReverseTable kIso8859_2Reverse = MakeReverse(kIso8859_2);

const ReverseTable& ReverseOf(CodePage page) {
  return page == CodePage::kWindows1250 ? kWindows1250Reverse : kIso8859_2Reverse;
}

// The result is a byte value from 0 to 255, or -1 for a character the page lacks. It is an int
// because a char has no value to spare for "none".
int Encode(char32_t codePoint, const ReverseTable& reverse) {
  if (codePoint < 0x80)
    return static_cast<int>(codePoint);
  // This test has to come before the cast below, which keeps only the low 16 bits: U+10104 would
  // turn into U+0104 and be found as "Ą".
  if (codePoint > 0xFFFF)
    return -1;
  const auto key = static_cast<char16_t>(codePoint);
  // The search gives the first entry that is not below the key. For a missing character that is a
  // larger neighbour or the end, so both are checked before the entry is used.
  const auto it = std::lower_bound(reverse.begin(), reverse.end(), key,
                                   [](const auto& entry, char16_t c) { return entry.first < c; });
  if (it == reverse.end() || it->first != key)
    return -1;
  return it->second;
}

// The number of bytes below 0x80 at the start of the text: they are the same in
// UTF-8 and in both code pages, so they are copied as they stand.
std::size_t AsciiRunLength(std::string_view text) {
  // Without the cast, a platform with signed char would see the bytes from 0x80 up as negative
  // numbers, and none of them would end the run.
  const auto end = std::find_if(text.begin(), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return static_cast<std::size_t>(end - text.begin());
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 5 + 6 bits: U+0105 gives 0xC0 | 4 = 0xC4, then 0x80 | 5 = 0x85.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4 + 6 + 6 bits: U+20AC gives 0xE2, 0x82, 0xAC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Every failure reports a length of 1, so a caller that advances by the length always moves on and
// looks at the next byte afresh, even after a broken longer sequence.
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80)
    return {lead, 1, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // The least code point that needs a sequence of this length; a smaller result means an overlong
  // form. The bytes C0 AF decode to 0x2F, which is below 0x80, and are rejected.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    // A continuation byte (0x80-0xBF) without a lead ends up here, and so do 0xF8-0xFF, which
    // start no sequence.
    return {0, 1, false};
  }
  // A sequence cut off by the end of the text is refused before the loop would read past it.
  if (pos + length > text.size())
    return {0, 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80)
      return {0, 1, false};
    // Each continuation byte adds six bits: for C4 85, (4 << 6) | 5 = 0x105.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // UTF-16 surrogates are no characters of their own: an encoded one is not valid UTF-8.
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || codePoint > 0x10FFFF || surrogate)
    return {0, 1, false};
  return {codePoint, length, true};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  // Each step takes at least one byte and adds one code point, so the byte count is an upper
  // bound.
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char decoded = DecodeUtf8(text, pos);
    // The cast keeps a stray byte such as 0xC3 at 195; a negative char would widen to a huge code
    // point.
    result.push_back(decoded.valid ? decoded.codePoint : static_cast<unsigned char>(text[pos]));
    pos += decoded.length;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char32_t c : text)
    AppendUtf8(result, c);
  return result;
}

char32_t CharacterOf(unsigned char code, CodePage page) {
  return code < 0x80 ? code : TableOf(page)[code - 0x80];
}

int CodeOf(char32_t codePoint, CodePage page) {
  return Encode(codePoint, ReverseOf(page));
}

std::string ToUtf8(std::string_view bytes, CodePage page) {
  const UpperHalf& table = TableOf(page);
  std::string out;
  // The extra eighth is only an estimate. A byte of the upper half grows to two or three bytes,
  // and the string enlarges itself when there are many of them.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t ascii = AsciiRunLength(bytes.substr(pos));
    out.append(bytes.substr(pos, ascii));
    pos += ascii;
    // The ASCII run may have reached the end of the text, leaving no byte to look up. Otherwise
    // the byte here is at least 0x80, so the table index cannot be negative.
    if (pos < bytes.size()) {
      AppendUtf8(out, table[static_cast<unsigned char>(bytes[pos]) - 0x80]);
      ++pos;
    }
  }
  return out;
}

std::string FromUtf8(std::string_view utf8, CodePage page) {
  const ReverseTable& reverse = ReverseOf(page);
  std::string out;
  // No character yields more bytes than it took, so the output never outgrows this.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t ascii = AsciiRunLength(utf8.substr(pos));
    out.append(utf8.substr(pos, ascii));
    pos += ascii;
    if (pos < utf8.size()) {
      const Utf8Char decoded = DecodeUtf8(utf8, pos);
      // A valid character without a code gives one "?" however many bytes it took, while a broken
      // sequence gives one for each byte rejected, since its length is 1.
      const int code = decoded.valid ? Encode(decoded.codePoint, reverse) : -1;
      out += code < 0 ? '?' : static_cast<char>(code);
      pos += decoded.length;
    }
  }
  return out;
}

}  // namespace platform
