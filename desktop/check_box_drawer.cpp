// Check boxes as QCheckBoxes: unticked, ticked or grey as the control's value,
// and the user's click, after which the box shows the value the control took.
#include <QCheckBox>

#include "desktop/drawer_kinds.h"
#include "desktop/qt_text.h"
#include "platform/check_box.h"

namespace desktop {
namespace {

class CheckBoxDrawer : public Drawer {
 public:
  CheckBoxDrawer(platform::CheckBox& box, FormWindow& window)
      : Drawer(box, window), box_(box), widget_(new QCheckBox(&window)) {
    connect(widget_, &QCheckBox::clicked, this, [this] { Act([this] { box_.Click(); }); });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Caption"))
      widget_->setText(Q(box_.Caption()));
    if (Is(property, "Value")) {
      widget_->setCheckState(box_.Value() == platform::vbChecked  ? Qt::Checked
                             : box_.Value() == platform::vbGrayed ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked);
    }
  }

 private:
  platform::CheckBox& box_;
  QCheckBox* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawCheckBox(platform::Control& control, FormWindow& window) {
  return DrawAs<CheckBoxDrawer, platform::CheckBox>(control, window);
}

}  // namespace desktop
