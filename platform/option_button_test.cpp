// Option buttons: one group per container, none selected allowed, Click when
// selected by the user or by code.
#include "platform/option_button.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "platform/frame.h"

namespace {

using platform::OptionButton;

// Three account options on the window and a status pair in a frame.
class FrmMojaFirma : public platform::Form {
 public:
  // Option3 and optNie get no handler, so selecting them leaves the log as it was.
  FrmMojaFirma() : Form("frmMojaFirma") {
    AddRow({&Option1, &Option2, &Option3});
    AddRow({&frStatus});
    // The pair belongs to the frame because of this call: its buttons are constructed with the
    // form as parent, just like the three on the window.
    frStatus.AddRow({&optTak, &optNie});
    Option1.Click.Connect([this] { log += "1;"; });
    Option2.Click.Connect([this] { log += "2;"; });
    optTak.Click.Connect([this] { log += "tak;"; });
  }
  OptionButton Option1{*this, "Option1"};
  OptionButton Option2{*this, "Option2"};
  OptionButton Option3{*this, "Option3"};
  platform::Frame frStatus{*this, "frStatus"};
  OptionButton optTak{*this, "optTak"};
  OptionButton optNie{*this, "optNie"};
  std::string log;
};

TEST(OptionButton, NoneIsSelectedUntilOneIsChosen) {
  FrmMojaFirma frm;
  for (OptionButton* option : {&frm.Option1, &frm.Option2, &frm.Option3, &frm.optTak})
    EXPECT_FALSE(option->Value()) << option->Name();
}

TEST(OptionButton, ChoosingOneClearsTheOthersOfItsContainerOnly) {
  FrmMojaFirma frm;
  // Selected first, so the two clicks on the window's buttons have a selection in another
  // container that they must leave alone.
  frm.optTak.SetValue(true);
  frm.Option1.Click();
  frm.Option2.Click();
  EXPECT_FALSE(frm.Option1.Value());
  EXPECT_TRUE(frm.Option2.Value());
  EXPECT_TRUE(frm.optTak.Value());
  frm.optNie.Click();
  EXPECT_FALSE(frm.optTak.Value());
  EXPECT_TRUE(frm.Option2.Value());
  // The log holds selections only: Option1 being cleared by Option2 adds nothing, and optNie has
  // no handler.
  EXPECT_EQ(frm.log, "tak;1;2;");
}

TEST(OptionButton, SettingTrueByCodeClicksOnceAndFalseNever) {
  FrmMojaFirma frm;
  frm.Option1.SetValue(true);
  // Already selected, so this call and the click after it return early from SetValue without
  // firing.
  frm.Option1.SetValue(true);
  frm.Option1.Click();
  frm.Option1.SetValue(false);
  EXPECT_EQ(frm.log, "1;");
  EXPECT_FALSE(frm.Option1.Value());
}

TEST(OptionButton, OptionInADisabledFrameIgnoresTheUser) {
  FrmMojaFirma frm;
  frm.frStatus.SetEnabled(false);
  // UserClick stops at its UserCanReach test, before the focus or the value changes.
  frm.optTak.Click();
  EXPECT_FALSE(frm.optTak.Value());
  EXPECT_EQ(frm.log, "");
}

}  // namespace
