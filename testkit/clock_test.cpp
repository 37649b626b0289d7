// The program's clock under the fixed test clock.
#include "testkit/clock.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

using namespace std::chrono;

TEST(FixedClock, SetsTheProgramsDateAndTime) {
  testkit::FixedClock clock(2009y / March / 15, 14, 30, 5);
  EXPECT_EQ(platform::Now(), platform::At(2009y / March / 15, 14, 30, 5));
  EXPECT_EQ(platform::Today(), 2009y / March / 15);
}

// At 23:59:30, adding 45 seconds uses 30 to reach midnight and leaves 15, so the day, month and
// year must all roll over together.
TEST(FixedClock, AdvancesAcrossTheYearEnd) {
  testkit::FixedClock clock(2009y / December / 31, 23, 59, 30);
  clock.Advance(seconds(45));
  EXPECT_EQ(platform::Now(), platform::At(2010y / January / 1, 0, 0, 15));
  EXPECT_EQ(platform::Today(), 2010y / January / 1);
  // Set may also go back in time; 2008 is a leap year, so February 29 is a valid date.
  clock.Set(platform::At(2008y / February / 29, 8, 0));
  EXPECT_EQ(platform::Today(), 2008y / February / 29);
}

TEST(FixedClock, PutsTheMachineClockBackWhenItEnds) {
  platform::DateTime fixed = platform::At(1999y / January / 1, 0, 0);
  {
    testkit::FixedClock clock(fixed);
    // Stops the test if the fixed time never took hold, since the inequality after the block would
    // then prove nothing.
    ASSERT_EQ(platform::Now(), fixed);
  }
  EXPECT_NE(platform::Now(), fixed);
}

TEST(ProgramClock, SetNowMovesTheClockWhichThenRunsOn) {
  testkit::FixedClock clock(2009y / March / 15, 14, 30);
  platform::SetNow(platform::At(2009y / April / 1, 8, 0));
  EXPECT_EQ(platform::Today(), 2009y / April / 1);
  // The shift made by SetNow stays on top of the source: 90 minutes added to the source move the
  // shown 8:00 to 9:30.
  clock.Advance(minutes(90));
  EXPECT_EQ(platform::Now(), platform::At(2009y / April / 1, 9, 30));
}

TEST(ProgramClock, ANewClockSourceDropsTheUsersShift) {
  {
    testkit::FixedClock clock(2009y / March / 15, 14, 30);
    platform::SetNow(platform::At(2010y / March / 15, 14, 30));
  }
  // Had the one-year shift outlived the first clock, this one would show 2010.
  testkit::FixedClock clock(2009y / March / 15, 14, 30);
  EXPECT_EQ(platform::Today(), 2009y / March / 15);
}

}  // namespace
