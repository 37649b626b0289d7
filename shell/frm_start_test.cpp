// The installer window: its texts with the installation's web address, the
// installation command's message, and closing.
#include "shell/frm_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using trelvin::frmStart;

// The window reads the page address from under the program folder, so each test gives it a folder
// of its own.
class FrmStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    platform::SetProgramFolder(folder.Path());
  }
  // The earlier program folder returns while the temporary one still exists, so later tests do not
  // inherit a deleted path.
  void TearDown() override {
    testkit::ResetState();
    platform::SetProgramFolder(poprzedniFolderProgramu);
  }

  const std::filesystem::path poprzedniFolderProgramu = platform::ProgramFolder();
  testkit::DataFolder folder;
};

TEST_F(FrmStartTest, ShowsItsTextsWithTheInstallationsAddress) {
  // The file must exist before Show, because the address enters the label during the load and is
  // not read again later.
  folder.WriteFile("dane\\strona.dat", "\"https://example.org/trelvin\"\r\n");
  frmStart.Show();
  EXPECT_EQ(frmStart->Caption(), "Panel startowy Trelvin");
  EXPECT_EQ(frmStart->Label1.Caption(),
            "Program wraz z bibliotekami instalują i aktualizują narzędzia pakietów systemu");
  EXPECT_EQ(frmStart->Label2.Caption(),
            "Informacje o nowych wersjach są na stronie https://example.org/trelvin");
  EXPECT_EQ(frmStart->Command1.Caption(), "&Dalej >>");
  EXPECT_EQ(frmStart->Command2.Caption(), "&Koniec");
}

TEST_F(FrmStartTest, DalejSaysThatThePackageToolsInstallAndCloses) {
  testkit::ScriptedDialogs dialogs;
  // The message comes before the window unloads, so it needs an answer for the closing to be
  // reached.
  dialogs.Answer(platform::answer::kOk);
  frmStart.Show();
  frmStart->Command1.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Instalację i aktualizację programu wraz z bibliotekami wykonują narzędzia pakietów "
            "systemu.");
  EXPECT_EQ(dialogs.Shown()[0].title, "Trelvin");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kOkOnly + platform::mb::kInformation);
  EXPECT_FALSE(frmStart.IsLoaded());
}

TEST_F(FrmStartTest, KoniecClosesWithoutAMessage) {
  // No answer is scripted: the dialogs just record, so the last check can prove that closing
  // stayed silent.
  testkit::ScriptedDialogs dialogs;
  frmStart.Show();
  frmStart->Command2.Click();
  EXPECT_FALSE(frmStart.IsLoaded());
  EXPECT_TRUE(dialogs.Shown().empty());
}

}  // namespace
