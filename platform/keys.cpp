// KeyAscii of typed characters: ASCII as it is, the Polish letters by their
// Windows-1250 codes.
#include "platform/keys.h"

#include <array>

namespace platform {
namespace {

struct PolishLetter {
  std::string_view character;
  int keyAscii;
  char baseLetter;  // the key it is typed on, with the right Alt key
};

constexpr std::array<PolishLetter, 18> kPolishLetters{{
    {"ą", 0xB9, 'A'},
    {"ć", 0xE6, 'C'},
    {"ę", 0xEA, 'E'},
    {"ł", 0xB3, 'L'},
    {"ń", 0xF1, 'N'},
    {"ó", 0xF3, 'O'},
    {"ś", 0x9C, 'S'},
    {"ź", 0x9F, 'X'},
    {"ż", 0xBF, 'Z'},
    {"Ą", 0xA5, 'A'},
    {"Ć", 0xC6, 'C'},
    {"Ę", 0xCA, 'E'},
    {"Ł", 0xA3, 'L'},
    {"Ń", 0xD1, 'N'},
    {"Ó", 0xD3, 'O'},
    {"Ś", 0x8C, 'S'},
    {"Ź", 0x8F, 'X'},
    {"Ż", 0xAF, 'Z'},
}};

const PolishLetter* FindPolishLetter(std::string_view character) {
  for (const PolishLetter& letter : kPolishLetters) {
    if (letter.character == character)
      return &letter;
  }
  return nullptr;
}

bool IsAscii(std::string_view character) {
  return character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80;
}

bool IsCapital(std::string_view character) {
  if (IsAscii(character))
    return character[0] >= 'A' && character[0] <= 'Z';
  const PolishLetter* letter = FindPolishLetter(character);
  return letter != nullptr && letter >= &kPolishLetters[9];
}

}  // namespace

int KeyAsciiOf(std::string_view character) {
  if (IsAscii(character))
    return static_cast<unsigned char>(character[0]);
  const PolishLetter* letter = FindPolishLetter(character);
  return letter != nullptr ? letter->keyAscii : 0;
}

std::string CharacterOfKeyAscii(int keyAscii) {
  if (keyAscii > 0 && keyAscii < 0x80)
    return std::string(1, static_cast<char>(keyAscii));
  for (const PolishLetter& letter : kPolishLetters) {
    if (letter.keyAscii == keyAscii)
      return std::string(letter.character);
  }
  return "";
}

int KeyCodeOfCharacter(std::string_view character) {
  if (const PolishLetter* letter = FindPolishLetter(character))
    return letter->baseLetter;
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
  if (FindPolishLetter(character) != nullptr)
    shift += vbCtrlMask + vbAltMask;
  return shift;
}

}  // namespace platform
