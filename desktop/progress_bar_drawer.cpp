// Progress bars as QProgressBars, in thousandths of their range so that fractional
// values show.
#include <QProgressBar>

#include <cmath>

#include "desktop/drawer_kinds.h"
#include "platform/progress_bar.h"

namespace desktop {
namespace {

// Each ShowOwn places the value afresh between the control's Min and Max and scales it to the
// widget's fixed range, so a changed Min or Max needs no new setRange.
constexpr int kSteps = 1000;

class ProgressBarDrawer : public Drawer {
 public:
  ProgressBarDrawer(platform::ProgressBar& bar, FormWindow& window)
      : Drawer(bar, window), bar_(bar), widget_(new QProgressBar(&window)) {
    widget_->setRange(0, kSteps);
    widget_->setTextVisible(false);
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view) override {
    const double span = bar_.Max() - bar_.Min();
    // With Min 0, Max 3 and value 1 the part is 0.333, shown as step 333. An empty or reversed
    // range shows an empty bar instead of dividing by zero.
    const double part = span > 0 ? (bar_.Value() - bar_.Min()) / span : 0;
    widget_->setValue(static_cast<int>(std::lround(part * kSteps)));
  }

 private:
  platform::ProgressBar& bar_;
  QProgressBar* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawProgressBar(platform::Control& control, FormWindow& window) {
  return DrawAs<ProgressBarDrawer, platform::ProgressBar>(control, window);
}

}  // namespace desktop
