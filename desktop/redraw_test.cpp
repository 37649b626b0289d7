// What a handler or the system's code changes is drawn together at the end of
// the user's action, or before the event loop goes on: the widgets end showing
// the controls' final state, however the changes came one after another.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "desktop/test_window.h"
#include "platform/form_instance.h"

namespace desktop {
namespace {

// The window of every kind of control whose Zapisz button runs the handler a
// test gives it.
class FrmZmiany : public FrmWszystko {
 public:
  FrmZmiany() {
    // The handler is looked up at each click, so a test can replace it while the form stays shown.
    // Without the check, a click before one is set would throw, as calling an empty std::function
    // does.
    cmdZapisz.Click.Connect([this] {
      if (handler)
        handler();
    });
  }

  std::function<void()> handler;
};

platform::FormInstance<FrmZmiany> frmZmiany;
platform::FormInstance<FrmWszystko> frmInny;

// A window that shows itself while it loads and goes on filling its controls,
// as a window that shows a list while it reads it.
class FrmWczytywany : public FrmWszystko {
 protected:
  // Show comes first, so the window exists before the controls are filled and every line below has
  // to reach it as a later change.
  void Form_Load() override {
    Show();
    lbNazwisko.SetCaption("Wczytano:");
    txtNazwisko.SetText("Zielińska");
    lstMiesiace.AddItem("maj");
    // Index 4 is the "maj" just added after the form's four months, so the line has to be added
    // before it is chosen.
    lstMiesiace.SetListIndex(4);
    // The grid must have its fifth row before a text is put in row 4.
    grdLista.SetRows(5);
    grdLista.SetTextMatrix(4, 1, "Zieliński");
    chkEmeryt.SetVisible(false);
  }
};

platform::FormInstance<FrmWczytywany> frmWczytywany;

// Shows the form before each test, so that its widgets exist and every change a handler makes is a
// change to a window already drawn.
class Redrawing : public DesktopTest {
 protected:
  void SetUp() override { frmZmiany.Show(); }

  // Runs the handler as the user's click on the Zapisz button. Nothing lets the
  // event loop run: the end of the action draws.
  void Click(std::function<void()> handler) {
    // Set before the click, which runs the handler and draws its changes before mouseClick
    // returns; the tests can therefore look at the widgets right after.
    frmZmiany->handler = std::move(handler);
    QTest::mouseClick(&Widget<QPushButton>(frmZmiany->cmdZapisz), Qt::LeftButton);
  }

  QTableWidget& Table() { return Widget<QTableWidget>(frmZmiany->grdLista); }
};

// Each handler sets a value and then another over it. A widget that was updated from the first, or
// was left alone because of a stale comparison, would show the wrong one.
TEST_F(Redrawing, ValuesSetAndSetBackWithinOneHandlerShowTheFinalValue) {
  FrmZmiany& f = *frmZmiany;
  struct Case {
    const char* what;
    std::function<void()> handler;
    std::function<bool()> showsFinalValue;
  };
  // The cases share one form and run in this order, so what one leaves behind, such as the
  // disabled text box of the second, stays for those after it.
  const std::vector<Case> cases = {
      {"text",
       [&] {
         f.txtNazwisko.SetText("Nowak");
         f.txtNazwisko.SetText("Kowalski");
       },
       [&] { return Widget<QLineEdit>(f.txtNazwisko).text() == "Kowalski"; }},
      {"text set back among other properties",
       [&] {
         f.txtNazwisko.SetText("Nowak");
         f.txtNazwisko.SetEnabled(false);
         f.txtNazwisko.SetText("Kowalski");
       },
       [&] {
         const QLineEdit& edit = Widget<QLineEdit>(f.txtNazwisko);
         return edit.text() == "Kowalski" && !edit.isEnabled();
       }},
      {"caption",
       [&] {
         // The caption is compared without its access key mark, as the label shows it.
         f.lbNazwisko.SetCaption("Imię:");
         f.lbNazwisko.SetCaption("&Nazwisko:");
       },
       [&] { return Widget<QLabel>(f.lbNazwisko).text() == "Nazwisko:"; }},
      {"check",
       [&] {
         f.chkEmeryt.SetValue(platform::vbChecked);
         f.chkEmeryt.SetValue(platform::vbUnchecked);
       },
       [&] { return !Widget<QCheckBox>(f.chkEmeryt).isChecked(); }},
      {"chosen line",
       [&] {
         // An index of -1 means that no line is chosen, in the list control and in Qt's currentRow
         // alike.
         f.lstMiesiace.SetListIndex(2);
         f.lstMiesiace.SetListIndex(-1);
       },
       [&] { return Widget<QListWidget>(f.lstMiesiace).currentRow() == -1; }},
      {"grid cell",
       [&] {
         f.grdLista.SetTextMatrix(1, 1, "Zieliński");
         f.grdLista.SetTextMatrix(1, 1, "Nowak");
       },
       [&] { return Table().item(1, 1)->text() == "Nowak"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(c.handler);
    EXPECT_TRUE(c.showsFinalValue());
  }
}

TEST_F(Redrawing, AGridCellChangedAfterTheGridWasResizedShows) {
  platform::MSFlexGrid& grid = frmZmiany->grdLista;
  struct Cell {
    int row;
    int col;
    QString text;
  };
  // Each entry of `handlers` is one click and so one drawing: changes within an entry are drawn
  // together, changes in two entries one after the other.
  struct Case {
    const char* what;
    std::vector<std::function<void()>> handlers;
    int rows;
    int cols;
    std::vector<Cell> cells;
  };
  const std::vector<Case> cases = {
      {"more rows",
       {[&] {
         grid.SetRows(6);
         grid.SetTextMatrix(5, 2, "5 200,00");
       }},
       6,
       3,
       {{5, 2, "5 200,00"}, {2, 1, QString::fromUtf8("Wiśniewska")}}},
      {"more columns",
       {[&] {
         grid.SetCols(5);
         grid.SetTextMatrix(2, 4, "etat");
       }},
       3,
       5,
       {{2, 4, "etat"}, {0, 1, "Nazwisko"}}},
      {"fewer rows, then more, in one handler",
       {[&] {
         // The grid starts with 3 rows, so drawn once it only seems to grow from 3 to 4. Row 2 was
         // cut off in between, though, and must come back empty instead of keeping "Wiśniewska".
         grid.SetRows(2);
         grid.SetRows(4);
         grid.SetTextMatrix(3, 1, "Zieliński");
       }},
       4,
       3,
       {{2, 1, ""}, {3, 1, QString::fromUtf8("Zieliński")}}},
      {"fewer rows and columns, then more, in two handlers",
       {[&] {
          // Here the table is really drawn at 2 by 2 between the clicks, so the cells of the third
          // row and column have to be made again. "Nazwisko" in cell (0, 1) was never cut off and
          // must survive.
          grid.SetRows(2);
          grid.SetCols(2);
        },
        [&] {
          grid.SetRows(3);
          grid.SetCols(3);
          grid.SetTextMatrix(2, 1, "Wiśniewska");
          grid.SetTextMatrix(1, 2, "3 500,00");
        }},
       3,
       3,
       {{2, 1, QString::fromUtf8("Wiśniewska")}, {0, 1, "Nazwisko"}, {1, 2, "3 500,00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs the form as it loads: the first leaves 6 rows, while the second expects 3.
    frmZmiany.Unload();
    frmZmiany.Show();
    for (const std::function<void()>& handler : c.handlers)
      Click(handler);
    ASSERT_EQ(Table().rowCount(), c.rows);
    ASSERT_EQ(Table().columnCount(), c.cols);
    for (const Cell& cell : c.cells) {
      // QTableWidget gives nullptr for a cell that has no item, so this is checked before the text
      // is read.
      ASSERT_NE(Table().item(cell.row, cell.col), nullptr) << cell.row << "," << cell.col;
      EXPECT_EQ(Table().item(cell.row, cell.col)->text(), cell.text) << cell.row << "," << cell.col;
    }
  }
}

TEST_F(Redrawing, AControlHiddenThenShownInOneHandlerEndsVisible) {
  FrmZmiany& f = *frmZmiany;
  Click([&] {
    f.chkEmeryt.SetVisible(false);
    f.chkEmeryt.SetVisible(true);
    f.fraPlec.SetVisible(false);
    f.fraPlec.SetVisible(true);
    // The opposite order of the two above: the last call wins here too, so the box ends hidden.
    f.txtHaslo.SetVisible(true);
    f.txtHaslo.SetVisible(false);
  });
  EXPECT_TRUE(Widget<QCheckBox>(f.chkEmeryt).isVisible());
  EXPECT_TRUE(Widget<QGroupBox>(f.fraPlec).isVisible());
  // The handler never touches this button; isVisible would be false if a widget that holds it had
  // stayed hidden.
  EXPECT_TRUE(Widget<QRadioButton>(f.optKobieta).isVisible());
  EXPECT_TRUE(Widget<QLineEdit>(f.txtHaslo).isHidden());
}

TEST_F(Redrawing, TheFocusEndsOnTheControlThatHasItOnceItIsShown) {
  FrmZmiany& f = *frmZmiany;
  // Qt reports a focus widget only for the active window.
  QApplication::setActiveWindow(&WindowOf(f));
  // A click of its own, so the text box is already drawn hidden when the next handler begins.
  Click([&] { f.txtHaslo.SetVisible(false); });
  Click([&] {
    f.txtNazwisko.SetFocus();
    f.txtHaslo.SetVisible(true);
    // Drawing waits for the end of the action, so the focus is asked for while the widget is still
    // hidden; it has to be shown first and given the focus after that.
    f.txtHaslo.SetFocus();
  });
  EXPECT_EQ(QApplication::focusWidget(), &Widget<QLineEdit>(f.txtHaslo));
  EXPECT_TRUE(f.txtHaslo.HasFocus());
}

// The click lands in one window and the changes are in another: the end of an action draws every
// window, not just the one clicked.
TEST_F(Redrawing, AHandlersChangesToAnotherWindowAreDrawnAtTheEndOfTheAction) {
  frmInny.Show();
  Click([] {
    frmInny->txtNazwisko.SetText("Nowak");
    frmInny->SetCaption("Nowak Jan");
  });
  EXPECT_EQ(Widget<QLineEdit>(frmInny->txtNazwisko).text(), "Nowak");
  EXPECT_EQ(WindowOf(*frmInny).windowTitle(), "Nowak Jan");
}

TEST_F(Redrawing, ChangesMadeWhileAWindowIsHiddenShowWhenItIsShownAgain) {
  frmZmiany.Hide();
  frmZmiany->txtNazwisko.SetText("Nowak");
  // A hidden form keeps its window, and showing it again draws the waiting changes at once, so no
  // turn of the event loop is needed here.
  frmZmiany.Show();
  EXPECT_EQ(Widget<QLineEdit>(frmZmiany->txtNazwisko).text(), "Nowak");
}

TEST_F(Redrawing, ChangesMadeAtAWindowsLoadAreDrawn) {
  frmWczytywany.Show();
  // The load runs outside a user's action, so its changes wait for the drawing queued in the event
  // loop.
  LetEventLoopRun();
  FrmWczytywany& f = *frmWczytywany;
  EXPECT_EQ(Widget<QLabel>(f.lbNazwisko).text(), "Wczytano:");
  EXPECT_EQ(Widget<QLineEdit>(f.txtNazwisko).text(), QString::fromUtf8("Zielińska"));
  auto& list = Widget<QListWidget>(f.lstMiesiace);
  // The form's four months and "maj"; the row counts are asserted first because the checks after
  // them rely on those rows.
  ASSERT_EQ(list.count(), 5);
  EXPECT_EQ(list.currentRow(), 4);
  auto& table = Widget<QTableWidget>(f.grdLista);
  ASSERT_EQ(table.rowCount(), 5);
  EXPECT_EQ(table.item(4, 1)->text(), QString::fromUtf8("Zieliński"));
  EXPECT_TRUE(Widget<QCheckBox>(f.chkEmeryt).isHidden());
}

}  // namespace
}  // namespace desktop
