// Combo boxes as QComboBoxes that never change on their own: typing goes to the
// control as its typing, Ctrl+A selects its text, an item picked from the list or with the arrows
// is the control's ClickItem, and the box then shows the control's text and items.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

#include "desktop/drawer_kinds.h"
#include "desktop/list_items.h"
#include "desktop/qt_text.h"
#include "platform/combo_box.h"

namespace desktop {
namespace {

// Keeps a Qt combo box in step with a platform combo box that owns the state. Keys from Combo or
// from its ComboText go to the drawer's KeyPressed, which turns them into calls on the control
// inside Act; an item picked in the popup takes the same path. In the other direction ShowOwn
// copies one named property from the control to the widget, with signals blocked for items, choice
// and text. Both widget classes hold a reference to the drawer, so it must outlive their key
// events.
class ComboBoxDrawer;

// The text part of an editable combo box.
class ComboText : public QLineEdit {
 public:
  ComboText(ComboBoxDrawer& drawer, QWidget* parent) : QLineEdit(parent), drawer_(drawer) {
    // The standard menu could cut or paste straight into the line, past the control.
    setContextMenuPolicy(Qt::NoContextMenu);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ComboBoxDrawer& drawer_;
};

class Combo : public QComboBox {
 public:
  Combo(ComboBoxDrawer& drawer, QWidget* parent) : QComboBox(parent), drawer_(drawer) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // QComboBox would change its choice on the wheel; an ignored event goes on to the parent
  // instead.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  ComboBoxDrawer& drawer_;
};

class ComboBoxDrawer : public Drawer {
 public:
  ComboBoxDrawer(platform::ComboBox& combo, FormWindow& window)
      : Drawer(combo, window), combo_(combo), widget_(new Combo(*this, &window)) {
    // Otherwise Enter in an editable box could add the typed text to the items.
    widget_->setInsertPolicy(QComboBox::NoInsert);
    // activated comes only from the user's choice, not from setCurrentIndex, so showing a new
    // index does not click the item again.
    connect(widget_, &QComboBox::activated, this,
            [this](int index) { Act([this, index] { combo_.ClickItem(index); }); });
  }

  QWidget* Widget() const override { return widget_; }

  // Keys of the text or of the closed box; false for keys it leaves to the window.
  bool KeyPressed(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) {
      // With no items the upper bound of the clamp would be -1, below the lower one, which
      // std::clamp does not allow.
      if (combo_.ListCount() == 0)
        return true;
      const int step = event.key() == Qt::Key_Up ? -1 : 1;
      // From -1 either arrow leads to item 0; at either end the same item is clicked again.
      const int to = std::clamp(combo_.ListIndex() + step, 0, combo_.ListCount() - 1);
      Act([this, to] { combo_.ClickItem(to); });
      return true;
    }
    if (event.key() == Qt::Key_F4) {
      widget_->showPopup();
      return true;
    }
    if (event.matches(QKeySequence::SelectAll)) {
      Act([this] { combo_.SelectAll(); });
      return true;
    }
    if (event.key() == Qt::Key_Backspace) {
      Act([this] { combo_.Type("\b"); });
      return true;
    }
    const QString text = event.text();
    // all_of is true for an empty text, so keys that carry none need the separate test.
    const bool typed = !text.isEmpty() &&
                       std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (typed && !(event.modifiers() & Qt::ControlModifier)) {
      Act([this, text] { combo_.Type(S(text)); });
      return true;
    }
    return false;
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Style")) {
      const bool editable = combo_.Style() != platform::combo_style::kDropdownList;
      // An already editable box keeps its ComboText when Style is shown again.
      if (editable && !widget_->isEditable()) {
        widget_->setEditable(true);
        widget_->setLineEdit(new ComboText(*this, widget_));
        // The default completer would fill in text that the control never received.
        widget_->setCompleter(nullptr);
      } else if (!editable) {
        widget_->setEditable(false);
      }
    }
    if (Is(property, "List")) {
      // Adding or removing items can move Qt's own current index, so the signals stay blocked and
      // the next block sets index and text again.
      QSignalBlocker blocker(widget_);
      ShowItems(ItemView{
                    [this] { return widget_->count(); },
                    [this](int i) { return widget_->itemText(i); },
                    [this](int i, const QString& text) { widget_->setItemText(i, text); },
                    [this](const QString& text) { widget_->addItem(text); },
                    [this](int i) { widget_->removeItem(i); },
                },
                combo_.ListCount(), [this](int i) { return Q(combo_.List(i)); });
    }
    if (Is(property, "List") || Is(property, "ListIndex") || Is(property, "Text")) {
      QSignalBlocker blocker(widget_);
      // The order matters: setting the index rewrites the edit text, and setting the text moves
      // the cursor, so the selection comes last.
      if (widget_->currentIndex() != combo_.ListIndex())
        widget_->setCurrentIndex(combo_.ListIndex());
      if (widget_->isEditable() && widget_->currentText() != Q(combo_.Text()))
        widget_->setEditText(Q(combo_.Text()));
      if (widget_->isEditable())
        ShowSelection(*widget_->lineEdit());
    }
  }

 private:
  // The control's selection, which the next typed character replaces.
  void ShowSelection(QLineEdit& edit) const {
    const QString text = edit.text();
    const int start = QtPosition(text, combo_.SelStart());
    const int end = QtPosition(text, combo_.SelStart() + combo_.SelLength());
    if (end > start)
      edit.setSelection(start, end - start);
    else
      edit.setCursorPosition(start);
  }

  platform::ComboBox& combo_;
  Combo* widget_;
};

void ComboText::keyPressEvent(QKeyEvent* event) {
  // These keys move the cursor without changing the text, so the line may handle them itself.
  if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
      event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
    QLineEdit::keyPressEvent(event);
  } else if (!drawer_.KeyPressed(*event)) {
    event->ignore();
  }
}

void Combo::keyPressEvent(QKeyEvent* event) {
  // The base class is not called, so Qt's own search by typed letter cannot change the choice.
  if (!drawer_.KeyPressed(*event))
    event->ignore();
}

}  // namespace

std::unique_ptr<Drawer> DrawComboBox(platform::Control& control, FormWindow& window) {
  return DrawAs<ComboBoxDrawer, platform::ComboBox>(control, window);
}

}  // namespace desktop
