// Message, input, file and font dialogs as the system sees them through a host.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testkit/error_number.h"
#include "testkit/scripted_dialogs.h"

namespace {

using platform::MsgBox;
using testkit::DialogKind;
using testkit::ScriptedDialogs;
namespace mb = platform::mb;
namespace answer = platform::answer;

// The scripted host needs its answer before MsgBox asks for it, so each test queues answers first,
// makes the call and then reads back what was shown.
TEST(MsgBox, ReturnsTheScriptedButtonAndRecordsTextTitleAndStyle) {
  ScriptedDialogs dialogs;
  dialogs.Answer(answer::kNo);

  const int pressed = MsgBox("Czy napewno chcesz dokonac zmiany placy zasadniczej ?",
                             mb::kYesNo + mb::kQuestion, "Zmiana płacy zasadniczej !");

  EXPECT_EQ(pressed, answer::kNo);
  // ASSERT rather than EXPECT: the next line takes element 0, which must not be read when nothing
  // was recorded.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const testkit::ShownDialog& shown = dialogs.Shown()[0];
  EXPECT_EQ(shown.kind, DialogKind::kMessage);
  EXPECT_EQ(shown.prompt, "Czy napewno chcesz dokonac zmiany placy zasadniczej ?");
  EXPECT_EQ(shown.title, "Zmiana płacy zasadniczej !");
  // The style reaches the host as one number, the sum of its parts: 4 for the Yes and No buttons
  // plus 32 for the question icon gives 36.
  EXPECT_EQ(shown.style, 36);
}

TEST(MsgBox, WithoutTitleShowsTheProgramTitle) {
  ScriptedDialogs dialogs;
  dialogs.Answer(answer::kOk);

  MsgBox("Nie znaleziono rekordu o tym skrócie", mb::kExclamation);

  // at(0) throws when no box was shown, so an empty record fails the test instead of being read
  // past its end.
  EXPECT_EQ(dialogs.Shown().at(0).title, "Trelvin");
}

TEST(MsgBox, StylesTakeApartIntoButtonsIconAndDefault) {
  struct Case {
    int style;
    std::vector<int> buttons;
    // The icon's own value within the style, 0 when the style has none.
    int icon;
    // Counted from zero within `buttons`: kDefaultButton2 gives 1 and kDefaultButton3 gives 2.
    int defaultButton;
  };
  // The plain number 68 splits into 4 for Yes and No and 64 for the icon. The last two rows hold
  // the edge cases: a default button past the end of the box falls back to the first, and 4096
  // leaves buttons, icon and default as they were.
  const Case cases[] = {
      {0, {answer::kOk}, 0, 0},
      {mb::kOkCancel + mb::kQuestion, {answer::kOk, answer::kCancel}, 32, 0},
      {mb::kAbortRetryIgnore + mb::kCritical + mb::kDefaultButton2,
       {answer::kAbort, answer::kRetry, answer::kIgnore},
       16,
       1},
      {mb::kYesNoCancel + mb::kDefaultButton3, {answer::kYes, answer::kNo, answer::kCancel}, 0, 2},
      {68, {answer::kYes, answer::kNo}, 64, 0},
      {mb::kRetryCancel + mb::kExclamation, {answer::kRetry, answer::kCancel}, 48, 0},
      {mb::kOkOnly + mb::kDefaultButton3, {answer::kOk}, 0, 0},  // no third button: the first
      {mb::kYesNo + 4096, {answer::kYes, answer::kNo}, 0, 0},    // system modal: no change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const platform::MessageStyle decoded = platform::DecodeStyle(c.style);
    EXPECT_EQ(decoded.buttons, c.buttons);
    EXPECT_EQ(decoded.icon, c.icon);
    EXPECT_EQ(decoded.defaultButton, c.defaultButton);
  }
}

TEST(MsgBox, UnknownButtonsOrIconAreError5) {
  ScriptedDialogs dialogs;
  // 6, 7 and 8 lie in the button part of a style but name no set of buttons. 80 and 128 are
  // multiples of 16 like the icons, but lie past the last icon, 64.
  for (int style : {6, 7, 8, 80, 128}) {
    SCOPED_TRACE(style);
    EXPECT_EQ(testkit::ErrorNumber([&] { MsgBox("Zle wpisana data!", style); }), 5);
  }
  // No answer was scripted, and none is needed: a bad style is refused before the host is asked to
  // show anything.
  EXPECT_TRUE(dialogs.Shown().empty());
}

// The icon plays no part in the answer. 0 is returned for the two sets, Yes/No and
// Abort/Retry/Ignore, that have neither a Cancel nor a lone OK for Escape to stand for.
TEST(MsgBox, EscapeGivesCancelOrTheLoneOk) {
  EXPECT_EQ(platform::EscapeAnswer(mb::kOkOnly + mb::kInformation), answer::kOk);
  EXPECT_EQ(platform::EscapeAnswer(mb::kOkCancel), answer::kCancel);
  EXPECT_EQ(platform::EscapeAnswer(mb::kYesNoCancel), answer::kCancel);
  EXPECT_EQ(platform::EscapeAnswer(mb::kRetryCancel), answer::kCancel);
  EXPECT_EQ(platform::EscapeAnswer(mb::kYesNo), 0);
  EXPECT_EQ(platform::EscapeAnswer(mb::kAbortRetryIgnore), 0);
}

TEST(MsgBox, WithoutHostIsAProgrammingError) {
  // SetDialogHost hands back the host it replaces, which is put back at the end so that later
  // tests find what was installed before. The checks between are EXPECT, so a failing one still
  // reaches that step.
  platform::DialogHost* previous = platform::SetDialogHost(nullptr);
  // A std::logic_error is no platform::RuntimeError, which derives from std::runtime_error, so
  // handlers that branch on error numbers do not catch it.
  EXPECT_THROW(MsgBox("Brak zbioru !", mb::kCritical, "Błąd"), std::logic_error);
  EXPECT_THROW(platform::InputBox("Podaj date"), std::logic_error);
  platform::SetDialogHost(previous);
}

// A host that presses a button the box does not have.
class WrongButtonHost : public platform::DialogHost {
 public:
  // Yes is pressed whatever the request asks for, which contradicts the box with a lone OK that
  // the test below shows.
  int ShowMessage(const platform::MessageRequest&) override { return answer::kYes; }
  std::optional<std::string> ShowInput(const platform::InputRequest&) override { return {}; }
  std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest&) override {
    return {};
  }
  std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest&) override {
    return {};
  }
  std::optional<platform::FontChoice> ShowFont(const platform::FontChoice&, int) override {
    return {};
  }
};

TEST(MsgBox, AHostAnsweringWithAButtonNotShownIsAProgrammingError) {
  WrongButtonHost host;
  platform::DialogHost* previous = platform::SetDialogHost(&host);
  // The host's answer is compared with the buttons the style gives: kOkOnly allows kOk alone, so
  // kYes is refused instead of being returned to the caller.
  EXPECT_THROW(MsgBox("Dokument zapisany", mb::kOkOnly), std::logic_error);
  // `host` lives on this test's stack, so it must be uninstalled before the test ends, or the
  // installed pointer would outlast it.
  platform::SetDialogHost(previous);
}

TEST(InputBox, ReturnsTheTypedTextAndRecordsPromptTitleAndDefault) {
  ScriptedDialogs dialogs;
  // The typed text differs from the default "0902", so returning the default by mistake would fail
  // the test.
  dialogs.Type("0903");

  const std::string typed = platform::InputBox(" Wprowadź date listy ! w formacie RRmm ",
                                               "Podaj date listy w formacie RRmm", "0902");

  EXPECT_EQ(typed, "0903");
  const testkit::ShownDialog& shown = dialogs.Shown().at(0);
  EXPECT_EQ(shown.kind, DialogKind::kInput);
  // The blanks at both ends of the prompt are kept.
  EXPECT_EQ(shown.prompt, " Wprowadź date listy ! w formacie RRmm ");
  EXPECT_EQ(shown.title, "Podaj date listy w formacie RRmm");
  EXPECT_EQ(shown.defaultText, "0902");
}

TEST(InputBox, CancelGivesAnEmptyTextAndNoTitleGivesTheProgramTitle) {
  ScriptedDialogs dialogs;
  dialogs.Cancel();

  EXPECT_EQ(platform::InputBox("Wprowadź poszukiwany wyraz"), "");
  EXPECT_EQ(dialogs.Shown().at(0).title, "Trelvin");
  // The empty text that InputBox returns cannot tell Cancel from an empty answer. The record can:
  // `answered` holds no value after Cancel.
  EXPECT_FALSE(dialogs.Shown().at(0).answered.has_value());
}

TEST(PasswordBox, AsksMaskedAndTellsCancelFromAnEmptyAnswer) {
  ScriptedDialogs dialogs;
  // The script is used up in order, one entry for each dialog: a password, an empty text
  // confirmed, then Cancel.
  dialogs.Type("Tajne#2009").Type("").Cancel();

  EXPECT_EQ(platform::PasswordBox(" Wprowadź hasło dostępu ", "Podaj hasło"), "Tajne#2009");
  EXPECT_EQ(platform::PasswordBox(" Wprowadź hasło dostępu "), "");
  // Unlike InputBox, Cancel comes back as nullopt here, while the empty text confirmed above comes
  // back as "".
  EXPECT_EQ(platform::PasswordBox(" Wprowadź hasło dostępu "), std::nullopt);

  ASSERT_EQ(dialogs.Shown().size(), 3u);
  // A password is asked for through the same input dialog as other texts; only `masked` sets it
  // apart.
  EXPECT_EQ(dialogs.Shown()[0].kind, DialogKind::kInput);
  EXPECT_TRUE(dialogs.Shown()[0].masked);
  EXPECT_EQ(dialogs.Shown()[0].title, "Podaj hasło");
  EXPECT_EQ(dialogs.Shown()[1].title, "Trelvin");
}

TEST(InputBox, DoesNotMaskWhatIsTyped) {
  ScriptedDialogs dialogs;
  dialogs.Type("A");
  platform::InputBox(" Wprowadź symbol zestawu ");
  EXPECT_FALSE(dialogs.Shown().at(0).masked);
}

TEST(FileDialogs, PassTheRequestAndReturnTheChosenFileOrNothing) {
  ScriptedDialogs dialogs;
  dialogs.ChooseFile("/home/anna/Trelvin/ABC/dokumenty/Umowa85010112345.doc").Cancel();
  // The folder ends in a blank on purpose: the request is compared whole below, so trimming or
  // rewriting a field on the way to the host would show.
  const platform::FileDialogRequest request{"Dokumenty dla Kowalski Jan 85010112345",
                                            "C:\\Trelvin\\ABC\\dokumenty ",
                                            "*.doc",
                                            "*85010112345.doc",
                                            "",
                                            4096};

  EXPECT_EQ(platform::ShowOpenFile(request),
            "/home/anna/Trelvin/ABC/dokumenty/Umowa85010112345.doc");
  EXPECT_EQ(platform::ShowSaveFile(request), std::nullopt);

  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].kind, DialogKind::kOpenFile);
  EXPECT_EQ(dialogs.Shown()[0].file, request);
  EXPECT_EQ(dialogs.Shown()[1].kind, DialogKind::kSaveFile);
}

TEST(FontDialog, ReturnsTheChosenFontOrNothing) {
  ScriptedDialogs dialogs;
  const platform::FontChoice chosen{"Times New Roman", 12, true, false, true, false, 255};
  dialogs.ChooseFont(chosen).Cancel();

  // The result is the font picked in the dialog, not the Arial passed in as the starting choice;
  // the second call takes the scripted Cancel and gives nothing.
  EXPECT_EQ(platform::ShowFont({"Arial", 10}, 259), chosen);
  EXPECT_EQ(platform::ShowFont({"Arial", 10}, 259), std::nullopt);
  EXPECT_EQ(dialogs.Shown().at(0).style, 259);
}

}  // namespace
