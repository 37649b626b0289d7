// The scripted dialog host: a queue of answers taken in order, each checked to fit
// the dialog that asks for it, and a record of every dialog shown.
#include "testkit/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace testkit {
namespace {

// Answers dialogs from a queue filled in advance by the test, and keeps a list of those answered.
// A Show method describes the request as a ShownDialog, asks TakeAnswer for the next answer of a
// fitting kind, notes it in the description and adds that to the list. When the queue is empty or
// the answer does not fit, Fail reports through GoogleTest and throws, so the dialog never reaches
// the list. The host is in force from constructor to destructor, and nested hosts must end in
// reverse order for the right one to come back.
const char* KindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::kMessage:
      return "message box";
    case DialogKind::kInput:
      return "input box";
    case DialogKind::kOpenFile:
      return "open dialog";
    case DialogKind::kSaveFile:
      return "save dialog";
    case DialogKind::kFont:
      return "font dialog";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can still
  // warn when a new kind is not handled above.
  return "dialog";
}

ShownDialog Dialog(DialogKind kind, const std::string& prompt, int style) {
  ShownDialog dialog;
  dialog.kind = kind;
  dialog.prompt = prompt;
  dialog.style = style;
  return dialog;
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of ShownDialog. A cancelled message box prints its button number, not "Cancel",
// because ShowMessage records the number.
void PrintTo(const ShownDialog& dialog, std::ostream* out) {
  *out << KindName(dialog.kind) << " \"" << dialog.prompt << "\" title \"" << dialog.title
       << "\" style " << dialog.style;
  if (!dialog.defaultText.empty()) {
    *out << " default \"" << dialog.defaultText << "\"";
  }
  if (dialog.masked) {
    *out << " masked";
  }
  *out << " answered " << (dialog.answered ? "\"" + *dialog.answered + "\"" : "Cancel");
}

ScriptedDialogs::ScriptedDialogs() : previous_(platform::SetDialogHost(this)) {}

// The previous host goes back first, whatever the script's state. Leftover answers are reported
// and not thrown, since this may run while an exception from Fail is unwinding the stack.
ScriptedDialogs::~ScriptedDialogs() {
  platform::SetDialogHost(previous_);
  if (!script_.empty()) {
    ADD_FAILURE() << script_.size() << " scripted dialog answer(s) left unused";
  }
}

ScriptedDialogs& ScriptedDialogs::Answer(int button) {
  script_.push_back({AnswerKind::kButton, button, "", {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Type(const std::string& text) {
  script_.push_back({AnswerKind::kText, 0, text, {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Cancel() {
  script_.push_back({AnswerKind::kCancel, 0, "", {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ChooseFile(const std::string& path) {
  script_.push_back({AnswerKind::kFile, 0, path, {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::ChooseFont(const platform::FontChoice& font) {
  script_.push_back({AnswerKind::kFont, 0, "", font});
  return *this;
}

std::vector<std::string> ScriptedDialogs::Prompts() const {
  std::vector<std::string> prompts;
  for (const ShownDialog& dialog : shown_) {
    prompts.push_back(dialog.prompt);
  }
  return prompts;
}

int ScriptedDialogs::ShowMessage(const platform::MessageRequest& request) {
  ShownDialog dialog = Dialog(DialogKind::kMessage, request.prompt, request.style);
  dialog.title = request.title;
  const ScriptedAnswer answer = TakeAnswer(dialog, {AnswerKind::kButton, AnswerKind::kCancel});
  // Cancel is turned into a button number and then checked like any other, so cancelling a box
  // that has no Cancel button fails too.
  const int button = answer.kind == AnswerKind::kCancel ? platform::answer::kCancel : answer.button;
  const std::vector<int> buttons = platform::DecodeStyle(request.style).buttons;
  if (std::ranges::find(buttons, button) == buttons.end()) {
    Fail(dialog, "got the answer " + std::to_string(button) + ", which is none of its buttons");
  }
  dialog.answered = std::to_string(button);
  shown_.push_back(dialog);
  return button;
}

std::optional<std::string> ScriptedDialogs::ShowInput(const platform::InputRequest& request) {
  ShownDialog dialog = Dialog(DialogKind::kInput, request.prompt, 0);
  dialog.title = request.title;
  dialog.defaultText = request.defaultText;
  dialog.masked = request.masked;
  const ScriptedAnswer answer = TakeAnswer(dialog, {AnswerKind::kText, AnswerKind::kCancel});
  // Only a typed text sets the answer. An empty text from Type("") therefore returns an empty
  // string, while Cancel returns no value at all.
  if (answer.kind == AnswerKind::kText) {
    dialog.answered = answer.text;
  }
  shown_.push_back(dialog);
  return dialog.answered;
}

std::optional<std::string> ScriptedDialogs::ShowOpenFile(
    const platform::FileDialogRequest& request) {
  // The title is passed as the prompt, so Prompts() and failure messages can name the dialog; its
  // title field stays empty. The whole request is kept in the file field.
  ShownDialog dialog = Dialog(DialogKind::kOpenFile, request.title, request.flags);
  dialog.file = request;
  return AnswerFileDialog(dialog);
}

std::optional<std::string> ScriptedDialogs::ShowSaveFile(
    const platform::FileDialogRequest& request) {
  ShownDialog dialog = Dialog(DialogKind::kSaveFile, request.title, request.flags);
  dialog.file = request;
  return AnswerFileDialog(dialog);
}

std::optional<platform::FontChoice> ScriptedDialogs::ShowFont(const platform::FontChoice& initial,
                                                              int flags) {
  // The initial font's name stands in for a prompt. Of the chosen font the record keeps just the
  // name, while the caller gets the full choice.
  ShownDialog dialog = Dialog(DialogKind::kFont, initial.name, flags);
  const ScriptedAnswer answer = TakeAnswer(dialog, {AnswerKind::kFont, AnswerKind::kCancel});
  std::optional<platform::FontChoice> chosen;
  if (answer.kind == AnswerKind::kFont) {
    chosen = answer.font;
    dialog.answered = answer.font.name;
  }
  shown_.push_back(dialog);
  return chosen;
}

// Takes its own copy of the description, to complete it with the path before storing it.
std::optional<std::string> ScriptedDialogs::AnswerFileDialog(ShownDialog dialog) {
  const ScriptedAnswer answer = TakeAnswer(dialog, {AnswerKind::kFile, AnswerKind::kCancel});
  if (answer.kind == AnswerKind::kFile) {
    dialog.answered = answer.text;
  }
  shown_.push_back(dialog);
  return dialog.answered;
}

ScriptedDialogs::ScriptedAnswer ScriptedDialogs::TakeAnswer(
    const ShownDialog& dialog, std::initializer_list<AnswerKind> fits) {
  if (script_.empty()) {
    // Fail does not return, so front() below is never called on an empty queue.
    Fail(dialog, "was not scripted");
  }
  ScriptedAnswer answer = script_.front();
  // Removed before the kind is checked: a misfit answer is then reported once, and not again by
  // the destructor as unused.
  script_.pop_front();
  if (std::ranges::find(fits, answer.kind) == fits.end()) {
    Fail(dialog, "cannot take the next scripted answer (a kind meant for another dialog)");
  }
  return answer;
}

void ScriptedDialogs::Fail(const ShownDialog& dialog, const std::string& why) {
  // Reports as well as throws, because the code under test may catch the exception and the test
  // must fail even so.
  ADD_FAILURE() << "the " << KindName(dialog.kind) << " \"" << dialog.prompt << "\" (title \""
                << dialog.title << "\") " << why;
  throw std::logic_error("dialog \"" + dialog.prompt + "\" " + why);
}

}  // namespace testkit
