// The key codes and mouse buttons the windows' key and mouse handlers compare
// with, and the KeyAscii of a typed character: its Windows-1250 code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Key codes, as KeyDown and KeyUp report them (and KeyPress for the keys that
// give a character).
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyF2 = 113;
inline constexpr int vbKeyF3 = 114;
inline constexpr int vbKeyF4 = 115;
inline constexpr int vbKeyF5 = 116;
inline constexpr int vbKeyF6 = 117;
inline constexpr int vbKeyF7 = 118;
inline constexpr int vbKeyF8 = 119;
inline constexpr int vbKeyF9 = 120;
inline constexpr int vbKeyF10 = 121;
inline constexpr int vbKeyF11 = 122;
inline constexpr int vbKeyF12 = 123;

// The Shift argument of KeyDown, KeyUp and MouseDown: the held keys added up.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The Button argument of MouseDown.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// The KeyAscii of one UTF-8 character: its Windows-1250 code, or 0 for a
// character that code page does not hold.
int KeyAsciiOf(std::string_view character);

// The KeyAscii of each character of a typed text, in order.
std::vector<int> KeyAsciisOf(std::string_view text);

// The UTF-8 character of a KeyAscii; empty for 0 or a code without a character.
std::string CharacterOfKeyAscii(int keyAscii);

// The key code KeyDown reports for the key that types the character: the capital
// letter or digit of its key (a Polish letter is typed on its base letter's key),
// the code of a punctuation key, or 0 for a character typed otherwise.
int KeyCodeOfCharacter(std::string_view character);

// The Shift argument that typing the character holds: Shift for a capital, and
// Ctrl with Alt (the right Alt key) for a Polish letter.
int ShiftOfCharacter(std::string_view character);

}  // namespace platform
