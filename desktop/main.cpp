// The program: the Qt application, its own texts in Polish, with the desktop's hosts for windows,
// dialogs, the printer, pictures and screen fonts, then the system's start and the event loop. The
// program ends at once when the start ended it, and otherwise when the system calls for the end.
#include <QApplication>
#include <QMetaObject>

#include "common/global_state.h"
#include "desktop/qt_clipboard.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_picture_renderer.h"
#include "desktop/qt_printer.h"
#include "desktop/qt_screen_fonts.h"
#include "desktop/qt_text.h"
#include "desktop/qt_translations.h"
#include "desktop/qt_window_host.h"
#include "platform/form_instance.h"
#include "platform/memory.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/programs.h"
#include "shell/uruchomienie.h"

namespace {

// The data folder the start found, or the current folder before that.
std::filesystem::path DataFolder() {
  const std::string& folder = trelvin::SciezkaDanych;
  return platform::LinuxPath(folder.empty() ? platform::CurDir() : folder);
}

}  // namespace

int main(int argc, char* argv[]) {
  platform::KeepFreedMemory();
  QApplication application(argc, argv);
  QApplication::setApplicationName(desktop::Q(platform::kProgramTitle));
  QApplication::setApplicationVersion(desktop::Q(platform::ProgramVersion()));
  QApplication::setQuitOnLastWindowClosed(false);
  desktop::LoadPolishTranslations();

  int result = 0;
  {
    desktop::QtWindowHost windows(
        [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    desktop::QtDialogs dialogs;
    desktop::QtClipboard clipboard;
    desktop::QtPrinter printer(DataFolder);
    platform::SetPrinterBackend(&printer);
    platform::SetOpener(
        [](const std::string& plik) { return desktop::QtPrinter::OpenWithDefaultProgram(plik); });
    desktop::QtPictureRenderer renderer;
    platform::SetPictureRenderer(&renderer);
    desktop::QtScreenFonts screenFonts;

    if (trelvin::UruchomProgram())
      result = QApplication::exec();

    platform::SetPictureRenderer(nullptr);
    platform::SetPrinterBackend(nullptr);
    platform::SetOpener(nullptr);
  }
  platform::DestroyAllForms();
  return result;
}
