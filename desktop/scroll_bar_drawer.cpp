// Scroll bars as QScrollBars whose value only the control sets: the arrows, the
// track and the dragged thumb are the control's user actions. A bar whose Min is
// above its Max runs the other way, drawn inverted.
#include <QScrollBar>

#include <algorithm>

#include "desktop/drawer_kinds.h"
#include "platform/scroll_bar.h"

namespace desktop {
namespace {

class ScrollBarDrawer : public Drawer {
 public:
  ScrollBarDrawer(platform::ScrollBar& bar, FormWindow& window)
      : Drawer(bar, window),
        bar_(bar),
        widget_(
            new QScrollBar(bar.Kind() == "HScrollBar" ? Qt::Horizontal : Qt::Vertical, &window)) {
    widget_->setTracking(false);
    connect(widget_, &QScrollBar::actionTriggered, this, [this](int action) { Triggered(action); });
    connect(widget_, &QScrollBar::sliderReleased, this, [this] {
      const int position = widget_->sliderPosition();
      Act([this, position] { bar_.DragThumbTo(position); });
    });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view) override {
    const bool inverted = bar_.Min() > bar_.Max();
    widget_->setInvertedAppearance(inverted);
    widget_->setInvertedControls(inverted);
    widget_->setRange(std::min(bar_.Min(), bar_.Max()), std::max(bar_.Min(), bar_.Max()));
    widget_->setSingleStep(bar_.SmallChange());
    widget_->setPageStep(bar_.LargeChange());
    widget_->setValue(bar_.Value());
    widget_->setSliderPosition(bar_.Value());
  }

 private:
  // Qt moves the thumb before it tells of the action and takes its place as the
  // value afterwards: the control acts, and the thumb is put where it says.
  void Triggered(int action) {
    const int towardsMax = bar_.Min() > bar_.Max() ? -1 : 1;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        Act([this, towardsMax] { bar_.ClickArrow(towardsMax); });
        break;
      case QAbstractSlider::SliderSingleStepSub:
        Act([this, towardsMax] { bar_.ClickArrow(-towardsMax); });
        break;
      case QAbstractSlider::SliderPageStepAdd:
        Act([this, towardsMax] { bar_.ClickTrack(towardsMax); });
        break;
      case QAbstractSlider::SliderPageStepSub:
        Act([this, towardsMax] { bar_.ClickTrack(-towardsMax); });
        break;
      case QAbstractSlider::SliderMove:
        return;
      default:
        break;
    }
    widget_->setSliderPosition(bar_.Value());
  }

  platform::ScrollBar& bar_;
  QScrollBar* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawScrollBar(platform::Control& control, FormWindow& window) {
  return DrawAs<ScrollBarDrawer, platform::ScrollBar>(control, window);
}

}  // namespace desktop
