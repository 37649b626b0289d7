// The start of every test program: the single-copy lock moved into a folder of
// its own before any test runs, and that folder removed after the last; the
// workbook reader the build made in place of the one beside the test program,
// given a minute a range, since a sanitized reader on a loaded machine may need
// more than the program's own few seconds and a sound workbook must not then
// read as damaged; the windows lower folders open registered as the program's
// start registers them.
#include "testkit/test_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/programs.h"
#include "platform/workbook.h"
#include "shell/okna_programu.h"
#include "testkit/temporary_folder.h"

namespace testkit {
namespace {

// The folder of the program's lock while it lives.
class OwnLockFolder {
 public:
  OwnLockFolder()
      : folder_(MakeTemporaryFolder("trelvin-lock-")),
        previous_(platform::SetLockFolder(folder_)) {}
  ~OwnLockFolder() {
    platform::SetLockFolder(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  OwnLockFolder(const OwnLockFolder&) = delete;
  OwnLockFolder& operator=(const OwnLockFolder&) = delete;

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace

int RunTests(int& argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const OwnLockFolder lockFolder;
  platform::SetWorkbookReader(TRELVIN_WORKBOOK_READER);
  platform::SetWorkbookReaderTime(std::chrono::minutes(1));
  trelvin::ZarejestrujOknaProgramu();
  return RUN_ALL_TESTS();
}

}  // namespace testkit
