// Picture boxes as a scroll area around a canvas of the surface's size: the
// canvas paints what the surface shows, holds the rows of the controls inside it,
// and passes the user's clicks to the control.
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

#include "desktop/drawer_kinds.h"
#include "desktop/painting.h"
#include "platform/picture_box.h"

namespace desktop {
namespace {

class PictureBoxDrawer;

class Canvas : public QWidget {
 public:
  Canvas(PictureBoxDrawer& drawer, QWidget* parent) : QWidget(parent), drawer_(drawer) {
    setAutoFillBackground(true);
  }

  // The surface's size, or more where the rows of controls inside it need more,
  // so that no row is squeezed.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PictureBoxDrawer& drawer_;
};

class PictureBoxDrawer : public Drawer {
 public:
  PictureBoxDrawer(platform::PictureBox& box, FormWindow& window)
      : Drawer(box, window), box_(box), widget_(new QScrollArea(&window)) {
    canvas_ = new Canvas(*this, widget_);
    widget_->setWidget(canvas_);
    widget_->setWidgetResizable(true);
    widget_->setFocusPolicy(Qt::NoFocus);
  }

  QWidget* Widget() const override { return widget_; }
  const platform::Arrangement* Inside() const override { return &box_.Layout(); }
  QWidget* InsideHolder() const override { return canvas_; }

  const platform::PictureBox& Box() const { return box_; }
  void Clicked() {
    Act([this] { box_.Click(); });
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Geometry")) {
      // The canvas asks for its size itself (Canvas::minimumSizeHint); its rows'
      // layout must not fix it.
      if (canvas_->layout() != nullptr)
        canvas_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
      canvas_->updateGeometry();
      // The scroll area shows at most two thirds of its window's height, which
      // leaves room for the window's other rows, and scrolls to the rest.
      const double shown = std::min(box_.Height(), box_.Parent().Height() * 2 / 3);
      if (shown > 0)
        widget_->setMinimumHeight(static_cast<int>(shown / platform::kTwipsPerPixel));
    }
    if (Is(property, "Image"))
      canvas_->update();
  }

 private:
  platform::PictureBox& box_;
  QScrollArea* widget_;
  Canvas* canvas_;
};

QSize Canvas::minimumSizeHint() const {
  const platform::PictureBox& box = drawer_.Box();
  QSize size(static_cast<int>(std::floor(box.Width() / platform::kTwipsPerPixel)),
             static_cast<int>(std::floor(box.Height() / platform::kTwipsPerPixel)));
  if (layout() != nullptr)
    size = size.expandedTo(layout()->minimumSize());
  return size;
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
  const platform::Picture shown = drawer_.Box().ScreenImage();
  QPainter painter(this);
  PaintPicture(painter, shown, 0, 0, shown.width, shown.height);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    drawer_.Clicked();
}

}  // namespace

std::unique_ptr<Drawer> DrawPictureBox(platform::Control& control, FormWindow& window) {
  return DrawAs<PictureBoxDrawer, platform::PictureBox>(control, window);
}

}  // namespace desktop
