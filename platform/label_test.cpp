// Labels: caption, property ranges, and the user's clicks.
#include "platform/label.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

// Checks a label's click events and the limits of its properties on a small form whose handlers
// append to a log. The log shows both which events fired and their order, so a test acts as the
// user and then compares the whole text.
class FrmWizytowka : public platform::Form {
 public:
  FrmWizytowka() : Form("frmWizytowka") {
    lbPlatnik.SetCaption("Płatnik skrót");
    lbPlatnik.Click.Connect([this] { log += "click;"; });
    lbPlatnik.DblClick.Connect([this] { log += "dblclick;"; });
  }
  platform::Label lbPlatnik{*this, "lbPlatnik"};
  std::string log;
};

TEST(Label, DoubleClickClicksFirstAndTakesNoFocus) {
  FrmWizytowka frm;
  frm.Show();
  // Calling the event plays the user's double click, which runs both handlers.
  frm.lbPlatnik.DblClick();
  EXPECT_EQ(frm.log, "click;dblclick;");
  EXPECT_EQ(frm.ActiveControl(), nullptr);
}

TEST(Label, HiddenLabelIgnoresClicks) {
  FrmWizytowka frm;
  frm.lbPlatnik.SetVisible(false);
  frm.lbPlatnik.Click();
  EXPECT_EQ(frm.log, "");
}

TEST(Label, AlignmentAndBorderOutsideTheirValuesAreError380) {
  FrmWizytowka frm;
  frm.lbPlatnik.SetAlignment(platform::alignment::kCenter);
  EXPECT_EQ(frm.lbPlatnik.Alignment(), 2);
  // -1 is just below kLeft, and border style 2 is just above kFixedSingle, which is 1.
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.lbPlatnik.SetAlignment(-1); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.lbPlatnik.SetBorderStyle(2); }), 380);
}

}  // namespace
