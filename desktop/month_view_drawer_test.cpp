// A drawn calendar: a day is chosen by a click, or by the arrow keys and Enter,
// once each time, and the calendar shows the date its control holds; a
// drop-down calendar opens under the box it was called from, moves nothing in
// its window and closes at a press outside it.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTest>

#include <chrono>
#include <string>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/month_view.h"
#include "platform/text_box.h"

namespace desktop {
namespace {

using std::chrono::year;
using std::chrono::year_month_day;

// A window with a calendar that notes each day chosen in it.
class FrmKalendarz : public platform::Form {
 public:
  FrmKalendarz() : Form("frmKalendarz") {
    AddRow({&MonthView1});
    MonthView1.DateClick.Connect([this](year_month_day dzien) { wybrane.push_back(dzien); });
  }

  platform::MonthView MonthView1{*this, "MonthView1"};
  std::vector<year_month_day> wybrane;
};

platform::FormInstance<FrmKalendarz> frmKalendarz;

// A date box whose press opens a drop-down calendar placed in the row under it,
// and a button below that counts its clicks.
class FrmDataListy : public platform::Form {
 public:
  FrmDataListy() : Form("frmDataListy") {
    MonthView1.SetDropDown(true);
    MonthView1.SetVisible(false);
    AddRow({&txtData});
    AddRow({&MonthView1});
    AddRow({&cmdDalej});
    txtData.MouseDown.Connect([this](int, int, double, double) { MonthView1.SetVisible(true); });
    MonthView1.DateClick.Connect([this](year_month_day dzien) {
      txtData.SetText(std::to_string(static_cast<unsigned>(dzien.day())));
      MonthView1.SetVisible(false);
    });
    cmdDalej.Click.Connect([this] { ++klikniecia; });
  }

  platform::TextBox txtData{*this, "txtData"};
  platform::MonthView MonthView1{*this, "MonthView1"};
  platform::CommandButton cmdDalej{*this, "cmdDalej"};
  int klikniecia = 0;
};

platform::FormInstance<FrmDataListy> frmDataListy;

using MonthViewDrawerTest = DesktopTest;

TEST_F(MonthViewDrawerTest, ArrowKeysMoveTheHighlightAndEnterChoosesTheDay) {
  frmKalendarz->MonthView1.SetValue(year(2026) / std::chrono::December / 13);
  frmKalendarz.Show();
  auto& kalendarz = Widget<QCalendarWidget>(frmKalendarz->MonthView1);
  EXPECT_EQ(kalendarz.selectedDate(), QDate(2026, 12, 13));
  QWidget& widok = *kalendarz.findChild<QAbstractItemView*>();
  widok.setFocus();

  QTest::keyClick(&widok, Qt::Key_Right);
  EXPECT_TRUE(frmKalendarz->wybrane.empty());
  QTest::keyClick(&widok, Qt::Key_Return);

  EXPECT_EQ(frmKalendarz->wybrane, std::vector{year(2026) / std::chrono::December / 14});
  EXPECT_EQ(frmKalendarz->MonthView1.Value(), year(2026) / std::chrono::December / 14);
}

TEST_F(MonthViewDrawerTest, ADoubleClickChoosesTheDayOnce) {
  frmKalendarz->MonthView1.SetValue(year(2026) / std::chrono::December / 13);
  frmKalendarz.Show();
  auto& kalendarz = Widget<QCalendarWidget>(frmKalendarz->MonthView1);
  auto& widok = *kalendarz.findChild<QAbstractItemView*>();
  const QModelIndex dzien = widok.indexAt(widok.viewport()->rect().center());
  const QPoint miejsce = widok.visualRect(dzien).center();

  // A double click: the first click, then the second, which Qt sees as one.
  QTest::mouseClick(widok.viewport(), Qt::LeftButton, {}, miejsce);
  QTest::mouseDClick(widok.viewport(), Qt::LeftButton, {}, miejsce);

  ASSERT_EQ(frmKalendarz->wybrane.size(), 1u);
  EXPECT_EQ(frmKalendarz->MonthView1.Value(), frmKalendarz->wybrane[0]);
}

TEST_F(MonthViewDrawerTest, ADropDownCalendarOpensUnderItsBoxAndClosesAtAPressOutside) {
  frmDataListy->MonthView1.SetValue(year(2026) / std::chrono::December / 13);
  frmDataListy.Show();
  auto& pole = Widget<QWidget>(frmDataListy->txtData);
  auto& przycisk = Widget<QWidget>(frmDataListy->cmdDalej);
  auto& kalendarz = Widget<QCalendarWidget>(frmDataListy->MonthView1);
  const QPoint przyciskPrzed = przycisk.mapTo(przycisk.window(), QPoint(0, 0));

  QTest::mouseClick(&pole, Qt::LeftButton);
  ASSERT_TRUE(frmDataListy->MonthView1.Visible());
  EXPECT_TRUE(kalendarz.isVisible());
  EXPECT_TRUE(kalendarz.isWindow());
  EXPECT_EQ(kalendarz.pos(), pole.mapToGlobal(QPoint(0, pole.height())));
  EXPECT_TRUE(frmDataListy->txtData.HasFocus());
  EXPECT_EQ(przycisk.mapTo(przycisk.window(), QPoint(0, 0)), przyciskPrzed);
  KeepScreenshot("kalendarz_rozwiniety");

  QTest::mouseClick(&przycisk, Qt::LeftButton);
  EXPECT_FALSE(frmDataListy->MonthView1.Visible());
  EXPECT_FALSE(kalendarz.isVisible());
  EXPECT_EQ(frmDataListy->MonthView1.Value(), year(2026) / std::chrono::December / 13);
  EXPECT_EQ(frmDataListy->txtData.Text(), "");
  EXPECT_EQ(frmDataListy->klikniecia, 1);
  EXPECT_EQ(przycisk.mapTo(przycisk.window(), QPoint(0, 0)), przyciskPrzed);
}

}  // namespace
}  // namespace desktop
