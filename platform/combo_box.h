// The combo box: a list (see ListControl) with a text. In the editable styles
// the user types the text or picks an item into it; in the drop-down list style
// the text is always the chosen item's.
#pragma once

#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/list_control.h"
#include "platform/text_editing.h"

namespace platform {

// The Style of a combo box.
namespace combo_style {
inline constexpr int kDropdownCombo = 0;
inline constexpr int kSimpleCombo = 1;
inline constexpr int kDropdownList = 2;
}  // namespace combo_style

struct ComboBoxState {
  ItemList items;
  EditableText edit;
  int style = combo_style::kDropdownCombo;
};

class ComboBox : public ListControl<ComboBoxState> {
 public:
  ComboBox(Form& parent, std::string name, int index = -1);

  int Style() const { return state.style; }
  void SetStyle(int style);  // error 380 outside the three styles

  const std::string& Text() const { return state.edit.Text(); }
  // In an editable style: sets the text, fires Change when it changes, and the
  // chosen item becomes the one of exactly this text, or none (without Click).
  // In the drop-down list style: chooses the item of this text as SetListIndex
  // does; a text of no item is error 383.
  void SetText(std::string text);

  Event<> Change;
  Event<int&> KeyPress;  // KeyAscii: a handler may change it, or consume it with 0

  // The user types into the text (editable styles): the box takes the focus, each
  // character goes through KeyPress, is typed as KeyPress left it, and Change
  // fires. Choosing an item from the list is ClickItem; it fires Click, not Change.
  void Type(std::string_view text);
  // The selected part of the text, which the next typed character replaces.
  int SelStart() const { return state.edit.SelStart(); }
  int SelLength() const { return state.edit.SelLength(); }
  // The user selects the whole text (editable styles).
  void SelectAll();

 private:
  void ShowChosenItem() override;
  void SelectWholeText();
  void TextChanged();
};

}  // namespace platform
