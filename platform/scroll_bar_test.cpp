// Scroll bars: Change from code and user, Scroll while dragging, range errors.
#include "platform/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

// Drives a vertical bar on a form whose log records the order of Change and Scroll with the value
// seen in the handler. User actions, assignments from code, rejected values and a shrinking range
// are tested against that log or the bar's value. The range is 0 to 32700, with steps of 100 and
// 1000.
class FrmE101 : public platform::Form {
 public:
  FrmE101() : Form("frmE101") {
    VScroll1.SetMax(32700);
    VScroll1.SetSmallChange(100);
    VScroll1.SetLargeChange(1000);
    VScroll1.Change.Connect([this] { log += "change" + std::to_string(VScroll1.Value()) + ";"; });
    VScroll1.Scroll.Connect([this] { log += "scroll" + std::to_string(VScroll1.Value()) + ";"; });
  }
  platform::VScrollBar VScroll1{*this, "VScroll1"};
  std::string log;
};

TEST(ScrollBar, UserMovesByArrowTrackAndThumbWithinTheRange) {
  FrmE101 frm;
  frm.Show();
  frm.VScroll1.ClickArrow(+1);
  frm.VScroll1.ClickTrack(+1);
  frm.VScroll1.ClickArrow(-1);
  // Beyond the end, so the thumb stops at 32700. The track click that follows cannot move it
  // further and leaves no entry in the log.
  frm.VScroll1.DragThumbTo(40000);
  frm.VScroll1.ClickTrack(+1);
  frm.VScroll1.ClickArrow(-1);
  EXPECT_EQ(frm.log, "change100;change1100;change1000;scroll32700;change32700;change32600;");
  EXPECT_TRUE(frm.VScroll1.HasFocus());
}

TEST(ScrollBar, SettingTheValueFiresChangeOnlyWhenItChanges) {
  FrmE101 frm;
  // The bar starts at 0, so this assignment is silent.
  frm.VScroll1.SetValue(0);
  frm.VScroll1.SetValue(500);
  EXPECT_EQ(frm.log, "change500;");
}

TEST(ScrollBar, ValuesOutsideTheirRangeAreError380) {
  FrmE101 frm;
  auto& bar = frm.VScroll1;
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetValue(32701); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetValue(-1); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetMax(32768); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetMin(-32769); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetSmallChange(0); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetLargeChange(-5); }), 380);
  // The rejected calls threw before storing anything.
  EXPECT_EQ(bar.Value(), 0);
}

TEST(ScrollBar, NarrowingTheRangeMovesTheValueIntoIt) {
  FrmE101 frm;
  frm.VScroll1.SetValue(20000);
  // 20000 no longer fits, so the value drops to the new Max and Change fires once more.
  frm.VScroll1.SetMax(10000);
  EXPECT_EQ(frm.VScroll1.Value(), 10000);
  EXPECT_EQ(frm.log, "change20000;change10000;");
}

}  // namespace
