// Stand-in programs replace the machine's own on PATH and record their arguments.
#include "testkit/stand_in_programs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/programs.h"
#include "testkit/error_number.h"

namespace {

// Once StartProgram returns, the script may still be running, so the record is read through
// ArgumentsOf, which waits up to five seconds for it to appear.
TEST(StandInPrograms, AStartedProgramRecordsItsArgumentsOneALine) {
  testkit::StandInPrograms programs;
  programs.Add("xdg-open");

  platform::StartProgram({"xdg-open", "/home/anna/Trelvin/rp-7.xls", "druga linia"});

  // The program's own name is not among the recorded arguments, and "druga linia" stays on one
  // line because the script quotes "$@".
  EXPECT_EQ(programs.ArgumentsOf("xdg-open"), "/home/anna/Trelvin/rp-7.xls\ndruga linia\n");
}

TEST(StandInPrograms, OnlyTheStandInsAreOnThePathAndThePathComesBack) {
  // Copied into a string, since the pointer getenv returns need not survive a change of PATH.
  const std::string before = getenv("PATH");
  {
    // Nothing is added, so PATH names an empty folder and even "sh" is not found. The inner block
    // ends before the last check because the destructor is what puts PATH back.
    testkit::StandInPrograms programs;
    EXPECT_EQ(testkit::ErrorNumber([] { platform::StartProgram({"sh"}); }), 53);
  }
  EXPECT_EQ(getenv("PATH"), before);
}

}  // namespace
