// The rich text box: a formatted document with a selection, read and written as
// plain text or RTF, searched, formatted by selection, loaded from and saved to
// RTF files. Positions count characters from 0, a line end counting as two.
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/event.h"
#include "platform/printer.h"
#include "platform/rtf.h"

namespace platform {

namespace rtf_box {
// File types of LoadFile and SaveFile.
inline constexpr int kRtf = 0;
inline constexpr int kText = 1;
// Options of Find, added together.
inline constexpr int kWholeWord = 2;
inline constexpr int kMatchCase = 4;
inline constexpr int kNoHighlight = 8;
}  // namespace rtf_box

struct RichTextBoxState {
  RichText document;
  int selStart = 0;
  int selLength = 0;
  // The format set for the next insertion while nothing is selected.
  bool hasTypingFormat = false;
  CharFormat typingFormat;
};

class RichTextBox : public ControlWithState<RichTextBoxState> {
 public:
  RichTextBox(Form& parent, std::string name, int index = -1);

  // The whole content as plain text; setting it replaces the content with text in
  // the box's font and puts the insertion point at the start.
  std::string Text() const;
  void SetText(std::string_view text);
  // The whole content as RTF.
  std::string TextRTF() const;
  void SetTextRTF(std::string_view rtf);

  // Setting SelStart moves the insertion point and selects nothing; both clamp to
  // the content.
  int SelStart() const { return state.selStart; }
  void SetSelStart(int start);
  int SelLength() const { return state.selLength; }
  void SetSelLength(int length);
  // Replaces the selection, or inserts at the insertion point, in the format of the
  // text replaced; the insertion point then stands behind the new text.
  std::string SelText() const;
  void SetSelText(std::string_view text);
  // As SelText, but RTF is inserted with its own formats; other text as plain text.
  std::string SelRTF() const;
  void SetSelRTF(std::string_view rtf);

  // The format of the selection (of its first character), or the typing format
  // when nothing is selected; setting it formats the selection or sets the format
  // of the next insertion.
  bool SelBold() const { return SelFormat().bold; }
  void SetSelBold(bool bold);
  bool SelItalic() const { return SelFormat().italic; }
  void SetSelItalic(bool italic);
  bool SelUnderline() const { return SelFormat().underline; }
  void SetSelUnderline(bool underline);
  bool SelStrikeThru() const { return SelFormat().strikeThru; }
  void SetSelStrikeThru(bool strikeThru);
  std::string SelFontName() const { return SelFormat().fontName; }
  void SetSelFontName(std::string name);
  double SelFontSize() const { return SelFormat().fontSize; }
  void SetSelFontSize(double size);
  long SelColor() const { return SelFormat().color; }
  void SetSelColor(long color);

  // Searches for `text`, case ignored unless kMatchCase: without start and end (-1)
  // in the selection when text is selected, else in the whole content; with a start
  // only from it to the end; with both between them. A hit is selected (unless
  // kNoHighlight) and its position returned; a miss returns -1 and changes nothing.
  int Find(std::string_view text, int start = -1, int end = -1, int options = 0);
  // Stretches the selection forward (its end) or backward (its start) over the
  // characters in `characters`, or with `negate` over those not in it, up to the
  // first that stops it. An empty set leaves the selection unchanged.
  void Span(std::string_view characters, bool forward = true, bool negate = false);

  // Reads or writes the whole content as RTF or as Windows-1250 text. A file that
  // cannot be read or written is error 75, RTF that cannot be read 321. A save
  // replaces the file in one step: a failed one leaves the old file as it was.
  void LoadFile(std::string_view path, int fileType = rtf_box::kRtf);
  void SaveFile(std::string_view path, int fileType = rtf_box::kRtf) const;

  // Prints the selection, or the whole content when nothing is selected: each
  // run in its own font, size and style, new pages as needed, then the end of
  // the document. A paragraph wider than the page is wrapped at the page's
  // width before the word that would cross it, a word wider than the page cut
  // at its edge. Blanks past the page's edge are left out.
  void SelPrint(DefaultPrinter& printer) const;

  // The user typing: each character goes through KeyPress (which may change or
  // consume it) and then replaces the selection; Change fires each time.
  void Type(std::string_view text);
  // Enter starts a new line, Backspace and Delete remove the selection or the
  // character before or after the insertion point.
  void PressKey(int keyCode);

  Event<> Change;
  Event<int&> KeyPress;
  Event<int&, int> KeyDown;
  Event<int&, int> KeyUp;

 private:
  CharFormat BaseFormat() const;
  CharFormat SelFormat() const;
  CharFormat InsertionFormat() const;
  // Puts a whole new content in place, with the insertion point at its start.
  void SetDocument(RichText document);
  void Replace(const RichText& insertion);
  template <class Apply>
  void FormatSelection(Apply apply);
  int Length() const { return static_cast<int>(state.document.text.size()); }
};

}  // namespace platform
