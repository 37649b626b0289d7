// Item views (lists and tables) that leave every choice to their drawer: a press
// and a double click of the left button reach the drawer with the item under the
// mouse, a key the drawer does not take goes on to the window, and dragging the
// mouse chooses nothing.
#pragma once

#include <QKeyEvent>
#include <QModelIndex>
#include <QMouseEvent>
#include <QSize>
#include <QWidget>

namespace desktop {

// What a drawer does with the user's actions on its item view. The item is
// invalid where the mouse is over no item.
class ItemViewActions {
 public:
  virtual ~ItemViewActions() = default;
  virtual void ItemClicked(const QModelIndex& item) = 0;
  virtual void ItemDoubleClicked(const QModelIndex& item) = 0;
  // Whether the drawer took the key.
  virtual bool KeyPressed(const QKeyEvent& event) = 0;
};

// A Qt item view (QListWidget, QTableWidget) whose mouse and keys go to `actions`.
// It asks for the height its design gives it (its least height, once set), not
// for Qt's usual height of a view, so that a window of several short grids is no
// taller than its design and fits a laptop's screen.
template <class View>
class ItemViewWithActions : public View {
 public:
  ItemViewWithActions(ItemViewActions& actions, QWidget* parent)
      : View(parent), actions_(actions) {}

  QSize sizeHint() const override {
    QSize hint = View::sizeHint();
    if (this->minimumHeight() > 0)
      hint.setHeight(this->minimumHeight());
    return hint;
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      actions_.ItemClicked(this->indexAt(event->position().toPoint()));
  }
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      actions_.ItemDoubleClicked(this->indexAt(event->position().toPoint()));
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!actions_.KeyPressed(*event))
      event->ignore();
  }

 private:
  ItemViewActions& actions_;
};

}  // namespace desktop
