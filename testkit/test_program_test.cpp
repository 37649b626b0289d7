// Every test program keeps the program's single-copy lock in a temporary folder
// of its own, whatever the user's runtime folder and the data folder are.
#include "testkit/test_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/programs.h"
#include "testkit/data_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(TestProgram, TheLockIsInATemporaryFolderOfThisProgramAlone) {
  const testkit::DataFolder data;

  const fs::path folder = platform::LockFolder(data.Text());

  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
  EXPECT_EQ(folder.filename().string().rfind("trelvin-lock-", 0), 0u) << folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  EXPECT_NE(folder, fs::path(runtime != nullptr ? runtime : ""));
  EXPECT_EQ(platform::LockFolder("C:\\Inne"), folder);
}

}  // namespace
