// Every window the program registers opens offscreen, takes a click on each of its
// menus and buttons, and closes, without a crash or a leak.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

#include "desktop/desktop_fixture.h"
#include "desktop/test_window.h"
#include "platform/form_instance.h"

namespace desktop {
namespace {

platform::FormInstance<FrmWszystko> frmKazdyRodzaj;

// Opens every menu and chooses every item, depth first.
void ClickThroughMenus(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isEnabled())
      continue;
    if (QMenu* menu = action->menu()) {
      emit menu->aboutToShow();
      ClickThroughMenus(menu->actions());
    } else {
      action->trigger();
    }
  }
}

using WindowSmoke = DesktopTest;

TEST_F(WindowSmoke, EveryRegisteredWindowOpensTakesClicksAndCloses) {
  std::vector<platform::FormInstanceBase*> instances = platform::FormInstances();
  ASSERT_GE(instances.size(), 2u);
  for (platform::FormInstanceBase* instance : instances) {
    platform::Form& form = instance->Touch();
    SCOPED_TRACE(form.Name());
    form.Show();
    ClickThroughMenus(WindowOf(form).menuBar()->actions());
    for (platform::Control* control : form.Controls()) {
      FormWindow* window = Host().WindowOf(form);
      if (window == nullptr) {
        // A button unloaded the window: it opens again for the next one.
        form.Show();
        window = Host().WindowOf(form);
      }
      Drawer* drawer = window->DrawerOf(control);
      if (auto* button = qobject_cast<QAbstractButton*>(drawer ? drawer->Widget() : nullptr);
          button != nullptr && button->isVisible() && button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton);
    }
    if (FormWindow* window = Host().WindowOf(form))
      window->close();
    EXPECT_FALSE(form.IsLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace desktop
