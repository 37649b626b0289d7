// Saving a drawn page: through the installed renderer, or headless as a bitmap of
// its shapes.
#include "platform/picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "testkit/error_number.h"
#include "testkit/full_disk.h"

namespace {

namespace fs = std::filesystem;
using platform::BoxDrawing;
using platform::Picture;

class SavePicture : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "trelvin-picture-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Number(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// The blue byte of pixel (x, y) of a 24-bit bitmap: 0 black, 255 white.
int Shade(const std::string& bitmap, int x, int y) {
  const std::uint32_t width = Number(bitmap, 18);
  const std::uint32_t height = Number(bitmap, 22);
  const std::uint32_t rowSize = (3 * width + 3) & ~3u;
  const std::size_t at = 54 + (height - 1 - static_cast<std::uint32_t>(y)) * rowSize + 3 * x;
  return static_cast<unsigned char>(bitmap.at(at));
}

TEST_F(SavePicture, HeadlessWritesTheShapesAsABitmapOfThePicturesSize) {
  Picture page{745, 1054, {}};
  page.drawings.push_back(BoxDrawing{10, 20, 30, 40, false});
  const platform::TextFont bold{"MS Sans Serif", 12, true};
  page.drawings.push_back(platform::TextDrawing{0, 0, bold, "WSPÓLNOTY"});
  page.drawings.push_back(platform::CircleDrawing{100, 100, 10});
  const fs::path file = folder_ / "E101_1Kowalski";
  std::ofstream(file) << "stara strona";

  platform::SavePicture(page, file.string());

  const std::string bitmap = ReadFile(file);
  ASSERT_EQ(bitmap.substr(0, 2), "BM");
  EXPECT_EQ(Number(bitmap, 18), 745u);
  EXPECT_EQ(Number(bitmap, 22), 1054u);
  EXPECT_EQ(bitmap.size(), 54u + 2236u * 1054u);  // rows of 745 pixels padded to 2236 bytes
  EXPECT_EQ(Shade(bitmap, 10, 20), 0);            // the box's corners
  EXPECT_EQ(Shade(bitmap, 30, 40), 0);
  EXPECT_EQ(Shade(bitmap, 20, 30), 255);  // its inside stays white
  EXPECT_EQ(Shade(bitmap, 110, 100), 0);  // the circle's rightmost point
  EXPECT_EQ(Shade(bitmap, 100, 100), 255);
}

TEST_F(SavePicture, AMissingFolderIsError76) {
  const std::string file = (folder_ / "dokumenty" / "E101_2Nowak").string();
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::SavePicture(Picture{10, 10, {}}, file); }), 76);
}

// A renderer that keeps what it was asked to save.
class KeepingRenderer : public platform::PictureRenderer {
 public:
  void SaveBitmap(const Picture& picture, const fs::path& file) override {
    saved = picture;
    path = file;
  }
  Picture saved;
  fs::path path;
};

TEST_F(SavePicture, GoesToTheInstalledRendererUntilItIsRemoved) {
  KeepingRenderer renderer;
  const Picture page{745, 1054, {platform::PointDrawing{3, 9}}};
  const fs::path file = folder_ / "E101_1Wiśniewska";

  EXPECT_EQ(platform::SetPictureRenderer(&renderer), nullptr);
  platform::SavePicture(page, file.string());
  EXPECT_EQ(platform::SetPictureRenderer(nullptr), &renderer);
  platform::SavePicture(page, file.string());

  EXPECT_EQ(renderer.saved, page);
  // The renderer wrote a copy beside the file, which then took its place.
  EXPECT_EQ(renderer.path.parent_path(), folder_);
  EXPECT_TRUE(platform::IsTemporaryFileName(renderer.path.filename().string()));
  EXPECT_EQ(ReadFile(file).substr(0, 2), "BM");
}

// A save on a full disk is error 75 naming the file, which keeps the page
// saved before; no copy is left beside it.
TEST_F(SavePicture, AFullDiskLeavesTheEarlierPageAndNoCopy) {
  const fs::path file = folder_ / "E101_1Kowalski";
  std::ofstream(file) << "stara strona";
  std::string plik;
  const int numer = testkit::ErrorNumberOnFullDisk(1000, [&] {
    try {
      platform::SavePicture(Picture{745, 1054, {}}, file.string());
    } catch (const platform::RuntimeError& error) {
      if (error.DiskFullFile() != file.string())
        throw platform::RuntimeError(1, "another file named: " + error.DiskFullFile());
      throw;
    }
  });
  EXPECT_EQ(numer, 75);
  EXPECT_EQ(ReadFile(file), "stara strona");
  std::vector<std::string> pliki;
  for (const auto& wpis : fs::directory_iterator(folder_))
    pliki.push_back(wpis.path().filename().string());
  EXPECT_EQ(pliki, std::vector<std::string>{"E101_1Kowalski"});
}

}  // namespace
