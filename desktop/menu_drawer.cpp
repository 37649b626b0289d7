// Menus as actions of the window's menu bar: a menu with items opens a QMenu (its
// Click fires as it opens), an item without items is an action; separators,
// checks, enabling and visibility as the control has them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "desktop/drawer_kinds.h"
#include "desktop/form_window.h"
#include "desktop/qt_text.h"
#include "platform/menu.h"

namespace desktop {
namespace {

class MenuDrawer : public Drawer {
 public:
  MenuDrawer(platform::Menu& menu, FormWindow& window) : Drawer(menu, window), menu_(menu) {
    QWidget* parent = ParentWidget();
    if (!menu.Items().empty()) {
      qtMenu_ = new QMenu(parent);
      action_ = qtMenu_->menuAction();
      connect(qtMenu_, &QMenu::aboutToShow, this, [this] { Act([this] { menu_.Click(); }); });
    } else {
      action_ = new QAction(parent);
      connect(action_, &QAction::triggered, this, [this] { Act([this] { menu_.Click(); }); });
    }
    parent->addAction(action_);
  }

  QMenu* QtMenu() const { return qtMenu_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Caption")) {
      action_->setSeparator(menu_.IsSeparator());
      action_->setText(Q(menu_.Caption()));
    }
    if (Is(property, "Checked")) {
      action_->setCheckable(menu_.Checked());
      action_->setChecked(menu_.Checked());
    }
    if (Is(property, "Visible"))
      action_->setVisible(menu_.Visible());
    if (Is(property, "Enabled"))
      action_->setEnabled(menu_.Enabled());
  }

 private:
  // The menu bar for a top menu, the parent's QMenu for an item.
  QWidget* ParentWidget() const {
    if (menu_.ParentMenu() == nullptr)
      return Window().menuBar();
    auto* parent = dynamic_cast<MenuDrawer*>(Window().DrawerOf(menu_.ParentMenu()));
    return parent->QtMenu();
  }

  platform::Menu& menu_;
  QMenu* qtMenu_ = nullptr;
  QAction* action_ = nullptr;
};

}  // namespace

std::unique_ptr<Drawer> DrawMenu(platform::Control& control, FormWindow& window) {
  return DrawAs<MenuDrawer, platform::Menu>(control, window);
}

}  // namespace desktop
