// A window drawn from its form is wide enough for its whole menu bar, however
// little its controls ask for.
#include <QAction>
#include <QMenuBar>

#include <string>

#include "desktop/desktop_fixture.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/label.h"
#include "platform/menu.h"

namespace desktop {
namespace {

// Ten menus of a main window above one short label.
class FrmMenu : public platform::Form {
 public:
  FrmMenu() : Form("frmMenu") {
    const char* podpisy[] = {"&Wybór grupy", "&Zbiorówki ", "&Instalacyjne", "Wy&druki ",
                             "&Otoczenie",   "&Delegacje",  "&Archiwum",     "Ka&Lkulator",
                             "&Notatnik",    "&Pomoc"};
    for (int i = 0; i < 10; ++i)
      menu[i].SetCaption(podpisy[i]);
    lbData.SetCaption("15-03-2009");
    AddRow({&lbData});
  }

  platform::Menu menu[10] = {{*this, "mnu0"}, {*this, "mnu1"}, {*this, "mnu2"}, {*this, "mnu3"},
                             {*this, "mnu4"}, {*this, "mnu5"}, {*this, "mnu6"}, {*this, "mnu7"},
                             {*this, "mnu8"}, {*this, "mnu9"}};
  platform::Label lbData{*this, "lbData"};
};

platform::FormInstance<FrmMenu> frmMenu;

using FormWindowTest = DesktopTest;

TEST_F(FormWindowTest, TheWindowShowsEveryMenuOfItsMenuBar) {
  frmMenu.Show();
  QMenuBar& bar = *WindowOf(*frmMenu).menuBar();
  ASSERT_EQ(bar.actions().size(), 10);
  for (QAction* action : bar.actions()) {
    SCOPED_TRACE(action->text().toStdString());
    const QRect miejsce = bar.actionGeometry(action);
    EXPECT_FALSE(miejsce.isEmpty()) << "folded away";
    EXPECT_LE(miejsce.right(), bar.width());
  }
}

}  // namespace
}  // namespace desktop
