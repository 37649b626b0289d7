// The about box: title and version, the web page opened by the desktop's default
// program (a stand-in here), the messages when no address or no program is there,
// and closing on a frame click or a key.
#include "shell/frm_splash.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

namespace fs = std::filesystem;
using trelvin::frmSplash;

class FrmSplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    platform::SetProgramFolder(folder.Path());
    fs::create_directory(programy);
    setenv("PATH", programy.c_str(), 1);
  }
  void TearDown() override {
    testkit::ResetState();
    platform::SetProgramFolder(poprzedniFolderProgramu);
    setenv("PATH", poprzedniPath.c_str(), 1);
  }

  // A stand-in for the desktop's opener that writes down the address it got.
  void ZainstalujOtwieracz() const {
    const fs::path skrypt = programy / "xdg-open";
    std::ofstream(skrypt) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << otwarte.string() << "'\n";
    fs::permissions(skrypt, fs::perms::owner_all);
  }

  std::string Otwarte() const {
    for (int proba = 0; proba < 500 && !fs::exists(otwarte); ++proba)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream plik(otwarte);
    return std::string(std::istreambuf_iterator<char>(plik), {});
  }

  const fs::path poprzedniFolderProgramu = platform::ProgramFolder();
  const std::string poprzedniPath = getenv("PATH") != nullptr ? getenv("PATH") : "";
  testkit::DataFolder folder;
  const fs::path programy = folder.Home() / "bin";
  const fs::path otwarte = folder.Home() / "otwarte.txt";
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
  ZainstalujOtwieracz();
  testkit::ScriptedDialogs dialogs;
  frmSplash.Show();
  frmSplash->Command1.Click();
  EXPECT_EQ(Otwarte(), "https://example.org/trelvin/poprawki");
  EXPECT_TRUE(frmSplash->Visible());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmSplashTest, WithoutAnAddressTheButtonSaysSo) {
  for (const bool plikJest : {false, true}) {
    if (plikJest)
      folder.WriteFile("dane\\strona.dat", "\"\"\r\n");
    ZainstalujOtwieracz();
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
    EXPECT_FALSE(fs::exists(otwarte));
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
