// The main() of every folder's test program.
#include "testkit/test_program.h"

int main(int argc, char* argv[]) {
  return testkit::RunTests(argc, argv);
}
