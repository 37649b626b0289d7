// Option buttons as QRadioButtons. The platform keeps one selected per container
// (and allows none), so Qt's own grouping is off and each button shows its value.
#include <QRadioButton>

#include "desktop/drawer_kinds.h"
#include "desktop/qt_text.h"
#include "platform/option_button.h"

namespace desktop {
namespace {

class OptionButtonDrawer : public Drawer {
 public:
  OptionButtonDrawer(platform::OptionButton& option, FormWindow& window)
      : Drawer(option, window), option_(option), widget_(new QRadioButton(&window)) {
    widget_->setAutoExclusive(false);
    connect(widget_, &QRadioButton::clicked, this, [this] { Act([this] { option_.Click(); }); });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Caption"))
      widget_->setText(Q(option_.Caption()));
    if (Is(property, "Value"))
      widget_->setChecked(option_.Value());
  }

 private:
  platform::OptionButton& option_;
  QRadioButton* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawOptionButton(platform::Control& control, FormWindow& window) {
  return DrawAs<OptionButtonDrawer, platform::OptionButton>(control, window);
}

}  // namespace desktop
