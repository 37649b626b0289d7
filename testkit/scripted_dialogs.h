// A dialog host for tests: answers the system's dialogs from a script and records
// every dialog shown, so a test asserts the exact Polish texts, titles and styles.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace testkit {

enum class DialogKind { kMessage, kInput, kOpenFile, kSaveFile, kFont };

// One dialog as the system showed it, with the answer the script gave.
struct ShownDialog {
  DialogKind kind = DialogKind::kMessage;
  std::string prompt;  // a file dialog's title goes here too
  std::string title;
  int style = 0;                        // message boxes; the flags of file and font dialogs
  std::string defaultText;              // input boxes
  bool masked = false;                  // an input box that masks the typed text
  platform::FileDialogRequest file;     // open and save dialogs
  std::optional<std::string> answered;  // the text, path or button number; none when cancelled
  bool operator==(const ShownDialog&) const = default;
};

void PrintTo(const ShownDialog& dialog, std::ostream* out);

// Installs itself as the dialog host for its lifetime and puts the previous host
// back afterwards. A dialog the script did not expect fails the test, naming its
// prompt, and throws std::logic_error to stop the code under test; answers left
// unused when the object ends fail the test too.
class ScriptedDialogs : public platform::DialogHost {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Script the next answers, in the order the dialogs come.
  ScriptedDialogs& Answer(int button);             // a message box's button
  ScriptedDialogs& Type(const std::string& text);  // an input box's text
  ScriptedDialogs& Cancel();                       // any dialog; a message box's Cancel button
  ScriptedDialogs& ChooseFile(const std::string& path);  // an open or save dialog
  ScriptedDialogs& ChooseFont(const platform::FontChoice& font);

  // Every dialog shown so far, oldest first.
  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // The prompts of the dialogs shown so far.
  std::vector<std::string> Prompts() const;

  int ShowMessage(const platform::MessageRequest& request) override;
  std::optional<std::string> ShowInput(const platform::InputRequest& request) override;
  std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest& request) override;
  std::optional<platform::FontChoice> ShowFont(const platform::FontChoice& initial,
                                               int flags) override;

 private:
  enum class AnswerKind { kButton, kText, kCancel, kFile, kFont };
  struct ScriptedAnswer {
    AnswerKind kind;
    int button = 0;
    std::string text;
    platform::FontChoice font;
  };

  ScriptedAnswer TakeAnswer(const ShownDialog& dialog, std::initializer_list<AnswerKind> fits);
  std::optional<std::string> AnswerFileDialog(ShownDialog dialog);
  [[noreturn]] void Fail(const ShownDialog& dialog, const std::string& why);

  platform::DialogHost* previous_;
  std::deque<ScriptedAnswer> script_;
  std::vector<ShownDialog> shown_;
};

}  // namespace testkit
