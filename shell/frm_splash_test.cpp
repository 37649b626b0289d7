// The about box: title and version, the web page opened by the desktop's default
// program (a stand-in here), the messages when no address or no program is there,
// and closing on a frame click or a key.
#include "shell/frm_splash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

// The page address is read from "dane\strona.dat" under the program folder, so the tests point
// that folder at their own and can write or omit the file.
class FrmSplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    platform::SetProgramFolder(folder.Path());
  }
  // The program folder is shared by the whole process, so it is put back before the temporary
  // folder is destroyed with the fixture; otherwise later tests would inherit a path that is gone.
  void TearDown() override {
    testkit::ResetState();
    platform::SetProgramFolder(poprzedniFolderProgramu);
  }

  // This is initialised while the fixture is being built, before SetUp changes the program folder,
  // so it holds the earlier value.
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
  // The expected version comes from the same function the window uses, so a new version needs no
  // change here.
  EXPECT_EQ(frmSplash->lblVersion.Caption(), "Version " + platform::ProgramVersion());
  EXPECT_EQ(frmSplash->Command1.Caption(), "Poprawki i aktualizacje pobierz");
}

TEST_F(FrmSplashTest, TheUpdateButtonOpensTheAddressAndLeavesTheBoxOpen) {
  // The address is stored in quotes with a Windows line end; the opener must receive it without
  // either.
  folder.WriteFile("dane\\strona.dat", "\"https://example.org/trelvin/poprawki\"\r\n");
  programy.Add("xdg-open");
  // No answer is scripted, since a successful opening shows no message; the object is there to
  // prove that at the end.
  testkit::ScriptedDialogs dialogs;
  frmSplash.Show();
  frmSplash->Command1.Click();
  EXPECT_EQ(programy.ArgumentsOf("xdg-open"), "https://example.org/trelvin/poprawki\n");
  EXPECT_TRUE(frmSplash->Visible());
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmSplashTest, WithoutAnAddressTheButtonSaysSo) {
  // The first round has no address file, the second a file holding an empty quoted text. Both give
  // an empty address and so the same message. The box stays open between the rounds, which works
  // because the file is read at each click and not at the load.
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
    // The window passes no title to this message, and the box then carries the program's name.
    EXPECT_EQ(dialogs.Shown()[0].title, "Trelvin");
    // An address not set is shown as information; a refused address and a failed opening use the
    // exclamation style.
    EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kOkOnly + platform::mb::kInformation);
    EXPECT_TRUE(frmSplash->Visible());
  }
}

// The address file lies beside the program: only a web address reaches the
// opener; anything else is named in a message and nothing is started.
TEST_F(FrmSplashTest, OnlyAWebAddressIsOpened) {
  struct Przypadek {
    const char* adres;
    const char* komunikat;  // nullptr: the address is opened
  };
  const Przypadek przypadki[] = {
      {"https://example.org/trelvin/poprawki", nullptr},
      {"HTTP://example.org/trelvin", nullptr},
      {"file:///etc/passwd",
       "Adres strony z poprawkami i aktualizacjami „file:///etc/passwd” nie jest adresem strony "
       "internetowej (http:// lub https://), więc nie zostanie otwarty."},
      {"javascript:alert(1)",
       "Adres strony z poprawkami i aktualizacjami „javascript:alert(1)” nie jest adresem "
       "strony internetowej (http:// lub https://), więc nie zostanie otwarty."},
      {"/home/kadry/poprawki.html",
       "Adres strony z poprawkami i aktualizacjami „/home/kadry/poprawki.html” nie jest "
       "adresem strony internetowej (http:// lub https://), więc nie zostanie otwarty."},
      {"--help",
       "Adres strony z poprawkami i aktualizacjami „--help” nie jest adresem strony "
       "internetowej (http:// lub https://), więc nie zostanie otwarty."},
      {"https://",
       "Adres strony z poprawkami i aktualizacjami „https://” nie jest adresem "
       "strony internetowej (http:// lub https://), więc nie zostanie otwarty."},
      {"https://example.org/a b",
       "Adres strony z poprawkami i aktualizacjami „https://example.org/a b” nie jest adresem "
       "strony internetowej (http:// lub https://), więc nie zostanie otwarty."},
      {"", "Nie ustawiono adresu strony z poprawkami i aktualizacjami."},
  };
  // Every refused address meets this opener; an opened one gets an opener of its own.
  testkit::StandInPrograms odrzucone;
  // This opener really exists for the refused cases, so its empty record after the loop means that
  // it was not called, not that it could not be found.
  odrzucone.Add("xdg-open");
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.adres);
    // An accepted address gets a fresh opener that lasts for its round, so its arguments hold that
    // one address and do not reach the shared record checked after the loop.
    std::optional<testkit::StandInPrograms> otwierajacy;
    if (p.komunikat == nullptr) {
      otwierajacy.emplace();
      otwierajacy->Add("xdg-open");
    }
    folder.WriteFile("dane\\strona.dat", "\"" + std::string(p.adres) + "\"\r\n");
    testkit::ScriptedDialogs dialogs;
    // An answer is scripted just for the cases that end in a message.
    if (p.komunikat != nullptr)
      dialogs.Answer(platform::answer::kOk);
    frmSplash.Show();

    frmSplash->Command1.Click();

    EXPECT_TRUE(frmSplash->Visible());
    if (p.komunikat == nullptr) {
      EXPECT_TRUE(dialogs.Shown().empty());
      EXPECT_EQ(otwierajacy->ArgumentsOf("xdg-open"), std::string(p.adres) + "\n");
      // An accepted address has no message to compare, so the checks below are skipped.
      continue;
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].prompt, p.komunikat);
    EXPECT_EQ(dialogs.Shown()[0].title, "Trelvin");
  }
  EXPECT_EQ(odrzucone.ArgumentsOf("xdg-open"), "") << "a refused address reached the opener";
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
  // The handler takes the key code by reference, so it needs a variable and not a literal.
  int klawisz = 'a';
  frmSplash->Form_KeyPress(klawisz);
  EXPECT_FALSE(frmSplash.IsLoaded());
  frmSplash.Show();
  // The frame has no click event to raise, so the handler is called directly, after the box has
  // been shown again.
  frmSplash->fmokno1_Click();
  EXPECT_FALSE(frmSplash.IsLoaded());
}

}  // namespace
