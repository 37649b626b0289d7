// Qt's clipboard as the platform's clipboard host.
#include "desktop/qt_clipboard.h"

#include <QApplication>
#include <QClipboard>

#include "desktop/qt_text.h"

namespace desktop {

// Construction swaps this object in as host and keeps the one it replaced; destruction puts that
// one back, so nested instances must end in reverse order.
QtClipboard::QtClipboard() : previous_(platform::SetClipboardHost(this)) {}

QtClipboard::~QtClipboard() {
  platform::SetClipboardHost(previous_);
}

std::string QtClipboard::Text() const {
  return QApplication::clipboard()->text().toStdString();
}

void QtClipboard::SetText(const std::string& text) {
  QApplication::clipboard()->setText(Q(text));
}

}  // namespace desktop
