// The desktop tests' main(): one Qt application for all of them, drawn offscreen,
// with Qt's own texts in Polish as the program has them, around the tests every
// test program runs the same way.
#include <QApplication>

#include "desktop/qt_translations.h"
#include "testkit/test_program.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  desktop::LoadPolishTranslations();
  return testkit::RunTests(argc, argv);
}
