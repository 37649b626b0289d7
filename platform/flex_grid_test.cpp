// The grid as the windows use it: rows from tab-separated text, cells, removing,
// sorting, formatting a selected range, clicks with their events, bad indexes.
#include "platform/flex_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

using platform::MSFlexGrid;

// Builds a window with a five-column grid that has only its heading row, and records the grid's
// events as one string and its key codes as a list. FlexGridTest loads a new window for each test
// and names its grid. The tests fill rows, call a setter or act as the user, then compare cells,
// error numbers or the recorded order of events. Before any move the current cell is row 0, column
// 1, and several expectations rest on that.
class FrmPrzelewy : public platform::Form {
 public:
  FrmPrzelewy() : Form("frmPrzelewy") {
    MSFlexGrid1.SetCols(5);
    // The heading is the only row left, so the current row and top row drop from 1 to 0; the
    // current column stays 1. AddItem later does not move them.
    MSFlexGrid1.SetRows(1);
    MSFlexGrid1.SetTextMatrix(0, 0, "Nr.Kol");
    MSFlexGrid1.SetTextMatrix(0, 1, "Nazwisko pracownika ");
    MSFlexGrid1.SetTextMatrix(0, 4, "Kwota");
    AddRow({&MSFlexGrid1});
    // Each handler appends its name and a semicolon, so one string comparison checks which events
    // fired, how often and in what order.
    MSFlexGrid1.Click.Connect([this] { events += "Click;"; });
    MSFlexGrid1.DblClick.Connect([this] { events += "DblClick;"; });
    MSFlexGrid1.LeaveCell.Connect([this] { events += "LeaveCell;"; });
    MSFlexGrid1.EnterCell.Connect([this] { events += "EnterCell;"; });
    MSFlexGrid1.RowColChange.Connect([this] { events += "RowColChange;"; });
    MSFlexGrid1.SelChange.Connect([this] { events += "SelChange;"; });
    MSFlexGrid1.Scroll.Connect([this] { events += "Scroll;"; });
    MSFlexGrid1.GotFocus.Connect([this] { events += "GotFocus;"; });
    MSFlexGrid1.KeyPress.Connect([this](int& KeyAscii) { keys.push_back(KeyAscii); });
  }

  // Appends the rows of the transfer list: number, surname, first name, account, amount.
  void AddTransfers() {
    // Amounts mix whole numbers and decimal commas, and surnames begin with Polish letters, so
    // that sorting as numbers, as plain text or by Polish alphabet gives different results.
    MSFlexGrid1.AddItem("1\tWiśniewski\tJan\t10201026\t1520,50");
    MSFlexGrid1.AddItem("2\tŁukasik\tAnna\t10600076\t980");
    MSFlexGrid1.AddItem("3\tLis\tPiotr\t16000003\t2300,00");
    MSFlexGrid1.AddItem("4\tŻak\tEwa\t10700041\t150");
  }

  std::vector<std::string> Column(int col) {
    std::vector<std::string> texts;
    // Starts at the heading row, so expected lists begin with the heading text, including its
    // trailing space.
    for (int r = 0; r < MSFlexGrid1.Rows(); ++r)
      texts.push_back(MSFlexGrid1.TextMatrix(r, col));
    return texts;
  }

  MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
  std::string events;
  std::vector<int> keys;
};

class FlexGridTest : public ::testing::Test {
 protected:
  void SetUp() override { okno.Load(); }
  FrmPrzelewy okno;
  // Refers to a member of okno, which therefore has to be declared first.
  MSFlexGrid& grid = okno.MSFlexGrid1;
};

TEST(MSFlexGrid, StartsWithTwoRowsAndColumnsOneOfEachFixed) {
  FrmPrzelewy okno;
  // A second grid, untouched by the form's constructor, shows the control's own starting state.
  MSFlexGrid pusty(okno, "MSFlexGrid2");
  EXPECT_EQ(pusty.Rows(), 2);
  EXPECT_EQ(pusty.Cols(), 2);
  EXPECT_EQ(pusty.FixedRows(), 1);
  EXPECT_EQ(pusty.FixedCols(), 1);
  EXPECT_EQ(pusty.Row(), 1);
  EXPECT_EQ(pusty.Col(), 1);
  // The stored width is -1, which reads as the default.
  EXPECT_EQ(pusty.ColWidth(1), platform::flex::kDefaultColWidth);
}

TEST_F(FlexGridTest, AddItemSplitsTabsIntoCellsAtTheEndOrAtAnIndex) {
  // Six texts for five columns: the last one is dropped.
  grid.AddItem("1\tNowak\tJan\t10201026\t1500\tnadmiar");
  grid.AddItem("2\tKowalska");
  // Index 1 is just below the heading, so the two rows added before move down to 2 and 3.
  grid.AddItem("0\tAdamczyk\tEwa", 1);

  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(okno.Column(1),
            (std::vector<std::string>{"Nazwisko pracownika ", "Adamczyk", "Nowak", "Kowalska"}));
  EXPECT_EQ(grid.TextMatrix(2, 4), "1500");
  EXPECT_EQ(grid.TextMatrix(3, 2), "");
  // With four rows, 4 would still append; 6 is outside.
  EXPECT_EQ(testkit::ErrorNumber([&] { grid.AddItem("x", 6); }), 381);
}

TEST_F(FlexGridTest, TextIsTheCurrentCell) {
  okno.AddTransfers();
  // Added rows start below the heading, so row 2 is the second transfer.
  grid.SetRow(2);
  grid.SetCol(1);
  EXPECT_EQ(grid.Text(), "Łukasik");
  grid.SetText("Łukasiewicz");
  EXPECT_EQ(grid.TextMatrix(2, 1), "Łukasiewicz");
}

TEST_F(FlexGridTest, BadIndexesGiveTheGridsErrorNumbers) {
  okno.AddTransfers();
  struct Case {
    const char* what;
    // The call is wrapped so that it runs inside ErrorNumber, which reports the number of the
    // error it throws.
    std::function<void()> action;
    int number;
  };
  // Rows and columns both run from 0 to 4 here, so 5 is the first index outside. Bad cell, column
  // and item indexes give 381, bad Row and Col values 30009 and 30010, other bad property values
  // 380. Each call throws before it writes, so the cases can share one grid.
  const std::vector<Case> cases = {
      {"TextMatrix row past the end", [&] { (void)grid.TextMatrix(5, 0); }, 381},
      {"TextMatrix negative column", [&] { grid.SetTextMatrix(1, -1, "x"); }, 381},
      {"TextMatrix column past the end", [&] { (void)grid.TextMatrix(1, 5); }, 381},
      {"ColWidth column past the end", [&] { grid.SetColWidth(5, 700); }, 381},
      {"RemoveItem row past the end", [&] { grid.RemoveItem(5); }, 381},
      {"Row past the end", [&] { grid.SetRow(5); }, 30009},
      {"negative RowSel", [&] { grid.SetRowSel(-1); }, 30009},
      {"TopRow past the end", [&] { grid.SetTopRow(9); }, 30009},
      {"Col past the end", [&] { grid.SetCol(5); }, 30010},
      {"ColSel past the end", [&] { grid.SetColSel(7); }, 30010},
      {"clicked row outside", [&] { grid.ClickCell(8, 1); }, 30009},
      {"FixedRows above Rows", [&] { grid.SetFixedRows(6); }, 380},
      {"unknown sort order", [&] { grid.SetSort(9); }, 380},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testkit::ErrorNumber(c.action), c.number) << c.what;
}

TEST_F(FlexGridTest, RemoveItemRefusesTheLastNonFixedRow) {
  okno.AddTransfers();
  grid.RemoveItem(2);
  EXPECT_EQ(okno.Column(1),
            (std::vector<std::string>{"Nazwisko pracownika ", "Wiśniewski", "Lis", "Żak"}));
  // The higher index goes first; removing row 1 before it would shift the row meant by 3.
  grid.RemoveItem(3);
  grid.RemoveItem(1);
  ASSERT_EQ(grid.Rows(), 2);
  // Two rows with one fixed leave a single non-fixed row, so the removal is refused and the count
  // stays 2.
  EXPECT_EQ(testkit::ErrorNumber([&] { grid.RemoveItem(1); }), 30015);
  EXPECT_EQ(grid.Rows(), 2);
}

TEST_F(FlexGridTest, WithoutFixedRowsRowsGoDownToTheHeadingRow) {
  okno.AddTransfers();
  // With no fixed rows the heading counts as an ordinary row, and it becomes the last one that
  // cannot be removed.
  grid.SetFixedRows(0);
  while (grid.Rows() > 1)
    grid.RemoveItem(grid.Rows() - 1);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Nr.Kol");
  EXPECT_EQ(testkit::ErrorNumber([&] { grid.RemoveItem(0); }), 30015);
}

TEST_F(FlexGridTest, ChangingRowsAndColsKeepsTheCellsThatRemain) {
  okno.AddTransfers();
  grid.SetRow(4);
  grid.SetCol(4);
  // Columns 0 to 2 remain, so the current column 4 moves to 2. Widening again brings column 4 back
  // empty, without its old amount.
  grid.SetCols(3);
  EXPECT_EQ(grid.Col(), 2);
  grid.SetCols(6);
  EXPECT_EQ(grid.TextMatrix(1, 1), "Wiśniewski");
  EXPECT_EQ(grid.TextMatrix(1, 4), "");

  // The current row goes from 4 to 1, and row 2 is empty when it returns.
  grid.SetRows(2);
  EXPECT_EQ(grid.Row(), 1);
  grid.SetRows(3);
  EXPECT_EQ(grid.TextMatrix(1, 2), "Jan");
  EXPECT_EQ(grid.TextMatrix(2, 1), "");

  // One row with one fixed is allowed here: only RemoveItem insists on a non-fixed row.
  grid.SetRows(1);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Nr.Kol");
}

TEST_F(FlexGridTest, GenericSortComparesNumbersAsNumbersAndNamesInPolishOrder) {
  okno.AddTransfers();
  // Two tabs in a row give an empty account cell and keep the amount in column 4.
  grid.AddItem("5\tCzarnecki\tAdam\t\t99");
  grid.AddItem("6\tĆwik\tOla\t\t1000");
  // Row and RowSel are both 0, so every row below the heading is sorted by the surname column.
  grid.SetCol(1);
  grid.SetSort(platform::flex_sort::kGenericAscending);
  EXPECT_EQ(okno.Column(1), (std::vector<std::string>{"Nazwisko pracownika ", "Czarnecki", "Ćwik",
                                                      "Lis", "Łukasik", "Wiśniewski", "Żak"}));

  grid.SetCol(4);
  grid.SetSort(platform::flex_sort::kGenericAscending);
  // Sorted as text, "1000" would come before "150" and "99" would be last.
  EXPECT_EQ(okno.Column(4),
            (std::vector<std::string>{"Kwota", "99", "150", "980", "1000", "1520,50", "2300,00"}));
}

TEST_F(FlexGridTest, EachSortOrderPutsTheRowsInItsOrder) {
  struct Case {
    int order;
    std::vector<std::string> expected;
  };
  // The numeric orders take the three words as 0, so these tie and keep the order they were added
  // in. Without case "Ala" and "ala" tie as well, while with case "ala" goes first. Descending,
  // the generic order gives 12 before 3 as numbers, the text order "3" before "12".
  const std::vector<Case> cases = {
      {platform::flex_sort::kGenericDescending, {"zł", "Ala", "ala", "12", "3"}},
      {platform::flex_sort::kNumericAscending, {"Ala", "ala", "zł", "3", "12"}},
      {platform::flex_sort::kNumericDescending, {"12", "3", "Ala", "ala", "zł"}},
      {platform::flex_sort::kStringNoCaseAscending, {"12", "3", "Ala", "ala", "zł"}},
      {platform::flex_sort::kStringAscending, {"12", "3", "ala", "Ala", "zł"}},
      {platform::flex_sort::kStringDescending, {"zł", "Ala", "ala", "3", "12"}},
  };
  for (const Case& c : cases) {
    // A new window for each order, because ties depend on the order of the rows before the sort.
    FrmPrzelewy okno;
    okno.MSFlexGrid1.SetRows(1);
    // The leading tab leaves column 0 empty and puts the text in column 1, the current column and
    // so the sort key.
    for (const char* text : {"Ala", "ala", "zł", "3", "12"})
      okno.MSFlexGrid1.AddItem(std::string("\t") + text);
    okno.MSFlexGrid1.SetSort(c.order);
    std::vector<std::string> column = okno.Column(1);
    // Drops the heading, which the sort leaves in place.
    column.erase(column.begin());
    EXPECT_EQ(column, c.expected) << "order " << c.order;
  }
}

TEST_F(FlexGridTest, SortBetweenRowAndRowSelLeavesOtherRowsAndMovesCellLooks) {
  okno.AddTransfers();
  grid.SetRow(4);
  grid.SetCol(1);
  // Marks the surname in row 4, whose bold must still be beside it after the sort.
  grid.SetCellFontBold(true);
  grid.SetRow(2);
  // Comes after SetRow, which would collapse the range again. Rows 2 to 4 are sorted; row 1 stays
  // first although its surname belongs between the last two.
  grid.SetRowSel(4);
  grid.SetSort(platform::flex_sort::kStringAscending);
  EXPECT_EQ(okno.Column(1), (std::vector<std::string>{"Nazwisko pracownika ", "Wiśniewski", "Lis",
                                                      "Łukasik", "Żak"}));
  grid.SetRow(4);
  EXPECT_TRUE(grid.CellFontBold());
}

TEST_F(FlexGridTest, FillStyleRepeatFormatsTheWholeSelectedRange) {
  okno.AddTransfers();
  grid.SetFillStyle(platform::flex::kFillRepeat);
  grid.SetRow(0);
  grid.SetCol(0);
  // The corner is set after Row and Col, giving the range from (0, 0) to (0, 4), the whole
  // heading.
  grid.SetRowSel(0);
  grid.SetColSel(4);
  grid.SetCellFontBold(true);
  grid.SetCellForeColor(255);
  grid.SetCellBackColor(platform::color::kButtonFace);
  grid.SetCellAlignment(platform::flex::kAlignCenterCenter);

  grid.SetFillStyle(platform::flex::kFillSingle);
  for (int c = 0; c <= 4; ++c) {
    // The look properties read the current cell only, so the test visits each column.
    grid.SetCol(c);
    EXPECT_TRUE(grid.CellFontBold()) << c;
    EXPECT_EQ(grid.CellForeColor(), 255) << c;
    EXPECT_EQ(grid.CellBackColor(), platform::color::kButtonFace) << c;
    EXPECT_EQ(grid.CellAlignment(), platform::flex::kAlignCenterCenter) << c;
  }
  // The row below the range keeps its plain look.
  grid.SetRow(1);
  EXPECT_FALSE(grid.CellFontBold());
  EXPECT_EQ(grid.CellBackColor(), 0);
}

TEST_F(FlexGridTest, FillStyleSingleFormatsOnlyTheCurrentCell) {
  okno.AddTransfers();
  grid.SetRow(1);
  grid.SetCol(1);
  // Columns 1 to 4 are selected, yet under the single fill style only cell (1, 1) may change.
  grid.SetColSel(4);
  grid.SetCellBackColor(0xC0FFFF);
  grid.SetText("Wiśniewska");
  grid.SetCol(2);
  EXPECT_EQ(grid.CellBackColor(), 0);
  EXPECT_EQ(grid.Text(), "Jan");
  grid.SetCol(1);
  EXPECT_EQ(grid.CellBackColor(), 0xC0FFFF);
  EXPECT_EQ(grid.Text(), "Wiśniewska");
}

TEST_F(FlexGridTest, CellGivesTheTextAndLookOfAnyCell) {
  okno.AddTransfers();
  grid.SetRow(2);
  grid.SetCol(3);
  grid.SetCellBackColor(0xC0FFFF);
  grid.SetCellFontBold(true);
  // Moves the current cell away, so that Cell is seen to read a cell that is not current.
  grid.SetRow(1);
  const platform::GridCell& cell = grid.Cell(2, 3);
  EXPECT_EQ(cell.text, grid.TextMatrix(2, 3));
  EXPECT_EQ(cell.backColor, 0xC0FFFF);
  EXPECT_TRUE(cell.fontBold);
  EXPECT_FALSE(grid.Cell(1, 3).fontBold);
  EXPECT_EQ(testkit::ErrorNumber([&] { (void)grid.Cell(grid.Rows(), 0); }), 381);
}

TEST_F(FlexGridTest, SettingRowOrColMakesTheCurrentCellTheSelection) {
  okno.AddTransfers();
  grid.SetRow(1);
  grid.SetRowSel(3);
  grid.SetColSel(4);
  okno.events.clear();
  // The column changes from 1 to 2, which collapses the range in both directions: RowSel returns
  // from 3 to 1 although only Col was set.
  grid.SetCol(2);
  EXPECT_EQ(grid.RowSel(), 1);
  EXPECT_EQ(grid.ColSel(), 2);
  EXPECT_EQ(okno.events, "LeaveCell;EnterCell;RowColChange;SelChange;");
}

TEST_F(FlexGridTest, ClickMakesTheCellCurrentAndFiresEventsInOrder) {
  okno.AddTransfers();
  okno.events.clear();
  grid.ClickCell(3, 4);
  // The focus is taken before the selection moves, and Click comes last, when Row and Col already
  // give the clicked cell.
  EXPECT_EQ(okno.events, "GotFocus;LeaveCell;EnterCell;RowColChange;SelChange;Click;");
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(grid.RowSel(), 3);
  EXPECT_EQ(grid.ColSel(), 4);
  EXPECT_EQ(grid.MouseRow(), 3);
  EXPECT_EQ(grid.MouseCol(), 4);
  EXPECT_TRUE(grid.HasFocus());

  okno.events.clear();
  // The same cell again, with the focus already there: neither changes, so only the two mouse
  // events are left.
  grid.DoubleClickCell(3, 4);
  EXPECT_EQ(okno.events, "Click;DblClick;");
}

TEST_F(FlexGridTest, ClickOnTheHeadingRowGivesRowZero) {
  okno.AddTransfers();
  // The user may click a fixed cell, unlike the arrow keys, which stay among the non-fixed ones.
  grid.ClickCell(0, 1);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.MouseRow(), 0);
}

TEST_F(FlexGridTest, HiddenOrDisabledGridIgnoresTheUser) {
  okno.AddTransfers();
  grid.SetEnabled(false);
  grid.ClickCell(3, 2);
  // Enabled again, so the next calls test hiding alone.
  grid.SetEnabled(true);
  grid.SetVisible(false);
  grid.ClickCell(3, 2);
  grid.Type("a");
  // Nothing was cleared beforehand, so this also shows that loading the window and adding rows
  // fire none of the recorded events.
  EXPECT_EQ(okno.events, "");
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_TRUE(okno.keys.empty());
}

TEST_F(FlexGridTest, GridOfADisabledWindowIgnoresTheUser) {
  okno.AddTransfers();
  // The grid itself stays enabled; its window alone is enough to shut the user out.
  okno.SetEnabled(false);
  grid.ClickCell(3, 2);
  grid.PressKey(13);
  EXPECT_EQ(okno.events, "");
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_TRUE(okno.keys.empty());
}

TEST_F(FlexGridTest, TypedCharactersReachKeyPressAsWindows1250Codes) {
  // "ą" takes two bytes in UTF-8 but arrives as the single code 0xB9. Enter does not come from the
  // text but through PressKey, as 13.
  grid.Type("Aą5");
  grid.PressKey(13);
  EXPECT_EQ(okno.keys, (std::vector<int>{65, 0xB9, 53, 13}));
}

TEST_F(FlexGridTest, CharacterOutsideWindows1250ReachesKeyPressAsZero) {
  grid.Type("€→ł");
  // The arrow has no Windows-1250 code and arrives as 0 instead of being skipped, so each
  // character still gives one KeyPress.
  EXPECT_EQ(okno.keys, (std::vector<int>{0x80, 0, 0xB3}));
}

TEST_F(FlexGridTest, ArrowKeysMoveTheCurrentCellWithinTheNonFixedCells) {
  okno.AddTransfers();
  // Leaves the heading row first, so that the moves start from cell (1, 1).
  grid.SetRow(1);
  grid.PressKey(40);  // down
  grid.PressKey(39);  // right
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 2);
  grid.PressKey(38);  // up
  // The first Up goes from row 2 to 1, the second stops there at the fixed row. The two Left keys
  // do the same with the columns.
  grid.PressKey(38);
  grid.PressKey(37);  // left
  grid.PressKey(37);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
}

TEST_F(FlexGridTest, TopRowScrollsOnlyWhenItChanges) {
  okno.AddTransfers();
  grid.SetTopRow(3);
  // The first call moves the top row from 0 to 3; this one changes nothing and must not add a
  // second Scroll.
  grid.SetTopRow(3);
  EXPECT_EQ(grid.TopRow(), 3);
  EXPECT_EQ(okno.events, "Scroll;");
}

TEST_F(FlexGridTest, ClearEmptiesCellsAndKeepsTheShape) {
  okno.AddTransfers();
  // The current cell is in the heading row, so this also checks that Clear resets the look of
  // fixed cells.
  grid.SetCellFontBold(true);
  grid.Clear();
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.TextMatrix(0, 0), "");
  EXPECT_EQ(grid.TextMatrix(4, 1), "");
  EXPECT_FALSE(grid.CellFontBold());
}

TEST_F(FlexGridTest, UnloadPutsTheDesignGridBack) {
  okno.AddTransfers();
  grid.SetColWidth(1, 3500);
  grid.ClickCell(2, 3);
  // Unloading returns the grid to the state the form's constructor gave it: the heading texts
  // stay, while the added rows, the column width and the last click are gone.
  okno.Unload();
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Nazwisko pracownika ");
  EXPECT_EQ(grid.ColWidth(1), platform::flex::kDefaultColWidth);
  EXPECT_EQ(grid.MouseRow(), 0);
}

}  // namespace
