// Command buttons as QPushButtons: the caption with its access key, the Default
// button drawn as such, and the user's click.
#include <QPushButton>

#include "desktop/drawer_kinds.h"
#include "desktop/form_window.h"
#include "desktop/qt_text.h"
#include "platform/command_button.h"

namespace desktop {
namespace {

class CommandButtonDrawer : public Drawer {
 public:
  CommandButtonDrawer(platform::CommandButton& button, FormWindow& window)
      : Drawer(button, window), button_(button), widget_(new QPushButton(&window)) {
    widget_->setAutoDefault(false);
    connect(widget_, &QPushButton::clicked, this, [this] { Act([this] { button_.Click(); }); });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Caption"))
      widget_->setText(Q(button_.Caption()));
    widget_->setDefault(button_.Default());
  }

 private:
  platform::CommandButton& button_;
  QPushButton* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawCommandButton(platform::Control& control, FormWindow& window) {
  return DrawAs<CommandButtonDrawer, platform::CommandButton>(control, window);
}

}  // namespace desktop
