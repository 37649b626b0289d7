// The grid control of the system's windows: rows and columns of text cells with
// fixed heading rows and columns, the current cell and a selected range, cell
// colours, bold and alignment, rows added from tab-separated text, removed and
// sorted, and the user's clicks and keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/event.h"
#include "platform/flex_grid_sort.h"

namespace platform {

namespace flex {
// FillStyle: whether the cell properties and Text reach the current cell only or
// every cell of the selected range.
inline constexpr int kFillSingle = 0;
inline constexpr int kFillRepeat = 1;
// CellAlignment and ColAlignment.
inline constexpr int kAlignLeftTop = 0;
inline constexpr int kAlignLeftCenter = 1;
inline constexpr int kAlignLeftBottom = 2;
inline constexpr int kAlignCenterTop = 3;
inline constexpr int kAlignCenterCenter = 4;
inline constexpr int kAlignCenterBottom = 5;
inline constexpr int kAlignRightTop = 6;
inline constexpr int kAlignRightCenter = 7;
inline constexpr int kAlignRightBottom = 8;
inline constexpr int kAlignGeneral = 9;  // text left, numbers right
// ScrollBars.
inline constexpr int kScrollNone = 0;
inline constexpr int kScrollHorizontal = 1;
inline constexpr int kScrollVertical = 2;
inline constexpr int kScrollBoth = 3;
// The width in twips of a column whose width was never set.
inline constexpr double kDefaultColWidth = 960;
}  // namespace flex

// One cell: its text and look. A colour of 0 means the grid's own colour.
struct GridCell {
  std::string text;
  long backColor = 0;
  long foreColor = 0;
  bool fontBold = false;
  int alignment = flex::kAlignGeneral;
};

struct GridState {
  std::vector<std::vector<GridCell>> cells =
      std::vector<std::vector<GridCell>>(2, std::vector<GridCell>(2));
  std::vector<double> colWidths = std::vector<double>(2, -1);
  std::vector<int> colAlignments = std::vector<int>(2, flex::kAlignGeneral);
  int cols = 2;
  int fixedRows = 1;
  int fixedCols = 1;
  int row = 1;
  int col = 1;
  int rowSel = 1;
  int colSel = 1;
  int topRow = 1;
  int mouseRow = 0;
  int mouseCol = 0;
  int fillStyle = flex::kFillSingle;
  bool redraw = true;
  int scrollBars = flex::kScrollBoth;
};

class MSFlexGrid : public ControlWithState<GridState> {
 public:
  MSFlexGrid(Form& parent, std::string name, int index = -1);

  // Setting Rows or Cols keeps the cells that remain and adds empty ones; the
  // current and selected cells move inside the grid when it shrinks.
  int Rows() const { return static_cast<int>(state.cells.size()); }
  void SetRows(int rows);
  int Cols() const { return state.cols; }
  void SetCols(int cols);
  int FixedRows() const { return state.fixedRows; }
  void SetFixedRows(int fixedRows);
  int FixedCols() const { return state.fixedCols; }
  void SetFixedCols(int fixedCols);

  // A cell outside the grid is error 381.
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);
  // The text and look of any cell, as the desktop draws it; error 381 outside.
  const GridCell& Cell(int row, int col) const;
  // The text of the current cell; setting it with FillStyle repeat fills the range.
  const std::string& Text() const;
  void SetText(std::string text);

  // The current cell and the far corner of the selected range. Setting Row or Col
  // makes the current cell the whole selection; a row outside the grid is error
  // 30009, a column 30010.
  int Row() const { return state.row; }
  void SetRow(int row);
  int Col() const { return state.col; }
  void SetCol(int col);
  int RowSel() const { return state.rowSel; }
  void SetRowSel(int rowSel);
  int ColSel() const { return state.colSel; }
  void SetColSel(int colSel);
  // The first non-fixed row on view; setting it scrolls.
  int TopRow() const { return state.topRow; }
  void SetTopRow(int topRow);
  // The cell under the mouse at the user's last click.
  int MouseRow() const { return state.mouseRow; }
  int MouseCol() const { return state.mouseCol; }

  double ColWidth(int col) const;
  // A width of -1 gives the column back its default width.
  void SetColWidth(int col, double width);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);

  // Adds a row made of tab-separated cell texts at `index`, or at the end when
  // `index` is -1; texts beyond the last column are dropped.
  void AddItem(std::string_view item, int index = -1);
  // Removes a row; removing the last non-fixed row is error 30015.
  void RemoveItem(int index);
  // Empties the text and look of every cell; rows and columns stay.
  void Clear();
  // Sorts rows by the columns Col to ColSel, left to right, in an order of
  // flex_sort: the rows Row to RowSel, or every non-fixed row when they are equal.
  void SetSort(int sortOrder);

  int FillStyle() const { return state.fillStyle; }
  void SetFillStyle(int fillStyle);
  // The look of the current cell; setting it reaches the cells FillStyle names.
  long CellBackColor() const { return CurrentCell().backColor; }
  void SetCellBackColor(long color);
  long CellForeColor() const { return CurrentCell().foreColor; }
  void SetCellForeColor(long color);
  bool CellFontBold() const { return CurrentCell().fontBold; }
  void SetCellFontBold(bool bold);
  int CellAlignment() const { return CurrentCell().alignment; }
  void SetCellAlignment(int alignment);

  bool Redraw() const { return state.redraw; }
  void SetRedraw(bool redraw);
  int ScrollBars() const { return state.scrollBars; }
  void SetScrollBars(int scrollBars);

  // The user's actions; ignored while the grid is hidden or disabled. A click
  // gives the grid the focus and makes the clicked cell, fixed or not, the
  // current cell and the selection: LeaveCell, EnterCell, RowColChange and
  // SelChange fire as the cell and selection change, then Click.
  void ClickCell(int row, int col);
  void DoubleClickCell(int row, int col);
  // Each character goes through KeyPress as its Windows-1250 code.
  void Type(std::string_view text);
  // KeyDown, KeyPress for keys that give a character, KeyUp; the arrow keys move
  // the current cell within the non-fixed cells.
  void PressKey(int keyCode);

  Event<> Click;
  Event<> DblClick;
  Event<int&> KeyPress;
  Event<int&, int> KeyDown;
  Event<int&, int> KeyUp;
  Event<> LeaveCell;
  Event<> EnterCell;
  Event<> RowColChange;
  Event<> SelChange;
  Event<> Scroll;

 private:
  const GridCell& CurrentCell() const;
  GridCell& CellAt(int row, int col);
  void CheckCell(int row, int col) const;
  void CheckRowValue(int row) const;
  void CheckColValue(int col) const;
  void CheckColumn(int col) const;
  // Moves the current cell and the selection, firing the events of the change.
  void Select(int row, int col, int rowSel, int colSel);
  void KeepSelectionInside();
  // Applies a change to the current cell, or to the selected range under FillStyle
  // repeat.
  template <class Change>
  void ForEachFilledCell(Change change);
};

}  // namespace platform
