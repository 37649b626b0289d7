// The shared error messages: which errors mean a missing file, the file-error
// message's text, icon and title for errors 53 and 5 and silence for every other
// error; the two messages with the step.
#include "common/bledy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "testkit/data_folder.h"
#include "testkit/full_disk.h"
#include "testkit/scripted_dialogs.h"

namespace {

// The style expected of the boxes that ObsluzBlad and PokazBladWLinii show; PokazBladKroku uses
// the exclamation icon instead.
constexpr int kOkCritical = platform::mb::kOkOnly + platform::mb::kCritical;

TEST(ObsluzBlad, AMissingFileShowsBrakZbioru) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  trelvin::ObsluzBlad(53);
  // ASSERT rather than EXPECT, because the lines below index the first box and must not run when
  // none was shown.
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
  // 76 is in the list on purpose: BrakPliku counts a missing folder as a missing file, but
  // ObsluzBlad has a message for 53 alone.
  for (int number : {0, 6, 13, 52, 62, 75, 76})
    trelvin::ObsluzBlad(number);
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(PokazBladWLinii, ShowsTheNumberAndTheFailingStep) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  trelvin::PokazBladWLinii(53, 3);
  // The second call has error number 0, so it must add no box: the count below stays 1 and step 7
  // appears nowhere.
  trelvin::PokazBladWLinii(0, 7);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błąd nr.53 w linii 3");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, kOkCritical);
}

TEST(BrakPliku, OnlyAMissingFileOrFolder) {
  EXPECT_TRUE(trelvin::BrakPliku(53));
  EXPECT_TRUE(trelvin::BrakPliku(76));
  // Errors 5 and 75 have messages of their own elsewhere, yet neither means that the file is
  // missing. The number is streamed so that a failure tells which value of the loop caused it.
  for (int number : {0, 5, 52, 61, 62, 70, 75})
    EXPECT_FALSE(trelvin::BrakPliku(number)) << number;
}

TEST(PokazBladKroku, ShowsTheNumberAndTheStepInEitherSpelling) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  dialogs.Answer(platform::answer::kOk);
  // The first call leaves the spelling to its default, "nr"; the second asks for "Nr".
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

// A full disk, shown by either display from the catch of its error, says what
// happened and names the file and its folder; another error 75, or the number
// shown outside a catch, keeps the usual text.
TEST(PokazBladWLinii, AFullDiskNamesTheFileThatWasNotWritten) {
  // The shared ending starts with its own colon, so it can be joined directly to either display's
  // opening words.
  const std::string pelny =
      ": brak miejsca na dysku. Nie zapisano pliku B0912.dta w folderze /home/kadry/ORVETA/PIT11; "
      "plik pozostał bez zmian. Zwolnij miejsce na dysku i spróbuj ponownie.";
  // The cases vary one condition at a time: a full disk inside its catch, the same error outside a
  // catch, and a plain error 75 inside one. The last has the path only in its description, which
  // shows that neither the number nor the wording is enough to bring up the explanation.
  struct Przypadek {
    platform::RuntimeError blad;
    bool wObsludze;
    std::string wLinii;
    std::string kroku;
  } przypadki[] = {
      {platform::RuntimeError::DiskFull("/home/kadry/ORVETA/PIT11/B0912.dta"), true,
       "Błąd nr.75 w linii 3" + pelny, "Błąd nr 75 w lini 3" + pelny},
      {platform::RuntimeError::DiskFull("/home/kadry/ORVETA/PIT11/B0912.dta"), false,
       "Błąd nr.75 w linii 3", "Błąd nr 75 w lini 3"},
      {platform::RuntimeError(75, "Path/File access error: /home/kadry/ORVETA/PIT11/B0912.dta"),
       true, "Błąd nr.75 w linii 3", "Błąd nr 75 w lini 3"},
  };
  for (const Przypadek& p : przypadki) {
    // A fresh recorder for each case keeps the two boxes at positions 0 and 1.
    testkit::ScriptedDialogs dialogs;
    dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    if (p.wObsludze) {
      try {
        // The error has to be really thrown, since the displays look for it among the errors being
        // handled. Both are called in the same handler, so the second also proves that the first
        // one's inner rethrow left the error current.
        throw p.blad;
      } catch (const platform::RuntimeError& blad) {
        trelvin::PokazBladWLinii(blad.Number(), 3);
        trelvin::PokazBladKroku(blad.Number(), 3);
      }
    } else {
      // Only the number reaches the displays here; with no error being handled they have no file
      // to name and keep the short text.
      trelvin::PokazBladWLinii(p.blad.Number(), 3);
      trelvin::PokazBladKroku(p.blad.Number(), 3);
    }
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].prompt, p.wLinii);
    EXPECT_EQ(dialogs.Shown()[1].prompt, p.kroku);
  }
}

// A disk that fills during an append: the message names the file appended to,
// not the temporary copy the append wrote into, and the file is as it was.
TEST(PokazBladWLinii, ARealFullDiskNamesTheAppendedFile) {
  testkit::DataFolder data;
  data.WriteFile("PIT11\\B0912.dta", "\"<Poczatek>\"\r\n");
  // The folder is taken in the machine's own form, although the append below is given a path with
  // backslashes, because the message must name the file as it lies on the disk.
  const std::string folder = (data.Path() / "PIT11").string();
  const int blad = testkit::ErrorNumberOnFullDisk(40, [&] {
    testkit::ScriptedDialogs dialogs;
    dialogs.Answer(platform::answer::kOk);
    try {
      platform::AppendWhole(data.Text() + "\\PIT11\\B0912.dta", [](platform::RecordWriter& plik) {
        plik.PrintLine(std::string(100, 'x'));
      });
    } catch (const platform::RuntimeError& e) {
      // The display is called inside the catch, while the full-disk error and the file name it
      // carries can still be reached.
      trelvin::PokazBladWLinii(e.Number(), 3);
    }
    // The recorder lives only inside the lambda, so the text is compared here. A mismatch is
    // thrown with the prompt actually shown as its message, and at(0) throws if there was no box
    // at all.
    if (dialogs.Prompts().at(0) !=
        "Błąd nr.75 w linii 3: brak miejsca na dysku. Nie zapisano pliku B0912.dta w folderze " +
            folder + "; plik pozostał bez zmian. Zwolnij miejsce na dysku i spróbuj ponownie.")
      throw std::logic_error(dialogs.Prompts().at(0));
  });
  // The lambda handles the disk error itself, so no error number is expected to come back.
  EXPECT_EQ(blad, 0);
  // Bears out the message's words that the file stayed unchanged: the first line is still there
  // and nothing of the 100 characters was added.
  EXPECT_EQ(data.ReadFile("PIT11\\B0912.dta"), "\"<Poczatek>\"\r\n");
}

}  // namespace
