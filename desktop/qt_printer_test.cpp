// Printing without a printer gives a PDF file in the data folder's "wydruki"
// folder, and the page holds the program's widest lines.
#include "desktop/qt_printer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>
#include <string>

#include "desktop/qt_picture_renderer.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace desktop {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class QtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QtPrinter::SystemHasPrinter())
      GTEST_SKIP() << "this machine has a printer: documents go there";
    char name[] = "/tmp/trelvin-printer-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    platform::SetPrinterBackend(nullptr);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> opened_;
};

TEST_F(QtPrinterTest, DocumentWithoutAPrinterBecomesAPdfThatIsOpened) {
  QtPrinter printer([this] { return folder_; },
                    [this](const std::filesystem::path& file) { opened_.push_back(file); });
  platform::SetPrinterBackend(&printer);
  platform::Printer.SetFontName("Courier New");
  platform::Printer.SetFontSize(7);
  platform::Printer.Print("Lista płac nr 3/2009: Zażółć gęślą jaźń, ŁÓDŹ");
  platform::Printer.NewPage();
  platform::Printer.Print("Wiśniewska Małgorzata      4 250,00 zł");
  EXPECT_TRUE(opened_.empty());
  platform::Printer.EndDoc();

  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].parent_path(), folder_ / "wydruki");
  EXPECT_EQ(opened_[0].extension(), ".pdf");
  const std::string pdf = Contents(opened_[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("LiberationMono"), std::string::npos) << "the fixed-pitch font is embedded";
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos) << "two pages";
}

TEST_F(QtPrinterTest, ExistingWydrukiFolderOfOtherCaseIsUsed) {
  std::filesystem::create_directory(folder_ / "Wydruki");
  QtPrinter printer([this] { return folder_; },
                    [this](const std::filesystem::path& file) { opened_.push_back(file); });
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Pasek wypłaty");
  platform::Printer.EndDoc();
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].parent_path(), folder_ / "Wydruki");
}

TEST_F(QtPrinterTest, EachDocumentGoesToTheDataFolderInForceWhenItBegins) {
  std::filesystem::path dataFolder = folder_ / "Trelvin";
  QtPrinter printer([&dataFolder] { return dataFolder; },
                    [this](const std::filesystem::path& file) { opened_.push_back(file); });
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Lista płac nr 1/2009");
  dataFolder = folder_ / "Druga";
  platform::Printer.EndDoc();
  platform::Printer.Print("Lista płac nr 2/2009");
  platform::Printer.EndDoc();

  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0].parent_path(), folder_ / "Trelvin" / "wydruki");
  EXPECT_EQ(opened_[1].parent_path(), folder_ / "Druga" / "wydruki");
}

TEST_F(QtPrinterTest, WithdrawnDocumentLeavesNoFile) {
  QtPrinter printer([this] { return folder_; },
                    [this](const std::filesystem::path& file) { opened_.push_back(file); });
  platform::SetPrinterBackend(&printer);
  platform::Printer.Print("Zestawienie potrąceń");
  platform::Printer.KillDoc();
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "wydruki"));
}

// The widest printouts are lines of 135 characters of "Courier New" at 7 points.
TEST_F(QtPrinterTest, LineOf135CharactersAt7PointsFitsAnA4PageEitherWay) {
  QtPrinter printer([this] { return folder_; });
  const platform::TextFont courier{"Courier New", 7};
  const double line = printer.TextWidth(courier, platform::String(135, "Ż"));
  EXPECT_NEAR(line, 135 * 7 * 0.6 * 20, 135 * 0.5);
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
  ASSERT_EQ(image.size(), QSize(200, 80));
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 50) << "the text is drawn";
  try {
    renderer.SaveBitmap(picture, folder / "brak" / "e101.bmp");
    ADD_FAILURE() << "a missing folder is an error";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.Number(), platform::err::kPathNotFound);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop
