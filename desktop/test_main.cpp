// The desktop tests' main(): one Qt application for all of them, drawn offscreen,
// around the tests every test program runs the same way.
#include <QApplication>

#include "testkit/test_program.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return testkit::RunTests(argc, argv);
}
