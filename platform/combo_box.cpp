// Combo boxes: the list and the text kept in step.
#include "platform/combo_box.h"

#include <utility>

#include "platform/error.h"
#include "platform/keys.h"
#include "platform/property_values.h"
#include "platform/text.h"

namespace platform {

ComboBox::ComboBox(Form& parent, std::string name, int index)
    : ListControl(parent, "ComboBox", std::move(name), index) {}

void ComboBox::SetStyle(int style) {
  RequireInRange(style, combo_style::kDropdownCombo, combo_style::kDropdownList);
  state.style = style;
  Changed("Style");
}

void ComboBox::SetText(std::string text) {
  if (state.style == combo_style::kDropdownList) {
    // The item is looked up before anything changes, so a text that is refused leaves both the
    // text and the choice as they were.
    int index = state.items.Find(text);
    if (index < 0)
      throw RuntimeError(err::kPropertyReadOnly, "'Text' property is read-only");
    SetListIndex(index);
    return;
  }
  if (state.edit.SetText(std::move(text)))
    TextChanged();
}

void ComboBox::Type(std::string_view text) {
  if (!UserCanReach(*this) || state.style == combo_style::kDropdownList)
    return;
  FocusOnClick(*this);
  for (int keyAscii : KeyAsciisOf(text)) {
    // Handlers run for each character and may move the focus away; the rest of the text is then
    // dropped.
    if (!HasFocus())
      return;
    // The handler gets the key by reference, so the lines below work with its replacement. A 0 is
    // neither Backspace nor at least a space, so nothing is typed.
    KeyPress(keyAscii);
    std::string character = CharacterOfKeyAscii(keyAscii);
    bool changed = keyAscii == vbKeyBack                          ? state.edit.DeleteBeforeCaret()
                   : keyAscii >= vbKeySpace && !character.empty() ? state.edit.Type(character, 0)
                                                                  : false;
    if (changed)
      TextChanged();
  }
}

void ComboBox::SelectAll() {
  if (!UserCanReach(*this) || state.style == combo_style::kDropdownList)
    return;
  FocusOnClick(*this);
  SelectWholeText();
}

// The text is set on the edit state directly, bypassing TextChanged, so choosing an item does not
// fire Change.
void ComboBox::ShowChosenItem() {
  state.edit.SetText(List(ListIndex()));
  SelectWholeText();
}

void ComboBox::SelectWholeText() {
  state.edit.SetSelStart(0);
  state.edit.SetSelLength(static_cast<int>(Len(state.edit.Text())));
  Changed("Text");
}

// The index is set on the item list itself, not through the control's SetListIndex. Change comes
// last, so its handlers already see the new text and the matching ListIndex.
void ComboBox::TextChanged() {
  state.items.SetListIndex(state.items.Find(state.edit.Text()));
  Changed("Text");
  Change();
}

}  // namespace platform
