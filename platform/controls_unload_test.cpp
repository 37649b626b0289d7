// A window holding every kind of control returns each of them to its design state
// when it unloads, while its event connections stay.
#include <gtest/gtest.h>

#include <string>

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/option_button.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "platform/timer.h"

namespace {

// Checks that unloading a window undoes what was done to its controls since it was first loaded.
// The constructor sets up the design state, the test changes each kind of control, unloads the
// window and compares with the constructor's values. The form object outlives Unload, so the test
// can read it afterwards and show it a second time.
class FrmWszystko : public platform::Form {
 public:
  FrmWszystko() : Form("frmWszystko") {
    lbNazwa.SetCaption("Nazwa");
    txtNazwa.SetText("Szkoła Podstawowa nr 3");
    txtNazwa.SetMaxLength(40);
    cmdZapisz.SetCaption("&Zapisz");
    cmdZapisz.SetDefault(true);
    chkZUS.SetValue(platform::vbChecked);
    frGrupa.SetCaption("Grupa");
    frGrupa.AddRow({&optAdministracja, &optNauczyciele});
    lstListy.AddItem("Administracja");
    cmbWaluta.SetText("PLN");
    cmbWaluta.AddItem("EUR");
    VScroll1.SetMax(100);
    mnuPlik.SetCaption("&Plik");
    mnuZapisz.SetCaption("&Zapisz");
    tmCzas.SetInterval(1000);
    txtKonto(0).SetText("0");
    // Connected after the SetText above, so the constructor's own text is not counted.
    txtNazwa.Change.Connect([this] { ++changes; });
  }

  platform::Label lbNazwa{*this, "lbNazwa"};
  platform::TextBox txtNazwa{*this, "txtNazwa"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  platform::CheckBox chkZUS{*this, "chkZUS"};
  platform::Frame frGrupa{*this, "frGrupa"};
  platform::OptionButton optAdministracja{*this, "optAdministracja"};
  platform::OptionButton optNauczyciele{*this, "optNauczyciele"};
  platform::ListBox lstListy{*this, "lstListy"};
  platform::ComboBox cmbWaluta{*this, "cmbWaluta"};
  platform::VScrollBar VScroll1{*this, "VScroll1"};
  platform::Menu mnuPlik{*this, "mnuPlik"};
  // Takes mnuPlik as its parent menu, so mnuPlik must be declared first: members are built in the
  // order of declaration.
  platform::Menu mnuZapisz{*this, "mnuZapisz", mnuPlik};
  platform::Timer tmCzas{*this, "tmCzas"};
  platform::ControlArray<platform::TextBox> txtKonto{*this, "txtKonto", {0, 1}};
  int changes = 0;
};

TEST(Controls, UnloadReturnsEveryKindToItsDesignState) {
  FrmWszystko frm;
  frm.Show();
  frm.lbNazwa.SetCaption("Szkoła");
  frm.txtNazwa.Type(" w Radomiu");
  frm.txtNazwa.SetLocked(true);
  frm.cmdZapisz.SetCaption("&Zapisano");
  frm.cmdZapisz.SetEnabled(false);
  frm.chkZUS.Click();
  frm.frGrupa.SetCaption("Inna");
  frm.optNauczyciele.Click();
  frm.lstListy.AddItem("Nauczyciele");
  // Selects the item added one line earlier. The design list has no index 1, so Unload must take
  // back the selection along with the item.
  frm.lstListy.SetListIndex(1);
  frm.lstListy.SetItemData(0, 7);
  frm.cmbWaluta.ClickItem(0);
  frm.VScroll1.SetValue(50);
  frm.mnuZapisz.SetChecked(true);
  frm.mnuPlik.SetVisible(false);
  frm.tmCzas.SetInterval(0);
  // Element 1 was given no text in the constructor, so it must return to an empty text, while
  // element 0 returns to "0".
  frm.txtKonto(1).SetText("12");
  frm.Unload();

  EXPECT_EQ(frm.lbNazwa.Caption(), "Nazwa");
  EXPECT_EQ(frm.txtNazwa.Text(), "Szkoła Podstawowa nr 3");
  EXPECT_FALSE(frm.txtNazwa.Locked());
  EXPECT_EQ(frm.txtNazwa.MaxLength(), 40);
  EXPECT_EQ(frm.cmdZapisz.Caption(), "&Zapisz");
  // Enabled belongs to the state shared by all controls and the caption to the button's own; both
  // halves have to come back.
  EXPECT_TRUE(frm.cmdZapisz.Enabled());
  EXPECT_TRUE(frm.cmdZapisz.Default());
  EXPECT_EQ(frm.chkZUS.Value(), platform::vbChecked);
  EXPECT_EQ(frm.frGrupa.Caption(), "Grupa");
  EXPECT_FALSE(frm.optNauczyciele.Value());
  EXPECT_EQ(frm.lstListy.ListCount(), 1);
  // -1 means that no item is selected, as in the design.
  EXPECT_EQ(frm.lstListy.ListIndex(), -1);
  EXPECT_EQ(frm.lstListy.ItemData(0), 0);
  EXPECT_EQ(frm.cmbWaluta.Text(), "PLN");
  EXPECT_EQ(frm.cmbWaluta.ListIndex(), -1);
  EXPECT_EQ(frm.VScroll1.Value(), 0);
  EXPECT_FALSE(frm.mnuZapisz.Checked());
  EXPECT_TRUE(frm.mnuPlik.Visible());
  EXPECT_EQ(frm.tmCzas.Interval(), 1000);
  EXPECT_EQ(frm.txtKonto(1).Text(), "");
  EXPECT_EQ(frm.txtKonto(0).Text(), "0");

  // Typing above has already raised the counter. From here it covers the second Show and one
  // SetText, so the expected 1 means that the connection was neither lost nor doubled and that
  // showing the window again fires no Change.
  frm.changes = 0;
  frm.Show();
  frm.txtNazwa.SetText("Przedszkole nr 1");
  EXPECT_EQ(frm.changes, 1);
}

}  // namespace
