// Grids as QTableWidgets that never edit or select on their own: the fixed rows
// and columns drawn as headings, columns wide enough for their values, cell
// colours, bold and alignment as the cells have them; clicks, keys and typing
// are the grid's user actions.
// The drawer remembers how it showed each cell and sets only the cells that changed.
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/drawer_kinds.h"
#include "desktop/item_view_actions.h"
#include "desktop/key_codes.h"
#include "desktop/qt_text.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/picture.h"

namespace desktop {
namespace {

Qt::Alignment CellAlignment(int alignment, const std::string& text) {
  namespace flex = platform::flex;
  if (alignment == flex::kAlignGeneral)
    return Qt::AlignVCenter | (platform::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft);
  const Qt::Alignment horizontal = alignment <= flex::kAlignLeftBottom     ? Qt::AlignLeft
                                   : alignment <= flex::kAlignCenterBottom ? Qt::AlignHCenter
                                                                           : Qt::AlignRight;
  const int vertical = alignment % 3;
  return horizontal | (vertical == 0   ? Qt::AlignTop
                       : vertical == 1 ? Qt::AlignVCenter
                                       : Qt::AlignBottom);
}

// How a cell is shown: its text as the grid holds it, and its look on the widget.
struct CellLook {
  std::string text;
  QColor back;
  QColor fore;
  bool bold = false;
  Qt::Alignment alignment;

  bool operator==(const CellLook&) const = default;
};

class FlexGridDrawer : public Drawer, public ItemViewActions {
 public:
  FlexGridDrawer(platform::MSFlexGrid& grid, FormWindow& window)
      : Drawer(grid, window),
        grid_(grid),
        widget_(new ItemViewWithActions<QTableWidget>(*this, &window)) {
    widget_->horizontalHeader()->hide();
    widget_->verticalHeader()->hide();
    widget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget_->setSelectionMode(QAbstractItemView::NoSelection);
  }

  QWidget* Widget() const override { return widget_; }

  bool AlignUnderColumns(const std::vector<QWidget*>& row) override {
    below_ = row;
    return true;
  }

  void ItemClicked(const QModelIndex& cell) override {
    if (!cell.isValid())
      return;
    Act([this, cell] { grid_.ClickCell(cell.row(), cell.column()); });
  }

  // The second press of a double click: its first press was the cell's click
  // already, so only the double click remains.
  void ItemDoubleClicked(const QModelIndex& cell) override {
    if (!cell.isValid())
      return;
    Act([this] { grid_.DblClick(); });
  }

  bool KeyPressed(const QKeyEvent& event) override {
    if (const int keyCode = KeyCodeOfQtKey(event.key());
        keyCode != 0 && event.key() != Qt::Key_Tab) {
      Act([this, keyCode] { grid_.PressKey(keyCode); });
      return true;
    }
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event.modifiers() & Qt::ControlModifier)) {
      Act([this, text] { grid_.Type(S(text)); });
      return true;
    }
    return false;
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (!grid_.Redraw() && property != "Redraw")
      return;
    ShowSize();
    ShowChangedCells();
    ShowColumnWidths();
    ShowTopRow();
    widget_->setHorizontalScrollBarPolicy(grid_.ScrollBars() & platform::flex::kScrollHorizontal
                                              ? Qt::ScrollBarAsNeeded
                                              : Qt::ScrollBarAlwaysOff);
    widget_->setVerticalScrollBarPolicy(grid_.ScrollBars() & platform::flex::kScrollVertical
                                            ? Qt::ScrollBarAsNeeded
                                            : Qt::ScrollBarAlwaysOff);
  }

 private:
  // The rows and columns of the grid. The cells the widget drops
  // when it shrinks are forgotten as shown; the cells it gains are not shown yet.
  void ShowSize() {
    widget_->setRowCount(grid_.Rows());
    widget_->setColumnCount(grid_.Cols());
    shown_.resize(grid_.Rows());
    for (std::vector<std::optional<CellLook>>& row : shown_)
      row.resize(grid_.Cols());
  }

  // Each column as wide as its design asks, and at least as wide as its widest
  // value and the widget under it, so that no date or account number is cut; a
  // column the design hides (width 0) stays hidden. The widgets under the
  // columns then take their columns' widths.
  void ShowColumnWidths() {
    const QFontMetrics plain(widget_->font());
    QFont boldFont = widget_->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const int margins = 2 * (widget_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    for (int col = 0; col < grid_.Cols(); ++col) {
      int width = static_cast<int>(grid_.ColWidth(col) / platform::kTwipsPerPixel);
      if (width > 0) {
        for (int row = 0; row < grid_.Rows(); ++row) {
          const platform::GridCell& cell = grid_.Cell(row, col);
          if (!cell.text.empty())
            width = std::max(
                width, (cell.fontBold ? bold : plain).horizontalAdvance(Q(cell.text)) + margins);
        }
        if (col < static_cast<int>(below_.size()))
          width = std::max(width, below_[col]->minimumSizeHint().width());
      }
      if (widget_->columnWidth(col) != width)
        widget_->setColumnWidth(col, width);
      if (col < static_cast<int>(below_.size()))
        below_[col]->setFixedWidth(width);
    }
  }

  // Scrolls to the grid's top row only when the system's code moved it: the
  // user's own scrolling stays when a click's entry redraws the grid.
  void ShowTopRow() {
    if (grid_.TopRow() == shownTopRow_ || grid_.TopRow() >= grid_.Rows())
      return;
    shownTopRow_ = grid_.TopRow();
    widget_->scrollTo(widget_->model()->index(shownTopRow_, 0), QAbstractItemView::PositionAtTop);
  }

  void ShowChangedCells() {
    for (int row = 0; row < grid_.Rows(); ++row) {
      for (int col = 0; col < grid_.Cols(); ++col) {
        CellLook look = LookOf(row, col);
        std::optional<CellLook>& shown = shown_[row][col];
        if (shown == look)
          continue;
        ShowCell(row, col, look, shown ? &*shown : nullptr);
        shown = std::move(look);
      }
    }
  }

  // Fixed cells look like headings and the current cell is marked, unless the
  // cell has a colour of its own.
  CellLook LookOf(int row, int col) const {
    const platform::GridCell& cell = grid_.Cell(row, col);
    const QPalette& palette = widget_->palette();
    const bool fixed = row < grid_.FixedRows() || col < grid_.FixedCols();
    const bool current = row == grid_.Row() && col == grid_.Col();
    QColor back = cell.backColor != 0 ? QtColor(cell.backColor) : QColor();
    if (cell.backColor == platform::color::kButtonFace)
      back = palette.color(QPalette::Button);
    else if (!back.isValid())
      back = fixed     ? palette.color(QPalette::Button)
             : current ? palette.color(QPalette::Highlight).lighter(170)
                       : palette.color(QPalette::Base);
    const QColor fore = cell.foreColor != 0 ? QtColor(cell.foreColor) : QColor();
    const int alignment = cell.alignment == platform::flex::kAlignGeneral && !fixed
                              ? grid_.ColAlignment(col)
                              : cell.alignment;
    return CellLook{cell.text, back, fore.isValid() ? fore : palette.color(QPalette::Text),
                    cell.fontBold, CellAlignment(alignment, cell.text)};
  }

  // Sets on the cell's item what differs from how it was shown (`before`, nullptr
  // for a cell not shown yet). A new item joins the widget with its whole look.
  void ShowCell(int row, int col, const CellLook& look, const CellLook* before) {
    auto differs = [&](auto CellLook::*part) {
      return before == nullptr || before->*part != look.*part;
    };
    QTableWidgetItem* item = widget_->item(row, col);
    const bool added = item == nullptr;
    if (added)
      item = new QTableWidgetItem;
    if (differs(&CellLook::text))
      item->setText(Q(look.text));
    if (differs(&CellLook::back))
      item->setBackground(look.back);
    if (differs(&CellLook::fore))
      item->setForeground(look.fore);
    if (item->font().bold() != look.bold) {
      QFont font = item->font();
      font.setBold(look.bold);
      item->setFont(font);
    }
    if (differs(&CellLook::alignment))
      item->setTextAlignment(look.alignment);
    if (added)
      widget_->setItem(row, col, item);
  }

  platform::MSFlexGrid& grid_;
  ItemViewWithActions<QTableWidget>* widget_;
  // The top row last scrolled to.
  int shownTopRow_ = -1;
  // The widgets standing under the columns, from the first.
  std::vector<QWidget*> below_;
  // How each cell of the widget was last shown, by row and column.
  std::vector<std::vector<std::optional<CellLook>>> shown_;
};

}  // namespace

std::unique_ptr<Drawer> DrawFlexGrid(platform::Control& control, FormWindow& window) {
  return DrawAs<FlexGridDrawer, platform::MSFlexGrid>(control, window);
}

}  // namespace desktop
