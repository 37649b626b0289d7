// The about box: title and version, the web page opened by the desktop's default
// program (a stand-in here), the messages when no address or no program is there,
// and closing on a frame click or a key.
#include "shell/frm_splash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/stand_in_programs.h"

namespace {

namespace fs = std::filesystem;
using trelvin::frmSplash;

class FrmSplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    platform::SetProgramFolder(folder.Path());
  }
  void TearDown() override {
    testkit::ResetState();
    platform::SetProgramFolder(poprzedniFolderProgramu);
  }

  const fs::path poprzedniFolderProgramu = platform::ProgramFolder();
  testkit::DataFolder folder;
  // The desktop's opener is looked up on PATH, which names only the stand-ins.
  testkit::StandInPrograms programy;
};

TEST_F(FrmSplashTest, ShowsTheTitleAndTheVersion) {
  frmSplash.Show();
  EXPECT_EQ(frmSplash->Caption(), "O programie Trelvin");
  EXPECT_EQ(frmSplash->lblProductName.Caption(), "Trelvin");
  EXPECT_EQ(frmSplash->Label2.Caption(), "i kadry");
  EXPECT_EQ(frmSplash->Label1.Caption(), "Narzędzia;");
  EXPECT_EQ(frmSplash->lblVersion.Caption(), "Version " + platform::ProgramVersion());
  EXPECT_EQ(frmSplash->Command1.Caption(), "Poprawki i aktualizacje pobierz");
}

TEST_F(FrmSplashTest, TheUpdateButtonOpensTheAddressAndLeavesTheBoxOpen) {
  folder.WriteFile("dane\\strona.dat", "\"https://example.org/trelvin/poprawki\"\r\n");
  programy.Add("xdg-open");
  testkit::ScriptedDialogs dialogs;
  frmSplash.Show();
  frmSplash->Command1.Click();
  EXPECT_EQ(programy.ArgumentsOf("xdg-open"), "https://example.org/trelvin/poprawki\n");
  EXPECT_TRUE(frmSplash->Visible());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmSplashTest, WithoutAnAddressTheButtonSaysSo) {
  for (const bool plikJest : {false, true}) {
    if (plikJest)
      folder.WriteFile("dane\\strona.dat", "\"\"\r\n");
    testkit::ScriptedDialogs dialogs;
    dialogs.Answer(platform::answer::kOk);
    frmSplash.Show();
    frmSplash->Command1.Click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].prompt,
              "Nie ustawiono adresu strony z poprawkami i aktualizacjami.");
    EXPECT_EQ(dialogs.Shown()[0].title, "Trelvin");
    EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kOkOnly + platform::mb::kInformation);
    EXPECT_TRUE(frmSplash->Visible());
  }
}

TEST_F(FrmSplashTest, WithoutAProgramToOpenThePageTheButtonSaysSo) {
  folder.WriteFile("dane\\strona.dat", "\"https://example.org/trelvin\"\r\n");
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  frmSplash.Show();
  frmSplash->Command1.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Nie można otworzyć strony https://example.org/trelvin (błąd nr 53).");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kOkOnly + platform::mb::kExclamation);
  EXPECT_TRUE(frmSplash->Visible());
}

TEST_F(FrmSplashTest, AKeyOrAClickOnTheFrameClosesTheBox) {
  frmSplash.Show();
  int klawisz = 'a';
  frmSplash->Form_KeyPress(klawisz);
  EXPECT_FALSE(frmSplash.IsLoaded());
  frmSplash.Show();
  frmSplash->fmokno1_Click();
  EXPECT_FALSE(frmSplash.IsLoaded());
}

}  // namespace
