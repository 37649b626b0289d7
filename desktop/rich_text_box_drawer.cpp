// Rich text boxes as QTextEdits showing the control's document with its formats.
// Typing and the editing keys go to the control as its user actions, and the box
// then shows the control's document and selection; selecting with the mouse is
// left to Qt and given to the control.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "desktop/drawer_kinds.h"
#include "desktop/fonts.h"
#include "desktop/key_codes.h"
#include "desktop/qt_text.h"
#include "platform/keys.h"
#include "platform/rich_text_box.h"
#include "platform/rtf.h"

namespace desktop {
namespace {

// Positions of the control count a line end as two characters ("\r\n"); Qt's
// document counts a paragraph break as one.
int QtPositionOf(const std::u32string& text, int position) {
  // Walks the control's text up to `position` and adds up Qt's units: '\r' is worth nothing, the
  // '\n' after it one, and a character above 0xFFFF two, because QString keeps it as a surrogate
  // pair. In "a\r\nb" the control's 3, just before 'b', becomes 2. A position past the end gives
  // the length of the whole text.
  int qt = 0;
  for (int i = 0; i < position && i < static_cast<int>(text.size()); ++i) {
    if (text[static_cast<std::size_t>(i)] == U'\r')
      continue;
    qt += text[static_cast<std::size_t>(i)] > 0xFFFF ? 2 : 1;
  }
  return qt;
}

// The way back from QtPositionOf: stops at the first character where Qt's count reaches
// `qtPosition`. In "a\r\nb" Qt's 1 gives 1 and Qt's 2 gives 3, so the result never falls between
// '\r' and its '\n'.
int ControlPositionOf(const std::u32string& text, int qtPosition) {
  int qt = 0;
  int i = 0;
  for (; i < static_cast<int>(text.size()) && qt < qtPosition; ++i) {
    const char32_t c = text[static_cast<std::size_t>(i)];
    if (c != U'\r')
      qt += c > 0xFFFF ? 2 : 1;
  }
  return i;
}

class RichTextBoxDrawer;

class RichEdit : public QTextEdit {
 public:
  RichEdit(RichTextBoxDrawer& drawer, QWidget* parent) : QTextEdit(parent), drawer_(drawer) {
    // Qt's own menu and dropped text could change the widget's document without the control
    // knowing.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setTabChangesFocus(true);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  RichTextBoxDrawer& drawer_;
};

class RichTextBoxDrawer : public Drawer {
 public:
  // The edit receives a drawer still under construction, so its constructor may only keep the
  // reference and not call through it.
  RichTextBoxDrawer(platform::RichTextBox& box, FormWindow& window)
      : Drawer(box, window), box_(box), widget_(new RichEdit(*this, &window)) {}

  QWidget* Widget() const override { return widget_; }

  // Tells whether the key was handed to the control; false leaves it to RichEdit::keyPressEvent.
  // Return, Backspace and Delete are tested first because their text is not printable and the
  // typing branch would refuse them.
  bool KeyPressed(const QKeyEvent& event) {
    const int keyCode = KeyCodeOfQtKey(event.key());
    if (keyCode == platform::vbKeyReturn || keyCode == platform::vbKeyBack ||
        keyCode == platform::vbKeyDelete) {
      Act([this, keyCode] { box_.PressKey(keyCode); });
      return true;
    }
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event.modifiers() & Qt::ControlModifier)) {
      Type(text);
      return true;
    }
    return false;
  }

  void Type(const QString& text) {
    Act([this, text] { box_.Type(S(text)); });
  }

  void TakeSelection() {
    const QTextCursor cursor = widget_->textCursor();
    // Qt orders selectionStart and selectionEnd whichever way the mouse was dragged, so the length
    // is not negative. All of "a\r\nb" is 0 to 3 in Qt and becomes start 0, length 4. Both
    // conversions need document_ to be the text the widget shows.
    Act([this, cursor] {
      const int start = ControlPositionOf(document_.text, cursor.selectionStart());
      const int end = ControlPositionOf(document_.text, cursor.selectionEnd());
      box_.SetSelStart(start);
      box_.SetSelLength(end - start);
    });
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Text")) {
      // document_ is renewed before anything else: ShowDocument draws from it and the selection
      // below is converted with it. Redrawing loses the cursor, so a change of "Text" restores the
      // selection too.
      document_ = platform::ReadRtf(box_.TextRTF(), platform::CharFormat());
      ShowDocument();
    }
    if (Is(property, "Text") || Is(property, "Selection")) {
      QTextCursor cursor = widget_->textCursor();
      // This call moves anchor and caret together, the next only the caret; with SelLength 0 a
      // plain caret remains.
      cursor.setPosition(QtPositionOf(document_.text, box_.SelStart()));
      cursor.setPosition(QtPositionOf(document_.text, box_.SelStart() + box_.SelLength()),
                         QTextCursor::KeepAnchor);
      widget_->setTextCursor(cursor);
    }
  }

 private:
  void ShowDocument() {
    widget_->clear();
    QTextCursor cursor(widget_->document());
    // Text and formats share the index i, so a shown character needs its format at the same place.
    // The cleared document already has one empty block: only '\n' opens another.
    for (std::size_t i = 0; i < document_.text.size(); ++i) {
      const char32_t c = document_.text[i];
      if (c == U'\r')
        continue;
      if (c == U'\n') {
        cursor.insertBlock();
        continue;
      }
      const platform::CharFormat& format = document_.formats[i];
      QTextCharFormat look;
      // Points to pixels: at 96 dpi the factor is 96 / 72 = 1.33. The leading 1.0 prevents an
      // integer division, which would give 1.
      look.setFont(DrawingFont(
          {format.fontName, format.fontSize, format.bold, format.italic, format.underline},
          1.0 * widget_->logicalDpiY() / 72));
      look.setFontStrikeOut(format.strikeThru);
      look.setForeground(format.color != 0 ? QtColor(format.color) : QColor(Qt::black));
      cursor.insertText(QString::fromUcs4(&c, 1), look);
    }
  }

  platform::RichTextBox& box_;
  RichEdit* widget_;
  platform::RichText document_;
};

void RichEdit::keyPressEvent(QKeyEvent* event) {
  if (drawer_.KeyPressed(*event))
    return;
  // Moving and selecting keys change no text: Qt does them, the control is told.
  const bool moves = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                     event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                     event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
                     event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
  if (moves || event->matches(QKeySequence::Copy)) {
    // Qt must act first, since TakeSelection reads the cursor it leaves.
    QTextEdit::keyPressEvent(event);
    drawer_.TakeSelection();
    return;
  }
  event->ignore();
}

// The middle button would paste behind the control's back: it does nothing.
void RichEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  QTextEdit::mouseReleaseEvent(event);
  drawer_.TakeSelection();
}

void RichEdit::inputMethodEvent(QInputMethodEvent* event) {
  // While a composition is still open the commit string is empty and nothing is typed. QTextEdit's
  // own handler is not called, as it would insert the text itself.
  if (!event->commitString().isEmpty())
    drawer_.Type(event->commitString());
  event->accept();
}

}  // namespace

std::unique_ptr<Drawer> DrawRichTextBox(platform::Control& control, FormWindow& window) {
  return DrawAs<RichTextBoxDrawer, platform::RichTextBox>(control, window);
}

}  // namespace desktop
