// UTF-8 decoding, the Windows-1250 table, Polish case and alphabet order.
#include "platform/characters.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Characters of the Windows-1250 codes 0x80 to 0xFF; 0 marks an unassigned code.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// The lower-case Polish alphabet in its order.
constexpr std::u32string_view kPolishAlphabet = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";

// Number of bytes of the UTF-8 sequence a lead byte opens, or 0 for no lead byte.
int SequenceLength(unsigned char lead) {
  // Bytes 0x80 to 0xBF, which only continue a sequence, and those from 0xF8 up match none of these
  // tests and give 0.
  if (lead < 0x80)
    return 1;
  if ((lead & 0xE0) == 0xC0)
    return 2;
  if ((lead & 0xF0) == 0xE0)
    return 3;
  if ((lead & 0xF8) == 0xF0)
    return 4;
  return 0;
}

bool IsLetter(char32_t c) {
  char32_t lower = LowerCase(c);
  // The range from 0xC0 to 0x24F takes in the accented Latin letters; the signs × (0xD7) and ÷
  // (0xF7) lie among them and are left out.
  return (lower >= U'a' && lower <= U'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The primary weight of a character: blanks and signs first by their code, then
// digits, then letters in Polish alphabet order, then other letters.
std::uint32_t PrimaryWeight(char32_t c) {
  char32_t lower = LowerCase(c);
  std::size_t place = kPolishAlphabet.find(lower);
  // Both cases of a letter share a weight because the lower-case form is looked up: ł and Ł are at
  // place 15 and give 0x100F, just before m at 0x1010.
  if (place != std::u32string_view::npos)
    return 0x1000 + static_cast<std::uint32_t>(place);
  if (IsLetter(c))
    return 0x2000 + lower;
  // An ASCII sign or digit weighs its own code, and the mask keeps any other sign between 0x0800
  // and 0x0FFF, below the letters: the dash U+2013 gives 0x0813.
  return c < 0x80 ? c : 0x0800 + (c & 0x7FF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = SequenceLength(lead);
    // The length is checked against the end of the text first, so the loop below never reads past
    // a sequence cut short.
    bool valid = length > 0 && i + length <= text.size();
    // The shift leaves just the payload bits of the lead byte. For ą, bytes C4 85, 0xC4 & 0x1F is
    // 4, and the loop makes (4 << 6) | 5 = 0x105.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      result.push_back(lead);
      // Only the lead byte is consumed, so the bytes after it are tried again as possible starts
      // of sequences.
      ++i;
      continue;
    }
    result.push_back(c);
    i += length;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      result.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      result.push_back(static_cast<char>(0xC0 | (c >> 6)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      result.push_back(static_cast<char>(0xE0 | (c >> 12)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | (c >> 18)));
      result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return result;
}

char32_t FromWindows1250(unsigned char code) {
  if (code < 0x80)
    return code;
  char16_t c = kUpperHalf[code - 0x80];
  // An unassigned code falls back to itself, so 0x81 gives U+0081.
  return c == 0 ? code : c;
}

int ToWindows1250(char32_t character) {
  if (character < 0x80)
    return static_cast<int>(character);
  // Searching through FromWindows1250 keeps the two directions in step, unassigned codes included.
  // U+0080 gives -1, because byte 0x80 stands for €.
  for (int code = 0x80; code <= 0xFF; ++code) {
    if (FromWindows1250(static_cast<unsigned char>(code)) == character)
      return code;
  }
  return -1;
}

char32_t LowerCase(char32_t c) {
  // In these two ranges the lower-case letter lies 0x20 above the capital; × is excluded because
  // it would turn into ÷.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return c + 0x20;
  // From 0x100 on, capital and small letter are neighbours, but which of them is even depends on
  // the range: Ą is 0x104 and ą 0x105, while Ł is 0x141 and ł 0x142.
  bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1))
    return c + 1;
  return c;
}

int ComparePolish(std::u32string_view a, std::u32string_view b, bool ignoreCase) {
  int caseDifference = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    std::uint32_t wa = PrimaryWeight(a[i]);
    std::uint32_t wb = PrimaryWeight(b[i]);
    if (wa != wb)
      return wa < wb ? -1 : 1;
    // Only the first difference in case is remembered, and it counts only if weights and lengths
    // turn out equal: "Kot" follows "kos" because of the last letter, and "ala" precedes "Ala" by
    // case alone.
    if (caseDifference == 0 && a[i] != b[i])
      caseDifference = LowerCase(a[i]) == a[i] ? -1 : 1;
  }
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  return ignoreCase ? 0 : caseDifference;
}

}  // namespace platform
