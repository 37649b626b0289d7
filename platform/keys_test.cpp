// KeyAscii of typed characters and the key codes of their keys.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the mapping between typed characters and their Windows-1250 codes in both directions, and
// the key code and Shift argument that typing a character gives. The cases are plain calls with
// fixed results, with no state between tests.
TEST(Keys, PolishLettersHaveTheirWindows1250Codes) {
  struct Case {
    const char* character;
    int keyAscii;
  };
  const Case cases[] = {{"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA}, {"ł", 0xB3}, {"ń", 0xF1},
                        {"ó", 0xF3}, {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF}, {"Ą", 0xA5},
                        {"Ć", 0xC6}, {"Ę", 0xCA}, {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3},
                        {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF}, {"a", 97},   {"7", 55}};
  // Each pair is checked both ways, so a code must also turn back into the same UTF-8 character.
  for (const Case& c : cases) {
    EXPECT_EQ(platform::KeyAsciiOf(c.character), c.keyAscii) << c.character;
    EXPECT_EQ(platform::CharacterOfKeyAscii(c.keyAscii), c.character) << c.character;
  }
}

TEST(Keys, CharactersOutsideTheCodePageHaveNoKeyAscii) {
  EXPECT_EQ(platform::KeyAsciiOf("中"), 0);
  EXPECT_EQ(platform::CharacterOfKeyAscii(0), "");
}

TEST(Keys, TypedTextGivesTheKeyAsciiOfEachCharacterInOrder) {
  // The arrow is not in the code page but still takes its place as 0, so seven characters give
  // seven codes.
  EXPECT_EQ(platform::KeyAsciisOf("Łódź 7→"), (std::vector<int>{0xA3, 0xF3, 100, 0x9F, 32, 55, 0}));
  EXPECT_TRUE(platform::KeyAsciisOf("").empty());
}

TEST(Keys, KeyCodesAndShiftOfTypedCharacters) {
  EXPECT_EQ(platform::KeyCodeOfCharacter("k"), 'K');
  EXPECT_EQ(platform::KeyCodeOfCharacter("ż"), 'Z');
  // The Z key already types "ż", so "ź" is on X.
  EXPECT_EQ(platform::KeyCodeOfCharacter("ź"), 'X');
  EXPECT_EQ(platform::KeyCodeOfCharacter("-"), 189);
  EXPECT_EQ(platform::ShiftOfCharacter("K"), platform::vbShiftMask);
  EXPECT_EQ(platform::ShiftOfCharacter("ł"), platform::vbCtrlMask + platform::vbAltMask);
  // A capital Polish letter adds up all three masks: 1 + 2 + 4 = 7.
  EXPECT_EQ(platform::ShiftOfCharacter("Ł"),
            platform::vbShiftMask + platform::vbCtrlMask + platform::vbAltMask);
}

}  // namespace
