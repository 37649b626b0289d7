// Dialogs as Qt shows them, with Polish button texts.
#include "desktop/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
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

std::optional<std::string> RunFileDialog(const platform::FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), Q(request.title), Folder(request.initialFolder));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  Propose(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return S(dialog.selectedFiles().first());
}

}  // namespace

QtDialogs::QtDialogs() : previous_(platform::SetDialogHost(this)) {}

QtDialogs::~QtDialogs() {
  platform::SetDialogHost(previous_);
}

int QtDialogs::ShowMessage(const platform::MessageRequest& request) {
  const platform::MessageStyle style = platform::DecodeStyle(request.style);
  const int escapeAnswer = platform::EscapeAnswer(request.style);
  QMessageBox box(IconOf(style.icon), Q(request.title), Q(request.prompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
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
  box.exec();
  auto clicked = answers.find(box.clickedButton());
  if (clicked != answers.end())
    return clicked->second;
  return escapeAnswer != 0 ? escapeAnswer
                           : style.buttons[static_cast<std::size_t>(style.defaultButton)];
}

std::optional<std::string> QtDialogs::ShowInput(const platform::InputRequest& request) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(Q(request.title));
  dialog.setLabelText(Q(request.prompt));
  dialog.setTextValue(Q(request.defaultText));
  dialog.setOkButtonText("OK");
  dialog.setCancelButtonText("Anuluj");
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return S(dialog.textValue());
}

std::optional<std::string> QtDialogs::ShowOpenFile(const platform::FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::ShowSaveFile(const platform::FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave);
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
  QFontDialog dialog(font, QApplication::activeWindow());
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted)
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
