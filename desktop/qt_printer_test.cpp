// Printing without a printer gives a PDF file in the data folder's "wydruki"
// folder, and the page holds the program's widest lines.
#include "desktop/qt_printer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/qt_picture_renderer.h"
#include "platform/dates.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "testkit/clock.h"
#include "testkit/stand_in_programs.h"

namespace desktop {
namespace {

// Prints through platform::Printer with a QtPrinter as its backend, then checks the PDF files left
// in a temporary folder. Callbacks given to the printer record the files it opens and the messages
// it tells, so a test can follow a document from its first line to EndDoc or KillDoc without a
// viewer or a message box. The printer tests are skipped where the system has a default printer,
// because no PDF would be made there. The line width test measures on the printer directly, and
// the last test draws a picture into a bitmap in a folder of its own.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test its own temporary data folder and the recorders for opened files and messages.
// The QtPrinter itself is made in the test body, so that each test can choose the folder function
// and the opener.
class QtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here also skips the test body, but TearDown still runs, then with an empty folder_
    // that names nothing to remove.
    if (QtPrinter::SystemHasPrinter())
      GTEST_SKIP() << "this machine has a printer: documents go there";
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/trelvin-printer-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    // The backend was a local of the test body, so the shared platform::Printer must let go of it
    // before another test prints.
    platform::SetPrinterBackend(nullptr);
    std::filesystem::remove_all(folder_);
  }

  // Keeps each file opened; opens it when `viewer_` is set.
  QtPrinter::OpenFile Open() {
    // The lambda holds the fixture and reads viewer_ at each call, so a test can change the
    // outcome after the printer was built.
    return [this](const std::filesystem::path& file) {
      opened_.push_back(file);
      return viewer_;
    };
  }
  QtPrinter::Tell Tell() {
    return [this](const std::string& message) { told_.push_back(message); };
  }

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> opened_;
  std::vector<std::string> told_;
  // What the recording opener answers; false plays a desktop where no program could show the file.
  bool viewer_ = true;
};

// Follows one document of two pages from the first Print to EndDoc, then reads the finished file's
// bytes.
TEST_F(QtPrinterTest, DocumentWithoutAPrinterBecomesAPdfThatIsOpened) {
  QtPrinter printer([this] { return folder_; }, Open(), Tell());
  platform::SetPrinterBackend(&printer);
  platform::Printer.SetFontName("Courier New");
  platform::Printer.SetFontSize(7);
  platform::Printer.Print("Lista płac nr 3/2009: Zażółć gęślą jaźń, ŁÓDŹ");
  platform::Printer.NewPage();
  platform::Printer.Print("Wiśniewska Małgorzata      4 250,00 zł");
  // A PDF is complete only once its document ends, so nothing may be opened after the page change.
  EXPECT_TRUE(opened_.empty());
  platform::Printer.EndDoc();

  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].parent_path(), folder_ / "wydruki");
  EXPECT_EQ(opened_[0].extension(), ".pdf");
  const std::string pdf = Contents(opened_[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // The text was asked for in "Courier New"; the name found in the file is that of the font used
  // in its place.
  EXPECT_NE(pdf.find("LiberationMono"), std::string::npos) << "the fixed-pitch font is embedded";
  // The page tree of a PDF states its number of pages as /Count.
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos) << "two pages";
}

// On a file system that tells case apart, "wydruki" would be a second folder beside "Wydruki";
// comparing the parent path shows which of them was used.
TEST_F(QtPrinterTest, ExistingWydrukiFolderOfOtherCaseIsUsed) {
  std::filesystem::create_directory(folder_ / "Wydruki");
  QtPrinter printer([this] { return folder_; }, Open(), Tell());
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Pasek wypłaty");
  platform::Printer.EndDoc();
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].parent_path(), folder_ / "Wydruki");
}

TEST_F(QtPrinterTest, EachDocumentGoesToTheDataFolderInForceWhenItBegins) {
  std::filesystem::path dataFolder = folder_ / "Trelvin";
  // The folder is captured by reference, so the assignment below changes what the printer gets at
  // its next call. Neither of the two folders exists yet when its document begins.
  QtPrinter printer([&dataFolder] { return dataFolder; }, Open(), Tell());
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Lista płac nr 1/2009");
  // The first document has already begun with the Print above, so it must still end in "Trelvin";
  // only the next one goes to "Druga".
  dataFolder = folder_ / "Druga";
  platform::Printer.EndDoc();
  platform::Printer.Print("Lista płac nr 2/2009");
  platform::Printer.EndDoc();

  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0].parent_path(), folder_ / "Trelvin" / "wydruki");
  EXPECT_EQ(opened_[1].parent_path(), folder_ / "Druga" / "wydruki");
}

// The file is named after its first line with a word; a rule line before it and
// the characters a file name cannot hold are left out. The first file is named
// in a message with the folder of every later one; a later one is named only
// when no program could show it.
TEST_F(QtPrinterTest, APdfIsNamedAfterItsFirstLineAndTheMessageNamesIt) {
  // The file name ends with the date and time, so the clock is fixed to make the whole name known:
  // 9:30:05 becomes "09.30.05".
  const testkit::FixedClock clock(platform::DateSerial(2026, 12, 14), 9, 30, 5);
  QtPrinter printer([this] { return folder_; }, Open(), Tell());
  platform::SetPrinterBackend(&printer);
  platform::Printer.SetFontName("Courier New");
  platform::Printer.Print("|-----|------|");
  // PrintPiece leaves the line open and the next Print completes it, so the name has to join both
  // texts. The slash in "3/2026" becomes a space, and the signs after "BIURO" vanish without
  // leaving spaces before the date.
  platform::Printer.PrintPiece("LISTA płac ORVETA Nr listy 3/2026 ");
  platform::Printer.Print("za miesiąc Grudzień 2026 BIURO: /\\|");
  platform::Printer.Print("|Lp.|Nazwisko");
  platform::Printer.EndDoc();
  platform::Printer.Print("Pasek wypłaty KOWALSKI JAN");
  platform::Printer.EndDoc();
  // Only the third document meets an opener that fails; the first two were shown.
  viewer_ = false;
  platform::Printer.Print("Pasek wypłaty NOWAK EWA");
  platform::Printer.EndDoc();

  ASSERT_EQ(opened_.size(), 3u);
  EXPECT_EQ(opened_[0], folder_ / "wydruki" /
                            "LISTA płac ORVETA Nr listy 3 2026 za miesiąc Grudzień 2026 BIURO "
                            "2026-12-14 09.30.05.pdf");
  EXPECT_TRUE(std::filesystem::exists(opened_[0]));
  EXPECT_EQ(opened_[1].filename(), "Pasek wypłaty KOWALSKI JAN 2026-12-14 09.30.05.pdf");
  // Three documents give two messages: the first for being the first of the run, the third for not
  // being opened. The second, opened and not the first, is silent.
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_[0],
            "Wydruk zapisano w pliku\n" + opened_[0].string() +
                "\n\nBez drukarki każdy wydruk jest zapisywany jako plik PDF w folderze\n" +
                (folder_ / "wydruki").string());
  EXPECT_EQ(told_[1], "Wydruk zapisano w pliku\n" + opened_[2].string() +
                          "\n\nŻaden program pulpitu nie otworzył pliku PDF: otwórz plik sam.");
  // Counts every entry of the folder, so a leftover under another name would show as a fourth.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "wydruki"),
                          std::filesystem::directory_iterator()),
            3);
}

// The slips' first line is their column titles: the file takes the name the
// printout gave instead; the next document, which gives none, its first line.
TEST_F(QtPrinterTest, APdfIsNamedAfterWhatThePrintoutSaysItIs) {
  const testkit::FixedClock clock(platform::DateSerial(2026, 12, 14), 17, 19, 32);
  QtPrinter printer([this] { return folder_; }, Open(), Tell());
  platform::SetPrinterBackend(&printer);
  // The name is given before the first line is printed and holds for this document only: the one
  // after it falls back to its own first line.
  platform::Printer.SetDocumentName("Paski wypłat ORVETA Biuro 12 2026");
  platform::Printer.Print("|Il.Dni| Kwoty  |  PLACA  |  D O D A T K I |  PLACA  |");
  platform::Printer.EndDoc();
  platform::Printer.Print("Zestawienie potrąceń");
  platform::Printer.EndDoc();

  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0],
            folder_ / "wydruki" / "Paski wypłat ORVETA Biuro 12 2026 2026-12-14 17.19.32.pdf");
  EXPECT_TRUE(std::filesystem::exists(opened_[0]));
  EXPECT_EQ(opened_[1].filename(), "Zestawienie potrąceń 2026-12-14 17.19.32.pdf");
}

// The desktop's opener (xdg-open) that finds no viewer for the file says so by
// its status: every printout of the run, the second as the first, is then named
// in a message, with what to do.
TEST_F(QtPrinterTest, EveryPdfNoViewerOpensIsNamedInAMessage) {
  // Each case is a state of the desktop: whether xdg-open exists, the status it ends with, and
  // whether the file then counts as opened.
  const struct {
    const char* przypadek;
    bool opener;
    int status;
    bool opened;
  } przypadki[] = {
      {"a viewer opens it", true, 0, true},
      {"no method available", true, 3, false},
      {"no opener at all", false, 0, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    // Made anew for each case, so the opener added for one is not there for the last, which needs
    // none.
    testkit::StandInPrograms programy;
    if (p.opener)
      programy.Add("xdg-open", p.status);
    EXPECT_EQ(QtPrinter::OpenWithDefaultProgram(folder_ / "lista.pdf"), p.opened);
  }

  testkit::StandInPrograms programy;
  programy.Add("xdg-open", 3);
  // Uses the real opening function in place of the recorder, so the whole way from EndDoc through
  // xdg-open's status to the message is run.
  QtPrinter printer([this] { return folder_; }, QtPrinter::OpenWithDefaultProgram, Tell());
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Lista płac nr 1/2026");
  platform::Printer.EndDoc();
  platform::Printer.Print("Lista płac nr 2/2026");
  platform::Printer.EndDoc();

  // With a failing opener the second document is told as well, though it is no longer the first of
  // the run.
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_EQ(told_[1], "Wydruk zapisano w pliku\n" + printer.LastPdfFile().string() +
                          "\n\nŻaden program pulpitu nie otworzył pliku PDF: otwórz plik sam.");
  // The opener must have been given the very path that the message names.
  EXPECT_NE(programy.ArgumentsOf("xdg-open").find(printer.LastPdfFile().string()),
            std::string::npos);
}

// The document begins with the Print, which makes the folder; is_empty would throw if it were
// missing. KillDoc must then leave neither a file in it nor a call to the opener.
TEST_F(QtPrinterTest, WithdrawnDocumentLeavesNoFile) {
  QtPrinter printer([this] { return folder_; }, Open(), Tell());
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Zestawienie potrąceń");
  platform::Printer.KillDoc();
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "wydruki"));
}

// The widest printouts are lines of 135 characters of "Courier New" at 7 points.
TEST_F(QtPrinterTest, LineOf135CharactersAt7PointsFitsAnA4PageEitherWay) {
  QtPrinter printer([this] { return folder_; }, Open(), Tell());
  const platform::TextFont courier{"Courier New", 7};
  // "Ż" takes two bytes in UTF-8, so a width reckoned by bytes would come out twice too large.
  const double line = printer.TextWidth(courier, platform::String(135, "Ż"));
  // Widths are in twips, 20 to a point, and a fixed-pitch character is 0.6 of the font size wide:
  // 7 * 0.6 * 20 = 84 twips, so 135 of them make 11340. The tolerance is half a twip for each
  // character.
  EXPECT_NEAR(line, 135 * 7 * 0.6 * 20, 135 * 0.5);
  // A4 is about 11906 twips wide in portrait, which leaves some 566 for both margins together;
  // wider margins would cut the longest lines.
  EXPECT_LE(line, printer.PageWidth(platform::kPortrait));
  EXPECT_LE(line, printer.PageWidth(platform::kLandscape));
  EXPECT_GT(printer.PageHeight(platform::kPortrait), printer.PageHeight(platform::kLandscape));
}

TEST(QtPictureRenderer, SavesABitmapWithItsTextsDrawn) {
  char name[] = "/tmp/trelvin-picture-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::filesystem::path folder = name;
  platform::Picture picture{200, 80, {}};
  const platform::TextFont arial{"Arial", 14, true};
  picture.drawings.push_back(platform::TextDrawing{10, 10, arial, "E 101 Łódź"});
  QtPictureRenderer renderer;
  renderer.SaveBitmap(picture, folder / "e101.bmp");

  QImage image(QString::fromStdString((folder / "e101.bmp").string()));
  // A file that could not be read gives a null image of size 0 by 0, so this also stops the test
  // before pixels are counted.
  ASSERT_EQ(image.size(), QSize(200, 80));
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Counts pixels darker than middle grey, which leaves out the faint edges of smoothed letters.
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 50) << "the text is drawn";
  try {
    // The folder "brak" does not exist, so the call must throw; the line after it is reached only
    // when it did not.
    renderer.SaveBitmap(picture, folder / "brak" / "e101.bmp");
    ADD_FAILURE() << "a missing folder is an error";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.Number(), platform::err::kPathNotFound);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop
