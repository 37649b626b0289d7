// Check boxes: values 0, 1 and 2, Click from the user and from a changed value.
#include "platform/check_box.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

// Exercises a check box on a small form whose handler counts the Click events, so the tests can
// tell a fired event from a silent change. Each test builds its own form, which starts with the
// box unticked and the count at zero.
class FrmSkladki : public platform::Form {
 public:
  FrmSkladki() : Form("frmSkladki") {
    Check1.SetCaption("Rentowa");
    Check1.Click.Connect([this] { ++clicks; });
  }
  platform::CheckBox Check1{*this, "Check1"};
  int clicks = 0;
};

TEST(CheckBox, UserClickTicksAndUnticksAndGreyBecomesUnticked) {
  struct Case {
    int before;
    int after;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    FrmSkladki frm;
    frm.Check1.SetValue(c.before);
    // Setting the starting value 1 or 2 has already fired Click, so the count is cleared to
    // measure the user's click alone.
    frm.clicks = 0;
    frm.Check1.Click();
    EXPECT_EQ(frm.Check1.Value(), c.after) << c.before;
    EXPECT_EQ(frm.clicks, 1);
    EXPECT_TRUE(frm.Check1.HasFocus());
  }
}

TEST(CheckBox, SettingAChangedValueFiresClickAndTheSameValueNot) {
  FrmSkladki frm;
  frm.Check1.SetValue(platform::vbUnchecked);
  EXPECT_EQ(frm.clicks, 0);
  frm.Check1.SetValue(platform::vbGrayed);
  // The value goes from 0 to 2 to 1, and each step is a change, hence two clicks.
  frm.Check1.SetValue(platform::vbChecked);
  EXPECT_EQ(frm.clicks, 2);
}

TEST(CheckBox, ValueOutsideZeroToTwoIsError380) {
  FrmSkladki frm;
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.Check1.SetValue(3); }), 380);
  EXPECT_EQ(testkit::ErrorNumber([&] { frm.Check1.SetValue(-1); }), 380);
  // The refused values left the old one in place.
  EXPECT_EQ(frm.Check1.Value(), 0);
}

TEST(CheckBox, DisabledBoxIgnoresTheUser) {
  FrmSkladki frm;
  frm.Check1.SetEnabled(false);
  frm.Check1.Click();
  EXPECT_EQ(frm.Check1.Value(), 0);
  EXPECT_EQ(frm.clicks, 0);
}

}  // namespace
