// The calendar of the main window: the date set by code, the user's day click
// and a click outside a drop-down calendar.
#include "platform/month_view.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

using namespace std::chrono;

class FrmKalendarz : public platform::Form {
 public:
  FrmKalendarz() : Form("frmKalendarz") {
    MonthView1.SetVisible(false);
    MonthView1.DateClick.Connect([this](year_month_day DateClicked) {
      wybrana = DateClicked;
      MonthView1.SetVisible(false);
    });
  }
  platform::MonthView MonthView1{*this, "MonthView1"};
  year_month_day wybrana{};
};

TEST(MonthView, DateSetByCodeFiresNoEvent) {
  FrmKalendarz okno;
  okno.MonthView1.SetValue(2009y / March / 15d);
  EXPECT_EQ(okno.MonthView1.Day(), 15);
  EXPECT_EQ(okno.MonthView1.Month(), 3);
  EXPECT_EQ(okno.MonthView1.Year(), 2009);
  EXPECT_EQ(okno.wybrana, year_month_day{});
}

TEST(MonthView, ClickedDayIsSelectedAndReported) {
  FrmKalendarz okno;
  okno.MonthView1.SetVisible(true);
  okno.MonthView1.ClickDate(2008y / February / 29d);
  EXPECT_EQ(okno.wybrana, 2008y / February / 29d);
  EXPECT_EQ(okno.MonthView1.Value(), 2008y / February / 29d);
  EXPECT_FALSE(okno.MonthView1.Visible());
}

TEST(MonthView, HiddenCalendarIgnoresClicks) {
  FrmKalendarz okno;
  okno.MonthView1.ClickDate(2009y / May / 4d);
  EXPECT_EQ(okno.wybrana, year_month_day{});
}

// A click outside closes a shown drop-down calendar with its date and fires
// nothing; a calendar that is not a drop-down stays as it is.
TEST(MonthView, AClickOutsideClosesOnlyADropDownCalendar) {
  for (const bool dropDown : {true, false}) {
    SCOPED_TRACE(dropDown);
    FrmKalendarz okno;
    okno.MonthView1.SetDropDown(dropDown);
    okno.MonthView1.SetValue(2009y / March / 15d);
    okno.MonthView1.SetVisible(true);

    okno.MonthView1.ClickOutside();

    EXPECT_EQ(okno.MonthView1.Visible(), !dropDown);
    EXPECT_EQ(okno.MonthView1.Value(), 2009y / March / 15d);
    EXPECT_EQ(okno.wybrana, year_month_day{});
  }
}

TEST(MonthView, DayThatDoesNotExistIsError380) {
  FrmKalendarz okno;
  EXPECT_EQ(testkit::ErrorNumber([&] { okno.MonthView1.SetValue(2009y / February / 29d); }), 380);
}

}  // namespace
