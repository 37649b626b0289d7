// The text box: its text with caret and selection, the limits on what a user
// types (Locked, MaxLength), and the keys and mouse as the user works in it.
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/event.h"
#include "platform/property_values.h"
#include "platform/text_editing.h"
#include "platform/user_action.h"

namespace platform {

struct TextBoxState {
  EditableText edit;
  bool locked = false;
  int maxLength = 0;
  std::string passwordChar;
  bool multiLine = false;
  int alignment = alignment::kLeft;
};

class TextBox : public ControlWithState<TextBoxState> {
 public:
  TextBox(Form& parent, std::string name, int index = -1);

  const std::string& Text() const { return state.edit.Text(); }
  // Fires Change when the text changes. A text longer than MaxLength is cut to it.
  void SetText(std::string text);
  int SelStart() const { return state.edit.SelStart(); }
  void SetSelStart(int start);
  int SelLength() const { return state.edit.SelLength(); }
  void SetSelLength(int length);
  std::string SelText() const { return state.edit.SelText(); }
  void SetSelText(std::string_view text);

  // A locked box takes no typing; code still sets its text.
  bool Locked() const { return state.locked; }
  void SetLocked(bool locked);
  // The most characters a user may type in (0: no limit); negative is error 380.
  int MaxLength() const { return state.maxLength; }
  void SetMaxLength(int maxLength);
  // The character shown in place of each typed one ("" shows the text).
  const std::string& PasswordChar() const { return state.passwordChar; }
  void SetPasswordChar(std::string character);
  bool MultiLine() const { return state.multiLine; }
  void SetMultiLine(bool multiLine);
  int Alignment() const { return state.alignment; }
  void SetAlignment(int alignment);  // error 380 outside alignment::kLeft .. kCenter

  Event<> Change;
  Event<int&, int> KeyDown;  // KeyCode (changeable), Shift
  Event<int&> KeyPress;      // KeyAscii: a handler may change it, or consume it with 0
  Event<int&, int> KeyUp;
  Event<int, int, double, double> MouseDown;  // Button, Shift, X, Y

  // The user's actions. A box the user cannot reach ignores them; otherwise the
  // box takes the focus first. `Click()` presses and releases the left button in
  // the box (MouseDown, then Click); `DblClick()` clicks, then double-clicks.
  UserEvent Click{[this] { UserClick(); }};
  UserEvent DblClick{[this] { UserDoubleClick(); }};
  // Types the characters one by one: each goes through KeyDown, KeyPress and KeyUp
  // and is typed as KeyPress left it; Change fires after each changing one.
  void Type(std::string_view text);
  // Presses a key: Enter clicks the window's Default button and Escape its Cancel
  // button when it has one, Tab moves the focus on; otherwise KeyDown, KeyPress
  // for the keys that give a character (Enter, Backspace, Escape), the key's
  // edit (Backspace deletes before the caret, Delete after it, arrows, Home, End
  // move it, Enter breaks the line of a multi-line box) and KeyUp.
  void PressKey(int keyCode);

 private:
  bool TakeUserInput();
  void UserClick();
  void UserDoubleClick();
  void TypeKeyAscii(int keyAscii);
  void EditWithKey(int keyCode);
  void ShowEdit(bool textChanged);
};

}  // namespace platform
