// Text boxes: code setters and the user's typing, keys and clicks.
#include "platform/text_box.h"

#include <utility>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/property_values.h"
#include "platform/text.h"

namespace platform {

// Brings edits by code and by the user into one EditableText and reports them. Edits of the text
// end in ShowEdit, which fires Change if the text changed and otherwise reports only the caret.
// User actions first pass TakeUserInput, which checks reach and takes the focus; typed characters
// then go through KeyDown, KeyPress, TypeKeyAscii and KeyUp. Handlers run between these steps, so
// focus and reach are asked again along the way.
TextBox::TextBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "TextBox", std::move(name), index) {}

void TextBox::ShowEdit(bool textChanged) {
  if (!textChanged) {
    Changed("SelStart");
    return;
  }
  Changed("Text");
  Change();
}

void TextBox::SetText(std::string text) {
  // Cuts by characters, not bytes: with a limit of 3, "żółw" becomes "żół". A limit of 0 skips the
  // cut.
  if (state.maxLength > 0)
    text = platform::Left(text, state.maxLength);
  ShowEdit(state.edit.SetText(std::move(text)));
}

void TextBox::SetSelStart(int start) {
  state.edit.SetSelStart(start);
  Changed("SelStart");
}

void TextBox::SetSelLength(int length) {
  state.edit.SetSelLength(length);
  Changed("SelStart");
}

void TextBox::SetSelText(std::string_view text) {
  ShowEdit(state.edit.SetSelText(text));
}

void TextBox::SetLocked(bool locked) {
  state.locked = locked;
}

void TextBox::SetMaxLength(int maxLength) {
  RequireInRange(maxLength, 0, 32767);
  state.maxLength = maxLength;
}

void TextBox::SetPasswordChar(std::string character) {
  state.passwordChar = std::move(character);
  Changed("PasswordChar");
}

void TextBox::SetMultiLine(bool multiLine) {
  state.multiLine = multiLine;
  Changed("MultiLine");
}

void TextBox::SetAlignment(int alignment) {
  RequireInRange(alignment, alignment::kLeft, alignment::kCenter);
  state.alignment = alignment;
  Changed("Alignment");
}

bool TextBox::TakeUserInput() {
  if (!UserCanReach(*this))
    return false;
  FocusOnClick(*this);
  return true;
}

void TextBox::UserClick() {
  if (!TakeUserInput())
    return;
  MouseDown(vbLeftButton, 0, 0, 0);
  Click.Fire();
}

void TextBox::UserDoubleClick() {
  UserClick();
  // Handlers of the first click may have hidden or disabled the box.
  if (UserCanReach(*this))
    DblClick.Fire();
}

void TextBox::Type(std::string_view text) {
  if (!TakeUserInput())
    return;
  for (std::size_t i = 1; i <= Len(text); ++i) {
    // A handler may move the focus away or unload the window: the rest of the
    // keys would not reach this box.
    if (!HasFocus())
      return;
    std::string character = Mid(text, i, 1);
    int keyCode = KeyCodeOfCharacter(character);
    int shift = ShiftOfCharacter(character);
    // A handler's change to keyCode carries on to KeyUp but not to the typed character, which is
    // worked out from the text.
    KeyDown(keyCode, shift);
    int keyAscii = KeyAsciiOf(character);
    KeyPress(keyAscii);
    TypeKeyAscii(keyAscii);
    KeyUp(keyCode, shift);
  }
}

void TextBox::PressKey(int keyCode) {
  if (!TakeUserInput())
    return;
  if (keyCode == vbKeyTab) {
    FocusNextControl(*this);
    return;
  }
  CommandButton* button = keyCode == vbKeyReturn   ? DefaultButton(Parent())
                          : keyCode == vbKeyEscape ? CancelButton(Parent())
                                                   : nullptr;
  // When the button is out of the user's reach, Enter or Escape goes on to the box as an ordinary
  // key.
  if (button != nullptr && UserCanReach(*button)) {
    button->Click.Fire();
    return;
  }
  // The branch below tests the code as KeyDown left it: a handler that turns Enter into Delete
  // makes the box delete after the caret.
  int code = keyCode;
  KeyDown(code, 0);
  if (code == vbKeyReturn || code == vbKeyBack || code == vbKeyEscape) {
    // For these three keys the key code and the character code are the same number, such as 13 for
    // Enter.
    int keyAscii = code;
    KeyPress(keyAscii);
    TypeKeyAscii(keyAscii);
  } else {
    EditWithKey(code);
  }
  KeyUp(code, 0);
}

void TextBox::TypeKeyAscii(int keyAscii) {
  // A locked box still fires its key events; only the edit is dropped here.
  if (keyAscii == 0 || state.locked || !HasFocus())
    return;
  if (keyAscii == vbKeyBack) {
    ShowEdit(state.edit.DeleteBeforeCaret());
  } else if (keyAscii == vbKeyReturn) {
    if (state.multiLine)
      ShowEdit(state.edit.Type("\r\n", state.maxLength));
  } else if (std::string character = CharacterOfKeyAscii(keyAscii);
             keyAscii >= vbKeySpace && !character.empty()) {
    ShowEdit(state.edit.Type(character, state.maxLength));
  }
}

void TextBox::EditWithKey(int keyCode) {
  if (keyCode == vbKeyDelete) {
    if (!state.locked)
      ShowEdit(state.edit.DeleteAfterCaret());
    // Returns for a locked box too, so Delete is not passed to MoveCaret.
    return;
  }
  // Not held back by the lock: the caret still moves in a locked box.
  state.edit.MoveCaret(keyCode);
  Changed("SelStart");
}

}  // namespace platform
