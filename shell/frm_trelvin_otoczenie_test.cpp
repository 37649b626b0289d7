// The environment commands of the main window, with scripted dialogs and stand-ins
// for the machine's clock and programs: the date and time, the printer kind, the
// password, the set symbol, the copy of the data folder and the other programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/haslo.h"
#include "common/ustawienia.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/system_clock.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/program_fixture.h"
#include "testkit/stand_in_programs.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;
using namespace std::chrono;
namespace fs = std::filesystem;

// Common ground for the window's tests: SetUp prepares the data and starts the program, so each
// test begins with the main window open. A test then scripts its answers in dialogi_, clicks a
// control of frmTrelvin and compares the dialogs shown, the settings read back from disk and the
// state of the clock.
class FrmTrelvinOtoczenie : public FrmTrelvinTest {
 protected:
  void SetUp() override {
    PrzygotujDane();
    Uruchom();
  }
  // The setter that ZastapZegar installs keeps a pointer to this fixture. Putting an empty
  // function in its place stops later code from calling into a destroyed object, and gtest runs
  // TearDown after a failed expectation too.
  void TearDown() override { platform::SetSystemClockSetter({}); }

  // Puts a stand-in in place of the machine's clock: it records the moment it
  // was given, or refuses when `odmowa`.
  void ZastapZegar(bool odmowa = false) {
    platform::SetSystemClockSetter([this, odmowa](platform::DateTime chwila) {
      // The refusal comes before the moment is recorded, so a refused change leaves ustawiony_
      // empty.
      if (odmowa)
        throw platform::RuntimeError(platform::err::kPermissionDenied, "refused");
      ustawiony_ = chwila;
    });
  }

  std::optional<platform::DateTime> ustawiony_;
};

TEST_F(FrmTrelvinOtoczenie, TheDateIsSetKeepingTheTimeOfDay) {
  ZastapZegar();
  // Answers are queued before the click, because Click runs the whole exchange of dialogs before
  // it returns and the test cannot answer in between.
  dialogi_.Type("2009-04-01");

  frmTrelvin->Data.Click();

  EXPECT_EQ(dialogi_.Shown().back().prompt, "Podaj zmienioną date w formacie rrrr-mm-dd");
  EXPECT_EQ(dialogi_.Shown().back().title, "Zmiana daty systemowej !");
  // The test clock stands at 15 March 2009, 10:00. Typing 2009-04-01 must therefore give 1 April
  // at 10:00: the day comes from the answer and the hour from the clock. An empty optional would
  // not compare equal, so this also proves that the setter was called.
  EXPECT_EQ(ustawiony_, platform::At(year(2009) / April / 1, 10, 0));
  EXPECT_EQ(frmTrelvin->lbData.Caption(), "środa,01,kwiecień,2009");
}

TEST_F(FrmTrelvinOtoczenie, TheTimeIsSetKeepingTheDate) {
  ZastapZegar();
  dialogi_.Type("14:30");

  frmTrelvin->Czas.Click();

  EXPECT_EQ(dialogi_.Shown().back().prompt, "Podaj zmieniony czas w formacie gg:ss");
  EXPECT_EQ(dialogi_.Shown().back().title, "Zmiana czasu systemowego !");
  // The other half of the rule: 14:30 is joined to the day the clock already has, 15 March 2009,
  // and the seconds start at zero, as the label's 14:30:00 shows.
  EXPECT_EQ(ustawiony_, platform::At(year(2009) / March / 15, 14, 30));
  EXPECT_EQ(frmTrelvin->lbGodzina.Caption(), "14:30:00");
}

// Runs wrong and empty answers through both controls in one session. An answer of the right form
// for the other control counts as wrong here: 14:30 is no date and 2009-04-01 is no time.
TEST_F(FrmTrelvinOtoczenie, AnEmptyOrWrongAnswerLeavesTheClockAlone) {
  ZastapZegar();
  struct Przypadek {
    bool data;
    const char* odpowiedz;
    const char* komunikat;  // nullptr: none
  };
  const Przypadek przypadki[] = {
      {true, "", nullptr},
      {true, "2009-13-45", "Źle wpisana data : 2009-13-45 - podaj date w formacie rrrr-mm-dd"},
      {true, "14:30", "Źle wpisana data : 14:30 - podaj date w formacie rrrr-mm-dd"},
      {false, "", nullptr},
      {false, "25:99", "Źle wpisany czas : 25:99 - podaj czas w formacie gg:mm"},
      {false, "2009-04-01", "Źle wpisany czas : 2009-04-01 - podaj czas w formacie gg:mm"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    // Counted before the click so that the windows of this case can be told from those of the
    // start and of earlier cases.
    const std::size_t przed = dialogi_.Shown().size();
    dialogi_.Type(p.odpowiedz);
    // A wrong answer brings up a message that needs its own reply. An empty one ends without a
    // message, and a reply queued for it would be left over for the next case.
    if (p.komunikat != nullptr)
      dialogi_.Answer(answer::kOk);

    (p.data ? frmTrelvin->Data : frmTrelvin->Czas).Click();

    // Two windows for a wrong answer, the question and the message, but one for an empty answer,
    // the question alone. The program does not ask again by itself.
    EXPECT_EQ(dialogi_.Shown().size() - przed, p.komunikat != nullptr ? 2u : 1u);
    if (p.komunikat != nullptr) {
      EXPECT_EQ(dialogi_.Shown().back().prompt, p.komunikat);
      EXPECT_EQ(dialogi_.Shown().back().style, mb::kExclamation);
    }
  }
  // Checked once after the loop: ustawiony_ is not cleared between cases, so a change made by any
  // of the six would still be seen here.
  EXPECT_FALSE(ustawiony_.has_value());
  EXPECT_EQ(platform::Now(), platform::At(year(2009) / March / 15, 10, 0));
}

TEST_F(FrmTrelvinOtoczenie, ARefusalOfTheSystemIsReportedAndTheClockStays) {
  ZastapZegar(true);
  dialogi_.Type("2009-04-01").Answer(answer::kOk);

  frmTrelvin->Data.Click();

  // OstatniDialog joins the prompt, the title and the style number of the last dialog with "|", so
  // one comparison covers all three.
  EXPECT_EQ(OstatniDialog(),
            "System nie pozwolił zmienić daty i czasu (błąd nr 70). Zegar pozostał bez zmian - "
            "zmiana wymaga uprawnień administratora.|Zmiana daty systemowej !|48");
  // The label must still show the old day: it may change after the system has accepted the new
  // moment, but not on the strength of the answer alone.
  EXPECT_EQ(frmTrelvin->lbData.Caption(), "niedziela,15,marzec,2009");
  EXPECT_EQ(platform::Now(), platform::At(year(2009) / March / 15, 10, 0));
}

// The cases depend on their order. The first stores I, Cancel must then find and keep that I, and
// the last replaces it with L, so the second case means nothing without the first.
TEST_F(FrmTrelvinOtoczenie, ThePrinterKindIsStoredInCapitalsAndCancelKeepsIt) {
  struct Przypadek {
    const char* odpowiedz;  // nullptr: Cancel
    const char* zapisany;
  };
  for (const Przypadek p : {Przypadek{"i", "I"}, Przypadek{nullptr, "I"}, Przypadek{"l", "L"}}) {
    SCOPED_TRACE(p.zapisany);
    if (p.odpowiedz != nullptr)
      dialogi_.Type(p.odpowiedz);
    else
      dialogi_.Cancel();

    frmTrelvin->Drukarki.Click();

    // The settings are read again from the data folder, which proves that the kind reached the
    // disk and not just the program's memory.
    EXPECT_EQ(CzytajUstawienia(folder_.Text()).RodzajDrukarki, p.zapisany);
  }
  // This is the question of the third click, asked before L was stored, so it still names the kind
  // that the first click left there.
  EXPECT_EQ(dialogi_.Shown().back().prompt,
            "Podaj rodzaj przyłączonej drukarki        A=atramentowa,I=igłowa,L=laserowa         "
            "                              Aktualnie przyłączona = Igłowa");
  EXPECT_EQ(dialogi_.Shown().back().title, "Zmiana przyłaczonej drukarki");
  EXPECT_EQ(RodzajDrukarki, "I");  // the kind read before the change
}

// Every file of the data folder, as one text.
std::string WszystkiePliki(const fs::path& folder) {
  std::string wszystko;
  for (const fs::directory_entry& plik : fs::recursive_directory_iterator(folder)) {
    // Folders come up in the walk as well and have no bytes to read.
    if (!plik.is_regular_file())
      continue;
    // Binary mode keeps the bytes as they lie on the disk, which the search for a password in two
    // encodings relies on.
    std::ifstream in(plik.path(), std::ios::binary);
    wszystko.append(std::istreambuf_iterator<char>(in), {});
  }
  return wszystko;
}

// Follows a new password from the dialogs to the disk and on to a second start. The script answers
// the current password, which is empty, then the new one twice, then the closing message.
TEST_F(FrmTrelvinOtoczenie, ANewPasswordIsStoredOnlyAsItsHashAndOpensTheNextStart) {
  dialogi_.Type("").Type("Płace#2009").Type("Płace#2009").Answer(answer::kOk);

  frmTrelvin->Haslo.Click();

  EXPECT_EQ(dialogi_.Prompts().back(), "Hasło dostępu zostało zmienione.");
  EXPECT_EQ(dialogi_.Shown().back().title, " Zapamietaj  - lepiej zapisz!! ");
  // The last four dialogs are three password questions and the closing message, and the loop stops
  // before the message. With six dialogs shown it checks numbers 2, 3 and 4 and leaves 5 out.
  for (std::size_t i = dialogi_.Shown().size() - 4; i < dialogi_.Shown().size() - 1; ++i)
    EXPECT_TRUE(dialogi_.Shown()[i].masked);
  EXPECT_EQ(WszystkiePliki(folder_.Path()).find("Płace#2009"), std::string::npos);
  // The same password with its ł as the single byte B3, as Windows-1250 writes it: a search for
  // the UTF-8 form alone would miss it. The literal is cut in two because a, c and e are
  // hexadecimal digits and would otherwise be read as part of the \x escape.
  EXPECT_EQ(WszystkiePliki(folder_.Path())
                .find("P\xB3"
                      "ace#2009"),
            std::string::npos);
  const UstawieniaProgramu zapisane = CzytajUstawienia(folder_.Text());
  EXPECT_TRUE(JestSkrotemHasla(zapisane.Haslo));
  // Being shaped like a hash is not enough. The stored text must also match the password that was
  // typed, or the user would be locked out at the next start.
  EXPECT_TRUE(HasloZgodne("Płace#2009", zapisane.Haslo));
  // Changing the password writes the settings file, so a neighbouring setting is checked to have
  // come through unchanged.
  EXPECT_EQ(zapisane.DataListy, "15-03-2009");
  // In memory the running program goes on with the plain text of the new password; the disk holds
  // the hash.
  EXPECT_EQ(WpisaneHaslo, "Płace#2009");

  // Plays a second start within the same process: the program's state is reset, and a new script
  // answers the password question with the new password and then one message.
  testkit::ResetState();
  testkit::ScriptedDialogs nastepnyStart;
  nastepnyStart.Type("Płace#2009").Answer(answer::kOk);
  EXPECT_TRUE(UruchomProgram());
}

// The password begins just as a stored hash does. Code that judged by the beginning whether a text
// is already hashed would store this one as it stands, in plain text.
TEST_F(FrmTrelvinOtoczenie, ANewPasswordThatReadsLikeAHashIsHashedAndOpensTheNextStart) {
  const std::string nowe = "$argon2id$v=19$x";
  dialogi_.Type("").Type(nowe).Type(nowe).Answer(answer::kOk);

  frmTrelvin->Haslo.Click();

  EXPECT_EQ(dialogi_.Prompts().back(), "Hasło dostępu zostało zmienione.");
  const UstawieniaProgramu zapisane = CzytajUstawienia(folder_.Text());
  EXPECT_NE(zapisane.Haslo, nowe);
  // The quote in front pins the search to the start of an item in the file. A real hash may share
  // the beginning up to v=19$ but goes on with its parameters, not with x, so it does not match by
  // chance.
  EXPECT_EQ(folder_.ReadFile("instalka.dat").find("\"" + nowe), std::string::npos);
  EXPECT_TRUE(JestSkrotemHasla(zapisane.Haslo));

  testkit::ResetState();
  testkit::ScriptedDialogs nastepnyStart;
  nastepnyStart.Type(nowe).Answer(answer::kOk);
  EXPECT_TRUE(UruchomProgram());
}

TEST_F(FrmTrelvinOtoczenie, APasswordChangeCancelledOrMistypedChangesNothing) {
  struct Przypadek {
    const char* opis;
    // Queues the answers of one case, up to the point where the change is expected to end.
    std::function<void(testkit::ScriptedDialogs&)> odpowiedzi;
  };
  const Przypadek przypadki[] = {
      {"Cancel at the current password", [](auto& d) { d.Cancel(); }},
      {"Cancel at the new password", [](auto& d) { d.Type("").Cancel(); }},
      {"Cancel at the repetition", [](auto& d) { d.Type("").Type("Nowe").Cancel(); }},
      {"repetition differs",
       [](auto& d) { d.Type("").Type("Nowe").Type("nowe").Answer(answer::kOk); }},
      {"wrong current password, Abort", [](auto& d) { d.Type("x").Answer(answer::kAbort); }},
      {"wrong current password, Ignore", [](auto& d) { d.Type("x").Answer(answer::kIgnore); }},
  };
  // The whole file is compared, not just the password item, so a rewrite that altered any other
  // setting would show as well.
  const std::string przed = folder_.ReadFile("instalka.dat");
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    p.odpowiedzi(dialogi_);

    frmTrelvin->Haslo.Click();

    EXPECT_EQ(folder_.ReadFile("instalka.dat"), przed);
  }
  // Belongs to the last case, a wrong current password answered with Ignore. Moving the cases
  // about would change which dialog is seen here.
  EXPECT_EQ(OstatniDialog(),
            "Przykro mi nie masz uprawnień do zmiany hasła| Tylko dla uprawnionego administratora "
            "|2");
}

// The number of attempts has a limit that Retry cannot extend: the fourth Retry must end the
// change instead of bringing up a fifth question.
TEST_F(FrmTrelvinOtoczenie, FourWrongCurrentPasswordsEndTheChangeEvenAfterRetry) {
  const std::size_t przed = dialogi_.Shown().size();
  for (int proba = 0; proba < 4; ++proba)
    dialogi_.Type("zle").Answer(answer::kRetry);

  frmTrelvin->Haslo.Click();

  // Four rounds of one question and one message make eight dialogs. A fifth question would raise
  // the count and find no answer in the script.
  EXPECT_EQ(dialogi_.Shown().size() - przed, 8u);
  EXPECT_EQ(dialogi_.Shown()[przed].prompt, "Podaj Dotychczasowe HASŁO dostępu do programu! ");
  EXPECT_EQ(dialogi_.Shown()[przed].title, "Zmiana Hasła dostepu !!");
}

TEST_F(FrmTrelvinOtoczenie, TheSetSymbolIsAskedStoredAndShown) {
  // With Nie the exchange ends at the question itself, so the question is still the last dialog
  // and can be compared as such.
  dialogi_.Answer(answer::kNo);
  frmTrelvin->mnuWyborList.Click();
  EXPECT_EQ(OstatniDialog(),
            "Aktualny zestaw zbiorów do przetwarzania! -> A <- Czy dokonać zmian ?|Zmiana zestawu "
            "list do zbiorówek|68");

  dialogi_.Answer(answer::kYes).Type("b");
  frmTrelvin->mnuWyborList.Click();
  // The input window has an empty prompt; its instruction stands in the title.
  EXPECT_EQ(dialogi_.Shown().back().prompt, "");
  EXPECT_EQ(dialogi_.Shown().back().title,
            " Wprowadź symbol zestawu do przetwarzania np.(A) lub (B) ");
  // The letter typed as b is stored as a capital, and the same value must reach three places: the
  // settings on disk, the field in the window and the variable SymbolZestawu.
  EXPECT_EQ(CzytajUstawienia(folder_.Text()).Zestaw, "B");
  EXPECT_EQ(frmTrelvin->txtZestaw.Text(), "B");
  EXPECT_EQ(SymbolZestawu, "B");

  // Cancel after Tak does not keep the old symbol but stores an empty one, unlike the printer
  // kind, which Cancel leaves as it was.
  dialogi_.Answer(answer::kYes).Cancel();
  frmTrelvin->mnuWyborList.Click();
  EXPECT_EQ(CzytajUstawienia(folder_.Text()).Zestaw, "");
}

// A symbol with quotes and a comma in it must not split into items of its own:
// the list date after it stays as it was.
TEST_F(FrmTrelvinOtoczenie, ASetSymbolWithQuotesLeavesTheOtherSettingsInPlace) {
  // Read before the change and then altered in one field, so the comparison below covers every
  // other setting without naming them.
  UstawieniaProgramu oczekiwane = CzytajUstawienia(folder_.Text());
  dialogi_.Answer(answer::kYes).Type("b\",\"c");
  frmTrelvin->mnuWyborList.Click();

  // The text typed is b","c. Letters become capitals and each double quote becomes two
  // apostrophes, while the comma stays, which gives B'',''C. Without the quotes the text cannot
  // close its item in the file early.
  oczekiwane.Zestaw = "B'',''C";
  EXPECT_EQ(CzytajUstawienia(folder_.Text()), oczekiwane);
  EXPECT_EQ(CzytajUstawienia(folder_.Text()).DataListy, "15-03-2009");
}

class FrmTrelvinKopia : public FrmTrelvinOtoczenie {
 protected:
  void SetUp() override {
    FrmTrelvinOtoczenie::SetUp();
    fs::create_directories(folder_.Path() / "ABC" / "Archiwum");
    OkresListy = "0903";
  }
  fs::path Kopia() const { return folder_.Home() / "Kopia"; }
  // The question before an earlier copy in `cel` is removed to make room.
  static std::string PytanieOZastapienie(const std::string& cel) {
    return "Na nośniku nie ma miejsca na nową kopię obok wcześniejszej kopii w folderze " + cel +
           ".\nCzy usunąć wcześniejszą kopię z folderu " + cel +
           " i wykonać nową w jej miejsce?\nJeśli nowa kopia się nie uda, w folderze " + cel +
           " nie będzie żadnej kopii.";
  }
  // The question names a full path of this machine, never a drive letter.
  std::string Pytanie() const {
    return "Podaj pełną ścieżkę folderu, w którym wykonać archiwizację, np. " +
           (folder_.Home() / "KopiaTrelvin").string();
  }
};

TEST_F(FrmTrelvinKopia, TheDataFolderIsCopiedWholeOverwritingFilesThere) {
  fs::create_directories(Kopia());
  // An instalka.dat marks a folder as an earlier copy, so the program replaces this one without
  // asking. Its content "stary" must be gone afterwards.
  std::ofstream(Kopia() / "instalka.dat") << "stary";
  for (int raz = 0; raz < 2; ++raz) {  // the second finds the archive folder in place
    // The three steps of a copy that succeeds: the folder is typed, the notice that the copy
    // starts is answered, and then the message that it is made.
    dialogi_.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk);
    frmTrelvin->Kopia.Click();
  }

  EXPECT_TRUE(fs::is_directory(folder_.Path() / "ABC" / "Archiwum" / "0903"));
  // Counted from the end, the second copy left the question at size - 3, the notice at size - 2
  // and the result last.
  EXPECT_EQ(dialogi_.Shown()[dialogi_.Shown().size() - 3].prompt, Pytanie());
  EXPECT_EQ(dialogi_.Shown()[dialogi_.Shown().size() - 3].title,
            "Wykonanie całkowitej kopii programu wraz z danymi");
  EXPECT_EQ(dialogi_.Shown()[dialogi_.Shown().size() - 2].prompt,
            " Prosze czekać wykonuję kopie całkowitą Trelvin do wybranego folderu C:\\Kopia");
  EXPECT_EQ(OstatniDialog(),
            "Kopia całkowita Trelvin została wykonana w katalogu C:\\Kopia|Trelvin|0");
  // Compared in binary with the original, so neither the old content nor a changed line end would
  // pass.
  std::ifstream kopia(Kopia() / "instalka.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kopia), {}),
            folder_.ReadFile("instalka.dat"));
  EXPECT_TRUE(fs::exists(Kopia() / "dane" / "Dane.dta"));
}

TEST_F(FrmTrelvinKopia, ADestinationInsideTheDataFolderIsRefusedAndAskedAgain) {
  // After the refusal the program asks for a folder again. Cancel there leads to one more message,
  // and the exchange ends without a copy.
  dialogi_.Type("C:\\Trelvin\\kopia").Answer(answer::kOk).Cancel().Answer(answer::kOk);

  frmTrelvin->Kopia.Click();

  const std::vector<std::string> wszystkie = dialogi_.Prompts();
  const std::vector<std::string> pokazane(wszystkie.end() - 4, wszystkie.end());
  EXPECT_EQ(pokazane,
            (std::vector<std::string>{
                Pytanie(),
                "Nie można wykonać kopii w katalogu C:\\Trelvin\\kopia - wybierz folder poza "
                "katalogiem danych Trelvin.",
                Pytanie(), "Nie ustalono folderu docelowego !"}));
  // The refusal must come before anything is created, so not even an empty folder may appear among
  // the data.
  EXPECT_FALSE(fs::exists(folder_.Path() / "kopia"));
}

// A copy that fails says why and names the file or folder: a medium that fills
// up, a folder that may not be written, a file of the data folder that cannot
// be read, a folder that is not there. A medium that fills up beside an
// earlier copy asks first whether to replace it, and Nie keeps it. It leaves
// nothing of itself behind, no half copy beside or over an earlier one, and
// asks for another folder.
TEST_F(FrmTrelvinKopia, AFailedCopyTellsItsCauseAndLeavesNoHalfCopy) {
  // A file of the data folder larger than the medium has room for; every
  // other file fits.
  constexpr std::uintmax_t kMiejsce = 1 << 17;
  // 262,144 bytes against the 131,072 of kMiejsce: this file cannot fit, so the copy breaks off at
  // a file whose name is known beforehand.
  folder_.WriteFile("ABC\\karta\\B0903.dta", std::string(1 << 18, 'x'));
  // Made in advance because starting a copy creates this folder. Otherwise it would appear as a
  // change when the trees before and after are compared.
  fs::create_directories(folder_.Path() / "ABC" / "Archiwum" / "0903");
  const std::string brakMiejsca = testkit::FullDiskMessage("Kopia nie została wykonana",
                                                           Kopia() / "ABC" / "karta" / "B0903.dta");
  // For errors of access the message names the path that could not be opened or written: the
  // source file in one case, the destination or the folder to be made in the others.
  const auto dostep = [](const fs::path& sciezka) {
    return "Kopia nie została wykonana: błąd dostępu do pliku lub folderu (błąd nr 75), plik " +
           sciezka.string() + ".";
  };
  // An earlier copy with content of its own, so a failed copy that overwrote or removed any of it
  // would show in the comparison of trees.
  const auto wczesniejsza = [this] {
    fs::create_directories(Kopia() / "ABC" / "karta");
    std::ofstream(Kopia() / "instalka.dat") << "wcześniejsza kopia";
    std::ofstream(Kopia() / "ABC" / "karta" / "B0903.dta") << "marzec";
  };
  const fs::path nosnik = folder_.Home() / "Nosnik";
  const fs::path nieczytelny = folder_.Path() / "ABC" / "karta" / "B0903.dta";
  const struct {
    const char* opis;
    const char* cel;
    std::function<void()> przygotuj;
    bool pelnyDysk;
    fs::path zablokowany;  // given only the rights `prawa` for the copy
    std::string komunikat;
    // Allows reading and entering but not writing, for cases that give no rights of their own. The
    // case that passes {} gets no rights at all, which has no effect there because its zablokowany
    // is empty.
    fs::perms prawa = fs::perms::owner_read | fs::perms::owner_exec;
    int odpowiedz = answer::kOk;  // to the message
  } przypadki[] = {
      {"a full medium", "C:\\Kopia", [] {}, true, {}, brakMiejsca},
      {"a full medium over an earlier copy, whose replacing is declined",
       "C:\\Kopia",
       wczesniejsza,
       true,
       {},
       PytanieOZastapienie("C:\\Kopia"),
       {},
       answer::kNo},
      {"a file of the data folder that may not be read", "C:\\Kopia", wczesniejsza, false,
       nieczytelny, dostep(nieczytelny), fs::perms::none},
      {"an earlier copy that may not be written", "C:\\Kopia", wczesniejsza, false, Kopia(),
       dostep(Kopia())},
      {"a medium that may not be written", "C:\\Nosnik\\Kopia",
       [&] { fs::create_directories(nosnik); }, false, nosnik, dostep(nosnik / "Kopia")},
      {"a folder that is not there",
       "C:\\Brak\\Kopia",
       [] {},
       false,
       {},
       "Kopia nie została wykonana: nie znaleziono folderu (błąd nr 76), plik " +
           (folder_.Home() / "Brak" / "Kopia").string() + "."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Clears what the previous case left in the destination before the new one is laid out; the
    // picture of the folders is taken after that.
    fs::remove_all(Kopia());
    p.przygotuj();
    const auto przed = testkit::FolderTree(folder_.Home());
    // The rights are taken away after the first picture is made and given back before the second,
    // since a file without read rights could not be compared.
    if (!p.zablokowany.empty())
      fs::permissions(p.zablokowany, p.prawa);
    const auto kopiuj = [&] {
      // One script fits every case: the folder, the notice, the case's own message or question,
      // then Cancel when the folder is asked for again and OK to the closing message.
      dialogi_.Type(p.cel).Answer(answer::kOk).Answer(p.odpowiedz).Cancel().Answer(answer::kOk);
      frmTrelvin->Kopia.Click();
      const std::vector<std::string> wszystkie = dialogi_.Prompts();
      std::string pokazane;
      // The five prompts of this exchange: the question, the notice, the case's message, the
      // question again and the closing message.
      for (auto it = wszystkie.end() - 5; it != wszystkie.end(); ++it)
        pokazane += *it + "\n";
      return pokazane;
    };
    const std::string pokazane = p.pelnyDysk ? testkit::TextOnFullDisk(kMiejsce, kopiuj)
                                             : testkit::TextWithoutWriteRights(kopiuj);
    if (!p.zablokowany.empty())
      fs::permissions(p.zablokowany, fs::perms::owner_all);
    EXPECT_EQ(pokazane,
              Pytanie() + "\n" +
                  " Prosze czekać wykonuję kopie całkowitą Trelvin do wybranego folderu " + p.cel +
                  "\n" + p.komunikat + "\n" + Pytanie() + "\nNie ustalono folderu docelowego !\n");
    // Covers the whole home folder, so it catches a half copy under any name beside the
    // destination, as well as damage to the earlier copy or to the data folder.
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder_.Home())),
              std::vector<std::string>{});
  }
}

// The room the files under `folder` take on a medium that gives each file
// whole pages of 4 096 bytes.
std::uintmax_t MiejsceNaNosniku(const fs::path& folder) {
  constexpr std::uintmax_t kStrona = 4096;
  std::uintmax_t miejsce = 0;
  for (const fs::directory_entry& wpis : fs::recursive_directory_iterator(folder)) {
    // Rounds each size up to whole pages: 1 byte takes 4,096, 4,096 bytes stay 4,096, and 4,097
    // take 8,192. Folders themselves are not counted.
    if (wpis.is_regular_file())
      miejsce += (wpis.file_size() + kStrona - 1) / kStrona * kStrona;
  }
  return miejsce;
}

// A weekly copy to a stick with room for one copy, which holds last week's: the
// new copy does not fit beside it, so the user is asked before the earlier copy
// goes. Nie keeps the earlier copy; Tak removes it and makes the new copy in
// its place; a new copy that fails even then says plainly that no copy is left.
TEST_F(FrmTrelvinKopia, AMediumWithRoomForOneCopyOffersToReplaceTheEarlierCopy) {
  const fs::path nosnik = folder_.Home() / "Nosnik";
  fs::create_directories(nosnik);
  fs::create_directories(folder_.Path() / "ABC" / "Archiwum" / "0903");
  folder_.WriteFile("ABC\\karta\\B0903.dta", std::string(1 << 19, 'x'));
  folder_.WriteFile("ABC\\tydzien.txt", "poprzedni tydzień");
  // Half as much again as one copy needs. If the data takes 600,000 bytes, the medium has 900,000:
  // the first copy fits and leaves 300,000, too little for a second beside it.
  const std::uintmax_t miejsce = MiejsceNaNosniku(folder_.Path()) * 3 / 2;
  const std::string cel = "C:\\Nosnik\\Kopia";
  const std::string nieUstalono = "Nie ustalono folderu docelowego !";
  const fs::path duzy = folder_.Path() / "ABC" / "karta" / "B0904.dta";
  const struct {
    const char* opis;
    int odpowiedz;
    // Such a case adds a file as large as the medium itself, so together with the other files the
    // new copy cannot fit even after the earlier one is gone.
    bool rosnie;  // the data folder has grown past the whole medium since
    std::vector<std::string> pokazane;
    std::string naNosniku;
  } przypadki[] = {
      {"Nie",
       answer::kNo,
       false,
       {PytanieOZastapienie(cel), Pytanie(), nieUstalono},
       "Kopia: poprzedni tydzień\n"},
      {"Tak",
       answer::kYes,
       false,
       {PytanieOZastapienie(cel), "Kopia całkowita Trelvin została wykonana w katalogu " + cel},
       "Kopia: ten tydzień\n"},
      {"Tak, and the new copy fails",
       answer::kYes,
       true,
       {PytanieOZastapienie(cel),
        testkit::FullDiskMessage("Wcześniejsza kopia została usunięta, a nowa kopia nie została "
                                 "wykonana - w folderze " +
                                     cel + " nie ma teraz żadnej kopii",
                                 nosnik / "Kopia" / "ABC" / "karta" / "B0904.dta"),
        Pytanie(), nieUstalono},
       ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string wynik = testkit::TextOnSmallMedium(nosnik, miejsce, [&] {
      // The first copy goes onto an empty medium and succeeds without a question; it becomes the
      // earlier copy for the second one.
      dialogi_.Type(cel).Answer(answer::kOk).Answer(answer::kOk);
      frmTrelvin->Kopia.Click();
      // The text changes between the two copies, so after Nie the stick must still show the
      // earlier week.
      folder_.WriteFile("ABC\\tydzien.txt", "ten tydzień");
      if (p.rosnie)
        folder_.WriteFile("ABC\\karta\\B0904.dta", std::string(miejsce, 'y'));
      // Taken after the first copy, so that the text compared holds the prompts of the second copy
      // alone.
      const std::size_t przed = dialogi_.Prompts().size();
      dialogi_.Type(cel).Answer(answer::kOk).Answer(p.odpowiedz);
      // Tak is followed by one more message, either that the copy is made or that it failed; Nie
      // goes straight back to the question for a folder.
      if (p.odpowiedz == answer::kYes)
        dialogi_.Answer(answer::kOk);
      if (p.pokazane.back() == nieUstalono)
        dialogi_.Cancel().Answer(answer::kOk);
      frmTrelvin->Kopia.Click();
      std::string tekst;
      const std::vector<std::string> wszystkie = dialogi_.Prompts();
      // Leaves out the first two prompts, the question and the notice, which are the same in every
      // case.
      for (auto it = wszystkie.begin() + przed + 2; it != wszystkie.end(); ++it)
        tekst += *it + "\n";
      // Lists whatever lies at the top of the stick, so a temporary or half-made folder left there
      // would add a line and fail the comparison. After the failed replacement nothing may be
      // listed at all.
      for (const fs::directory_entry& wpis : fs::directory_iterator(nosnik)) {
        std::ifstream plik(wpis.path() / "ABC" / "tydzien.txt");
        std::string tydzien;
        std::getline(plik, tydzien);
        tekst += wpis.path().filename().string() + ": " + tydzien + "\n";
      }
      return tekst;
    });
    // Takes away the file that a grown data folder was given; where there is none, remove does
    // nothing.
    fs::remove(duzy);
    std::string oczekiwane;
    for (const std::string& komunikat : p.pokazane)
      oczekiwane += komunikat + "\n";
    EXPECT_EQ(wynik, oczekiwane + p.naNosniku);
  }
}

// What a folder holds, as a test reads it after a copy: "link do <cel>" for a
// link, "brak" when it is missing, the bytes of a file; for a folder "kopia
// danych" when it holds the data folder byte for byte, followed by whatever
// else it holds.
std::string OpisFolderu(const fs::path& sciezka, const fs::path& dane) {
  // Asked first because exists and is_directory follow a link: a link to a folder would be
  // described as that folder, and one that leads nowhere as "brak".
  if (fs::is_symlink(sciezka))
    return "link do " + fs::read_symlink(sciezka).filename().string();
  if (!fs::exists(sciezka))
    return "brak";
  if (!fs::is_directory(sciezka)) {
    std::ifstream plik(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(plik), {});
  }
  const auto wzor = testkit::FolderTree(dane);
  const auto drzewo = testkit::FolderTree(sciezka);
  std::vector<std::string> opis;
  // Each entry of the data folder must be present with the same content. Further entries do not
  // spoil this; they are listed after it.
  if (std::all_of(wzor.begin(), wzor.end(), [&](const auto& wpis) {
        const auto jest = drzewo.find(wpis.first);
        return jest != drzewo.end() && jest->second == wpis.second;
      }))
    opis.push_back("kopia danych");
  for (const auto& [nazwa, tresc] : drzewo) {
    // Names what is not in the data folder or differs from it. An entry equal to the data is left
    // out, which is why a folder with an old ABC/karta/B0903.dta is described by that file and not
    // by ABC or ABC/karta.
    if (!wzor.contains(nazwa) || wzor.at(nazwa) != tresc)
      opis.push_back(nazwa + "=" + tresc);
  }
  std::string tekst;
  for (const std::string& czesc : opis)
    tekst += (tekst.empty() ? "" : ", ") + czesc;
  // "pusty" is given when nothing was listed, as for an empty folder.
  return tekst.empty() ? "pusty" : tekst;
}

// Every kind of folder a user types for the copy, driven through the window:
// what is asked and said, and what each folder holds after. Nothing but an
// earlier copy goes without a question naming it; a folder that holds the data
// folder or lies in it is refused before "wykonuję kopię"; a link leads the
// copy to its folder and stays; the folder a stick is mounted on takes the
// copy whatever the disk under it, whose room is not the stick's.
TEST_F(FrmTrelvinKopia, EachKindOfTargetKeepsWhatIsNotAnEarlierCopyOrAsksNamingIt) {
  // A copy creates this folder if it is absent. Having it beforehand keeps the data folder the
  // same before and after, which every case checks.
  fs::create_directories(folder_.Path() / "ABC" / "Archiwum" / "0903");
  folder_.WriteFile("ABC\\karta\\B0903.dta", std::string(1 << 18, 'x'));
  const std::uintmax_t jednaKopia = MiejsceNaNosniku(folder_.Path()) * 3 / 2;
  // 65,536 bytes cannot hold the 262,144-byte file written above. A copy that measured or used
  // this disk instead of the stick mounted in it would fail, while the stick's 16,777,216 bytes
  // are ample.
  constexpr std::uintmax_t kMalyDysk = 1 << 16;
  constexpr std::uintmax_t kDuzyNosnik = 1 << 24;
  const fs::path dom = folder_.Home();
  const auto plik = [](const fs::path& sciezka, const std::string& tresc) {
    fs::create_directories(sciezka.parent_path());
    std::ofstream(sciezka, std::ios::binary) << tresc;
  };
  // An earlier copy with things of the user's beside it: a folder with a file in it and a single
  // file. These must be asked about before they go.
  const auto kopiaIPliki = [&](const fs::path& folder) {
    plik(folder / "instalka.dat", "wcześniejsza kopia");
    plik(folder / "ABC" / "karta" / "B0903.dta", "luty");
    plik(folder / "Umowy" / "umowa_2025.odt", "umowa");
    plik(folder / "faktura_12.pdf", "faktura");
  };
  // An earlier copy with nothing foreign in it; it is replaced without a question even though its
  // file differs from today's data.
  const auto starszaKopia = [&](const fs::path& folder) {
    plik(folder / "instalka.dat", "wcześniejsza kopia");
    plik(folder / "ABC" / "karta" / "B0903.dta", "luty");
  };
  // The user's files in folders named as the data folder's, in another letter
  // case, beside an earlier copy.
  const auto plikiWFolderachKopii = [&](const fs::path& folder) {
    plik(folder / "instalka.dat", "wcześniejsza kopia");
    plik(folder / "DANE" / "budzet_domowy.xls", "budżet");
    plik(folder / "abc" / "umowa_z_ABC.odt", "umowa");
  };
  // Starts from a full copy of the data, so after Nie the folder can be described as a whole copy
  // with one more file, and the space it takes on the stick is real.
  const auto kopiaIFakturaNaNosniku = [&] {
    fs::copy(folder_.Path(), dom / "Nosnik" / "Kopia", fs::copy_options::recursive);
    plik(dom / "Nosnik" / "Kopia" / "faktura_12.pdf", "faktura");
  };
  const auto wykonuje = [](const std::string& cel) {
    return " Prosze czekać wykonuję kopie całkowitą Trelvin do wybranego folderu " + cel;
  };
  const auto wykonana = [](const std::string& cel) {
    return "Kopia całkowita Trelvin została wykonana w katalogu " + cel;
  };
  // A foreign folder is named once, without its contents: "folder Umowy" stands for umowa_2025.odt
  // as well. A foreign file inside a folder that shares its name with one of the data folder's is
  // named by its path, as in plik DANE\budzet_domowy.xls.
  const auto pytanieOPliki = [](const std::string& cel, const std::string& pliki) {
    return "Folder " + cel + " zawiera oprócz wcześniejszej kopii Trelvin także: " + pliki +
           ".\nKopia zastępuje cały folder. Czy usunąć je razem z wcześniejszą kopią?\nNie - nic "
           "nie zostanie usunięte.";
  };
  // The presence of instalka.dat decides whether a folder may be replaced. A folder without it is
  // refused outright, with no Tak to override, and so is a plain file of that name.
  const auto nieJestKopia = [](const std::string& cel) {
    return "Folder " + cel +
           " nie jest wcześniejszą kopią Trelvin (nie ma w nim pliku instalka.dat), a kopia "
           "zastępuje cały folder - wybierz pusty folder albo folder wcześniejszej kopii.";
  };
  const std::string nieUstalono = "Nie ustalono folderu docelowego !";
  const struct {
    const char* opis;
    // Given from the outside in: where one medium is mounted inside another, the outer one comes
    // first, since the inner mount point lies on it.
    std::vector<testkit::Medium> nosniki;
    std::function<void()> przygotuj;
    std::string cel;
    std::vector<int> odpowiedzi;  // to the messages after the folder is typed
    // Begins after the first question. When the last entry is nieUstalono the program asked for a
    // folder again, and the loop below adds Cancel and OK to the script for that.
    std::vector<std::string> pokazane;
    std::vector<std::pair<std::string, std::string>> foldery;  // under the home folder
  } przypadki[] = {
      {"an earlier copy only",
       {},
       [&] { starszaKopia(dom / "Kopia"); },
       "C:\\Kopia",
       {answer::kOk, answer::kOk},
       {wykonuje("C:\\Kopia"), wykonana("C:\\Kopia")},
       {{"Kopia", "kopia danych"}}},
      {"an earlier copy and the user's files, Nie",
       {},
       [&] { kopiaIPliki(dom / "Dokumenty"); },
       "C:\\Dokumenty",
       {answer::kNo},
       {pytanieOPliki("C:\\Dokumenty", "folder Umowy, plik faktura_12.pdf"), Pytanie(),
        nieUstalono},
       {{"Dokumenty",
         "ABC/karta/B0903.dta=luty, Umowy=<folder>, Umowy/umowa_2025.odt=umowa, "
         "faktura_12.pdf=faktura, instalka.dat=wcześniejsza kopia"}}},
      {"an earlier copy and the user's files, Tak",
       {},
       [&] { kopiaIPliki(dom / "Dokumenty"); },
       "C:\\Dokumenty",
       {answer::kYes, answer::kOk, answer::kOk},
       {pytanieOPliki("C:\\Dokumenty", "folder Umowy, plik faktura_12.pdf"),
        wykonuje("C:\\Dokumenty"), wykonana("C:\\Dokumenty")},
       {{"Dokumenty", "kopia danych"}}},
      {"the user's files in folders named as the data folder's, Nie",
       {},
       [&] { plikiWFolderachKopii(dom / "Kopia"); },
       "C:\\Kopia",
       {answer::kNo},
       {pytanieOPliki("C:\\Kopia", "plik DANE\\budzet_domowy.xls, plik abc\\umowa_z_ABC.odt"),
        Pytanie(), nieUstalono},
       {{"Kopia",
         "DANE=<folder>, DANE/budzet_domowy.xls=budżet, abc=<folder>, "
         "abc/umowa_z_ABC.odt=umowa, instalka.dat=wcześniejsza kopia"}}},
      {"the user's files in folders named as the data folder's, Tak",
       {},
       [&] { plikiWFolderachKopii(dom / "Kopia"); },
       "C:\\Kopia",
       {answer::kYes, answer::kOk, answer::kOk},
       {pytanieOPliki("C:\\Kopia", "plik DANE\\budzet_domowy.xls, plik abc\\umowa_z_ABC.odt"),
        wykonuje("C:\\Kopia"), wykonana("C:\\Kopia")},
       {{"Kopia", "kopia danych"}}},
      {"a folder inside the data folder",
       {},
       [] {},
       "C:\\Trelvin\\kopia",
       {answer::kOk},
       {"Nie można wykonać kopii w katalogu C:\\Trelvin\\kopia - wybierz folder poza katalogiem "
        "danych Trelvin.",
        Pytanie(), nieUstalono},
       {{"Trelvin/kopia", "brak"}}},
      {"a folder of the user's files only",
       {},
       [&] { plik(dom / "Dokumenty" / "faktura_12.pdf", "faktura"); },
       "C:\\Dokumenty",
       {answer::kOk},
       {nieJestKopia("C:\\Dokumenty"), Pytanie(), nieUstalono},
       {{"Dokumenty", "faktura_12.pdf=faktura"}}},
      {"a file of that name",
       {},
       [&] { plik(dom / "Kopia", "notatki"); },
       "C:\\Kopia",
       {answer::kOk},
       {nieJestKopia("C:\\Kopia"), Pytanie(), nieUstalono},
       {{"Kopia", "notatki"}}},
      {"a link to a folder on a stick",
       {{dom / "Nosnik", kDuzyNosnik}},
       [&] {
         // Runs when the stick is already mounted, so the folder the link leads to lies on the
         // stick and not on the disk under it.
         fs::create_directories(dom / "Nosnik" / "Kopia");
         fs::create_directory_symlink(dom / "Nosnik" / "Kopia", dom / "Link");
       },
       "C:\\Link",
       {answer::kOk, answer::kOk},
       {wykonuje("C:\\Link"), wykonana("C:\\Link")},
       {{"Link", "link do Kopia"}, {"Nosnik/Kopia", "kopia danych"}}},
      {"the empty folder a stick is mounted on, over a small disk",
       {{dom / "Maly", kMalyDysk}, {dom / "Maly" / "Nosnik", kDuzyNosnik}},
       [] {},
       "C:\\Maly\\Nosnik",
       {answer::kOk, answer::kOk},
       {wykonuje("C:\\Maly\\Nosnik"), wykonana("C:\\Maly\\Nosnik")},
       {{"Maly/Nosnik", "kopia danych"}}},
      {"the folder a stick is mounted on, holding an older copy, over a small disk",
       {{dom / "Maly", kMalyDysk}, {dom / "Maly" / "Nosnik", kDuzyNosnik}},
       [&] { starszaKopia(dom / "Maly" / "Nosnik"); },
       "C:\\Maly\\Nosnik",
       {answer::kOk, answer::kOk},
       {wykonuje("C:\\Maly\\Nosnik"), wykonana("C:\\Maly\\Nosnik")},
       {{"Maly/Nosnik", "kopia danych"}}},
      {"a stick with room for one copy, holding a copy and the user's file, Nie",
       {{dom / "Nosnik", jednaKopia}},
       kopiaIFakturaNaNosniku,
       "C:\\Nosnik\\Kopia",
       {answer::kNo},
       {pytanieOPliki("C:\\Nosnik\\Kopia", "plik faktura_12.pdf"), Pytanie(), nieUstalono},
       {{"Nosnik/Kopia", "kopia danych, faktura_12.pdf=faktura"}}},
      {"a stick with room for one copy, holding a copy and the user's file, Tak and Tak",
       {{dom / "Nosnik", jednaKopia}},
       kopiaIFakturaNaNosniku,
       "C:\\Nosnik\\Kopia",
       {answer::kYes, answer::kOk, answer::kYes, answer::kOk},
       {pytanieOPliki("C:\\Nosnik\\Kopia", "plik faktura_12.pdf"), wykonuje("C:\\Nosnik\\Kopia"),
        PytanieOZastapienie("C:\\Nosnik\\Kopia"), wykonana("C:\\Nosnik\\Kopia")},
       {{"Nosnik/Kopia", "kopia danych"}}},
      {"the home folder, which holds the data folder",
       {},
       [&] { plik(dom / "instalka.dat", "wcześniejsza kopia"); },
       "C:\\",
       {answer::kOk},
       {"Nie można wykonać kopii w katalogu C:\\ - kopia zastąpiłaby katalog danych Trelvin, "
        "który się w nim znajduje. Wybierz inny folder.",
        Pytanie(), nieUstalono},
       {{"instalka.dat", "wcześniejsza kopia"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Taken anew for every case, before the media are mounted and the destination is laid out, as
    // the measure of an untouched data folder.
    const auto dane = testkit::FolderTree(folder_.Path());
    const std::string wynik = testkit::TextOnSmallMedia(p.nosniki, [&] {
      p.przygotuj();
      dialogi_.Type(p.cel);
      for (int odpowiedz : p.odpowiedzi)
        dialogi_.Answer(odpowiedz);
      if (p.pokazane.back() == nieUstalono)
        dialogi_.Cancel().Answer(answer::kOk);
      const std::size_t przed = dialogi_.Prompts().size();
      std::string przerwane;
      // An unexpected window ends the click with logic_error. Turned into text, it lets the
      // comparison show the prompts up to that point and what the folders held, instead of ending
      // the test at once.
      try {
        frmTrelvin->Kopia.Click();
      } catch (const std::logic_error&) {
        przerwane = "(przerwane nieoczekiwanym oknem)\n";
      }
      std::string tekst;
      const std::vector<std::string> wszystkie = dialogi_.Prompts();
      // Skips the first question, which every case has in common.
      for (auto it = wszystkie.begin() + przed + 1; it != wszystkie.end(); ++it)
        tekst += *it + "\n";
      // Read inside the same call as the copy, while the media are still mounted; afterwards their
      // contents could no longer be looked at under these paths.
      for (const auto& [folder, opis] : p.foldery)
        tekst += folder + ": " + OpisFolderu(dom / folder, folder_.Path()) + "\n";
      // No expected text holds this line, so any change to the data folder fails the case,
      // whatever its other results.
      if (!fs::exists(folder_.Path()) || testkit::FolderTree(folder_.Path()) != dane)
        tekst += "katalog danych zmieniony\n";
      return tekst + przerwane;
    });
    std::string oczekiwane;
    for (const std::string& komunikat : p.pokazane)
      oczekiwane += komunikat + "\n";
    for (const auto& [folder, opis] : p.foldery)
      oczekiwane += folder + ": " + opis + "\n";
    EXPECT_EQ(wynik, oczekiwane);
    // Lets the next case start without leftovers, for instance the file named Kopia where a folder
    // is wanted. remove_all deletes a link itself and not what it leads to, and a name that does
    // not exist is passed over.
    for (const char* nazwa : {"Kopia", "Dokumenty", "instalka.dat", "Link"})
      fs::remove_all(dom / nazwa);
  }
}

// A payer folder kept elsewhere behind a link is copied through the link, as
// a folder of the copy; a link that leads nowhere is named and no copy is said
// to be made.
TEST_F(FrmTrelvinKopia, APayerFolderBehindALinkIsCopiedThroughItOrNamed) {
  const fs::path zewnetrzny = folder_.Home() / "Zewnetrzny" / "XYZ";
  fs::create_directories(zewnetrzny / "karta");
  std::ofstream(zewnetrzny / "karta" / "B0903.dta") << "marzec XYZ";
  fs::create_directory_symlink(zewnetrzny, folder_.Path() / "XYZ");
  dialogi_.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk);
  frmTrelvin->Kopia.Click();
  EXPECT_EQ(OstatniDialog(),
            "Kopia całkowita Trelvin została wykonana w katalogu C:\\Kopia|Trelvin|0");
  // The copy must stand by itself: a link copied as a link would still depend on the folder
  // outside and would be of no use on another machine.
  EXPECT_FALSE(fs::is_symlink(Kopia() / "XYZ"));
  std::ifstream skopiowany(Kopia() / "XYZ" / "karta" / "B0903.dta", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(skopiowany), {}), "marzec XYZ");

  fs::remove_all(Kopia());
  // Removes just the link; the folder it led to is left alone.
  fs::remove(folder_.Path() / "XYZ");
  // The target does not exist, so the link is there by name but cannot be followed. Passing over
  // it silently would give a copy without this payer's data.
  fs::create_directory_symlink(folder_.Home() / "Brak", folder_.Path() / "XYZ");
  // The failure is told, and the folder asked for again is refused.
  dialogi_.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk).Cancel().Answer(answer::kOk);
  const std::size_t przed = dialogi_.Prompts().size();
  frmTrelvin->Kopia.Click();
  const std::vector<std::string> wszystkie = dialogi_.Prompts();
  const std::vector<std::string> pokazane(wszystkie.begin() + static_cast<std::ptrdiff_t>(przed),
                                          wszystkie.end());
  // The entries are addressed by number below, so a different count has to stop the test here. The
  // five are the question, the notice, the failure, the question again and the closing message.
  ASSERT_EQ(pokazane.size(), 5u);
  EXPECT_NE(pokazane[2].find("Kopia nie została wykonana"), std::string::npos) << pokazane[2];
  // The name given is the link's own path in the data folder, where the user can find it, and not
  // the absent folder it points to.
  EXPECT_NE(pokazane[2].find((folder_.Path() / "XYZ").string()), std::string::npos) << pokazane[2];
  for (const std::string& komunikat : pokazane)
    EXPECT_EQ(komunikat.find("Kopia całkowita Trelvin została wykonana"), std::string::npos);
  EXPECT_FALSE(fs::exists(Kopia() / "instalka.dat"));
}

// An older or restored payer folder without its Archiwum folder gets it, with
// the month's folder in it, and the copy is made.
TEST_F(FrmTrelvinKopia, APayerFolderWithoutItsArchiveFolderGetsItAndIsCopied) {
  // Undoes what SetUp laid out, so the copy has to make both the Archiwum folder and the 0903
  // folder in it.
  fs::remove_all(folder_.Path() / "ABC" / "Archiwum");
  dialogi_.Type("C:\\Kopia").Answer(answer::kOk).Answer(answer::kOk);

  frmTrelvin->Kopia.Click();

  EXPECT_TRUE(fs::is_directory(folder_.Path() / "ABC" / "Archiwum" / "0903"));
  EXPECT_EQ(OstatniDialog(),
            "Kopia całkowita Trelvin została wykonana w katalogu C:\\Kopia|Trelvin|0");
  // Found in the copy too, which shows that the archive folder is made before the copying begins.
  EXPECT_TRUE(fs::is_directory(Kopia() / "ABC" / "Archiwum" / "0903"));
}

// Without the payer's folder the archive folder cannot be made: nothing is
// copied, and the message says why and names the folder.
TEST_F(FrmTrelvinKopia, WithoutThePayersFolderNothingIsCopiedAndTheMessageSaysWhy) {
  fs::remove_all(folder_.Path() / "ABC");
  // A single answer, for the error message: the archive folder is tried before the user is asked
  // for a destination, so no folder is typed in this test.
  dialogi_.Answer(answer::kOk);

  frmTrelvin->Kopia.Click();

  // The path named is the Archiwum folder that could not be made, one level below the payer folder
  // that is absent.
  EXPECT_EQ(OstatniDialog(),
            "Kopia nie została wykonana: nie znaleziono folderu (błąd nr 76), "
            "plik " +
                (folder_.Path() / "ABC" / "Archiwum").string() + ".|Błąd|" +
                std::to_string(mb::kOkOnly + mb::kCritical));
  EXPECT_FALSE(fs::exists(Kopia()));
  // The payer folder must not be created just to hold an archive, as that would hide that the
  // payer's data is gone.
  EXPECT_FALSE(fs::exists(folder_.Path() / "ABC"));
}

TEST_F(FrmTrelvinOtoczenie, TheCalculatorAndTextEditorAreTheDesktopsOwn) {
  testkit::StandInPrograms programy;
  programy.Add("gnome-calculator");
  programy.Add("gedit");

  frmTrelvin->calc.Click();
  frmTrelvin->mnuNotatnik.Click();

  // A lone line end means that the program was started without arguments; an argument would stand
  // before it, as the path of the workbook does in the test for rp7.
  EXPECT_EQ(programy.ArgumentsOf("gnome-calculator"), "\n");
  EXPECT_EQ(programy.ArgumentsOf("gedit"), "\n");
}

TEST_F(FrmTrelvinOtoczenie, AMissingCalculatorOrEditorIsReported) {
  testkit::StandInPrograms programy;
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);

  frmTrelvin->calc.Click();
  EXPECT_EQ(OstatniDialog(), "Brak programu kalkulatora w systemie !|Błąd|16");
  frmTrelvin->mnuNotatnik.Click();
  EXPECT_EQ(OstatniDialog(), "Brak edytora tekstu w systemie !|Błąd|16");
}

TEST_F(FrmTrelvinOtoczenie, TheRp7WorkbookOpensWithTheDesktopsProgramForIt) {
  testkit::StandInPrograms programy;
  programy.Add("xdg-open");
  folder_.WriteFile("rp7.xls", "arkusz");

  frmTrelvin->rp7.Click();

  EXPECT_EQ(programy.ArgumentsOf("xdg-open"), (folder_.Path() / "rp7.xls").string() + "\n");
}

// One message serves two causes. At the first click both the workbook and a program for it are
// absent; at the second the workbook is there and the program alone is lacking.
TEST_F(FrmTrelvinOtoczenie, AMissingRp7WorkbookOrProgramIsReported) {
  testkit::StandInPrograms programy;
  dialogi_.Answer(answer::kOk).Answer(answer::kOk);

  frmTrelvin->rp7.Click();
  EXPECT_EQ(OstatniDialog(), "Brak wzoru " + (folder_.Path() / "rp7.xls").string() +
                                 " lub programu pulpitu, który otwiera zeszyty .xls|Błąd|16");

  folder_.WriteFile("rp7.xls", "arkusz");
  frmTrelvin->rp7.Click();
  // Two dialogs belong to the start and one to each click, which makes four: the second click must
  // report the failure again and not pass in silence.
  EXPECT_EQ(dialogi_.Shown().size(), 4u);
}

TEST_F(FrmTrelvinOtoczenie, TheUpdateSaysThatPackageToolsInstallAndTheProgramGoesOn) {
  // The first answer serves the first click, which ends at Nie; the other two serve the second
  // click, the question and then the notice.
  dialogi_.Answer(answer::kNo).Answer(answer::kYes).Answer(answer::kOk);

  frmTrelvin->zInternetu.Click();
  EXPECT_EQ(OstatniDialog(),
            "Czy masz sciągniętą nową wersję Trelvin do katalogu Trelvin?|Brak zbioru "
            "Instalka.dat|68");
  frmTrelvin->zInternetu.Click();

  EXPECT_EQ(OstatniDialog(),
            "Instalację i aktualizację programu wraz z bibliotekami wykonują narzędzia pakietów "
            "systemu.|Trelvin|64");
  // Even after Tak the window must still be loaded: the program gives its advice and does not
  // close itself for an update.
  EXPECT_TRUE(frmTrelvin.IsLoaded());
}

}  // namespace
