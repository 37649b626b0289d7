// Combo boxes: the text typed or set (Change) and the item picked (Click), the
// styles, and the list operations they share with list boxes.
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

class FrmDelegacja : public platform::Form {
 public:
  FrmDelegacja() : Form("frmDelegacja") {
    // The starting text is set before the Change handler is connected, so it leaves no entry in
    // the log.
    cmbWaluta.SetText("PLN");
    for (const char* waluta : {"EUR", "USD", "CHF"})
      cmbWaluta.AddItem(waluta);
    cmbWaluta.Change.Connect([this] { log += "change:" + cmbWaluta.Text() + ";"; });
    cmbWaluta.Click.Connect([this] { log += "click:" + cmbWaluta.Text() + ";"; });
    // The handler turns lower-case letters into capitals in place: 'e' (101) less 32 is 'E' (69).
    cmbWaluta.KeyPress.Connect([](int& KeyAscii) {
      if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 'a' - 'A';
    });
    cmbRodzaj.SetStyle(platform::combo_style::kDropdownList);
    cmbRodzaj.AddItem("Umowa o prace");
    cmbRodzaj.AddItem("Umowa zlecenie");
  }
  platform::ComboBox cmbWaluta{*this, "cmbWaluta"};
  platform::ComboBox cmbRodzaj{*this, "cmbRodzaj"};
  std::string log;
};

TEST(ComboBox, PickingAnItemShowsItsTextAndFiresClickNotChange) {
  FrmDelegacja frm;
  frm.Show();
  frm.cmbWaluta.ClickItem(1);
  EXPECT_EQ(frm.cmbWaluta.Text(), "USD");
  EXPECT_EQ(frm.cmbWaluta.ListIndex(), 1);
  EXPECT_EQ(frm.log, "click:USD;");
}

TEST(ComboBox, SettingTheTextFiresChangeAndFindsItsItem) {
  FrmDelegacja frm;
  frm.cmbWaluta.SetText("CHF");
  EXPECT_EQ(frm.cmbWaluta.ListIndex(), 2);
  // Setting the same text again must not fire Change, which is why the log below holds one entry
  // for CHF.
  frm.cmbWaluta.SetText("CHF");
  frm.cmbWaluta.SetText("SEK");
  EXPECT_EQ(frm.cmbWaluta.ListIndex(), -1);
  EXPECT_EQ(frm.log, "change:CHF;change:SEK;");
}

TEST(ComboBox, TypingGoesThroughKeyPressAndFiresChangePerCharacter) {
  FrmDelegacja frm;
  frm.cmbWaluta.SetText("");
  // Emptying the text replaced "PLN" and so fired Change; the log is cleared to leave just the
  // typing.
  frm.log.clear();
  frm.cmbWaluta.Type("eur");
  EXPECT_EQ(frm.log, "change:E;change:EU;change:EUR;");
  // "E" and "EU" match no item; only the third character completes "EUR", the item at index 0.
  EXPECT_EQ(frm.cmbWaluta.ListIndex(), 0);
  EXPECT_TRUE(frm.cmbWaluta.HasFocus());
}

TEST(ComboBox, DropDownListTakesOnlyTheTextOfAnItem) {
  FrmDelegacja frm;
  frm.cmbRodzaj.SetText("Umowa zlecenie");
  EXPECT_EQ(frm.cmbRodzaj.ListIndex(), 1);
  // The refused text must leave the earlier choice in place, which the Text check below also
  // confirms.
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.cmbRodzaj.SetText("Umowa o dzieło"); }), 383);
  // Typing is ignored in this style, so it raises no error, unlike setting an unknown text.
  frm.cmbRodzaj.Type("x");
  EXPECT_EQ(frm.cmbRodzaj.Text(), "Umowa zlecenie");
  // 3 is the first value past kDropdownList, the highest style.
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.cmbRodzaj.SetStyle(3); }), 380);
}

TEST(ComboBox, RemovingTheChosenItemKeepsTheText) {
  FrmDelegacja frm;
  frm.cmbWaluta.SetListIndex(0);
  // Removing the item clears the choice without going through the text, so "EUR" remains although
  // the list no longer has it.
  frm.cmbWaluta.RemoveItem(0);
  EXPECT_EQ(frm.cmbWaluta.ListIndex(), -1);
  EXPECT_EQ(frm.cmbWaluta.Text(), "EUR");
  EXPECT_EQ(frm.cmbWaluta.ListCount(), 2);
}

}  // namespace
