// Menus: the menu bar and items in order, captions with "&", separators, and
// clicks that hidden, disabled or separator items ignore.
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/control_array.h"
#include "platform/event.h"
#include "platform/form.h"

namespace {

using platform::Menu;

// Tests menus through two small forms whose click handlers append to a log, so one string shows
// which clicks arrived and in what order. The first form has two top menus with items and a
// separator; the second builds its items as a control array under one menu. Each test makes its
// own form, so no log or menu state carries over to the next.
class FrmGlowne : public platform::Form {
 public:
  FrmGlowne() : Form("frmGlowne") {
    mnuGlobalne.SetCaption("&Zbiorówki ");
    mnuPZU.SetCaption("&PZU");
    mnuKreska.SetCaption("-");
    mnuPit4.SetCaption("Pit4-(ver.17)");
    mnuWydruki.SetCaption("Wy&druki ");
    Kadry.SetCaption("&Kadrowe && inne");
    mnuGlobalne.Click.Connect([this] { log += "zbiorowki;"; });
    mnuPZU.Click.Connect([this] { log += "pzu;"; });
    mnuKreska.Click.Connect([this] { log += "kreska;"; });
    Kadry.Click.Connect([this] { log += "kadry;"; });
  }
  // The order of these members matters: a parent has to be constructed before the items that take
  // it, and the positions the tests expect in the bar and in Items() follow from it.
  Menu mnuGlobalne{*this, "mnuGlobalne"};
  Menu mnuPZU{*this, "mnuPZU", mnuGlobalne};
  Menu mnuKreska{*this, "mnuKreska", mnuGlobalne};
  Menu mnuPit4{*this, "mnuPit4", mnuGlobalne};
  Menu mnuWydruki{*this, "mnuWydruki"};
  Menu Kadry{*this, "Kadry", mnuWydruki};
  std::string log;
};

TEST(Menu, MenuBarAndItemsKeepTheWindowsOrder) {
  FrmGlowne frm;
  std::vector<Menu*> bar = platform::MenuBar(frm);
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0], &frm.mnuGlobalne);
  EXPECT_EQ(bar[1], &frm.mnuWydruki);
  ASSERT_EQ(frm.mnuGlobalne.Items().size(), 3u);
  EXPECT_EQ(frm.mnuGlobalne.Items()[2], &frm.mnuPit4);
  EXPECT_EQ(frm.mnuPit4.ParentMenu(), &frm.mnuGlobalne);
  EXPECT_TRUE(frm.mnuKreska.IsSeparator());
}

TEST(Menu, PlainCaptionDropsTheAccessKeyMarks) {
  FrmGlowne frm;
  EXPECT_EQ(frm.mnuGlobalne.PlainCaption(), "Zbiorówki ");
  EXPECT_EQ(frm.mnuWydruki.PlainCaption(), "Wydruki ");
  EXPECT_EQ(frm.Kadry.PlainCaption(), "Kadrowe & inne");
  EXPECT_EQ(frm.mnuPit4.PlainCaption(), "Pit4-(ver.17)");
}

TEST(Menu, ClicksReachOnlyVisibleEnabledItemsOfOpenMenus) {
  FrmGlowne frm;
  frm.mnuGlobalne.Click();
  frm.mnuPZU.Click();
  frm.mnuKreska.Click();
  frm.mnuPZU.SetEnabled(false);
  frm.mnuPZU.Click();
  // Hiding the top menu has to be enough to stop Kadry, which is itself still visible and enabled,
  // because the menu is its container.
  frm.mnuWydruki.SetVisible(false);
  frm.Kadry.Click();
  // Of the five clicks, the separator's, the disabled item's and the one under the hidden menu
  // leave no trace.
  EXPECT_EQ(frm.log, "zbiorowki;pzu;");
}

TEST(Menu, CheckedAndCaptionChangesStayUntilUnload) {
  FrmGlowne frm;
  frm.Show();
  frm.mnuPZU.SetChecked(true);
  frm.mnuGlobalne.SetCaption("&Zbiorówki zestawu A");
  EXPECT_TRUE(frm.mnuPZU.Checked());
  frm.Unload();
  // The values set in the form's constructor are the ones that come back: no check mark, and the
  // caption without "zestawu A".
  EXPECT_FALSE(frm.mnuPZU.Checked());
  EXPECT_EQ(frm.mnuGlobalne.Caption(), "&Zbiorówki ");
}

class FrmOkna : public platform::Form {
 public:
  FrmOkna() : Form("frmOkna") {
    mnuRok(0).SetCaption("200&8");
    mnuRok(1).SetCaption("200&9");
    // One handler serves the whole array and receives the index of the clicked item, so a click on
    // mnuRok(1) logs "1;".
    mnuRok.Connect(&Menu::Click, [this](int Index) { log += std::to_string(Index) + ";"; });
  }
  Menu mnuPlik{*this, "mnuPlik"};
  platform::ControlArray<Menu> mnuRok{*this, "mnuRok", {0, 1}, mnuPlik};
  std::string log;
};

TEST(Menu, ItemsFormAControlArray) {
  FrmOkna frm;
  std::vector<const void*> clicked;
  platform::SetEventWatcher([&clicked](const void* e) { clicked.push_back(e); });
  frm.mnuRok(1).Click();
  frm.mnuPlik.Click();
  // The watcher refers to the local vector, so it has to be replaced before that vector goes out
  // of scope.
  platform::SetEventWatcher({});
  EXPECT_EQ(frm.log, "1;");
  // The top menu has no handler: opening it is no action.
  EXPECT_EQ(clicked, std::vector<const void*>{&frm.mnuRok(1).Click});
  EXPECT_EQ(frm.mnuPlik.Items().size(), 2u);
  EXPECT_EQ(frm.mnuRok(0).PlainCaption(), "2008");
}

}  // namespace
