// Timers as QTimers: running while the platform's timer runs, each timeout the
// control's Tick().
#include <QTimer>

#include "desktop/drawer_kinds.h"
#include "platform/timer.h"

namespace desktop {
namespace {

class TimerDrawer : public Drawer {
 public:
  TimerDrawer(platform::Timer& timer, FormWindow& window) : Drawer(timer, window), timer_(timer) {
    connect(&qtTimer_, &QTimer::timeout, this, [this] { Act([this] { timer_.Tick(); }); });
  }

 protected:
  // Any change (Enabled, Interval) may start or stop the timer; a new interval
  // starts it afresh.
  void ShowOwn(std::string_view) override {
    if (!timer_.Running()) {
      qtTimer_.stop();
    } else if (!qtTimer_.isActive() || qtTimer_.interval() != timer_.Interval()) {
      qtTimer_.start(timer_.Interval());
    }
  }

 private:
  platform::Timer& timer_;
  QTimer qtTimer_;
};

}  // namespace

std::unique_ptr<Drawer> DrawTimer(platform::Control& control, FormWindow& window) {
  return DrawAs<TimerDrawer, platform::Timer>(control, window);
}

}  // namespace desktop
