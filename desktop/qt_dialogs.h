// The dialog host of the desktop: message boxes with the original's buttons,
// icons, default and Escape buttons, input boxes, and the open, save and font
// dialogs, all as Qt dialogs over the window that asked, which has the keyboard
// focus back once the dialog is answered.
#pragma once

#include <QPointer>
#include <QStringList>

#include "platform/dialogs.h"

class QDialog;
class QWidget;

namespace desktop {

class QtDialogs : public platform::DialogHost {
 public:
  // Installs itself as the platform's dialog host for its lifetime.
  QtDialogs();
  ~QtDialogs() override;
  QtDialogs(const QtDialogs&) = delete;
  QtDialogs& operator=(const QtDialogs&) = delete;

  int ShowMessage(const platform::MessageRequest& request) override;
  std::optional<std::string> ShowInput(const platform::InputRequest& request) override;
  std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest& request) override;
  std::optional<platform::FontChoice> ShowFont(const platform::FontChoice& initial,
                                               int flags) override;

 private:
  QWidget* AskingWindow() const;
  int Ask(QDialog& dialog);
  std::optional<std::string> AskForFile(const platform::FileDialogRequest& request, bool save);

  platform::DialogHost* previous_;
  // The window the last dialog was shown over.
  QPointer<QWidget> lastAsking_;
};

// The name filters of a file dialog from the original's filter text
// ("Dokumenty (*.rtf)|*.rtf|Wszystkie (*.*)|*.*"): each pattern matches in either
// letter case, as names did on the original's file system.
QStringList FileDialogFilters(const std::string& filter);

}  // namespace desktop
