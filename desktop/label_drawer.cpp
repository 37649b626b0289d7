// Labels as QLabels: the caption as plain text (its "&" marks taken out, "&&"
// shown as "&"), alignment, border, and the user's clicks.
#include <QLabel>
#include <QMouseEvent>

#include "desktop/drawer_kinds.h"
#include "desktop/qt_text.h"
#include "platform/label.h"
#include "platform/property_values.h"

namespace desktop {
namespace {

// Keeps a label control and its Qt widget in step, in both directions. A changed property arrives
// by name in ShowOwn, which copies it to the widget; a mouse press goes from the widget to its
// drawer, which raises the control's event through Act. The two classes refer to each other, so
// the mouse handlers are defined after both.
class LabelDrawer;

class ClickableLabel : public QLabel {
 public:
  ClickableLabel(LabelDrawer& drawer, QWidget* parent) : QLabel(parent), drawer_(drawer) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  LabelDrawer& drawer_;
};

class LabelDrawer : public Drawer {
 public:
  LabelDrawer(platform::Label& label, FormWindow& window)
      : Drawer(label, window), label_(label), widget_(new ClickableLabel(*this, &window)) {
    // Left to itself, QLabel guesses the format and would render a caption such as "<b>x</b>" as
    // bold text.
    widget_->setTextFormat(Qt::PlainText);
  }

  QWidget* Widget() const override { return widget_; }
  void Clicked() {
    Act([this] { label_.Click(); });
  }
  void DoubleClicked() {
    Act([this] { label_.DblClick(); });
  }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Caption")) {
      QString caption = PlainCaption(label_.Caption());
      // Pairs go first: replacing a lone "\r" before them would turn "a\r\nb" into "a\n\nb", an
      // extra blank line.
      widget_->setText(caption.replace("\r\n", "\n").replace('\r', '\n'));
    }
    if (Is(property, "Alignment")) {
      const int alignment = label_.Alignment();
      // setAlignment replaces both directions at once, so the vertical centring is given again
      // each time. Values other than right and center fall to the left.
      widget_->setAlignment(Qt::AlignVCenter |
                            (alignment == platform::alignment::kRight    ? Qt::AlignRight
                             : alignment == platform::alignment::kCenter ? Qt::AlignHCenter
                                                                         : Qt::AlignLeft));
    }
    if (Is(property, "BorderStyle")) {
      const bool border = label_.BorderStyle() == platform::border_style::kFixedSingle;
      widget_->setFrameStyle(border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    }
  }

 private:
  platform::Label& label_;
  ClickableLabel* widget_;
};

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    drawer_.Clicked();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so a double
// click gives one Click and then one DblClick.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    drawer_.DoubleClicked();
}

}  // namespace

std::unique_ptr<Drawer> DrawLabel(platform::Control& control, FormWindow& window) {
  return DrawAs<LabelDrawer, platform::Label>(control, window);
}

}  // namespace desktop
