// The temporary data folder: where it lies, what it sets up and what it leaves.
#include "testkit/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, IsTheDefaultDataFolderAndTheCurrentFolder) {
  testkit::DataFolder data;
  EXPECT_TRUE(fs::is_directory(data.Path()));
  EXPECT_EQ(data.Path().parent_path(), data.Home());
  EXPECT_EQ(fs::path(data.Text()), data.Path());
  EXPECT_EQ(platform::LinuxPath("C:\\Trelvin"), data.Path());
  EXPECT_EQ(platform::CurDir(), data.Text());
  EXPECT_TRUE(fs::is_empty(data.Path()));
}

TEST(DataFolder, IsUniqueAndRemovedWithEverythingInItAfterwards) {
  const fs::path homeBefore = platform::HomeFolder();
  const std::string currentBefore = platform::CurDir();
  fs::path first;
  {
    testkit::DataFolder data;
    // Made while the first folder is home and current, and destroyed before it, so the two restore
    // the folders in reverse order and the state from before the block comes back.
    testkit::DataFolder other;
    EXPECT_NE(data.Home(), other.Home());
    data.WriteFile("ABC\\Zus\\wzorc.kdu", "<KEDU>");
    // The path is copied because data no longer exists when the check after the block needs it.
    first = data.Home();
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_EQ(platform::HomeFolder(), homeBefore);
  EXPECT_EQ(platform::CurDir(), currentBefore);
}

TEST(DataFolder, WritesAndReadsBackRawBytesMakingFoldersOnTheWay) {
  // The literal below is split after \xf3 because a hex escape takes in every hex digit that
  // follows, and the d would become part of it.
  testkit::DataFolder data;
  // "Łódź" in Windows-1250, then a record's line end.
  const std::string bytes =
      "\"\xa3\xf3"
      "d\x9f\",.5\r\n";
  data.WriteFile("ABC\\Person\\PRAC.dta", bytes);
  // An equal size shows that the line end was not translated on writing.
  EXPECT_EQ(fs::file_size(data.Path() / "ABC/Person/PRAC.dta"), bytes.size());
  EXPECT_EQ(data.ReadFile("abc\\person\\prac.dta"), bytes);
  // Another spelling of the folders must reach the same file and empty it, so the read under the
  // first spelling finds no bytes.
  data.WriteFile("abc\\PERSON\\PRAC.dta", "");
  EXPECT_EQ(data.ReadFile("ABC\\Person\\PRAC.dta"), "");
}

TEST(DataFolder, ReadingAMissingFileFails) {
  testkit::DataFolder data;
  // A missing file throws, which keeps it distinct from an empty one, read as "".
  EXPECT_THROW(data.ReadFile("MojaFirma.txt"), std::runtime_error);
}

}  // namespace
