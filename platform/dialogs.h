// Message boxes, input boxes and the common file and font dialogs. The system asks
// through these functions; the current dialog host (Qt dialogs on the desktop, a
// scripted host in tests) shows them and returns the user's answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Message box styles: the sum of one button set, one icon and one default button.
namespace mb {
inline constexpr int kOkOnly = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kAbortRetryIgnore = 2;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kRetryCancel = 5;

inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;

inline constexpr int kDefaultButton1 = 0;
inline constexpr int kDefaultButton2 = 256;
inline constexpr int kDefaultButton3 = 512;
}  // namespace mb

// The answers of a message box: the button the user pressed.
namespace answer {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace answer

// A style taken apart: the answers of its buttons in the order they are shown,
// its icon (0 or one of the icon codes) and the 0-based index of the button that
// Enter presses.
struct MessageStyle {
  std::vector<int> buttons;
  int icon = 0;
  int defaultButton = 0;
};

// Takes a style apart. An unknown button set or icon is an invalid call (error 5);
// a default button the box does not have falls back to the first; higher bits
// (modality and window options) change nothing here.
MessageStyle DecodeStyle(int style);

// The answer Escape or the close box gives: Cancel where the box has it, OK on a
// box with the OK button alone, none (0) where the user must choose.
int EscapeAnswer(int style);

struct MessageRequest {
  std::string prompt;
  int style = 0;
  std::string title;
  bool operator==(const MessageRequest&) const = default;
};

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  bool masked = false;  // the host shows a mark in place of each typed character
  bool operator==(const InputRequest&) const = default;
};

// The settings of an open or save dialog. The filter is written as the original
// wrote it: pairs of description and patterns separated by "|"
// ("Rich Text Format (*.RTF)|*.RTF|All Files (*.*)|*.*").
struct FileDialogRequest {
  std::string title;
  std::string initialFolder;
  std::string filter;
  std::string fileName;  // proposed name, may hold a pattern ("*1234.doc")
  std::string defaultExtension;
  int flags = 0;
  bool operator==(const FileDialogRequest&) const = default;
};

// The font dialog's choice, also its starting values.
struct FontChoice {
  std::string name;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  int color = 0;  // 0x00BBGGRR
  bool operator==(const FontChoice&) const = default;
};

// What shows the dialogs. The functions below pass finished requests: a message
// or input box without a title of its own already carries the program's title.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // Returns the answer of one of the style's buttons.
  virtual int ShowMessage(const MessageRequest& request) = 0;
  // Returns the typed text, or nothing when cancelled.
  virtual std::optional<std::string> ShowInput(const InputRequest& request) = 0;
  // Return the chosen file's full path, or nothing when cancelled.
  virtual std::optional<std::string> ShowOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ShowSaveFile(const FileDialogRequest& request) = 0;
  // Returns the chosen font, or nothing when cancelled.
  virtual std::optional<FontChoice> ShowFont(const FontChoice& initial, int flags) = 0;
};

// Installs the host every dialog goes to and returns the one installed before
// (nullptr when none was). The host is not owned.
DialogHost* SetDialogHost(DialogHost* host);

// Shows a message box and returns the pressed button's answer. A dialog shown
// while no host is installed is a programming error: it throws std::logic_error.
int MsgBox(const std::string& prompt, int style = 0, const std::string& title = "");

// Shows an input box and returns the typed text, "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

// Shows an input box that masks what is typed, for passwords; returns the typed
// text, or nothing when cancelled.
std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title = "");

// The common dialog's open, save and font dialogs; nothing when cancelled.
std::optional<std::string> ShowOpenFile(const FileDialogRequest& request);
std::optional<std::string> ShowSaveFile(const FileDialogRequest& request);
std::optional<FontChoice> ShowFont(const FontChoice& initial, int flags = 0);

}  // namespace platform
