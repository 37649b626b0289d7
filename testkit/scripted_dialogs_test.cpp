// The scripted dialog host fails a test for dialogs it did not expect, for answers
// that do not fit, and for answers left over.
#include "testkit/scripted_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/dialogs.h"

namespace {

using testkit::ScriptedDialogs;
namespace mb = platform::mb;
namespace answer = platform::answer;

// Runs the scripted host through its failures and then its normal use. The failing cases sit
// inside EXPECT_NONFATAL_FAILURE, which demands exactly one failure containing the given text, so
// a mistake reported twice would break them. The host is declared inside that block because its
// destructor can report as well, and EXPECT_THROW keeps the exception from leaving the block.
TEST(ScriptedDialogs, AnUnscriptedDialogFailsNamingItsPrompt) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        EXPECT_THROW(platform::MsgBox("Upewnij się czy drukarka jest gotowa!", 36),
                     std::logic_error);
      },
      "Upewnij się czy drukarka jest gotowa!");
}

// Two answers are scripted and one box is shown. Style 36 offers Yes and No, so the first answer
// fits and the text remains to be counted.
TEST(ScriptedDialogs, AnswersLeftUnusedFailTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.Answer(answer::kYes).Type("0903");
        platform::MsgBox("Upewnij się czy drukarka jest gotowa!", 36, "Sprawdź Drukarkę");
      },
      "1 scripted dialog answer(s) left unused");
}

// The text is taken from the queue before it is refused, so no second failure about unused answers
// follows.
TEST(ScriptedDialogs, AnAnswerForAnotherKindOfDialogFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.Type("0903");
        EXPECT_THROW(platform::MsgBox("Zle wpisana data!", 68), std::logic_error);
      },
      "Zle wpisana data!");
}

// The kind fits here and the number does not: Yes is 6, and the box offers only OK and Cancel.
TEST(ScriptedDialogs, AButtonTheBoxDoesNotHaveFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.Answer(answer::kYes);
        EXPECT_THROW(platform::MsgBox("Czy napewno usunąć ten rekord ?", mb::kOkCancel),
                     std::logic_error);
      },
      "got the answer 6, which is none of its buttons");
}

TEST(ScriptedDialogs, CancelPressesTheCancelButtonOfAMessageBox) {
  ScriptedDialogs dialogs;
  dialogs.Cancel();
  EXPECT_EQ(platform::MsgBox("Czy napewno usunąć ten rekord ?", mb::kOkCancel + mb::kQuestion),
            answer::kCancel);
}

// The outer host's list holds the message alone, which shows that the inner host took the input
// box and that the outer one answered again after the block.
TEST(ScriptedDialogs, PutsThePreviousHostBackWhenItEnds) {
  ScriptedDialogs outer;
  outer.Answer(answer::kOk);
  {
    ScriptedDialogs inner;
    inner.Type("L");
    EXPECT_EQ(platform::InputBox("Podaj rodzaj przyłączonej drukarki"), "L");
  }
  EXPECT_EQ(platform::MsgBox("Zmiany zostały wprowadzone"), answer::kOk);
  EXPECT_EQ(outer.Prompts(), std::vector<std::string>{"Zmiany zostały wprowadzone"});
}

}  // namespace
