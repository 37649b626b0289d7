// Common dialogs: the settings handed to the dialog host, the answer taken back.
#include "platform/common_dialog.h"

#include <filesystem>
#include <utility>

#include "platform/error.h"
#include "platform/paths.h"

namespace platform {

CommonDialog::CommonDialog(Form& parent, std::string name, int index)
    : ControlWithState(parent, "CommonDialog", std::move(name), index) {}

void CommonDialog::ShowOpen() {
  TakeFile(ShowOpenFile(FileRequest()));
}

void CommonDialog::ShowSave() {
  TakeFile(ShowSaveFile(FileRequest()));
}

void CommonDialog::ShowFont() {
  const std::optional<FontChoice> chosen = platform::ShowFont(state.font, state.flags);
  if (!chosen) {
    Cancelled();
    return;
  }
  state.font = *chosen;
}

FileDialogRequest CommonDialog::FileRequest() const {
  return FileDialogRequest{state.dialogTitle, state.initDir,    state.filter,
                           state.fileName,    state.defaultExt, state.flags};
}

// A dialog only lets the user choose in a folder that exists; a chosen path whose
// folder has gone since changes no current folder.
void CommonDialog::TakeFile(const std::optional<std::string>& chosen) {
  if (!chosen) {
    Cancelled();
    return;
  }
  state.fileName = *chosen;
  if (state.flags & dialog_flags::kNoChangeDir)
    return;
  const std::filesystem::path folder = LinuxPath(*chosen).parent_path();
  if (std::filesystem::is_directory(folder))
    ChDir(folder.string());
}

void CommonDialog::Cancelled() const {
  if (state.cancelError)
    throw RuntimeError(err::kCancelled, "Cancel was selected.");
}

}  // namespace platform
