// The shared error messages: the file-error message's text, icon and title for
// errors 53 and 5 and silence for every other error; the message with the step.
#include "common/bledy.h"

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "testkit/scripted_dialogs.h"

namespace {

constexpr int kOkCritical = platform::mb::kOkOnly + platform::mb::kCritical;

TEST(ObsluzBlad, AMissingFileShowsBrakZbioru) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  trelvin::ObsluzBlad(53);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Brak zbioru !");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, kOkCritical);
}

TEST(ObsluzBlad, AnInvalidCallShowsThatNothingIsLeftToDelete) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  trelvin::ObsluzBlad(5);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Juz nie ma co usuwać !");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, kOkCritical);
}

TEST(ObsluzBlad, OtherErrorsShowNothing) {
  testkit::ScriptedDialogs dialogs;
  for (int number : {0, 6, 13, 52, 62, 75, 76})
    trelvin::ObsluzBlad(number);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(PokazBladWLinii, ShowsTheNumberAndTheFailingStep) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  trelvin::PokazBladWLinii(53, 3);
  trelvin::PokazBladWLinii(0, 7);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błąd nr.53 w linii 3");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, kOkCritical);
}

}  // namespace
