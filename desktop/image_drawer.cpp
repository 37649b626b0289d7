// Images as QLabels showing the picture file, at its own size or stretched to the
// control's design size. A file that is missing or no picture shows nothing.
#include <QLabel>
#include <QPixmap>

#include "desktop/drawer_kinds.h"
#include "desktop/qt_text.h"
#include "platform/image.h"
#include "platform/paths.h"
#include "platform/picture.h"

namespace desktop {
namespace {

class ImageDrawer : public Drawer {
 public:
  ImageDrawer(platform::Image& image, FormWindow& window)
      : Drawer(image, window), image_(image), widget_(new QLabel(&window)) {}

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Picture")) {
      const std::string& file = image_.PictureFile();
      widget_->setPixmap(file.empty() ? QPixmap() : QPixmap(Q(platform::LinuxPath(file).string())));
    }
    if (Is(property, "Stretch") || Is(property, "Geometry")) {
      widget_->setScaledContents(image_.Stretch());
      // Unstretched, the image takes its picture's size, not its design size.
      if (image_.Stretch()) {
        widget_->setFixedSize(DesignSize());
      } else {
        widget_->setMinimumSize(0, 0);
        widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      }
    }
  }

 private:
  QSize DesignSize() const {
    return QSize(static_cast<int>(image_.Width() / platform::kTwipsPerPixel),
                 static_cast<int>(image_.Height() / platform::kTwipsPerPixel));
  }

  platform::Image& image_;
  QLabel* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawImage(platform::Control& control, FormWindow& window) {
  return DrawAs<ImageDrawer, platform::Image>(control, window);
}

}  // namespace desktop
