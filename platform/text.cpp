// Text functions on UTF-8: character counting, Polish letter case, trimming,
// searching and the Windows-1250 character codes.
#include "platform/text.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/codepage.h"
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

// What Asc gives for a character the code page lacks: the code of "?".
constexpr int kQuestionMark = 63;

// The Windows-1250 capital of a small letter's code, or the code itself. The
// small letters of the code page stand 16 or 32 codes above their capitals.
constexpr int CapitalCode(int code) {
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

// The Windows-1250 small letter of a capital's code, or the code itself: the
// lowest code whose capital it is. Worked out at compile time for the 256 codes, since
// every comparison of Polish texts asks it for each character.
constexpr std::array<int, 256> kSmall = [] {
  std::array<int, 256> small{};
  for (int c = 0; c < 256; ++c)
    small[static_cast<std::size_t>(c)] = c;
  for (int c = 255; c >= 0; --c) {
    if (CapitalCode(c) != c)
      small[static_cast<std::size_t>(CapitalCode(c))] = c;
  }
  return small;
}();

int SmallCode(int code) {
  if (code < 0 || code > 255)
    return code;
  return kSmall[static_cast<std::size_t>(code)];
}

// The text with every character of the code page mapped by `mapCode`; other
// characters are copied as they are.
template <typename CodeMap>
std::string MapLetters(std::string_view text, CodeMap mapCode) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    Utf8Char character = DecodeUtf8(text, offset);
    int code = character.valid ? CodeOf(character.codePoint, CodePage::kWindows1250) : -1;
    if (code < 0) {
      out.append(text.substr(offset, character.length));
    } else {
      AppendUtf8(out,
                 CharacterOf(static_cast<unsigned char>(mapCode(code)), CodePage::kWindows1250));
    }
    offset += character.length;
  }
  return out;
}

// The lower-case Polish alphabet in its order.
constexpr std::u32string_view kPolishAlphabet = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";

bool IsLetter(char32_t c) {
  char32_t lower = LowerCaseOf(c);
  return (lower >= U'a' && lower <= U'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The primary weight of a character: blanks and signs first by their code, then
// digits, then letters in Polish alphabet order, then other letters.
std::uint32_t PrimaryWeight(char32_t c) {
  char32_t lower = LowerCaseOf(c);
  std::size_t place = kPolishAlphabet.find(lower);
  if (place != std::u32string_view::npos)
    return 0x1000 + static_cast<std::uint32_t>(place);
  if (IsLetter(c))
    return 0x2000 + lower;
  return c < 0x80 ? c : 0x0800 + (c & 0x7FF);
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
  AppendUtf8(out, CharacterOf(static_cast<unsigned char>(code), CodePage::kWindows1250));
  return out;
}

int Asc(std::string_view text) {
  if (text.empty())
    ThrowInvalidCall();
  Utf8Char character = DecodeUtf8(text, 0);
  int code = character.valid ? CodeOf(character.codePoint, CodePage::kWindows1250) : -1;
  return code < 0 ? kQuestionMark : code;
}

char32_t LowerCaseOf(char32_t character) {
  int code = CodeOf(character, CodePage::kWindows1250);
  if (code < 0)
    return character;
  return CharacterOf(static_cast<unsigned char>(SmallCode(code)), CodePage::kWindows1250);
}

int ComparePolish(std::u32string_view a, std::u32string_view b, bool ignoreCase) {
  int caseDifference = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    std::uint32_t wa = PrimaryWeight(a[i]);
    std::uint32_t wb = PrimaryWeight(b[i]);
    if (wa != wb)
      return wa < wb ? -1 : 1;
    if (caseDifference == 0 && a[i] != b[i])
      caseDifference = LowerCaseOf(a[i]) == a[i] ? -1 : 1;
  }
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  return ignoreCase ? 0 : caseDifference;
}

int ComparePolish(std::string_view a, std::string_view b, bool ignoreCase) {
  return ComparePolish(DecodeUtf8(a), DecodeUtf8(b), ignoreCase);
}

}  // namespace platform
