// List boxes as QListWidgets that never choose on their own: a click on a line and
// the arrow keys are the control's ClickItem, and the list shows the chosen line;
// each line as high as accented capitals need.
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <algorithm>

#include "desktop/drawer_kinds.h"
#include "desktop/fonts.h"
#include "desktop/item_view_actions.h"
#include "desktop/list_items.h"
#include "desktop/qt_text.h"
#include "platform/list_box.h"

namespace desktop {
namespace {

// Lines as high as their font's capitals with accents: "ŚLUSARCZYK" shows its
// accent whole.
class FullHeightLines : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    hint.setHeight(std::max(hint.height(), FullLineHeight(option.font) + 2));
    return hint;
  }
};

class ListBoxDrawer : public Drawer, public ItemViewActions {
 public:
  ListBoxDrawer(platform::ListBox& list, FormWindow& window)
      : Drawer(list, window),
        list_(list),
        widget_(new ItemViewWithActions<QListWidget>(*this, &window)) {
    widget_->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_->setItemDelegate(new FullHeightLines(widget_));
  }

  QWidget* Widget() const override { return widget_; }

  void ItemClicked(const QModelIndex& item) override { ClickItem(item.row()); }

  void ItemDoubleClicked(const QModelIndex& item) override {
    const int row = item.row();
    if (row >= 0 && row < list_.ListCount())
      Act([this, row] { list_.DoubleClickItem(row); });
  }

  // Up and Down move the choice one line, Page keys a page, Home and End to the ends.
  bool KeyPressed(const QKeyEvent& event) override {
    const int key = event.key();
    const int last = list_.ListCount() - 1;
    const int page =
        std::max(1, widget_->viewport()->height() / std::max(1, widget_->sizeHintForRow(0)));
    const int from = list_.ListIndex();
    int to = from;
    switch (key) {
      case Qt::Key_Up:
        to = from - 1;
        break;
      case Qt::Key_Down:
        to = from + 1;
        break;
      case Qt::Key_PageUp:
        to = from - page;
        break;
      case Qt::Key_PageDown:
        to = from + page;
        break;
      case Qt::Key_Home:
        to = 0;
        break;
      case Qt::Key_End:
        to = last;
        break;
      default:
        return false;
    }
    if (last >= 0)
      ClickItem(std::clamp(to, 0, last));
    return true;
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "List")) {
      ShowItems(ListWidgetItems(*widget_), list_.ListCount(),
                [this](int i) { return Q(list_.List(i)); });
    }
    if (Is(property, "List") || Is(property, "ListIndex")) {
      const int chosen = list_.ListIndex();
      if (chosen < 0) {
        widget_->clearSelection();
        widget_->setCurrentRow(-1);
      } else if (widget_->currentRow() != chosen || !widget_->item(chosen)->isSelected()) {
        widget_->setCurrentRow(chosen);
      }
    }
  }

 private:
  void ClickItem(int row) {
    if (row >= 0 && row < list_.ListCount())
      Act([this, row] { list_.ClickItem(row); });
  }

  platform::ListBox& list_;
  ItemViewWithActions<QListWidget>* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawListBox(platform::Control& control, FormWindow& window) {
  return DrawAs<ListBoxDrawer, platform::ListBox>(control, window);
}

}  // namespace desktop
