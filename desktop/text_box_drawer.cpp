// Text boxes as QLineEdits that never change their own text: every key that
// edits goes to the control as the user's typing or key, and the box then shows
// the control's text and selection. Only selecting with the mouse or Shift and the
// arrows is left to Qt; the selection it makes is then given to the control. A box
// is never narrower than the longest value it holds.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

#include "desktop/drawer_kinds.h"
#include "desktop/key_codes.h"
#include "desktop/qt_text.h"
#include "platform/keys.h"
#include "platform/property_values.h"
#include "platform/text.h"
#include "platform/text_box.h"

namespace desktop {
namespace {

class TextBoxDrawer;

class TextBoxEdit : public QLineEdit {
 public:
  TextBoxEdit(TextBoxDrawer& drawer, QWidget* parent) : QLineEdit(parent), drawer_(drawer) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 private:
  TextBoxDrawer& drawer_;
};

// Whether a key's text is characters to type (not a control character).
bool IsTypedText(const QString& text) {
  if (text.isEmpty())
    return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The keys with which Qt extends the selection itself.
bool SelectsText(const QKeyEvent& event) {
  return event.matches(QKeySequence::SelectNextChar) ||
         event.matches(QKeySequence::SelectPreviousChar) ||
         event.matches(QKeySequence::SelectStartOfLine) ||
         event.matches(QKeySequence::SelectEndOfLine) ||
         event.matches(QKeySequence::SelectNextWord) ||
         event.matches(QKeySequence::SelectPreviousWord);
}

// The characters of the longest value a box holds when it sets no limit of its
// own: an amount of money such as "1 234 567,89".
constexpr int kAmountCharacters = 12;
// Longer limits (a note, an address) leave the box to stretch with its row.
constexpr int kMostCharactersAsked = 40;

class TextBoxDrawer : public Drawer {
 public:
  TextBoxDrawer(platform::TextBox& box, FormWindow& window)
      : Drawer(box, window), box_(box), widget_(new TextBoxEdit(*this, &window)) {}

  QWidget* Widget() const override { return widget_; }

  // How many characters the box shows whole however narrow its row.
  int LongestValue() const {
    const int limit = box_.MaxLength();
    return limit > 0 ? std::min(limit, kMostCharactersAsked) : kAmountCharacters;
  }

  void KeyPressed(QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) {
      widget_->copy();
    } else if (event.matches(QKeySequence::Cut)) {
      widget_->copy();
      Act([this] { box_.PressKey(platform::vbKeyDelete); });
    } else if (event.matches(QKeySequence::Paste)) {
      Type(QApplication::clipboard()->text().remove('\r').remove('\n'));
    } else if (event.matches(QKeySequence::SelectAll)) {
      Act([this] {
        box_.SetSelStart(0);
        box_.SetSelLength(static_cast<int>(Len(box_.Text())));
      });
    } else if (const int keyCode = KeyCodeOfQtKey(event.key()); keyCode != 0) {
      Act([this, keyCode] { box_.PressKey(keyCode); });
    } else if (IsTypedText(event.text()) && !(event.modifiers() & Qt::ControlModifier)) {
      Type(event.text());
    } else {
      event.ignore();
    }
  }

  void Type(const QString& text) {
    Act([this, text] { box_.Type(S(text)); });
  }

  // A click puts the caret (Qt has placed it) and is the control's click.
  void Clicked() {
    Act([this] {
      TakeSelection();
      box_.Click();
    });
  }

  void DoubleClicked() {
    Act([this] { box_.DblClick(); });
  }

  // Gives the control the selection the user made in the widget.
  void TakeSelection() {
    Act([this] {
      const QString text = widget_->text();
      const bool selected = widget_->hasSelectedText();
      const int start = selected ? widget_->selectionStart() : widget_->cursorPosition();
      const int end = selected ? widget_->selectionEnd() : start;
      box_.SetSelStart(CharacterPosition(text, start));
      box_.SetSelLength(CharacterPosition(text, end) - CharacterPosition(text, start));
    });
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "PasswordChar"))
      widget_->setEchoMode(box_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
    if (Is(property, "Alignment")) {
      const int alignment = box_.Alignment();
      widget_->setAlignment(alignment == platform::alignment::kRight    ? Qt::AlignRight
                            : alignment == platform::alignment::kCenter ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft);
    }
    widget_->setReadOnly(box_.Locked());
    if (Is(property, "Text")) {
      const QString text = Q(box_.Text());
      if (widget_->text() != text)
        widget_->setText(text);
    }
    if (Is(property, "Text") || Is(property, "SelStart"))
      ShowSelection();
  }

 private:
  static std::size_t Len(const std::string& text) { return platform::Len(text); }

  void ShowSelection() {
    const QString text = widget_->text();
    const int start = QtPosition(text, box_.SelStart());
    const int end = QtPosition(text, box_.SelStart() + box_.SelLength());
    if (end > start)
      widget_->setSelection(start, end - start);
    else
      widget_->setCursorPosition(start);
  }

  platform::TextBox& box_;
  TextBoxEdit* widget_;
};

void TextBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (SelectsText(*event)) {
    QLineEdit::keyPressEvent(event);
    drawer_.TakeSelection();
    return;
  }
  drawer_.KeyPressed(*event);
}

// Characters composed by an input method are typed as keys would be.
void TextBoxEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty())
    drawer_.Type(event->commitString());
  event->accept();
}

void TextBoxEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  QLineEdit::mousePressEvent(event);
  drawer_.Clicked();
}

// The middle button would paste behind the control's back: it does nothing.
void TextBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  QLineEdit::mouseReleaseEvent(event);
  drawer_.TakeSelection();
}

// Never narrower than the longest value the box holds. The line edit's own hint
// is seventeen "x" wide with the style's frame and margins; those are kept.
QSize TextBoxEdit::minimumSizeHint() const {
  QSize least = QLineEdit::minimumSizeHint();
  const QFontMetrics metrics = fontMetrics();
  const int frame =
      QLineEdit::sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  const int value = metrics.horizontalAdvance(QString(drawer_.LongestValue(), QLatin1Char('0')));
  least.setWidth(std::max(least.width(), frame + value));
  return least;
}

// A box asks for no more than its longest value's room, so that a row of many
// amounts (a tax form's table) fits the screen; a row with room to spare
// stretches its boxes.
QSize TextBoxEdit::sizeHint() const {
  return QSize(minimumSizeHint().width(), QLineEdit::sizeHint().height());
}

void TextBoxEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    drawer_.DoubleClicked();
}

}  // namespace

std::unique_ptr<Drawer> DrawTextBox(platform::Control& control, FormWindow& window) {
  return DrawAs<TextBoxDrawer, platform::TextBox>(control, window);
}

}  // namespace desktop
