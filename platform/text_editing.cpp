// Edits of a text by caret and selection, in characters.
#include "platform/text_editing.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/keys.h"
#include "platform/property_values.h"
#include "platform/text.h"

namespace platform {
// Edits a text around a caret and a selection, both counted in characters, not bytes. Typing,
// deleting and replacing the selection end in ReplaceRange, which rebuilds the text and puts the
// caret behind the new part, while SetText swaps the whole text and keeps the caret's distance
// from the end. Every change leaves selStart_ + selLength_ within the text's length, and the
// unsigned subtractions rely on that.
bool EditableText::SetText(std::string text) {
  if (text == text_)
    return false;
  // Measured before text_ is replaced. A new text shorter than this distance puts the caret at 0
  // instead of letting the subtraction wrap.
  std::size_t fromEnd = Len(text_) - selStart_ - selLength_;
  text_ = std::move(text);
  std::size_t length = Len(text_);
  selStart_ = length > fromEnd ? length - fromEnd : 0;
  selLength_ = 0;
  return true;
}

void EditableText::SetSelStart(int start) {
  RequireInRange(start, 0, INT_MAX);
  selStart_ = std::min(static_cast<std::size_t>(start), Len(text_));
  selLength_ = 0;
}

void EditableText::SetSelLength(int length) {
  RequireInRange(length, 0, INT_MAX);
  selLength_ = std::min(static_cast<std::size_t>(length), Len(text_) - selStart_);
}

std::string EditableText::SelText() const {
  // Mid counts from 1 and selStart_ from 0, hence the + 1.
  return Mid(text_, selStart_ + 1, selLength_);
}

bool EditableText::SetSelText(std::string_view text) {
  return ReplaceRange(selStart_, selLength_, text);
}

bool EditableText::Type(std::string_view characters, std::size_t maxLength) {
  // Selected characters are about to go, so they do not count: a full box of 11 with 2 selected
  // still takes 2.
  if (maxLength > 0 && Len(text_) - selLength_ + Len(characters) > maxLength)
    return false;
  return ReplaceRange(selStart_, selLength_, characters);
}

bool EditableText::DeleteBeforeCaret() {
  if (selLength_ > 0)
    return ReplaceRange(selStart_, selLength_, "");
  if (selStart_ == 0)
    return false;
  return ReplaceRange(selStart_ - 1, 1, "");
}

bool EditableText::DeleteAfterCaret() {
  if (selLength_ > 0)
    return ReplaceRange(selStart_, selLength_, "");
  if (selStart_ == Len(text_))
    return false;
  return ReplaceRange(selStart_, 1, "");
}

void EditableText::MoveCaret(int keyCode) {
  std::size_t length = Len(text_);
  switch (keyCode) {
    case vbKeyLeft:
      selStart_ = selLength_ > 0 ? selStart_ : (selStart_ > 0 ? selStart_ - 1 : 0);
      break;
    case vbKeyRight:
      selStart_ = selLength_ > 0 ? selStart_ + selLength_ : std::min(selStart_ + 1, length);
      break;
    case vbKeyHome:
      selStart_ = 0;
      break;
    case vbKeyEnd:
      selStart_ = length;
      break;
    default:
      // Returns before the selection is cleared, so other keys keep it.
      return;
  }
  selLength_ = 0;
}

bool EditableText::ReplaceRange(std::size_t start, std::size_t length, std::string_view text) {
  std::string changed = Left(text_, start) + std::string(text) + Mid(text_, start + length + 1);
  // Moves the caret even if the text stays equal, as when "a" is typed over a selected "a".
  selStart_ = start + Len(text);
  selLength_ = 0;
  if (changed == text_)
    return false;
  text_ = std::move(changed);
  return true;
}

}  // namespace platform
