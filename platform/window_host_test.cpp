// What a window host is told beyond shown and changed windows: the focus moving by
// code, the end of the program, and the register of window instances it opens.
#include "platform/window_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/text_box.h"

namespace {

// Records what it is told as "control:property" and "end".
class RecordingHost : public platform::WindowHost {
 public:
  // The host installed before is kept in previous_ and put back by the destructor, so recorders
  // may nest as long as they are destroyed in reverse order.
  RecordingHost() : previous_(platform::SetWindowHost(this)) {}
  ~RecordingHost() override { platform::SetWindowHost(previous_); }

  void FormShown(platform::Form&) override {}
  void FormHidden(platform::Form&) override {}
  void FormUnloaded(platform::Form&) override {}
  void FormChanged(platform::Form&, std::string_view) override {}
  void ControlChanged(platform::Control& control, std::string_view property) override {
    // The notices are appended in the order they arrive, so comparing the whole vector checks
    // their order and number as well as their text.
    notices.push_back(control.Name() + ":" + std::string(property));
  }
  void ProgramEnded() override { notices.push_back("end"); }

  bool Saw(const std::string& notice) const {
    return std::find(notices.begin(), notices.end(), notice) != notices.end();
  }

  std::vector<std::string> notices;

 private:
  platform::WindowHost* previous_;
};

class FrmDane : public platform::Form {
 public:
  FrmDane() : Form("frmDane") {
    // Only the LostFocus of one box and the GotFocus of the other are connected, so a move from
    // txtNazwisko to txtImie leaves both entries in the order the events fired.
    txtNazwisko.LostFocus.Connect([this] { events += "lost nazwisko;"; });
    txtImie.GotFocus.Connect([this] { events += "got imie;"; });
  }
  platform::TextBox txtNazwisko{*this, "txtNazwisko"};
  platform::TextBox txtImie{*this, "txtImie"};
  platform::CommandButton cmdZapisz{*this, "cmdZapisz"};
  std::string events;
};

platform::FormInstance<FrmDane> frmDane;

class WindowHostTest : public ::testing::Test {
 protected:
  // TearDown runs before the fixture's members are destroyed, so the host is still installed while
  // the forms go. frmDane outlives each test, and its recorded events must not carry over into the
  // next one.
  void TearDown() override { platform::DestroyAllForms(); }
  RecordingHost host;
};

TEST_F(WindowHostTest, FocusMovedByCodeIsTold) {
  frmDane->txtNazwisko.SetFocus();
  // Drops whatever loading the form and the first SetFocus told the host, so that only the second
  // move is compared.
  host.notices.clear();
  frmDane->txtImie.SetFocus();
  // The whole vector is compared: the move gives exactly one notice, for the control that gains
  // the focus and none for the one that loses it.
  EXPECT_EQ(host.notices, std::vector<std::string>{"txtImie:Focus"});
  EXPECT_EQ(frmDane->events, "lost nazwisko;got imie;");
}

TEST_F(WindowHostTest, UserClickThatMovesTheFocusTellsTheHost) {
  frmDane->cmdZapisz.Click();
  EXPECT_TRUE(host.Saw("cmdZapisz:Focus"));
  // The button has the focus from the first click, so the second moves nothing and must not report
  // it again.
  host.notices.clear();
  frmDane->cmdZapisz.Click();
  EXPECT_FALSE(host.Saw("cmdZapisz:Focus"));
}

TEST_F(WindowHostTest, EndTellsTheHost) {
  platform::End();
  EXPECT_EQ(host.notices, std::vector<std::string>{"end"});
}

// A plain TEST without the fixture, so no recorder is installed here. The first check would also
// fail if a recorder destroyed earlier had not put nullptr back.
TEST(WindowHost, EndWithoutAHostDoesNothing) {
  EXPECT_EQ(platform::CurrentWindowHost(), nullptr);
  platform::End();
}

TEST_F(WindowHostTest, RegisterListsEveryInstanceAndTouchLoadsIt) {
  std::vector<platform::FormInstanceBase*> instances = platform::FormInstances();
  auto found = std::find(instances.begin(), instances.end(), &frmDane);
  ASSERT_NE(found, instances.end());
  platform::Form& form = (*found)->Touch();
  EXPECT_EQ(&form, &*frmDane);
  EXPECT_TRUE(frmDane.IsLoaded());
}

}  // namespace
