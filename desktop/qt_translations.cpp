// Qt's Polish translations, from the folder Qt keeps its translations in.
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace desktop {

bool LoadPolishTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace desktop
