// A drawn calendar: a day is chosen by a click, or by the arrow keys and Enter,
// once each time, and the calendar shows the date its control holds.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTest>

#include <chrono>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/month_view.h"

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

}  // namespace
}  // namespace desktop
