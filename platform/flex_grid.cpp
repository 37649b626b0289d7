// The grid's cells, current cell and selection, row changes, sorting and the
// user's clicks and keys.
#include "platform/flex_grid.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "platform/error.h"
#include "platform/keys.h"
#include "platform/property_values.h"
#include "platform/user_action.h"

namespace platform {
namespace {

// Keeps one state record: the cells row by row, a separate column count and per-column lists of
// widths and alignments. Setters check their argument before they write, so a refused value leaves
// the grid as it was. Moves of the current cell or selection go through Select, which fires the
// cell and selection events. Resizing and row removal call KeepSelectionInside instead, which
// pulls the indexes back silently. Text and look setters reach their cells through
// ForEachFilledCell, and the user's actions first ask UserCanReach.
const GridCell kNoCell;

[[noreturn]] void ThrowSubscript() {
  throw RuntimeError(err::kInvalidPropertyArrayIndex, "Subscript out of range");
}

// Splits a row text at its tab characters.
std::vector<std::string> SplitAtTabs(std::string_view item) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = item.find('\t', start);
    // At the last part tab is npos, so the count is larger than what is left and substr stops at
    // the end. "2\tKowalska" gives "2", then "Kowalska" from position 2; an empty item still gives
    // one empty part.
    parts.emplace_back(item.substr(start, tab - start));
    if (tab == std::string_view::npos)
      return parts;
    start = tab + 1;
  }
}

// The lower bound is applied last and wins if the bounds cross, so callers must pass low <= high
// to stay within both.
int Clamp(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

MSFlexGrid::MSFlexGrid(Form& parent, std::string name, int index)
    : ControlWithState(parent, "MSFlexGrid", std::move(name), index) {}

void MSFlexGrid::SetRows(int rows) {
  if (rows < 0)
    ThrowInvalidPropertyValue();
  // New rows are built with state.cols cells, which keeps every row the same width. A negative
  // count must be refused above, as resize would take it as a huge unsigned size.
  state.cells.resize(rows, std::vector<GridCell>(state.cols));
  state.fixedRows = std::min(state.fixedRows, rows);
  // Must follow the resize, because it reads the new Rows(). With the current cell in row 4,
  // SetRows(2) leaves it in row 1, and no LeaveCell or EnterCell fires.
  KeepSelectionInside();
  Changed("Rows");
}

void MSFlexGrid::SetCols(int cols) {
  if (cols < 0)
    ThrowInvalidPropertyValue();
  for (std::vector<GridCell>& row : state.cells)
    row.resize(cols);
  // A column cut off and added again comes back with no width of its own (-1) and general
  // alignment.
  state.colWidths.resize(cols, -1);
  state.colAlignments.resize(cols, flex::kAlignGeneral);
  // Counted apart from the cells, since a grid with no rows has no row whose length could tell it.
  state.cols = cols;
  state.fixedCols = std::min(state.fixedCols, cols);
  KeepSelectionInside();
  Changed("Cols");
}

void MSFlexGrid::SetFixedRows(int fixedRows) {
  if (fixedRows < 0 || fixedRows > Rows())
    ThrowInvalidPropertyValue();
  state.fixedRows = fixedRows;
  // Raises the top row out of the heading: with 5 rows and topRow 1, two fixed rows make it 2. If
  // all 5 are fixed, the limit Rows() - 1 keeps it at 4, an existing row. Scroll does not fire
  // here.
  state.topRow = std::max(state.topRow, std::min(fixedRows, Rows() - 1));
  Changed("FixedRows");
}

void MSFlexGrid::SetFixedCols(int fixedCols) {
  if (fixedCols < 0 || fixedCols > Cols())
    ThrowInvalidPropertyValue();
  state.fixedCols = fixedCols;
  Changed("FixedCols");
}

const std::string& MSFlexGrid::TextMatrix(int row, int col) const {
  return Cell(row, col).text;
}

const GridCell& MSFlexGrid::Cell(int row, int col) const {
  CheckCell(row, col);
  return state.cells[row][col];
}

void MSFlexGrid::SetTextMatrix(int row, int col, std::string text) {
  CellAt(row, col).text = std::move(text);
  Changed("Cells");
}

const std::string& MSFlexGrid::Text() const {
  return CurrentCell().text;
}

void MSFlexGrid::SetText(std::string text) {
  // The text is copied, not moved, because under kFillRepeat several cells take it.
  ForEachFilledCell([&text](GridCell& cell) { cell.text = text; });
  Changed("Cells");
}

void MSFlexGrid::SetRow(int row) {
  CheckRowValue(row);
  // Collapses the selection in both directions, so a caller who wants a range sets Row and Col
  // first and RowSel and ColSel after them.
  Select(row, state.col, row, state.col);
}

void MSFlexGrid::SetCol(int col) {
  CheckColValue(col);
  Select(state.row, col, state.row, col);
}

void MSFlexGrid::SetRowSel(int rowSel) {
  CheckRowValue(rowSel);
  // Only the far corner moves: SelChange may fire, LeaveCell and EnterCell do not. rowSel may lie
  // above row, so code that walks the range takes min and max.
  Select(state.row, state.col, rowSel, state.colSel);
}

void MSFlexGrid::SetColSel(int colSel) {
  CheckColValue(colSel);
  Select(state.row, state.col, state.rowSel, colSel);
}

void MSFlexGrid::SetTopRow(int topRow) {
  CheckRowValue(topRow);
  // A fixed row is raised to the first non-fixed one: with one fixed row, 0 becomes 1. Comparing
  // after this step keeps a repeated request from firing Scroll again.
  topRow = std::max(topRow, std::min(state.fixedRows, Rows() - 1));
  if (topRow == state.topRow)
    return;
  state.topRow = topRow;
  Changed("TopRow");
  Scroll();
}

double MSFlexGrid::ColWidth(int col) const {
  CheckColumn(col);
  double width = state.colWidths[col];
  // A negative stored width means "not set"; 0 is a real width and is returned as it is.
  return width < 0 ? flex::kDefaultColWidth : width;
}

void MSFlexGrid::SetColWidth(int col, double width) {
  CheckColumn(col);
  if (width < -1)
    ThrowInvalidPropertyValue();
  state.colWidths[col] = width;
  Changed("ColWidth");
}

int MSFlexGrid::ColAlignment(int col) const {
  CheckColumn(col);
  return state.colAlignments[col];
}

void MSFlexGrid::SetColAlignment(int col, int alignment) {
  CheckColumn(col);
  if (alignment < flex::kAlignLeftTop || alignment > flex::kAlignGeneral)
    ThrowInvalidPropertyValue();
  state.colAlignments[col] = alignment;
  Changed("ColAlignment");
}

void MSFlexGrid::AddItem(std::string_view item, int index) {
  if (index == -1)
    index = Rows();
  // An index equal to Rows() is allowed and appends.
  if (index < 0 || index > Rows())
    ThrowSubscript();
  std::vector<GridCell> row(state.cols);
  std::vector<std::string> texts = SplitAtTabs(item);
  // Stops at the shorter of the two: with five columns, a sixth text is dropped and an item of two
  // texts leaves three cells empty.
  for (std::size_t c = 0; c < row.size() && c < texts.size(); ++c)
    row[c].text = std::move(texts[c]);
  // Only the cells shift down. The current row, selection and fixed row count keep their numbers,
  // so they may now point at other contents.
  state.cells.insert(state.cells.begin() + index, std::move(row));
  Changed("Rows");
}

void MSFlexGrid::RemoveItem(int index) {
  if (index < 0 || index >= Rows())
    ThrowSubscript();
  // Counts the non-fixed rows whatever row is asked for, so removing a heading row is refused too
  // when one other row is left. As a non-fixed row always remains, fixedRows needs no lowering
  // after the erase.
  if (Rows() - state.fixedRows <= 1)
    throw RuntimeError(err::kCannotRemoveLastRow, "Cannot remove last non-fixed row");
  state.cells.erase(state.cells.begin() + index);
  KeepSelectionInside();
  Changed("Rows");
}

void MSFlexGrid::Clear() {
  // Heading cells are emptied as well; column widths, column alignments and the selection stay.
  for (std::vector<GridCell>& row : state.cells)
    std::fill(row.begin(), row.end(), GridCell{});
  Changed("Cells");
}

void MSFlexGrid::SetSort(int sortOrder) {
  if (sortOrder < flex_sort::kNone || sortOrder > flex_sort::kStringDescending)
    ThrowInvalidPropertyValue();
  if (sortOrder == flex_sort::kNone)
    return;
  int first = std::min(state.row, state.rowSel);
  int last = std::max(state.row, state.rowSel);
  // Row equal to RowSel asks for the whole grid below the heading; otherwise only the selected
  // rows are sorted.
  if (first == last) {
    first = state.fixedRows;
    last = Rows() - 1;
  }
  // A selection that starts in the heading is cut to begin below it. One remaining row, or none,
  // leaves nothing to sort.
  first = std::max(first, state.fixedRows);
  if (first >= last)
    return;
  int firstKey = std::min(state.col, state.colSel);
  int lastKey = std::max(state.col, state.colSel);
  // Each key cell is read once, not at every comparison of its row.
  std::vector<std::vector<CellSortKey>> keys;
  for (int r = first; r <= last; ++r) {
    std::vector<CellSortKey>& rowKeys = keys.emplace_back();
    for (int c = firstKey; c <= lastKey; ++c)
      rowKeys.push_back(SortKeyOf(state.cells[r][c].text));
  }
  // Positions are sorted instead of rows: position i stands for row first + i and for keys[i],
  // which stay put while the order is worked out.
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The leftmost key column that differs decides. Rows equal in all key columns give false both
  // ways, as std::stable_sort requires of ties.
  auto before = [&](std::size_t a, std::size_t b) {
    for (std::size_t k = 0; k < keys[a].size(); ++k) {
      int result = CompareCellKeys(keys[a][k], keys[b][k], sortOrder);
      if (result != 0)
        return result < 0;
    }
    return false;
  };
  // Stable, so rows with equal keys keep their earlier order, in descending orders too.
  std::stable_sort(order.begin(), order.end(), before);
  std::vector<std::vector<GridCell>> sorted;
  sorted.reserve(order.size());
  // Rows are gathered aside first, since writing them straight back would overwrite rows still to
  // be moved. With first 1, the order {2, 0, 1} takes rows 3, 1, 2. Whole cells move, so colours
  // and bold travel with their text.
  for (std::size_t i : order)
    sorted.push_back(std::move(state.cells[static_cast<std::size_t>(first) + i]));
  std::move(sorted.begin(), sorted.end(), state.cells.begin() + first);
  Changed("Cells");
}

void MSFlexGrid::SetFillStyle(int fillStyle) {
  if (fillStyle != flex::kFillSingle && fillStyle != flex::kFillRepeat)
    ThrowInvalidPropertyValue();
  // Cells already filled do not change; the style only steers later calls of ForEachFilledCell.
  state.fillStyle = fillStyle;
}

void MSFlexGrid::SetCellBackColor(long color) {
  ForEachFilledCell([color](GridCell& cell) { cell.backColor = color; });
  Changed("CellFormat");
}

void MSFlexGrid::SetCellForeColor(long color) {
  ForEachFilledCell([color](GridCell& cell) { cell.foreColor = color; });
  Changed("CellFormat");
}

void MSFlexGrid::SetCellFontBold(bool bold) {
  ForEachFilledCell([bold](GridCell& cell) { cell.fontBold = bold; });
  Changed("CellFormat");
}

void MSFlexGrid::SetCellAlignment(int alignment) {
  if (alignment < flex::kAlignLeftTop || alignment > flex::kAlignGeneral)
    ThrowInvalidPropertyValue();
  ForEachFilledCell([alignment](GridCell& cell) { cell.alignment = alignment; });
  Changed("CellFormat");
}

void MSFlexGrid::SetRedraw(bool redraw) {
  // Only recorded and announced: the setters that call Changed do so without looking at this flag.
  state.redraw = redraw;
  Changed("Redraw");
}

void MSFlexGrid::SetScrollBars(int scrollBars) {
  if (scrollBars < flex::kScrollNone || scrollBars > flex::kScrollBoth)
    ThrowInvalidPropertyValue();
  state.scrollBars = scrollBars;
  Changed("ScrollBars");
}

void MSFlexGrid::ClickCell(int row, int col) {
  if (!UserCanReach(*this))
    return;
  // Tested after UserCanReach, so a grid out of the user's reach ignores even a bad position
  // instead of throwing.
  CheckRowValue(row);
  CheckColValue(col);
  SetFocus();
  // Stored before Select, so handlers of LeaveCell and EnterCell already see the clicked position.
  state.mouseRow = row;
  state.mouseCol = col;
  Select(row, col, row, col);
  Click();
}

void MSFlexGrid::DoubleClickCell(int row, int col) {
  // ClickCell returns quietly when the grid cannot be reached, so without this test DblClick would
  // still fire.
  if (!UserCanReach(*this))
    return;
  ClickCell(row, col);
  DblClick();
}

void MSFlexGrid::Type(std::string_view text) {
  if (!UserCanReach(*this))
    return;
  SetFocus();
  // Each code is a copy, so a handler that changes it affects nothing afterwards. Typing writes no
  // cell text by itself.
  for (int keyAscii : KeyAsciisOf(text))
    KeyPress(keyAscii);
}

void MSFlexGrid::PressKey(int keyCode) {
  if (!UserCanReach(*this))
    return;
  SetFocus();
  // The handler gets keyCode by reference, and the steps below use what it leaves there: setting
  // it to 0 stops KeyPress and the move, and KeyUp then receives 0.
  KeyDown(keyCode, 0);
  if (keyCode == vbKeyBack || keyCode == vbKeyTab || keyCode == vbKeyReturn ||
      keyCode == vbKeyEscape) {
    // A copy, so that a KeyPress handler changing the character does not alter the key used for
    // the move and KeyUp.
    int keyAscii = keyCode;
    KeyPress(keyAscii);
  }
  int rowStep = keyCode == vbKeyUp ? -1 : (keyCode == vbKeyDown ? 1 : 0);
  int colStep = keyCode == vbKeyLeft ? -1 : (keyCode == vbKeyRight ? 1 : 0);
  // Without a non-fixed cell the bounds given to Clamp would cross.
  if ((rowStep != 0 || colStep != 0) && Rows() > state.fixedRows && Cols() > state.fixedCols) {
    // Both directions are clamped on any arrow: Up from row 1 under one fixed row stays at 1, and
    // Down from cell (0, 0) lands on (1, 1), not in the fixed column.
    int row = Clamp(state.row + rowStep, state.fixedRows, Rows() - 1);
    int col = Clamp(state.col + colStep, state.fixedCols, Cols() - 1);
    Select(row, col, row, col);
  }
  KeyUp(keyCode, 0);
}

const GridCell& MSFlexGrid::CurrentCell() const {
  // A grid without rows or columns still has current cell (0, 0). Reading it gives the shared
  // empty cell, while the setters go through CellAt and throw error 381.
  if (state.row >= Rows() || state.col >= Cols())
    return kNoCell;
  return state.cells[state.row][state.col];
}

GridCell& MSFlexGrid::CellAt(int row, int col) {
  CheckCell(row, col);
  return state.cells[row][col];
}

void MSFlexGrid::CheckCell(int row, int col) const {
  if (row < 0 || row >= Rows())
    ThrowSubscript();
  CheckColumn(col);
}

void MSFlexGrid::CheckColumn(int col) const {
  if (col < 0 || col >= Cols())
    ThrowSubscript();
}

void MSFlexGrid::CheckRowValue(int row) const {
  // The same range as in CheckCell, but a bad Row value has its own error, 30009 instead of 381.
  if (row < 0 || row >= Rows())
    throw RuntimeError(err::kInvalidRowValue, "Invalid Row value");
}

void MSFlexGrid::CheckColValue(int col) const {
  if (col < 0 || col >= Cols())
    throw RuntimeError(err::kInvalidColValue, "Invalid Col value");
}

void MSFlexGrid::Select(int row, int col, int rowSel, int colSel) {
  // Compared before the state is overwritten; afterwards the old position is gone.
  bool cellChanges = row != state.row || col != state.col;
  bool selectionChanges = cellChanges || rowSel != state.rowSel || colSel != state.colSel;
  // Fires while the state still holds the old cell, so a handler can read the text being left.
  // EnterCell and RowColChange fire after the write and see the new one.
  if (cellChanges)
    LeaveCell();
  state.row = row;
  state.col = col;
  state.rowSel = rowSel;
  state.colSel = colSel;
  Changed("Selection");
  if (cellChanges) {
    EnterCell();
    RowColChange();
  }
  // Follows every move of the current cell, and also fires alone when only the far corner moves or
  // a range collapses onto the same cell.
  if (selectionChanges)
    SelChange();
}

void MSFlexGrid::KeepSelectionInside() {
  // An empty grid would give -1; 0 keeps the indexes from going negative.
  int lastRow = std::max(Rows() - 1, 0);
  int lastCol = std::max(Cols() - 1, 0);
  state.row = std::min(state.row, lastRow);
  state.rowSel = std::min(state.rowSel, lastRow);
  state.topRow = std::min(state.topRow, lastRow);
  state.col = std::min(state.col, lastCol);
  state.colSel = std::min(state.colSel, lastCol);
}

template <class Change>
void MSFlexGrid::ForEachFilledCell(Change change) {
  if (state.fillStyle == flex::kFillSingle) {
    change(CellAt(state.row, state.col));
    return;
  }
  // The far corner may lie above or left of the current cell, so each direction runs from the
  // smaller index to the larger.
  for (int r = std::min(state.row, state.rowSel); r <= std::max(state.row, state.rowSel); ++r) {
    for (int c = std::min(state.col, state.colSel); c <= std::max(state.col, state.colSel); ++c)
      change(CellAt(r, c));
  }
}

}  // namespace platform
