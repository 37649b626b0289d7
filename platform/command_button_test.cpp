// Command buttons: the user's click and focus, a click by code, one Default and
// one Cancel button per window.
#include "platform/command_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/form.h"
#include "platform/text_box.h"

namespace {

class FrmDataListy : public platform::Form {
 public:
  FrmDataListy() : Form("frmDataListy") {
    cmdPotwierdz.SetCaption("&Akceptacja Daty");
    txtDataListyS.LostFocus.Connect([this] { log += "lost txt;"; });
    cmdPotwierdz.GotFocus.Connect([this] { log += "got cmd;"; });
    cmdPotwierdz.Click.Connect([this] { log += "click;"; });
  }
  platform::TextBox txtDataListyS{*this, "txtDataListyS"};
  platform::CommandButton cmdPotwierdz{*this, "cmdPotwierdz"};
  platform::CommandButton cmdKoniec{*this, "cmdKoniec"};
  std::string log;
};

TEST(CommandButton, UserClickMovesTheFocusThenClicks) {
  FrmDataListy frm;
  frm.Show();
  frm.txtDataListyS.SetFocus();
  frm.cmdPotwierdz.Click();
  EXPECT_EQ(frm.log, "lost txt;got cmd;click;");
  EXPECT_EQ(frm.cmdPotwierdz.Caption(), "&Akceptacja Daty");
}

// The event watcher hears of a click that fires handlers, the user's or one by
// code, and of the focus it gives, not of one the button ignored or of a
// button without handlers.
TEST(CommandButton, TheEventWatcherHearsOfTheClicksThatFireHandlers) {
  FrmDataListy frm;
  std::vector<const void*> heard;
  platform::SetEventWatcher([&heard](const void* e) { heard.push_back(e); });
  frm.cmdPotwierdz.Click();
  frm.cmdPotwierdz.SetValue(true);
  frm.cmdKoniec.Click();
  frm.cmdPotwierdz.SetEnabled(false);
  frm.cmdPotwierdz.Click();
  platform::SetEventWatcher({});
  frm.cmdPotwierdz.SetEnabled(true);
  frm.cmdPotwierdz.Click();
  EXPECT_EQ(heard, (std::vector<const void*>{&frm.cmdPotwierdz.GotFocus, &frm.cmdPotwierdz.Click,
                                             &frm.cmdPotwierdz.Click}));
  EXPECT_EQ(frm.log, "got cmd;click;click;got cmd;click;");
}

TEST(CommandButton, DisabledOrHiddenButtonIgnoresTheUserButNotCode) {
  FrmDataListy frm;
  frm.cmdPotwierdz.SetEnabled(false);
  frm.cmdPotwierdz.Click();
  EXPECT_EQ(frm.log, "");
  frm.cmdPotwierdz.SetValue(true);
  EXPECT_EQ(frm.log, "click;");
  EXPECT_FALSE(frm.cmdPotwierdz.Value());
}

TEST(CommandButton, OneDefaultAndOneCancelButtonPerWindow) {
  FrmDataListy frm;
  frm.cmdPotwierdz.SetDefault(true);
  frm.cmdKoniec.SetDefault(true);
  frm.cmdPotwierdz.SetCancel(true);
  EXPECT_FALSE(frm.cmdPotwierdz.Default());
  EXPECT_EQ(platform::DefaultButton(frm), &frm.cmdKoniec);
  EXPECT_EQ(platform::CancelButton(frm), &frm.cmdPotwierdz);
  frm.cmdPotwierdz.SetCancel(false);
  EXPECT_EQ(platform::CancelButton(frm), nullptr);
}

}  // namespace
