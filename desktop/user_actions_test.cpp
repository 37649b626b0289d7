// The user's clicks, keys, typing and menu choices on drawn windows reach the
// controls as their user actions, and what the system's code sets shows once
// the event loop runs; Ctrl+A selects a combo box's text; a grid keeps where
// the user scrolled and its columns fit their values.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "desktop/desktop_fixture.h"
#include "desktop/test_window.h"
#include "platform/form_instance.h"
#include "platform/keys.h"
#include "platform/window_host.h"

namespace desktop {
namespace {

// Drives the drawn widgets with Qt's simulated clicks, keys and menu actions, then compares the
// controls' state and the form's log with what was done. The log is a string of entries such as
// "cmdZapisz;", mostly compared whole, so a missing, extra or misplaced event fails a test. What
// the user does is checked at once, while a test of how a change made by code is drawn runs the
// event loop before reading the widget. The tests share this one form instance, so each begins
// with Show().
platform::FormInstance<FrmWszystko> frmWszystko;

using UserActions = DesktopTest;

TEST_F(UserActions, ClickOnADrawnButtonReachesItsHandler) {
  frmWszystko.Show();
  QTest::mouseClick(&Widget<QPushButton>(frmWszystko->cmdZapisz), Qt::LeftButton);
  EXPECT_EQ(frmWszystko->log, "cmdZapisz;");
  EXPECT_TRUE(frmWszystko->cmdZapisz.HasFocus());
}

// Of the eleven characters typed, the five digits are dropped and six stay, "Łódź -", with one
// change entry for each. Backspace then takes the "-", and Home with Delete takes the "Ł", which
// leaves "ódź " with the cursor at 0. Control and widget are compared at both stages, since a
// dropped key must not linger in the drawn box.
TEST_F(UserActions, TypedKeysGoThroughKeyPressAndTheBoxShowsTheControlsText) {
  frmWszystko.Show();
  auto& edit = Widget<QLineEdit>(frmWszystko->txtNazwisko);
  frmWszystko->txtNazwisko.SetText("");
  // Drops whatever was logged so far, so the change entries counted below come from the typed keys
  // alone.
  frmWszystko->log.clear();
  TypeInto(edit, QString::fromUtf8("Łódź 90-418"));
  EXPECT_EQ(frmWszystko->txtNazwisko.Text(), "Łódź -");
  EXPECT_EQ(edit.text(), QString::fromUtf8("Łódź -"));
  EXPECT_EQ(frmWszystko->log, "change;change;change;change;change;change;");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(frmWszystko->txtNazwisko.Text(), "ódź ");
  EXPECT_EQ(edit.text(), QString::fromUtf8("ódź "));
  EXPECT_EQ(frmWszystko->txtNazwisko.SelStart(), 0);
  EXPECT_EQ(edit.cursorPosition(), 0);
}

// Both keys go to the text box, not to the buttons, so the box must let them through to the form.
// The log's order shows Enter reached cmdZapisz and Escape cmdAnuluj.
TEST_F(UserActions, EnterInATextBoxClicksTheDefaultButtonAndEscapeTheCancelButton) {
  frmWszystko.Show();
  auto& edit = Widget<QLineEdit>(frmWszystko->txtNazwisko);
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(frmWszystko->log, "cmdZapisz;cmdAnuluj;");
}

TEST_F(UserActions, CtrlAInAComboBoxSelectsItsTextWhichTheNextKeyReplaces) {
  frmWszystko.Show();
  auto& combo = Widget<QComboBox>(frmWszystko->cmbGmina);
  frmWszystko->cmbGmina.SetText("Wieliczka");
  QLineEdit& edit = *combo.lineEdit();

  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);

  EXPECT_EQ(frmWszystko->cmbGmina.Text(), "Wieliczka");
  // The selection must be known to the control and not just to the drawn line edit: "Wieliczka"
  // has 9 letters.
  EXPECT_EQ(frmWszystko->cmbGmina.SelLength(), 9);
  EXPECT_EQ(edit.selectedText(), "Wieliczka");
  // The "N" replaces the selected text and the other four letters follow it; with nothing
  // selected, the old name would still be part of the result.
  TypeInto(edit, "Niepo");
  EXPECT_EQ(frmWszystko->cmbGmina.Text(), "Niepo");
  EXPECT_EQ(edit.text(), "Niepo");
}

TEST_F(UserActions, MenuChoiceReachesTheMenuAndOpeningAMenuClicksIt) {
  frmWszystko.Show();
  FormWindow& window = WindowOf(*frmWszystko);
  QAction* plik = FindAction(window.menuBar()->actions(), "&Plik");
  ASSERT_NE(plik, nullptr);
  // Emitting the signal stands for opening the menu, without a popup that would have to be closed
  // again.
  emit plik->menu()->aboutToShow();
  QAction* zapisz = FindAction(window.menuBar()->actions(), "&Zapisz");
  ASSERT_NE(zapisz, nullptr);
  zapisz->trigger();
  EXPECT_EQ(frmWszystko->log, "mnuPlik;mnuZapisz;");

  QAction* siatka = FindAction(window.menuBar()->actions(), "&Siatka");
  ASSERT_NE(siatka, nullptr);
  EXPECT_TRUE(siatka->isChecked());
  // A checkable QAction flips its own mark when triggered, so control and action are both checked:
  // a second flip on either side would leave them disagreeing.
  siatka->trigger();
  EXPECT_FALSE(frmWszystko->mnuSiatka.Checked());
  EXPECT_FALSE(siatka->isChecked());
}

TEST_F(UserActions, HiddenOrDisabledMenusShowSoAndSeparatorsAreSeparators) {
  frmWszystko.Show();
  FormWindow& window = WindowOf(*frmWszystko);
  frmWszystko->mnuZapisz.SetEnabled(false);
  frmWszystko->mnuPomoc.SetVisible(false);
  LetEventLoopRun();
  EXPECT_FALSE(FindAction(window.menuBar()->actions(), "&Zapisz")->isEnabled());
  EXPECT_FALSE(FindAction(window.menuBar()->actions(), "Pomo&c")->isVisible());
  // The separator is looked up by its caption "-", so its action has to keep that text as well as
  // the separator flag.
  EXPECT_TRUE(FindAction(window.menuBar()->actions(), "-")->isSeparator());
}

TEST_F(UserActions, ClicksOnOptionsChecksAndListsChooseAsTheControlsDo) {
  frmWszystko.Show();
  QTest::mouseClick(&Widget<QRadioButton>(frmWszystko->optKobieta), Qt::LeftButton);
  // An option already chosen stays chosen on a second click and logs nothing more: the log at the
  // end holds a single "optKobieta;". Choosing optMezczyzna by code adds no entry either.
  QTest::mouseClick(&Widget<QRadioButton>(frmWszystko->optKobieta), Qt::LeftButton);
  EXPECT_TRUE(Widget<QRadioButton>(frmWszystko->optKobieta).isChecked());
  frmWszystko->optMezczyzna.SetValue(true);
  LetEventLoopRun();
  EXPECT_FALSE(Widget<QRadioButton>(frmWszystko->optKobieta).isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(frmWszystko->optMezczyzna).isChecked());

  QTest::mouseClick(&Widget<QCheckBox>(frmWszystko->chkEmeryt), Qt::LeftButton);
  EXPECT_EQ(frmWszystko->chkEmeryt.Value(), platform::vbChecked);

  auto& list = Widget<QListWidget>(frmWszystko->lstMiesiace);
  // The rectangle is in the viewport's coordinates, which is why the click below goes to the
  // viewport and not to the list itself.
  const QRect luty = list.visualItemRect(list.item(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, luty.center());
  EXPECT_EQ(frmWszystko->lstMiesiace.ListIndex(), 1);
  // Moving the choice by an arrow key counts as a click on the list, hence the second
  // "lstMiesiace;" in the log.
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(frmWszystko->lstMiesiace.ListIndex(), 2);
  EXPECT_EQ(list.currentRow(), 2);
  EXPECT_EQ(frmWszystko->log, "optKobieta;chkEmeryt;lstMiesiace;lstMiesiace;");
}

TEST_F(UserActions, PropertiesSetByCodeShowOnceTheEventLoopRuns) {
  frmWszystko.Show();
  frmWszystko->SetCaption("Dane pracownika: Nowak");
  // A doubled ampersand in a caption stands for one plain "&" on the label.
  frmWszystko->lbNazwisko.SetCaption("Nazwisko && imię:");
  frmWszystko->txtNazwisko.SetText("Wiśniewska");
  frmWszystko->lstMiesiace.AddItem("maj");
  // Index 4 is the fifth line, which exists only once "maj" has been added, so these two calls
  // must keep their order.
  frmWszystko->lstMiesiace.SetListIndex(4);
  frmWszystko->cmdZapisz.SetEnabled(false);
  frmWszystko->chkEmeryt.SetVisible(false);
  LetEventLoopRun();

  EXPECT_EQ(WindowOf(*frmWszystko).windowTitle(), QString::fromUtf8("Dane pracownika: Nowak"));
  EXPECT_EQ(Widget<QLabel>(frmWszystko->lbNazwisko).text(), QString::fromUtf8("Nazwisko & imię:"));
  EXPECT_EQ(Widget<QLineEdit>(frmWszystko->txtNazwisko).text(), QString::fromUtf8("Wiśniewska"));
  auto& list = Widget<QListWidget>(frmWszystko->lstMiesiace);
  ASSERT_EQ(list.count(), 5);
  EXPECT_EQ(list.item(4)->text(), "maj");
  EXPECT_EQ(list.currentRow(), 4);
  EXPECT_FALSE(Widget<QPushButton>(frmWszystko->cmdZapisz).isEnabled());
  EXPECT_TRUE(Widget<QCheckBox>(frmWszystko->chkEmeryt).isHidden());
  EXPECT_EQ(Widget<QLineEdit>(frmWszystko->txtHaslo).echoMode(), QLineEdit::Password);
  EXPECT_EQ(Widget<QListWidget>(frmWszystko->lstMiesiace).font().family(), "Liberation Mono");

  // A lone carriage return is one line break and a "\r\n" pair is also one, so "\r\r" leaves an
  // empty line and "\r\n" does not.
  frmWszystko->lbNazwisko.SetCaption("Planowane \r\rNocne\r\nInne");
  LetEventLoopRun();
  EXPECT_EQ(Widget<QLabel>(frmWszystko->lbNazwisko).text(), "Planowane \n\nNocne\nInne");
}

TEST_F(UserActions, GridShowsItsCellsAndClicksOnCellsAreTheGridsClicks) {
  frmWszystko.Show();
  platform::MSFlexGrid& grid = frmWszystko->grdLista;
  grid.SetRow(2);
  grid.SetCol(1);
  // Acts on the current cell, which SetRow and SetCol have just made (2, 1); the cell (1, 1) in
  // the same column must stay plain.
  grid.SetCellFontBold(true);
  grid.SetTextMatrix(2, 2, "3 500,00");
  LetEventLoopRun();
  auto& table = Widget<QTableWidget>(grid);
  ASSERT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.item(2, 1)->text(), QString::fromUtf8("Wiśniewska"));
  EXPECT_TRUE(table.item(2, 1)->font().bold());
  EXPECT_FALSE(table.item(1, 1)->font().bold());
  // The control's width of 2400 is drawn at 15 units to a pixel, which gives 160 pixels.
  EXPECT_EQ(table.columnWidth(1), 2400 / 15);

  QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                    table.visualItemRect(table.item(1, 2)).center());
  // The current cell was (2, 1), so both coordinates have to change for the click to count as
  // having chosen (1, 2).
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(frmWszystko->log, "grdLista;");

  // A user's double click reaches the widget as a click, then a double click.
  frmWszystko->log.clear();
  const QPoint cell = table.visualItemRect(table.item(2, 1)).center();
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(frmWszystko->log, "grdLista;grdLista2;");
}

TEST_F(UserActions, AListLineShowsTheAccentOfACapitalWhole) {
  frmWszystko.Show();
  frmWszystko->lstMiesiace.AddItem("ŚLUSARCZYK");
  LetEventLoopRun();
  auto& list = Widget<QListWidget>(frmWszystko->lstMiesiace);
  const QFontMetrics metrics(list.font());
  // tightBoundingRect() measures from the baseline with y growing downwards, so the top is
  // negative and its negation is the height of "Ś" with its accent.
  const int reach = -metrics.tightBoundingRect(QString::fromUtf8("Ś")).top();
  // The line is centred in its row: the accent needs its reach above the
  // baseline within the row's upper half.
  const int row = list.visualItemRect(list.item(list.count() - 1)).height();
  // Text centred in the row has its baseline (ascent - descent) / 2 below the middle, so the
  // accent rises reach minus that above the middle. With ascent 12, descent 4 and reach 14, it
  // rises 10, and the row must be at least 20 high.
  EXPECT_GE(row / 2, reach - (metrics.ascent() - metrics.descent()) / 2);
}

// The holiday grid's case: a click's entry redraws the grid, and the next
// click at the same place lands on the same row.
TEST_F(UserActions, AGridKeepsWhereTheUserScrolledWhenAClickRedrawsIt) {
  frmWszystko.Show();
  platform::MSFlexGrid& grid = frmWszystko->grdLista;
  grid.SetRows(40);
  for (int row = 1; row < 40; ++row)
    grid.SetTextMatrix(row, 1, "Pracownik " + std::to_string(row));
  LetEventLoopRun();
  auto& table = Widget<QTableWidget>(grid);
  table.verticalScrollBar()->setValue(10);
  // Taken after scrolling, because the place is relative to the viewport; the same point is used
  // for both clicks.
  const QPoint place = table.visualItemRect(table.item(20, 1)).center();

  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, place);
  EXPECT_EQ(grid.Row(), 20);
  EXPECT_EQ(table.verticalScrollBar()->value(), 10);
  // Moves the current row far from the scrolled part, so the second click has to choose row 20
  // anew. Had the view jumped to row 1, the same point would lie on another row.
  grid.SetRow(1);
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, place);
  EXPECT_EQ(grid.Row(), 20);

  // Unlike a redraw, a top row set by code does move the view: row 30 must then lie at the
  // viewport's upper edge.
  grid.SetTopRow(30);
  LetEventLoopRun();
  EXPECT_EQ(table.rowAt(0), 30);
}

TEST_F(UserActions, AGridColumnIsAtLeastAsWideAsItsWidestValueAndAHiddenOneStaysHidden) {
  frmWszystko.Show();
  platform::MSFlexGrid& grid = frmWszystko->grdLista;
  // 300 units make 20 pixels, too narrow for the value set below, so the column has to widen; a
  // width of 0 hides column 2 however long its value is.
  grid.SetColWidth(0, 300);
  grid.SetColWidth(2, 0);
  grid.SetTextMatrix(1, 0, "01122004-31122004");
  grid.SetTextMatrix(1, 2, "PL 61 1090 1014 0000 0712 1981 2874");
  LetEventLoopRun();
  auto& table = Widget<QTableWidget>(grid);
  EXPECT_GT(table.columnWidth(0), table.fontMetrics().horizontalAdvance("01122004-31122004"));
  EXPECT_EQ(table.columnWidth(2), 0);
  EXPECT_EQ(table.columnWidth(1), 2400 / 15);
}

TEST_F(UserActions, FocusSetByCodeMovesTheDrawnFocus) {
  frmWszystko.Show();
  // QApplication::focusWidget() reports a widget only in the active window, so the window is made
  // active first.
  QApplication::setActiveWindow(&WindowOf(*frmWszystko));
  frmWszystko->txtHaslo.SetFocus();
  LetEventLoopRun();
  EXPECT_EQ(QApplication::focusWidget(), &Widget<QLineEdit>(frmWszystko->txtHaslo));
  // The other direction: focus moved in the widgets, as by the Tab key, must reach the control
  // without a turn of the event loop.
  Widget<QLineEdit>(frmWszystko->txtNazwisko).setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(frmWszystko->txtNazwisko.HasFocus());
}

TEST_F(UserActions, TheCloseBoxUnloadsTheFormWithoutEndingTheProgram) {
  frmWszystko.Show();
  WindowOf(*frmWszystko).close();
  EXPECT_FALSE(frmWszystko.IsLoaded());
  EXPECT_EQ(Host().WindowOf(*frmWszystko), nullptr);
  // Closing the window unloads the form and removes its drawn window, but must not count as a call
  // to end the program.
  EXPECT_EQ(ends, 0);
}

TEST_F(UserActions, TheSystemsCallForTheEndEndsTheProgram) {
  frmWszystko.Show();
  platform::End();
  EXPECT_EQ(ends, 1);
}

TEST_F(UserActions, TheTimerTicksWhileItRuns) {
  frmWszystko.Show();
  frmWszystko->tmCzas.SetInterval(10);
  // The new interval reaches the QTimer when the drawer shows the change; the 100 ms wait then has
  // room for about ten ticks, of which one is enough.
  LetEventLoopRun();
  QTest::qWait(100);
  EXPECT_NE(frmWszystko->log.find("tmCzas;"), std::string::npos);
  frmWszystko->tmCzas.SetEnabled(false);
  // Cleared after the timer is disabled, so the earlier ticks don't count; the 50 ms that follow
  // would hold about five more.
  frmWszystko->log.clear();
  QTest::qWait(50);
  EXPECT_EQ(frmWszystko->log, "");
}

}  // namespace
}  // namespace desktop
