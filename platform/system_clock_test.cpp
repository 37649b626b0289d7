// Setting the machine's clock: through a stand-in operation, and through the
// system's time tool replaced by a script on PATH, so the real clock is never touched.
#include "platform/system_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/error.h"
#include "testkit/clock.h"
#include "testkit/error_number.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using platform::At;

const platform::Date k15Marca2009 = year(2009) / March / 15;

class SystemClockTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetSystemClockSetter({}); }

  testkit::FixedClock clock_{k15Marca2009, 8, 0};
};

TEST_F(SystemClockTest, TheSetterGetsTheMomentAndTheProgramClockFollows) {
  platform::DateTime given{};
  platform::SetSystemClockSetter([&](platform::DateTime moment) { given = moment; });

  platform::SetSystemClock(At(year(2009) / April / 1, 14, 30));

  EXPECT_EQ(given, At(year(2009) / April / 1, 14, 30));
  EXPECT_EQ(platform::Now(), At(year(2009) / April / 1, 14, 30));
}

TEST_F(SystemClockTest, ARefusalLeavesTheProgramClockAlone) {
  platform::SetSystemClockSetter([](platform::DateTime) {
    throw platform::RuntimeError(platform::err::kPermissionDenied, "refused");
  });

  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::SetSystemClock(At(year(2009) / April / 1, 14, 30)); }),
      70);
  EXPECT_EQ(platform::Now(), At(k15Marca2009, 8, 0));
}

// A folder that alone makes up PATH while the test runs, holding the stand-in
// time tools the test writes.
class ToolFolder {
 public:
  ToolFolder() {
    std::string pattern = (fs::temp_directory_path() / "trelvin-tools-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    const char* path = getenv("PATH");
    previousPath_ = path != nullptr ? path : "";
    setenv("PATH", folder_.c_str(), 1);
  }
  ~ToolFolder() {
    setenv("PATH", previousPath_.c_str(), 1);
    fs::remove_all(folder_);
  }

  // A `timedatectl` that writes its arguments, one a line, and ends with `status`.
  void AddTimedatectl(int status) const {
    const fs::path tool = folder_ / "timedatectl";
    std::ofstream(tool) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << Arguments().string()
                        << "'\nexit " << status << "\n";
    fs::permissions(tool, fs::perms::owner_all);
  }
  fs::path Arguments() const { return folder_ / "arguments"; }

 private:
  fs::path folder_;
  std::string previousPath_;
};

std::string Contents(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SystemClockTest, TheTimeToolGetsTheMomentAsOneArgument) {
  ToolFolder tools;
  tools.AddTimedatectl(0);

  platform::SetSystemClock(At(year(2009) / April / 1, 7, 5, 9));

  EXPECT_EQ(Contents(tools.Arguments()), "set-time\n2009-04-01 07:05:09\n");
  EXPECT_EQ(platform::Now(), At(year(2009) / April / 1, 7, 5, 9));
}

TEST_F(SystemClockTest, TheTimeToolRefusingIsError70AndAMissingToolError53) {
  ToolFolder tools;
  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::SetSystemClock(At(year(2009) / April / 1, 7, 5)); }), 53);
  tools.AddTimedatectl(1);
  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::SetSystemClock(At(year(2009) / April / 1, 7, 5)); }), 70);
  EXPECT_EQ(platform::Now(), At(k15Marca2009, 8, 0));
}

}  // namespace
