// The shared error messages: which errors mean a missing file, the file-error
// message's text, icon and title for errors 53 and 5 and silence for every other
// error; the two messages with the step.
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

TEST(BrakPliku, OnlyAMissingFileOrFolder) {
  EXPECT_TRUE(trelvin::BrakPliku(53));
  EXPECT_TRUE(trelvin::BrakPliku(76));
  for (int number : {0, 5, 52, 61, 62, 70, 75})
    EXPECT_FALSE(trelvin::BrakPliku(number)) << number;
}

TEST(PokazBladKroku, ShowsTheNumberAndTheStepInEitherSpelling) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  dialogs.Answer(platform::answer::kOk);
  trelvin::PokazBladKroku(62, 2);
  trelvin::PokazBladKroku(53, 15, trelvin::SlowoNumeru::kWielkie);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błąd nr 62 w lini 2");
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Błąd Nr 53 w lini 15");
  for (const auto& shown : dialogs.Shown()) {
    EXPECT_EQ(shown.title, "Trelvin");
    EXPECT_EQ(shown.style, platform::mb::kOkOnly + platform::mb::kExclamation);
  }
}

}  // namespace
