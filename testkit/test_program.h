// What every test program does around its tests: GoogleTest's own start, and the
// program's single-copy lock kept in a temporary folder of this test program
// alone, so that a running Trelvin or another test program never changes a
// test's result, and the workbook reader the build made.
#pragma once

namespace testkit {

// Runs the tests the command line names and returns the program's exit status.
int RunTests(int& argc, char** argv);

}  // namespace testkit
