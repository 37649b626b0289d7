// Dialogs as Qt shows them, with Polish button texts.
#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <map>

#include "desktop/fonts.h"
#include "desktop/qt_text.h"
#include "platform/paths.h"

namespace desktop {
namespace {

QString ButtonText(int answer) {
  switch (answer) {
    case platform::answer::kOk:
      return "OK";
    case platform::answer::kCancel:
      return "Anuluj";
    case platform::answer::kAbort:
      return "&Przerwij";
    case platform::answer::kRetry:
      return "&Ponów próbę";
    case platform::answer::kIgnore:
      return "&Ignoruj";
    case platform::answer::kYes:
      return "&Tak";
    case platform::answer::kNo:
      return "&Nie";
  }
  return "?";
}

QMessageBox::Icon IconOf(int icon) {
  switch (icon) {
    case platform::mb::kCritical:
      return QMessageBox::Critical;
    case platform::mb::kQuestion:
      return QMessageBox::Question;
    case platform::mb::kExclamation:
      return QMessageBox::Warning;
    case platform::mb::kInformation:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QString Folder(const std::string& windowsPath) {
  return windowsPath.empty() ? QString() : Q(platform::LinuxPath(windowsPath).string());
}

// The proposed name of a file dialog; a pattern ("*1234.doc") becomes the first filter.
void Propose(QFileDialog& dialog, const platform::FileDialogRequest& request) {
  QStringList filters = FileDialogFilters(request.filter);
  const QString name = Q(request.fileName);
  if (name.contains('*') || name.contains('?'))
    filters.prepend(name);
  else if (!name.isEmpty())
    dialog.selectFile(name);
  if (!filters.isEmpty())
    dialog.setNameFilters(filters);
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(Q(request.defaultExtension));
}

}  // namespace

QtDialogs::QtDialogs() : previous_(platform::SetDialogHost(this)) {}

QtDialogs::~QtDialogs() {
  platform::SetDialogHost(previous_);
}

// The active window asks. Right after an earlier dialog no window may be active
// yet, as the focus given back is still on its way: its window asks again.
QWidget* QtDialogs::AskingWindow() const {
  if (QWidget* active = QApplication::activeWindow())
    return active;
  return lastAsking_ != nullptr && lastAsking_->isVisible() ? lastAsking_.data() : nullptr;
}

// Shows the dialog over the window that asked until it is answered, then gives
// that window the keyboard focus back. Without a window manager nothing else
// does: the focus would fall to the screen's root, no window would take the
// user's keys, and the next dialog, finding no active window, would open apart
// from the window that asked.
int QtDialogs::Ask(QDialog& dialog) {
  const int result = dialog.exec();
  QWidget* asking = dialog.parentWidget();
  if (asking != nullptr && asking->isVisible()) {
    asking->activateWindow();
    lastAsking_ = asking;
  }
  return result;
}

std::optional<std::string> QtDialogs::AskForFile(const platform::FileDialogRequest& request,
                                                 bool save) {
  QFileDialog dialog(AskingWindow(), Q(request.title), Folder(request.initialFolder));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  Propose(dialog, request);
  if (Ask(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return S(dialog.selectedFiles().first());
}

int QtDialogs::ShowMessage(const platform::MessageRequest& request) {
  const platform::MessageStyle style = platform::DecodeStyle(request.style);
  const int escapeAnswer = platform::EscapeAnswer(request.style);
  QMessageBox box(IconOf(style.icon), Q(request.title), Q(request.prompt), QMessageBox::NoButton,
                  AskingWindow());
  std::map<const QAbstractButton*, int> answers;
  for (std::size_t i = 0; i < style.buttons.size(); ++i) {
    const int answer = style.buttons[i];
    // Only the Escape button may be found by Qt as one: without it neither Escape
    // nor the close box answers, and the user must choose.
    const auto role = answer == escapeAnswer ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    QPushButton* button = box.addButton(ButtonText(answer), role);
    answers[button] = answer;
    if (static_cast<int>(i) == style.defaultButton)
      box.setDefaultButton(button);
    if (answer == escapeAnswer)
      box.setEscapeButton(button);
  }
  Ask(box);
  auto clicked = answers.find(box.clickedButton());
  if (clicked != answers.end())
    return clicked->second;
  return escapeAnswer != 0 ? escapeAnswer
                           : style.buttons[static_cast<std::size_t>(style.defaultButton)];
}

std::optional<std::string> QtDialogs::ShowInput(const platform::InputRequest& request) {
  QInputDialog dialog(AskingWindow());
  dialog.setWindowTitle(Q(request.title));
  dialog.setLabelText(Q(request.prompt));
  dialog.setTextValue(Q(request.defaultText));
  dialog.setOkButtonText("OK");
  dialog.setCancelButtonText("Anuluj");
  if (request.masked)
    dialog.setTextEchoMode(QLineEdit::Password);
  if (Ask(dialog) != QDialog::Accepted)
    return std::nullopt;
  return S(dialog.textValue());
}

std::optional<std::string> QtDialogs::ShowOpenFile(const platform::FileDialogRequest& request) {
  return AskForFile(request, false);
}

std::optional<std::string> QtDialogs::ShowSaveFile(const platform::FileDialogRequest& request) {
  return AskForFile(request, true);
}

std::optional<platform::FontChoice> QtDialogs::ShowFont(const platform::FontChoice& initial,
                                                        int /*flags*/) {
  QFont font(FamilyFor(initial.name));
  if (initial.size > 0)
    font.setPointSizeF(initial.size);
  font.setBold(initial.bold);
  font.setItalic(initial.italic);
  font.setUnderline(initial.underline);
  font.setStrikeOut(initial.strikethru);
  QFontDialog dialog(font, AskingWindow());
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (Ask(dialog) != QDialog::Accepted)
    return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  platform::FontChoice choice = initial;
  choice.name = S(chosen.family());
  choice.size = chosen.pointSizeF();
  choice.bold = chosen.bold();
  choice.italic = chosen.italic();
  choice.underline = chosen.underline();
  choice.strikethru = chosen.strikeOut();
  return choice;
}

QStringList FileDialogFilters(const std::string& filter) {
  const QStringList parts = Q(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      if (trimmed == "*.*") {
        patterns << "*";
        continue;
      }
      patterns << trimmed.toLower();
      if (trimmed.toUpper() != trimmed.toLower())
        patterns << trimmed.toUpper();
    }
    patterns.removeDuplicates();
    QString description = parts[i];
    description.remove(QRegularExpression(R"(\s*\([^)]*\)\s*$)"));
    filters << QString("%1 (%2)").arg(description, patterns.join(' '));
  }
  return filters;
}

}  // namespace desktop
