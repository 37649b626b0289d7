// The tab strip of the payroll list window: tabs numbered from 1 and Click.
#include "platform/tab_strip.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

// Puts a strip of five tabs on a form and selects tabs by code, as the user, and with numbers out
// of range. The form's Click handler appends the selected number to a string, so one comparison
// shows both how often Click fired and which selection the handler saw.
class FrmListaZakladek : public platform::Form {
 public:
  FrmListaZakladek() : Form("frmlista") {
    for (const char* caption :
         {"Godziny", "Dodatkowe", "Trzynastka", "Jubileusze", "Świadczenia urlopowe"})
      TabStrip1.AddTab(caption);
    TabStrip1.Click.Connect([this] { clicks += std::to_string(TabStrip1.SelectedItemIndex()); });
  }
  platform::TabStrip TabStrip1{*this, "TabStrip1"};
  std::string clicks;
};

TEST(TabStrip, FirstTabIsSelectedAtTheStart) {
  FrmListaZakladek okno;
  EXPECT_EQ(okno.TabStrip1.TabCount(), 5);
  EXPECT_EQ(okno.TabStrip1.SelectedItemIndex(), 1);
  EXPECT_EQ(okno.TabStrip1.TabCaption(5), "Świadczenia urlopowe");
}

TEST(TabStrip, UserClicksSelectAndFireClickEachTime) {
  FrmListaZakladek okno;
  okno.TabStrip1.ClickTab(3);
  okno.TabStrip1.ClickTab(3);
  // The second click on tab 3 adds its own digit, since ClickTab does not compare with the current
  // selection.
  EXPECT_EQ(okno.clicks, "33");
  EXPECT_TRUE(okno.TabStrip1.HasFocus());
}

TEST(TabStrip, SelectingByCodeFiresClickOnlyOnAChange) {
  FrmListaZakladek okno;
  okno.TabStrip1.SetSelectedItemIndex(1);
  okno.TabStrip1.SetSelectedItemIndex(4);
  // Tab 1 was selected by the first AddTab, so only the move to 4 leaves a digit.
  EXPECT_EQ(okno.clicks, "4");
}

TEST(TabStrip, DisabledStripIgnoresTheUser) {
  FrmListaZakladek okno;
  okno.TabStrip1.SetEnabled(false);
  okno.TabStrip1.ClickTab(2);
  EXPECT_EQ(okno.TabStrip1.SelectedItemIndex(), 1);
  EXPECT_EQ(okno.clicks, "");
}

TEST(TabStrip, TabNumberOutsideIsError35600) {
  FrmListaZakladek okno;
  for (int tab : {0, 6}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { okno.TabStrip1.SetSelectedItemIndex(tab); }), 35600)
        << tab;
  }
}

}  // namespace
