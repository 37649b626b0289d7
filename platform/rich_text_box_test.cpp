// The rich text box as the letter editor uses it: letters typed in a format,
// placeholders found and replaced, RTF kept valid, files saved and loaded.
#include "platform/rich_text_box.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/form.h"
#include "testkit/error_number.h"

namespace {

using platform::RichTextBox;
namespace rtf_box = platform::rtf_box;

// A form holding one rich text box, wired so that tests can watch it: `zmiany` counts the Change
// events, and the KeyPress handler sets '#' to 0, which makes the box drop that character.
class FrmEdycjaTekstu : public platform::Form {
 public:
  FrmEdycjaTekstu() : Form("frmRTFEdycja") {
    rtfDokument.Change.Connect([this] { ++zmiany; });
    rtfDokument.KeyPress.Connect([](int& KeyAscii) {
      if (KeyAscii == '#')
        KeyAscii = 0;
    });
  }

  // Types the opening of a pay letter in bold 14-point Courier, as the builder does.
  void WpiszPismo() {
    // Nothing is selected yet, so these setters change the typing format, which the insertions
    // below then take on.
    rtfDokument.SetSelFontName("Courier");
    rtfDokument.SetSelFontSize(14);
    rtfDokument.SetSelBold(true);
    // Nine blanks, 8 + 1 + 4 + 1 + 15 characters, a blank and the two of the line end make 41, so
    // the second line starts at 41 and its first word, after four blanks, at 45. The searches
    // below rely on these positions.
    rtfDokument.SetSelText("         Szanowna Pani Imie_i_Nazwisko \r\n");
    rtfDokument.SetSelText("    Wynagrodzenie zasadnicze :  pensja \r\n");
    rtfDokument.SetSelText("    Z poważaniem OsobaUpoważniona ");
  }

  // Initialized before the constructor's body runs, so its events exist when the handlers are
  // connected.
  RichTextBox rtfDokument{*this, "rtfDokument"};
  int zmiany = 0;
};

class RichTextBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests that run at the same time out of each other's files.
    folder = std::filesystem::temp_directory_path() /
             ("trelvin-rtf-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Bytes(const std::filesystem::path& path) {
    // Binary mode keeps line ends and code page bytes exactly as they were saved.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Replaces a placeholder word as the letter builder does.
  void Zamien(const std::string& slowo, const std::string& wartosc) {
    // With nothing selected the search covers the whole content. A failed assertion leaves this
    // helper alone; the calling test goes on.
    ASSERT_GE(box.Find(slowo, -1, -1, rtf_box::kWholeWord), 0) << slowo;
    // The hit is selected; stretching it to the next blank takes in whatever is still attached to
    // the word before it is replaced.
    box.Span(" ", true, true);
    box.SetSelText(wartosc);
  }

  std::filesystem::path folder;
  FrmEdycjaTekstu okno;
  // Bound to a member of `okno`, so it has to be declared after it.
  RichTextBox& box = okno.rtfDokument;
};

TEST_F(RichTextBoxTest, TypingFormatReachesTheInsertedText) {
  okno.WpiszPismo();
  box.SetSelStart(0);
  box.SetSelLength(5);
  EXPECT_EQ(box.SelFontName(), "Courier");
  EXPECT_EQ(box.SelFontSize(), 14);
  EXPECT_TRUE(box.SelBold());
  EXPECT_FALSE(box.SelUnderline());
}

TEST_F(RichTextBoxTest, FindIgnoresCaseCountsLineEndsAsTwoAndSelectsTheHit) {
  okno.WpiszPismo();
  int position = box.Find("wynagrodzenie");
  EXPECT_EQ(position, 45);
  EXPECT_EQ(box.SelStart(), 45);
  EXPECT_EQ(box.SelText(), "Wynagrodzenie");
}

TEST_F(RichTextBoxTest, FindRangesAndOptions) {
  okno.WpiszPismo();
  struct Case {
    const char* what;
    int start;
    int end;
    int options;
    int expected;
  };
  // "Wynagrodz" covers positions 45 to 53 and is followed by "enie", so it is no whole word. A
  // start at 47 lies behind its first letter, and an end at 50 cuts it off, while 40 to 70 holds
  // all of it.
  const std::vector<Case> cases = {
      {"part of a word as a whole word", -1, -1, rtf_box::kWholeWord, -1},
      {"part of a word", -1, -1, 0, 45},
      {"start after the word", 47, -1, 0, -1},
      {"end before the word ends", 0, 50, 0, -1},
      {"between start and end", 40, 70, 0, 45},
      {"case must match", -1, -1, rtf_box::kMatchCase, -1},
  };
  for (const Case& c : cases) {
    // Drops the selection that the previous hit left; otherwise the cases without a start would
    // search inside that hit.
    box.SetSelStart(0);
    const char* word = c.options == rtf_box::kMatchCase ? "WYNAGRODZ" : "Wynagrodz";
    EXPECT_EQ(box.Find(word, c.start, c.end, c.options), c.expected) << c.what;
  }
}

TEST_F(RichTextBoxTest, MissChangesNothingAndASelectionLimitsTheSearch) {
  okno.WpiszPismo();
  box.SetSelStart(3);
  box.SetSelLength(4);
  // Four of the leading blanks are selected, so the search looks at those alone and misses a word
  // that the content does hold.
  EXPECT_EQ(box.Find("pensja"), -1);
  EXPECT_EQ(box.SelStart(), 3);
  EXPECT_EQ(box.SelLength(), 4);
  box.SetSelStart(0);
  // The second line starts at 41; 4 + 13 + 1 + 10 + 1 + 1 + 2 characters later comes "pensja", at
  // 73.
  EXPECT_EQ(box.Find("Pensja", -1, -1, rtf_box::kWholeWord | rtf_box::kNoHighlight), 73);
  EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(RichTextBoxTest, PlaceholderReplacedThroughTheSelectionKeepsItsFormatAndValidRtf) {
  okno.WpiszPismo();
  box.SetSelStart(0);
  Zamien("Imie_i_Nazwisko", "Anna  Kowalska");
  Zamien("pensja", "2500 słownie dwa tysiące pięćset");
  Zamien("OsobaUpoważniona", "Jan Nowak");
  EXPECT_EQ(box.Text(),
            "         Szanowna Pani Anna  Kowalska \r\n"
            "    Wynagrodzenie zasadnicze :  2500 słownie dwa tysiące pięćset \r\n"
            "    Z poważaniem Jan Nowak ");

  // The name starts at 23, and "Anna" with its two blanks takes six characters.
  ASSERT_EQ(box.Find("Kowalska"), 29);
  EXPECT_EQ(box.SelFontName(), "Courier");
  EXPECT_TRUE(box.SelBold());

  FrmEdycjaTekstu kopia;
  // The writer closes the text with a paragraph end that the reader takes off again, so both texts
  // must be equal to the last character.
  kopia.rtfDokument.SetTextRTF(box.TextRTF());
  EXPECT_EQ(kopia.rtfDokument.Text(), box.Text());
  EXPECT_NE(box.TextRTF().find("pi\\'ea\\'e6set"), std::string::npos);
}

TEST_F(RichTextBoxTest, SpanStretchesToTheNextBlankAndAnEmptySetKeepsTheSelection) {
  box.SetText("od dnia DataOd r. wzwyż");
  box.Find("Data");
  box.Span("", true, true);
  EXPECT_EQ(box.SelText(), "Data");
  box.Span(" ", true, true);
  EXPECT_EQ(box.SelText(), "DataOd");
  // Going backward, the character before the selection is a blank, which stops the stretch at
  // once.
  box.Span(" ", false, true);
  EXPECT_EQ(box.SelText(), "DataOd");
}

TEST_F(RichTextBoxTest, FormatsOfTheSelectionSwitchWithoutTouchingTheRest) {
  okno.WpiszPismo();
  box.Find("Szanowna");
  box.SetSelBold(!box.SelBold());
  box.SetSelUnderline(!box.SelUnderline());
  box.SetSelFontSize(12);
  EXPECT_FALSE(box.SelBold());
  EXPECT_TRUE(box.SelUnderline());
  EXPECT_EQ(box.Find("Pani"), -1);  // a search right after a hit stays in the selection
  // Clears the selection so that the next search covers the whole content again.
  box.SetSelStart(0);
  box.Find("Pani");
  EXPECT_TRUE(box.SelBold());
  EXPECT_FALSE(box.SelUnderline());
  EXPECT_EQ(box.SelFontSize(), 14);
}

TEST_F(RichTextBoxTest, CopiedRtfPastesFormattedAndPlainTextTakesTheFormatThere) {
  box.SetText("zwykły ");
  // Position 7 is the end of the text, so the two formats set next wait for the insertion and
  // leave "zwykły " as it is.
  box.SetSelStart(7);
  box.SetSelBold(true);
  box.SetSelUnderline(true);
  box.SetSelText("ważny");
  box.Find("ważny");
  std::string schowek = box.SelRTF();

  box.SetSelStart(0);
  box.SetSelRTF(schowek);
  // Without the RTF opening this goes in as plain text, in the format of the bold word just
  // pasted.
  box.SetSelRTF(" tekst ");
  EXPECT_EQ(box.Text(), "ważny tekst zwykły ważny");
  box.SetSelStart(0);
  box.SetSelLength(5);
  EXPECT_TRUE(box.SelBold());
  EXPECT_TRUE(box.SelUnderline());
  box.Find("tekst");
  EXPECT_TRUE(box.SelBold());
  box.SetSelStart(0);
  box.Find("zwykły");
  EXPECT_FALSE(box.SelBold());
}

TEST_F(RichTextBoxTest, SavedRtfLoadsBackWithPolishLettersAsEscapes) {
  okno.WpiszPismo();
  std::string path = (folder / "AngażKowalska.rtf").string();
  box.SaveFile(path, rtf_box::kRtf);
  EXPECT_NE(Bytes(path).find("powa\\'bfaniem"), std::string::npos);

  FrmEdycjaTekstu druga;
  druga.rtfDokument.LoadFile(path, rtf_box::kRtf);
  EXPECT_EQ(druga.rtfDokument.Text(), box.Text());
  druga.rtfDokument.Find("Wynagrodzenie");
  EXPECT_TRUE(druga.rtfDokument.SelBold());
  EXPECT_EQ(druga.rtfDokument.SelFontSize(), 14);
  // Loading a file counts as one change, however many characters it brings.
  EXPECT_EQ(druga.zmiany, 1);
}

TEST_F(RichTextBoxTest, TextFilesAreWindows1250) {
  box.SetText("Zaświadczenie ą\r\n");
  std::string path = (folder / "zaswiadczenie.txt").string();
  box.SaveFile(path, rtf_box::kText);
  // In Windows-1250 "ś" is the byte 9C and "ą" is B9, one byte each, where UTF-8 would need two.
  EXPECT_EQ(Bytes(path), "Za\x9cwiadczenie \xb9\r\n");
  box.SetText("");
  box.LoadFile(path, rtf_box::kText);
  EXPECT_EQ(box.Text(), "Zaświadczenie ą\r\n");
}

TEST_F(RichTextBoxTest, MissingFileOrFolderIsError75) {
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list.
  for (auto action :
       {+[](RichTextBox&b, const std::string&f) { b.LoadFile(f + "/brak.rtf"); },
        +[](RichTextBox&b, const std::string&f) { b.SaveFile(f + "/Dokumenty/brak.rtf"); }}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { action(box, folder.string()); }), 75);
  }
}

TEST_F(RichTextBoxTest, MalformedRtfIsError321AndLeavesTheContent) {
  // Twenty digits do not fit the 32-bit number of a control word, which is what makes this text
  // malformed.
  const std::string zle = "{\\rtf1\\fs99999999999999999999 x}";
  const std::filesystem::path path = folder / "zle.rtf";
  std::ofstream(path, std::ios::binary) << zle;
  box.SetText("bez zmian");
  for (auto action :
       {+[](RichTextBox&b, const std::string&rtf, const std::string&) { b.SetTextRTF(rtf); },
        +[](RichTextBox&b, const std::string&rtf, const std::string&) { b.SetSelRTF(rtf); },
        +[](RichTextBox&b, const std::string&, const std::string&plik) { b.LoadFile(plik); }}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { action(box, zle, path.string()); }), 321);
    EXPECT_EQ(box.Text(), "bez zmian");
  }
}

// The directory is listed in no fixed order, so a test that expects several names would have to
// sort them first.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST_F(RichTextBoxTest, ASaveReplacesTheFileAndLeavesNoOtherFile) {
  const std::filesystem::path path = folder / "pismo.rtf";
  // The old content is longer than the new one, so writing over it without cutting the file would
  // leave a tail behind "nowa".
  std::ofstream(path, std::ios::binary) << "stara tre\xb6\xe6 d\xb3u\xbfsza ni\xbf nowa";
  box.SetText("nowa");

  box.SaveFile(path.string(), rtf_box::kText);

  EXPECT_EQ(Bytes(path), "nowa");
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"pismo.rtf"});
}

// A full disk, as a file-size limit in a child process: the save fails with
// error 75 and the old file stays byte for byte, with nothing left beside it.
TEST_F(RichTextBoxTest, ASaveThatFailsLeavesTheOldFileWhole) {
  const std::filesystem::path path = folder / "pismo.rtf";
  const std::string stara = "stara tre\xb6\xe6";
  std::ofstream(path, std::ios::binary) << stara;
  // 65536 characters, one byte each as text, go well past the limit of 4096 bytes set in the
  // child.
  box.SetText(std::string(64 * 1024, 'x'));

  // The limit is set in a child because it holds for the whole process and would hit the tests
  // that follow.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal ends the process at the limit; ignored, it lets the write fail with
    // an error that SaveFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(testkit::ErrorNumber([&] { box.SaveFile(path.string(), rtf_box::kText); }));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child hands the error number over as its exit status, which has room for 0 to 255, so 75
  // arrives unchanged.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 75);
  EXPECT_EQ(Bytes(path), stara);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"pismo.rtf"});
}

TEST_F(RichTextBoxTest, ChangeFiresForContentNotForFormatOrSelection) {
  box.SetText("abc");
  box.SetSelStart(1);
  // Nothing is selected here, so this sets the typing format; the same call after the search
  // formats the "c" that was found. Neither may fire Change.
  box.SetSelBold(true);
  box.Find("c");
  box.SetSelBold(true);
  EXPECT_EQ(okno.zmiany, 1);
  box.SetSelText("d");
  EXPECT_EQ(okno.zmiany, 2);
}

TEST_F(RichTextBoxTest, TypedKeysGoThroughKeyPressAndEditTheText) {
  box.SetText("Pan");
  box.SetSelStart(3);
  box.Type(" Jó#zef");
  EXPECT_EQ(box.Text(), "Pan Józef");
  // One change from SetText and six from typing: of the seven characters typed, '#' is consumed
  // and fires none.
  EXPECT_EQ(okno.zmiany, 1 + 6);
  box.PressKey(13);
  box.Type("x");
  box.PressKey(8);
  // The first Backspace removed the "x"; this one has to remove both characters of the line end
  // together.
  box.PressKey(8);
  EXPECT_EQ(box.Text(), "Pan Józef");
  box.SetSelStart(0);
  box.PressKey(46);
  EXPECT_EQ(box.Text(), "an Józef");
}

TEST_F(RichTextBoxTest, CharacterOutsideWindows1250IsNotTyped) {
  // The arrow has no code in Windows-1250, so it is dropped and the blanks on both sides of it
  // stay.
  box.Type("Łódź → Kraków");
  EXPECT_EQ(box.Text(), "Łódź  Kraków");
}

}  // namespace
