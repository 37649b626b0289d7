// Timers: Tick fires the event only while the timer runs.
#include "platform/timer.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

// Tests the timer without waiting for real time: a form counts Elapsed events while the tests call
// Tick directly and change one condition after another.
class FrmZegar : public platform::Form {
 public:
  FrmZegar() : Form("frmZegar") {
    tmCzas.SetInterval(1000);
    tmCzas.Elapsed.Connect([this] { ++ticks; });
  }
  platform::Timer tmCzas{*this, "tmCzas"};
  int ticks = 0;
};

TEST(Timer, TickFiresOnlyWhileLoadedEnabledWithAnInterval) {
  FrmZegar frm;
  frm.tmCzas.Tick();  // not loaded yet
  frm.Load();
  frm.tmCzas.Tick();
  frm.tmCzas.SetEnabled(false);
  frm.tmCzas.Tick();
  frm.tmCzas.SetEnabled(true);
  frm.tmCzas.SetInterval(0);
  frm.tmCzas.Tick();
  // Of the four ticks only the second counts; the others meet an unloaded form, a disabled timer
  // and an interval of 0.
  EXPECT_EQ(frm.ticks, 1);
  EXPECT_FALSE(frm.tmCzas.Running());
}

TEST(Timer, IntervalOutsideZeroTo65535IsError380) {
  FrmZegar frm;
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.tmCzas.SetInterval(65536); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.tmCzas.SetInterval(-1); }), 380);
  // The refused values must leave the constructor's interval in place.
  EXPECT_EQ(frm.tmCzas.Interval(), 1000);
}

}  // namespace
