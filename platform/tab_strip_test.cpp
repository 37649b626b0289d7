// The tab strip of the payroll list window: tabs numbered from 1 and Click.
#include "platform/tab_strip.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/form.h"

namespace {

class FrmLista : public platform::Form {
 public:
  FrmLista() : Form("frmlista") {
    for (const char* caption :
         {"Godziny", "Dodatkowe", "Trzynastka", "Jubileusze", "Świadczenia urlopowe"})
      TabStrip1.AddTab(caption);
    TabStrip1.Click.Connect([this] { clicks += std::to_string(TabStrip1.SelectedItemIndex()); });
  }
  platform::TabStrip TabStrip1{*this, "TabStrip1"};
  std::string clicks;
};

TEST(TabStrip, FirstTabIsSelectedAtTheStart) {
  FrmLista okno;
  EXPECT_EQ(okno.TabStrip1.TabCount(), 5);
  EXPECT_EQ(okno.TabStrip1.SelectedItemIndex(), 1);
  EXPECT_EQ(okno.TabStrip1.TabCaption(5), "Świadczenia urlopowe");
}

TEST(TabStrip, UserClicksSelectAndFireClickEachTime) {
  FrmLista okno;
  okno.TabStrip1.ClickTab(3);
  okno.TabStrip1.ClickTab(3);
  EXPECT_EQ(okno.clicks, "33");
  EXPECT_TRUE(okno.TabStrip1.HasFocus());
}

TEST(TabStrip, SelectingByCodeFiresClickOnlyOnAChange) {
  FrmLista okno;
  okno.TabStrip1.SetSelectedItemIndex(1);
  okno.TabStrip1.SetSelectedItemIndex(4);
  EXPECT_EQ(okno.clicks, "4");
}

TEST(TabStrip, DisabledStripIgnoresTheUser) {
  FrmLista okno;
  okno.TabStrip1.SetEnabled(false);
  okno.TabStrip1.ClickTab(2);
  EXPECT_EQ(okno.TabStrip1.SelectedItemIndex(), 1);
  EXPECT_EQ(okno.clicks, "");
}

TEST(TabStrip, TabNumberOutsideIsError35600) {
  FrmLista okno;
  for (int tab : {0, 6}) {
    try {
      okno.TabStrip1.SetSelectedItemIndex(tab);
      FAIL() << tab;
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.Number(), 35600);
    }
  }
}

}  // namespace
