// Frames as QGroupBoxes holding the rows of their own arrangement.
#include <QGroupBox>

#include "desktop/drawer_kinds.h"
#include "desktop/qt_text.h"
#include "platform/frame.h"

namespace desktop {
namespace {

// Makes the group box and keeps its title current, but places no controls in it: the rows inside
// are left to whoever reads the arrangement from Inside.
class FrameDrawer : public Drawer {
 public:
  FrameDrawer(platform::Frame& frame, FormWindow& window)
      : Drawer(frame, window), frame_(frame), widget_(new QGroupBox(&window)) {}

  QWidget* Widget() const override { return widget_; }
  // Points into the frame's own layout, so the pointer must not outlive the frame.
  const platform::Arrangement* Inside() const override { return &frame_.Layout(); }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Caption"))
      widget_->setTitle(Q(frame_.Caption()));
  }

 private:
  platform::Frame& frame_;
  // Created with a Qt parent, which deletes it; this class does not.
  QGroupBox* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawFrame(platform::Control& control, FormWindow& window) {
  return DrawAs<FrameDrawer, platform::Frame>(control, window);
}

}  // namespace desktop
