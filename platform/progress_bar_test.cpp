// The progress bar's range as the printouts and month runs set it.
#include "platform/progress_bar.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

class FrmListaPostepu : public platform::Form {
 public:
  FrmListaPostepu() : Form("frmlista") {}
  // The form base is constructed before this member, so the bar can take it as its parent.
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

TEST(ProgressBar, FollowsARangeFromOneToTheEmployeeCount) {
  FrmListaPostepu okno;
  // The range starts as 0 to 100, so a minimum of 1 is valid before the maximum is set.
  okno.ProgressBar1.SetMin(1);
  okno.ProgressBar1.SetMax(13);
  okno.ProgressBar1.SetValue(1);
  okno.ProgressBar1.SetValue(13);
  EXPECT_EQ(okno.ProgressBar1.Value(), 13);
}

TEST(ProgressBar, ValuesAndRangesOutsideGiveError380) {
  FrmListaPostepu okno;
  platform::ProgressBar& bar = okno.ProgressBar1;
  bar.SetMin(1);
  bar.SetMax(5);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetValue(6); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetValue(0); }), 380);
  // Equal ends are refused as well as crossed ones, such as the minimum of 7 over the maximum of 5
  // below.
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetMax(1); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { bar.SetMin(7); }), 380);
  // The refused calls must have left the range as it was.
  EXPECT_EQ(bar.Min(), 1);
  EXPECT_EQ(bar.Max(), 5);
}

TEST(ProgressBar, NarrowerRangeMovesTheValueInside) {
  FrmListaPostepu okno;
  // 80 fits the initial range of 0 to 100; the new maximum of 10 is then its nearer end.
  okno.ProgressBar1.SetValue(80);
  okno.ProgressBar1.SetMax(10);
  EXPECT_EQ(okno.ProgressBar1.Value(), 10);
}

}  // namespace
