// The common dialog: a control never shown itself that opens the open-file,
// save-file and font dialogs with its settings and keeps the user's choice. It
// keeps both from one use to the next.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/control.h"
#include "platform/dialogs.h"

namespace platform {

// Flags of the dialogs, to be added together.
namespace dialog_flags {
// Open and save dialogs.
inline constexpr int kNoChangeDir = 8;         // the chosen file's folder does not become current
inline constexpr int kFileMustExist = 0x1000;  // only an existing file may be chosen
// The font dialog.
inline constexpr int kScreenFonts = 1;
inline constexpr int kPrinterFonts = 2;
inline constexpr int kEffects = 256;  // strike-through, underline and colour offered
}  // namespace dialog_flags

struct CommonDialogState {
  std::string dialogTitle;
  std::string initDir;
  std::string filter;
  std::string fileName;
  std::string defaultExt;
  int flags = 0;
  bool cancelError = false;
  FontChoice font;
};

class CommonDialog : public ControlWithState<CommonDialogState> {
 public:
  CommonDialog(Form& parent, std::string name, int index = -1);

  // The settings of the open and save dialogs. The filter pairs descriptions
  // with patterns ("Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*"); the
  // file name is proposed by the next dialog and holds the chosen file's full
  // path after one.
  const std::string& DialogTitle() const { return state.dialogTitle; }
  void SetDialogTitle(std::string title) { state.dialogTitle = std::move(title); }
  const std::string& InitDir() const { return state.initDir; }
  void SetInitDir(std::string folder) { state.initDir = std::move(folder); }
  const std::string& Filter() const { return state.filter; }
  void SetFilter(std::string filter) { state.filter = std::move(filter); }
  const std::string& FileName() const { return state.fileName; }
  void SetFileName(std::string fileName) { state.fileName = std::move(fileName); }
  const std::string& DefaultExt() const { return state.defaultExt; }
  void SetDefaultExt(std::string extension) { state.defaultExt = std::move(extension); }

  // The dialog_flags of every dialog shown from now on, whichever kind.
  int Flags() const { return state.flags; }
  void SetFlags(int flags) { state.flags = flags; }

  // Whether the user's Cancel fails the Show call with error 32755. Without it a
  // cancelled dialog returns and changes nothing.
  bool CancelError() const { return state.cancelError; }
  void SetCancelError(bool cancelError) { state.cancelError = cancelError; }

  // The font the font dialog starts from and the one chosen in it. These are the
  // dialog's own font properties, not the control's font.
  const std::string& FontName() const { return state.font.name; }
  void SetFontName(std::string name) { state.font.name = std::move(name); }
  double FontSize() const { return state.font.size; }
  void SetFontSize(double points) { state.font.size = points; }
  bool FontBold() const { return state.font.bold; }
  void SetFontBold(bool bold) { state.font.bold = bold; }
  bool FontItalic() const { return state.font.italic; }
  void SetFontItalic(bool italic) { state.font.italic = italic; }
  bool FontUnderline() const { return state.font.underline; }
  void SetFontUnderline(bool underline) { state.font.underline = underline; }
  bool FontStrikethru() const { return state.font.strikethru; }
  void SetFontStrikethru(bool strikethru) { state.font.strikethru = strikethru; }
  long Color() const { return state.font.color; }  // 0x00BBGGRR
  void SetColor(long color) { state.font.color = static_cast<int>(color); }

  // Show the dialogs. On OK the choice goes into FileName, or into the font
  // properties; a chosen file's folder becomes the current folder unless
  // dialog_flags::kNoChangeDir is set.
  void ShowOpen();
  void ShowSave();
  void ShowFont();

 private:
  FileDialogRequest FileRequest() const;
  void TakeFile(const std::optional<std::string>& chosen);
  void Cancelled() const;
};

}  // namespace platform
