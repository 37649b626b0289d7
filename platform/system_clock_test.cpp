// Setting the machine's clock: through a stand-in operation, and through the
// system's time tool replaced by a stand-in, so the real clock is never touched.
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/error.h"
#include "testkit/clock.h"
#include "testkit/error_number.h"
#include "testkit/stand_in_programs.h"

namespace {

using namespace std::chrono;
using platform::At;

const platform::Date k15Marca2009 = year(2009) / March / 15;

class SystemClockTest : public ::testing::Test {
 protected:
  // The setter is static and outlives a test; left in place, the lambda below would keep a
  // reference to a dead local.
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

// The program's clock is set after the setter returns, so its exception skips that step.
TEST_F(SystemClockTest, ARefusalLeavesTheProgramClockAlone) {
  platform::SetSystemClockSetter([](platform::DateTime) {
    throw platform::RuntimeError(platform::err::kPermissionDenied, "refused");
  });

  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::SetSystemClock(At(year(2009) / April / 1, 14, 30)); }),
      70);
  EXPECT_EQ(platform::Now(), At(k15Marca2009, 8, 0));
}

TEST_F(SystemClockTest, TheTimeToolGetsTheMomentAsOneArgument) {
  testkit::StandInPrograms programs;
  programs.Add("timedatectl");

  platform::SetSystemClock(At(year(2009) / April / 1, 7, 5, 9));

  // Date and time arrive as one argument despite the space, with single digits padded: 7:05:09
  // becomes 07:05:09.
  EXPECT_EQ(programs.ArgumentsOf("timedatectl"), "set-time\n2009-04-01 07:05:09\n");
  EXPECT_EQ(platform::Now(), At(year(2009) / April / 1, 7, 5, 9));
}

TEST_F(SystemClockTest, TheTimeToolRefusingIsError70AndAMissingToolError53) {
  testkit::StandInPrograms programs;
  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::SetSystemClock(At(year(2009) / April / 1, 7, 5)); }), 53);
  // Now the tool starts but exits with status 1, which becomes error 70.
  programs.Add("timedatectl", 1);
  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::SetSystemClock(At(year(2009) / April / 1, 7, 5)); }), 70);
  EXPECT_EQ(platform::Now(), At(k15Marca2009, 8, 0));
}

}  // namespace
