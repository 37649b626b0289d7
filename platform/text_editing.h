// The editable text of a text box or a combo box: the text with its caret and
// selection, counted in characters, and the edits the user's keys make on it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class EditableText {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the whole text; returns whether it changed. The caret keeps its
  // distance from the end of the text, so a Change handler that rewrites what was
  // typed (to upper case, say) leaves the typing point where the user had it.
  bool SetText(std::string text);

  int SelStart() const { return static_cast<int>(selStart_); }
  // A start past the end puts the caret at the end; a negative one is error 380.
  // Setting the start clears the selection.
  void SetSelStart(int start);
  int SelLength() const { return static_cast<int>(selLength_); }
  // A length past the end selects to the end; a negative one is error 380.
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection (or inserts at the caret); the caret stands behind the
  // new text. Returns whether the text changed.
  bool SetSelText(std::string_view text);

  // The user's edits; each returns whether the text changed. Typed characters
  // replace the selection and are refused whole when the text would grow past
  // `maxLength` characters (0: no limit).
  bool Type(std::string_view characters, std::size_t maxLength);
  bool DeleteBeforeCaret();  // Backspace
  bool DeleteAfterCaret();   // Delete
  // Left, Right, Home and End move the caret; other keys do nothing.
  void MoveCaret(int keyCode);

  bool operator==(const EditableText&) const = default;

 private:
  bool ReplaceRange(std::size_t start, std::size_t length, std::string_view text);

  std::string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
};

}  // namespace platform
