// The program: the Qt application with the desktop's hosts for windows, dialogs,
// the printer, pictures and screen fonts, then the first window and the event
// loop. The program ends when its first window unloads or the system calls for
// the end.
#include <QApplication>
#include <QMetaObject>

#include "desktop/qt_dialogs.h"
#include "desktop/qt_picture_renderer.h"
#include "desktop/qt_printer.h"
#include "desktop/qt_screen_fonts.h"
#include "desktop/qt_text.h"
#include "desktop/qt_window_host.h"
#include "desktop/start_window.h"
#include "platform/form_instance.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/programs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(desktop::Q(platform::kProgramTitle));
  QApplication::setApplicationVersion(desktop::Q(platform::ProgramVersion()));
  QApplication::setQuitOnLastWindowClosed(false);

  int result = 0;
  {
    desktop::QtWindowHost windows(
        [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    desktop::QtDialogs dialogs;
    desktop::QtPrinter printer(platform::LinuxPath(platform::CurDir()));
    platform::SetPrinterBackend(&printer);
    desktop::QtPictureRenderer renderer;
    platform::SetPictureRenderer(&renderer);
    desktop::QtScreenFonts screenFonts;

    desktop::frmStart.Show();
    result = QApplication::exec();

    platform::SetPictureRenderer(nullptr);
    platform::SetPrinterBackend(nullptr);
  }
  platform::DestroyAllForms();
  return result;
}
