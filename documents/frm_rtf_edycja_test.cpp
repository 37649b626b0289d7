// The RTF editor window: opened for the hardship allowance, its templates and
// the employee's file, closing with and without changes, the search, the
// clipboard, the formats, the help and printing.
#include "documents/frm_rtf_edycja.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "documents/listy_rtf_fixture.h"
#include "platform/clipboard.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/rtf.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/printer_capture.h"
#include "testkit/shipped_master_files.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

// Drives the editor through its controls. A test opens a letter, types into it, queues in dialogi_
// the answers that the next click will need, clicks, and then compares the box, the change flag,
// the dialogs shown and the files. The answers must be queued before the click, since the dialogs
// come up while it runs.
class EdytorRtf : public ListyRtfTest {
 protected:
  // The editor opened for the hardship allowance of ANNA NOWAK.
  void OtworzDodatek() {
    // The person comes first, since the editor opens for whoever is selected. Index 0 is ANNA
    // NOWAK and index 1 is JAN KOWALSKI.
    OtworzDlaOsoby(0);
    WybierzDokument("Dodatek trudnościowy");
  }

  std::filesystem::path Dokumenty() const { return folder_.Path() / "ABC" / "Dokumenty"; }

  // The file "Zapisz dla osoby" saves the letter of that kind to.
  static std::string PlikOsoby(const std::string& rodzaj = "Dodatek trudnościowy") {
    // Built from the selected person at the time of the call, the surname before the first name:
    // "Dodatek trudnościowy NOWAK ANNA 85123104567.rtf". A test that changes the selection gets
    // the name for the new one.
    return rodzaj + " " + platform::Trim(NazwiskoWybranejOsoby) + " " +
           platform::Trim(ImieWybranejOsoby) + " " + platform::Trim(IdWybranejOsoby) + ".rtf";
  }

  // Saves the letter for its employee, the saving confirmed; the RTF saved.
  std::string ZapiszDlaOsoby() {
    // One answer is queued, for the message that the letter was saved. This fits a letter not yet
    // on the disk; replacing a file raises a question first and needs two answers.
    dialogi_.Answer(answer::kOk);
    Edytor().cmdZapiszDokumentRTF.Click();
    // The RTF comes from the box and not from the disk, so a test can compare the file with it.
    return Edytor().rtfDokument.TextRTF();
  }

  // The letter typed by the user: "Dodatek " plain, "trudnościowy" bold and
  // underlined.
  void WpiszPismo() {
    platform::RichTextBox& pole = Edytor().rtfDokument;
    pole.Type("Dodatek ");
    // With nothing selected, a format applies to what is typed next. Both are switched off again
    // before the last part, which stays plain.
    pole.SetSelBold(true);
    pole.SetSelUnderline(true);
    pole.Type("trudnościowy");
    pole.SetSelBold(false);
    pole.SetSelUnderline(false);
    pole.Type(" dla Pani");
  }

  // Parses the file as RTF and gives back its text, so a comparison with this result says nothing
  // about fonts or bold.
  std::string Zapisany(const std::filesystem::path& plik) const {
    std::ifstream plikRtf(plik, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(plikRtf),
                          std::istreambuf_iterator<char>()};
    return platform::EncodeUtf8(platform::ReadRtf(rtf, {}).text);
  }
};

TEST_F(EdytorRtf, HardshipAllowanceOpensEmptyAndSavesForTheEmployeeInTheDocumentsFolder) {
  OtworzDodatek();
  EXPECT_EQ(Edytor().Caption(), "RTF Edycja dokumentu Dodatek trudnościowy");
  EXPECT_EQ(Edytor().rtfDokument.Text(), "");
  // The name labels stay empty here although a person is selected; for the letters that are built,
  // PrzygotujList fills them.
  EXPECT_EQ(Edytor().LbNazwisko.Caption(), "");
  EXPECT_EQ(Edytor().lbImie.Caption(), "");
  EXPECT_EQ(Edytor().Label1.Caption(), "dla");
  EXPECT_FALSE(Edytor().ZmianyWpisane());
  EXPECT_EQ(Edytor().CommonDialog1.DefaultExt(), "RTF");
  EXPECT_EQ(Edytor().CommonDialog1.Filter(), "Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*");

  // The escape \'9c is ś in the Windows-1250 code page, so the text read below also proves the
  // decoding. The closing \par adds no line break to it.
  folder_.WriteFile("ABC\\Dokumenty\\DodatekT.rtf",
                    "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier;}}\\f0 Dodatek trudno\\'9cciowy\\par}");
  dialogi_.ChooseFile((Dokumenty() / "DodatekT.rtf").string());
  Edytor().mnuPozycjaOtworz.Click();
  EXPECT_EQ(Edytor().rtfDokument.Text(), "Dodatek trudnościowy");
  EXPECT_EQ(Edytor().CommonDialog1.Flags(), platform::dialog_flags::kFileMustExist);
  // Opening a file leaves the caret at the start, so the X lands before the text and the saved
  // letter reads "XDodatek trudnościowy".
  Edytor().rtfDokument.Type("X");
  ASSERT_TRUE(Edytor().ZmianyWpisane());
  ZapiszDlaOsoby();
  EXPECT_EQ(PlikOsoby(), "Dodatek trudnościowy NOWAK ANNA 85123104567.rtf");
  // OstatniDialog gives the prompt, the title and the style of the last dialog, joined by bars.
  EXPECT_EQ(OstatniDialog(), "Dokument zapisany\nZapisano w pliku " +
                                 (Dokumenty() / PlikOsoby()).string() + "|Informacja o zapisie|64");
  EXPECT_FALSE(Edytor().ZmianyWpisane());
  EXPECT_EQ(Zapisany(Dokumenty() / PlikOsoby()), "XDodatek trudnościowy");
}

// The employment certificate and the pay letter of one employee are two files
// beside each other; saving a letter again asks before it replaces the file.
TEST_F(EdytorRtf, TwoLettersForOneEmployeeAreKeptAndAFileIsReplacedOnlyAfterAYes) {
  OtworzDlaOsoby(1);
  // The pay has to be filled in before a letter is chosen, because PrzygotujList turns down an
  // empty field.
  Word().txtPlaca.SetText("3100");
  WybierzDokument("Zaświadczenie o zatrudnieniu");
  const std::string zaswiadczenie = ZapiszDlaOsoby();
  // The editor must be closed before the next letter is chosen; while it is open, a choice brings
  // the old letter forward and builds nothing.
  frmRTFEdycja.Unload();
  WybierzDokument("Angaż");
  const std::string angaz = ZapiszDlaOsoby();
  ASSERT_EQ(PlikOsoby("Angaż"), "Angaż KOWALSKI JAN 80010112345.rtf");
  EXPECT_EQ(folder_.ReadFile("ABC\\Dokumenty\\" + PlikOsoby("Zaświadczenie o zatrudnieniu")),
            zaswiadczenie);
  EXPECT_EQ(folder_.ReadFile("ABC\\Dokumenty\\" + PlikOsoby("Angaż")), angaz);
  // Without this the two comparisons above would also pass if both files held the same letter.
  EXPECT_NE(zaswiadczenie, angaz);

  Edytor().rtfDokument.SetSelStart(0);
  Edytor().rtfDokument.Type("x");
  const std::string pytanie = "Plik Angaż KOWALSKI JAN 80010112345.rtf już jest w folderze " +
                              Dokumenty().string() +
                              ". Czy zastąpić go tym dokumentem?|Informacja o zapisie|36";
  // After a No the file keeps its old content and the letter stays marked changed, so closing will
  // still ask about it.
  dialogi_.Answer(answer::kNo);
  Edytor().cmdZapiszDokumentRTF.Click();
  EXPECT_EQ(OstatniDialog(), pytanie);
  EXPECT_EQ(folder_.ReadFile("ABC\\Dokumenty\\" + PlikOsoby("Angaż")), angaz);
  EXPECT_TRUE(Edytor().ZmianyWpisane());

  // The Yes goes to the question about replacing the file and the OK to the message that follows
  // the save. That is why the question is looked up as the last dialog but one.
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  Edytor().cmdZapiszDokumentRTF.Click();
  EXPECT_EQ(dialogi_.Shown()[dialogi_.Shown().size() - 2].prompt + "|Informacja o zapisie|36",
            pytanie);
  EXPECT_EQ(folder_.ReadFile("ABC\\Dokumenty\\" + PlikOsoby("Angaż")),
            Edytor().rtfDokument.TextRTF());
  EXPECT_FALSE(Edytor().ZmianyWpisane());
  // Replacing one letter must leave the employee's other letter as it was.
  EXPECT_EQ(folder_.ReadFile("ABC\\Dokumenty\\" + PlikOsoby("Zaświadczenie o zatrudnieniu")),
            zaswiadczenie);
}

// "Zapisz dla osoby" on a full disk says so naming the letter's file, which
// stays as saved before, and leaves no other file in the folder; the letter
// stays marked changed.
TEST_F(EdytorRtf, SavingForTheEmployeeOnAFullDiskSaysSoAndKeepsTheLetterFiled) {
  OtworzDodatek();
  WpiszPismo();
  // This first save puts the letter on the disk, so the save on the full disk below has a file to
  // replace and raises the question.
  ZapiszDlaOsoby();
  Edytor().rtfDokument.Type(" i Panu");
  // Taken after the good save and before the failing one, so any difference found later, a
  // leftover file included, comes from the failure.
  const auto przed = testkit::FolderTree(folder_.Path());
  // The action returns what it saw as one string: the last prompt, a bar and the change flag. The
  // "|1" expected at the end means the letter is still marked changed.
  const std::string pokazane = testkit::TextOnFullDisk(10, [this] {
    dialogi_.Answer(answer::kYes).Answer(answer::kOk);
    Edytor().cmdZapiszDokumentRTF.Click();
    return dialogi_.Prompts().back() + "|" + std::to_string(Edytor().ZmianyWpisane());
  });
  EXPECT_EQ(pokazane,
            testkit::FullDiskMessage("Błąd nr.75 w linii 1", Dokumenty() / PlikOsoby()) + "|1");
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder_.Path())),
            std::vector<std::string>{});
}

TEST_F(EdytorRtf, TheShippedTemplatesOpenInTheEditor) {
  OtworzDodatek();
  // Each case pairs a template with a piece of text that it must contain; the rest of the template
  // may change without breaking the test.
  struct Przypadek {
    const char* plik;
    const char* tresc;
  } przypadki[] = {{"DodatekT.rtf", "Sprawa: Dodatek trudnościowy"},
                   {"AngażN.rtf", "Wynagrodzenie zasadnicze :  pensja"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik);
    // Overwriting is allowed because copy_file otherwise fails when the folder already holds a
    // file of that name.
    std::filesystem::copy_file(testkit::ShippedMasterFolder() / p.plik, Dokumenty() / p.plik,
                               std::filesystem::copy_options::overwrite_existing);
    dialogi_.ChooseFile((Dokumenty() / p.plik).string());
    Edytor().mnuPozycjaOtworz.Click();
    EXPECT_NE(Edytor().rtfDokument.Text().find(p.tresc), std::string::npos);
    // The caret is at the start after opening, so this selects the first character and the font
    // read is that of the letter's beginning.
    Edytor().rtfDokument.SetSelLength(1);
    EXPECT_EQ(Edytor().rtfDokument.SelFontName(), "Courier");
  }
}

TEST_F(EdytorRtf, ANameThatIsNoFileNameIsNotWritten) {
  // The number is changed between choosing the person and opening the documents window, a point
  // that OtworzDlaOsoby does not offer. The file name becomes "Dodatek trudnościowy NOWAK ANNA
  // ../85123104567.rtf", whose slash would make part of it a folder.
  WybierzOsobe(0);
  IdWybranejOsoby = "../85123104567";
  frmDrukiKadr->CmdWord.Click();
  WybierzDokument("Dodatek trudnościowy");
  dialogi_.Answer(answer::kOk);
  Edytor().cmdZapiszDokumentRTF.Click();
  EXPECT_EQ(OstatniDialog(), "Niedozwolona nazwa pliku: " + PlikOsoby() + "|Błąd|16");
}

TEST_F(EdytorRtf, AFreshLetterClosesWithoutTheQuestionAndAnEditedOneAsks) {
  OtworzDlaOsoby(0);
  Word().txtPlaca.SetText("2500");
  WybierzDokument("Angaż");
  // The count is compared after closing; an equal count proves that no dialog came up at all.
  const std::size_t pokazane = dialogi_.Shown().size();
  // The builder has put text into the box by now, yet this does not count as a change by the user.
  Edytor().mnuPozycjaKoniec.Click();
  EXPECT_FALSE(frmRTFEdycja.IsLoaded());
  EXPECT_EQ(dialogi_.Shown().size(), pokazane);

  WybierzDokument("Angaż");
  Edytor().rtfDokument.Type("x");
  // A No closes the window and drops the change; the question names the letter by the window's
  // caption.
  dialogi_.Answer(answer::kNo);
  Edytor().mnuPozycjaKoniec.Click();
  EXPECT_EQ(OstatniDialog(),
            "Okno „RTF Edycja dokumentu Angaż” ma niezapisane zmiany. Zapisać je?|Niezapisane "
            "zmiany|35");
  EXPECT_FALSE(frmRTFEdycja.IsLoaded());
}

TEST_F(EdytorRtf, EveryWayOfClosingAsksAboutAChangedLetter) {
  // The close button, the window's own cross and the menu command have to behave alike, so each is
  // tried with each answer below, twelve rounds in all.
  enum class Sposob { kPrzycisk, kKrzyzyk, kMenu };
  // No; Yes with a file chosen; Yes with the save dialog cancelled; Yes with a save that fails.
  // The table says for each whether the window closes and whether the file exists afterwards.
  enum class Odpowiedz { kNie, kTakIOk, kTakIAnuluj, kNieudanyZapis };
  struct Przypadek {
    Odpowiedz odpowiedz;
    bool zamkniete;
    bool zapisane;
  } przypadki[] = {{Odpowiedz::kNie, true, false},
                   {Odpowiedz::kTakIOk, true, true},
                   {Odpowiedz::kTakIAnuluj, false, false},
                   {Odpowiedz::kNieudanyZapis, false, false}};
  for (Sposob sposob : {Sposob::kPrzycisk, Sposob::kKrzyzyk, Sposob::kMenu}) {
    for (const Przypadek& p : przypadki) {
      // The tens give the way of closing and the units the answer: 21 is the menu command with Yes
      // and a file chosen.
      SCOPED_TRACE(static_cast<int>(sposob) * 10 + static_cast<int>(p.odpowiedz));
      const std::filesystem::path plik = Dokumenty() / "Pismo.rtf";
      // Clears what an earlier round saved; otherwise the check that the file exists could pass on
      // an old file.
      std::filesystem::remove(plik);
      OtworzDodatek();
      WpiszPismo();
      switch (p.odpowiedz) {
        case Odpowiedz::kNie:
          dialogi_.Answer(answer::kNo);
          break;
        case Odpowiedz::kTakIOk:
          dialogi_.Answer(answer::kYes).ChooseFile(plik.string());
          break;
        case Odpowiedz::kTakIAnuluj:
          dialogi_.Answer(answer::kYes).Cancel();
          break;
        case Odpowiedz::kNieudanyZapis:
          // A folder bearing the chosen name makes the save fail, since it cannot be written as a
          // file. In later rounds it is already there, which create_directories accepts.
          std::filesystem::create_directories(Dokumenty() / "Zajety.rtf");
          // The third answer is for the error message that the failed save shows.
          dialogi_.Answer(answer::kYes)
              .ChooseFile((Dokumenty() / "Zajety.rtf").string())
              .Answer(answer::kOk);
          break;
      }
      if (sposob == Sposob::kPrzycisk)
        Edytor().cmdKoniec.Click();
      else if (sposob == Sposob::kKrzyzyk)
        Edytor().Close();
      else
        Edytor().mnuPozycjaKoniec.Click();
      EXPECT_EQ(frmRTFEdycja.IsLoaded(), !p.zamkniete);
      EXPECT_EQ(std::filesystem::exists(plik), p.zapisane);
      if (p.zapisane) {
        EXPECT_EQ(Zapisany(plik), "Dodatek trudnościowy dla Pani");
      }
      // A window that stayed open must still hold the typed text and its flag, so that the user
      // can try again.
      if (!p.zamkniete) {
        EXPECT_EQ(Edytor().rtfDokument.Text(), "Dodatek trudnościowy dla Pani");
        EXPECT_TRUE(Edytor().ZmianyWpisane());
      }
      // The start and the end of the message are checked and the error number between them is left
      // open.
      if (p.odpowiedz == Odpowiedz::kNieudanyZapis) {
        EXPECT_EQ(OstatniDialog().rfind("Błąd nr.", 0), 0u);
        EXPECT_NE(OstatniDialog().find(" w linii 1|Błąd|16"), std::string::npos);
      }
      // A window still open holds a changed letter, so unloading it raises the question once more
      // and needs an answer.
      if (!p.zamkniete)
        dialogi_.Answer(answer::kNo);
      frmRTFEdycja.Unload();
      // The documents window goes too, so that the next round opens both from the beginning.
      frmDokumentWord.Unload();
    }
  }
}

TEST_F(EdytorRtf, ClosingTheLetterEmptiesTheBoxUnlessTheSaveIsCancelled) {
  OtworzDodatek();
  WpiszPismo();
  // Yes leads to the save dialog, and cancelling that gives up the whole command: the text and the
  // flag stay.
  dialogi_.Answer(answer::kYes).Cancel();
  Edytor().mnuPozycjaZamknij.Click();
  EXPECT_EQ(Edytor().rtfDokument.Text(), "Dodatek trudnościowy dla Pani");
  EXPECT_TRUE(Edytor().ZmianyWpisane());
  // A No throws the text away but keeps the window, whose box is then empty and unchanged. The
  // question has style 36 here and 35 when the window itself closes.
  dialogi_.Answer(answer::kNo);
  Edytor().mnuPozycjaZamknij.Click();
  EXPECT_EQ(OstatniDialog(),
            "Okno „RTF Edycja dokumentu Dodatek trudnościowy” ma niezapisane zmiany. Zapisać "
            "je?|Niezapisane zmiany|36");
  EXPECT_EQ(Edytor().rtfDokument.Text(), "");
  EXPECT_FALSE(Edytor().ZmianyWpisane());
}

TEST_F(EdytorRtf, SaveAsTemplateClearsTheFlag) {
  OtworzDodatek();
  WpiszPismo();
  dialogi_.ChooseFile((Dokumenty() / "DodatekT.rtf").string());
  Edytor().mnuPozycjaZapiszJako.Click();
  EXPECT_FALSE(Edytor().ZmianyWpisane());
  EXPECT_EQ(Zapisany(Dokumenty() / "DodatekT.rtf"), "Dodatek trudnościowy dla Pani");
}

// "Zapisz jako" into a folder that is not there says why, naming the file;
// the letter stays as typed and still unsaved. A cancelled dialog says
// nothing.
TEST_F(EdytorRtf, SaveAsAFileThatCannotBeWrittenSaysWhyNamingIt) {
  OtworzDodatek();
  WpiszPismo();
  // Nothing creates the folder "brak", so the file cannot be made there.
  const std::filesystem::path plik = Dokumenty() / "brak" / "DodatekT.rtf";
  dialogi_.ChooseFile(plik.string()).Answer(answer::kOk);
  Edytor().mnuPozycjaZapiszJako.Click();
  const std::string komunikat = dialogi_.Shown().back().prompt;
  // The message is checked at both ends; the cause in the middle is left open.
  EXPECT_TRUE(komunikat.starts_with("Dokument nie został zapisany: ")) << komunikat;
  EXPECT_TRUE(komunikat.ends_with(", plik " + plik.string() + ".")) << komunikat;
  EXPECT_EQ(dialogi_.Shown().back().style, platform::mb::kOkOnly + platform::mb::kCritical);
  EXPECT_FALSE(std::filesystem::exists(plik));
  EXPECT_TRUE(Edytor().ZmianyWpisane());
  EXPECT_EQ(Edytor().rtfDokument.Text(), "Dodatek trudnościowy dla Pani");
  // The save dialog is itself counted among the dialogs shown, so a cancelled save raises the
  // count by exactly one.
  const std::size_t pokazane = dialogi_.Shown().size();
  dialogi_.Cancel();
  Edytor().mnuPozycjaZapiszJako.Click();
  EXPECT_EQ(dialogi_.Shown().size(), pokazane + 1) << "only the save dialog";
  EXPECT_TRUE(Edytor().ZmianyWpisane());
}

TEST_F(EdytorRtf, SearchFindsWholeWordsUpToTheNextBlank) {
  OtworzDodatek();
  Edytor().rtfDokument.Type("Wynagrodzenie zasadnicze: 2500,00zł brutto");
  platform::RichTextBox& pole = Edytor().rtfDokument;
  // "Wynagro" is just the beginning of a word, and the search takes whole words.
  dialogi_.Type("Wynagro").Answer(answer::kOk);
  Edytor().mnuPozycjaZnajdz.Click();
  EXPECT_EQ(OstatniDialog(), "Nie znaleziono|Znajdź|0");
  // The comma ends the word, so "2500" is a hit; the selection then runs on to the blank and takes
  // in ",00zł".
  dialogi_.Type("2500");
  Edytor().mnuPozycjaZnajdz.Click();
  EXPECT_EQ(pole.SelText(), "2500,00zł");
  // The last dialog is still the input box, which shows that no message followed the hit.
  EXPECT_EQ(dialogi_.Shown().back().prompt, "Wprowadź poszukiwany wyraz");
  // "brutto" is in the letter, but behind the selected "2500,00zł", and a search with something
  // selected does not look beyond it.
  dialogi_.Type("brutto").Answer(answer::kOk);
  Edytor().mnuPozycjaZnajdz.Click();
  EXPECT_EQ(OstatniDialog(), "Nie znaleziono|Znajdź|0");
  // This word lies inside the selection and is found there.
  dialogi_.Type("00zł");
  Edytor().mnuPozycjaZnajdz.Click();
  EXPECT_EQ(pole.SelText(), "00zł");
  const std::size_t pokazane = dialogi_.Shown().size();
  // An empty entry ends the command, so the input box is the one dialog added.
  dialogi_.Type("");
  Edytor().mnuPozycjaZnajdz.Click();
  EXPECT_EQ(dialogi_.Shown().size(), pokazane + 1);
}

TEST_F(EdytorRtf, CopyAndPasteKeepFormatsAndGiveOtherProgramsPlainText) {
  OtworzDodatek();
  WpiszPismo();
  platform::RichTextBox& pole = Edytor().rtfDokument;
  // Find selects its hit, and the copy command works on that selection.
  pole.Find("trudnościowy");
  Edytor().mnuPozycjaKopiuj.Click();
  EXPECT_EQ(platform::ClipboardText(), "trudnościowy");
  pole.SetSelStart(0);
  Edytor().mnuPozycjaWklej.Click();
  EXPECT_EQ(pole.Text(), "trudnościowyDodatek trudnościowy dla Pani");
  pole.SetSelStart(0);
  // "trudnościowy" is 12 characters; positions in the box count characters and not bytes.
  pole.SetSelLength(12);
  EXPECT_TRUE(pole.SelBold());
  EXPECT_TRUE(pole.SelUnderline());

  // Moving the caret drops the selection, which would otherwise confine the search to the pasted
  // word.
  pole.SetSelStart(0);
  pole.Find("Dodatek");
  Edytor().mnuPozycjaWytnij.Click();
  EXPECT_EQ(platform::ClipboardText(), "Dodatek");
  EXPECT_EQ(pole.Text(), "trudnościowy trudnościowy dla Pani");

  // This differs from the "Dodatek" cut last, so the paste leaves the kept RTF aside and hands
  // over the clipboard's own content.
  platform::SetClipboardText("{\\rtf1 \\b obcy\\b0}");
  pole.SetSelStart(0);
  Edytor().mnuPozycjaWklej.Click();
  pole.SetSelStart(0);
  pole.SetSelLength(4);
  EXPECT_EQ(pole.SelText(), "obcy");
  EXPECT_TRUE(pole.SelBold());  // another program's RTF comes in through SelRTF

  platform::SetClipboardText(" z innego programu");
  // Len counts characters, as the box does; size() would count ś twice, since it takes two bytes
  // in UTF-8.
  const int koniec = static_cast<int>(platform::Len(pole.Text()));
  pole.SetSelStart(koniec);
  Edytor().mnuPozycjaWklej.Click();
  EXPECT_EQ(pole.Text(), "obcytrudnościowy trudnościowy dla Pani z innego programu");
  pole.SetSelStart(koniec);
  pole.SetSelLength(17);
  EXPECT_FALSE(pole.SelBold());  // plain text in the format in force there
  EXPECT_FALSE(pole.SelUnderline());
}

TEST_F(EdytorRtf, FormatCommandsSwitchTheSelection) {
  OtworzDodatek();
  WpiszPismo();
  platform::RichTextBox& pole = Edytor().rtfDokument;
  pole.Find("Dodatek trudnościowy");
  Edytor().mnuPozycjaWielkieLitery.Click();
  EXPECT_EQ(pole.Text(), "DODATEK TRUDNOŚCIOWY dla Pani");
  // The replaced text is selected anew for the format commands: "DODATEK " is 8 characters and
  // "TRUDNOŚCIOWY" 12, together 20.
  pole.SetSelStart(0);
  pole.SetSelLength(20);
  Edytor().mnuPozycjaPogrubiona.Click();  // the first character is plain
  EXPECT_TRUE(pole.SelBold());
  Edytor().mnuPozycjaKursywa.Click();
  Edytor().mnuPozycjaPodkreslenie.Click();
  EXPECT_TRUE(pole.SelItalic());
  EXPECT_TRUE(pole.SelUnderline());
  // After the first click the whole selection is underlined, so the second takes the underline off
  // everywhere.
  Edytor().mnuPozycjaPodkreslenie.Click();
  EXPECT_FALSE(pole.SelUnderline());

  // Bold is on in the selection and off in this choice, so the check below proves that the dialog
  // also takes formats away.
  dialogi_.ChooseFont({.name = "Arial",
                       .size = 16,
                       .bold = false,
                       .italic = false,
                       .underline = true,
                       .strikethru = true,
                       .color = 255});
  Edytor().mnuPozycjaCzcionka.Click();
  EXPECT_EQ(Edytor().CommonDialog1.Flags(), 259);
  EXPECT_EQ(pole.SelFontName(), "Arial");
  EXPECT_EQ(pole.SelFontSize(), 16);
  EXPECT_EQ(pole.SelColor(), 255);
  EXPECT_FALSE(pole.SelBold());
  EXPECT_TRUE(pole.SelUnderline());
  EXPECT_TRUE(pole.SelStrikeThru());
  // Cancelling leaves the formats chosen before, Arial among them.
  dialogi_.Cancel();
  Edytor().mnuPozycjaCzcionka.Click();
  EXPECT_EQ(pole.SelFontName(), "Arial");
}

TEST_F(EdytorRtf, HelpShowsSixLines) {
  OtworzDodatek();
  dialogi_.Answer(answer::kOk);
  Edytor().mnuPomoc.Click();
  // The command passes no title to MsgBox, so the box bears the default one, "Trelvin".
  EXPECT_EQ(OstatniDialog(),
            "Opis Obslugi \r\n"
            " 1. Otwórz dokument Plik > Otwórz Dodatek.RTF >DodatekT.rtf\r\n"
            " 2. Wymień stałe elementy i zapisz wzór DodatekT.RTF -Plik>ZapiszJako \r\n"
            " 3. Aktualizuj dla osoby\r\n"
            " 4. Zapis dokumentu po aktualizacji > Zapis dla osoby \r\n"
            " 5. Drukuj >Plik > Drukuj|Trelvin|64");
}

TEST_F(EdytorRtf, PrintsTheSelectionOrTheWholeLetter) {
  OtworzDodatek();
  WpiszPismo();
  // Key 13 starts a new paragraph, which comes out of the printer as a second text.
  Edytor().rtfDokument.PressKey(13);
  Edytor().rtfDokument.Type("Otrzymują :");
  testkit::PrinterCapture drukarka;
  // Nothing is selected, so the button prints the whole letter; after the search the menu command
  // prints the selected word alone.
  Edytor().cmdDrukuj.Click();
  Edytor().rtfDokument.Find("Otrzymują");
  Edytor().mnuPozycjaDrukuj.Click();
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  EXPECT_EQ(drukarka.Documents()[0].Texts(),
            (std::vector<std::string>{"Dodatek trudnościowy dla Pani", "Otrzymują :"}));
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_EQ(drukarka.Documents()[0].name, "Dodatek trudnościowy NOWAK ANNA");
  EXPECT_EQ(drukarka.Documents()[1].Texts(), std::vector<std::string>{"Otrzymują"});
  EXPECT_EQ(drukarka.Documents()[1].name, "Dodatek trudnościowy NOWAK ANNA");

  // The error number given here comes back in the message. The print job must be ended all the
  // same, or it would stay open after the failure.
  drukarka.FailNextOutput(25);
  dialogi_.Answer(answer::kOk);
  Edytor().cmdDrukuj.Click();
  EXPECT_EQ(OstatniDialog(), "Błąd nr.25 w linii 1|Błąd|16");
  EXPECT_TRUE(drukarka.Documents().back().ended);
}

TEST_F(EdytorRtf, ChoosingAgainOnlyBringsTheOpenEditorForward) {
  OtworzDlaOsoby(0);
  Word().txtPlaca.SetText("2500");
  WybierzDokument("Angaż");
  Edytor().rtfDokument.SetSelStart(0);
  // The typed letter marks this copy: had the second choice rebuilt the letter or loaded another,
  // the x would be gone.
  Edytor().rtfDokument.Type("x");
  WybierzDokument("Zaświadczenie o zatrudnieniu");
  EXPECT_EQ(Edytor().Caption(), "RTF Edycja dokumentu Angaż");
  EXPECT_EQ(Edytor().rtfDokument.Text().substr(0, 1), "x");
}

}  // namespace
