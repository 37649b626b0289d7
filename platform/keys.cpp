// KeyAscii of typed characters (their Windows-1250 codes) and the keys they are
// typed on.
#include "platform/keys.h"

#include <array>

#include "platform/codepage.h"
#include "platform/text.h"

namespace platform {
namespace {

// The key a Polish letter is typed on (with the right Alt key), by its small letter.
struct PolishKey {
  std::string_view letter;
  char key;
};

constexpr std::array<PolishKey, 9> kPolishKeys{{
    {"ą", 'A'},
    {"ć", 'C'},
    {"ę", 'E'},
    {"ł", 'L'},
    {"ń", 'N'},
    {"ó", 'O'},
    {"ś", 'S'},
    {"ź", 'X'},
    {"ż", 'Z'},
}};

char PolishKeyOf(std::string_view character) {
  std::string small = LCase(character);
  for (const PolishKey& key : kPolishKeys) {
    if (key.letter == small)
      return key.key;
  }
  return 0;
}

bool IsAscii(std::string_view character) {
  return character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80;
}

bool IsCapital(std::string_view character) {
  return LCase(character) != character;
}

}  // namespace

int KeyAsciiOf(std::string_view character) {
  if (character.empty())
    return 0;
  Utf8Char decoded = DecodeUtf8(character, 0);
  int code = decoded.valid ? CodeOf(decoded.codePoint, CodePage::kWindows1250) : -1;
  return code < 0 ? 0 : code;
}

std::vector<int> KeyAsciisOf(std::string_view text) {
  std::vector<int> keyAsciis;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = DecodeUtf8(text, at).length;
    keyAsciis.push_back(KeyAsciiOf(text.substr(at, length)));
    at += length;
  }
  return keyAsciis;
}

std::string CharacterOfKeyAscii(int keyAscii) {
  if (keyAscii <= 0 || keyAscii > 255)
    return "";
  return Chr(keyAscii);
}

int KeyCodeOfCharacter(std::string_view character) {
  if (char key = PolishKeyOf(character))
    return key;
  if (!IsAscii(character))
    return 0;
  char c = character[0];
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
    return c;
  // The punctuation keys of a date or an amount have codes of their own.
  switch (c) {
    case ',':
      return 188;
    case '-':
      return 189;
    case '.':
      return 190;
    case '/':
      return 191;
    default:
      return 0;
  }
}

int ShiftOfCharacter(std::string_view character) {
  int shift = IsCapital(character) ? vbShiftMask : 0;
  if (PolishKeyOf(character) != 0)
    shift += vbCtrlMask + vbAltMask;
  return shift;
}

}  // namespace platform
