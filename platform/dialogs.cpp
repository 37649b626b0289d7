// Message, input, file and font dialogs: the requests are completed here (the
// program's title, the style checked) and handed to the installed host.
#include "platform/dialogs.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/error.h"
#include "platform/programs.h"

namespace platform {
namespace {

// Routes every dialog through one installed host, held here as a plain pointer that is not owned.
// SetDialogHost must come before the first dialog, and the host must outlive its installation.
// Message and input boxes get a title filled in first, and MsgBox also checks the style beforehand
// and the answer afterwards; file and font requests pass through unchanged.
DialogHost* currentHost = nullptr;

// The prompt serves only to name the dialog in the exception.
DialogHost& Host(const std::string& prompt) {
  if (currentHost == nullptr) {
    throw std::logic_error("no dialog host installed for the dialog \"" + prompt + "\"");
  }
  return *currentHost;
}

std::string TitleOrProgramTitle(const std::string& title) {
  return title.empty() ? std::string(kProgramTitle) : title;
}

// The order matters: DecodeStyle's default button is an index into this list. Sets 6 to 15 reach
// the throw.
std::vector<int> ButtonsOf(int buttonSet) {
  using namespace answer;
  switch (buttonSet) {
    case mb::kOkOnly:
      return {kOk};
    case mb::kOkCancel:
      return {kOk, kCancel};
    case mb::kAbortRetryIgnore:
      return {kAbort, kRetry, kIgnore};
    case mb::kYesNoCancel:
      return {kYes, kNo, kCancel};
    case mb::kYesNo:
      return {kYes, kNo};
    case mb::kRetryCancel:
      return {kRetry, kCancel};
  }
  throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
}

// Icons are codes, not flags to combine: 16 + 64 = 80 is refused.
int IconOf(int iconBits) {
  switch (iconBits) {
    case 0:
    case mb::kCritical:
    case mb::kQuestion:
    case mb::kExclamation:
    case mb::kInformation:
      return iconBits;
  }
  throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
}

}  // namespace

// For 291 = 3 + 32 + 256 the masks give Yes/No/Cancel, the question icon and index 1, the No
// button.
MessageStyle DecodeStyle(int style) {
  MessageStyle decoded;
  decoded.buttons = ButtonsOf(style & 0xF);
  decoded.icon = IconOf(style & 0xF0);
  const int defaultButton = (style & 0xF00) / mb::kDefaultButton2;
  // A default beyond the last button falls back to the first, as the original did.
  decoded.defaultButton =
      defaultButton < static_cast<int>(decoded.buttons.size()) ? defaultButton : 0;
  return decoded;
}

int EscapeAnswer(int style) {
  const std::vector<int> buttons = DecodeStyle(style).buttons;
  if (std::ranges::find(buttons, answer::kCancel) != buttons.end()) {
    return answer::kCancel;
  }
  // Yes/No and Abort/Retry/Ignore give 0.
  return buttons == std::vector<int>{answer::kOk} ? answer::kOk : 0;
}

DialogHost* SetDialogHost(DialogHost* host) {
  // Returning the previous host lets a caller restore it later.
  return std::exchange(currentHost, host);
}

int MsgBox(const std::string& prompt, int style, const std::string& title) {
  // Decoding comes first, so a bad style fails with error 5 even when no host is installed.
  const std::vector<int> buttons = DecodeStyle(style).buttons;
  const int pressed = Host(prompt).ShowMessage({prompt, style, TitleOrProgramTitle(title)});
  if (std::ranges::find(buttons, pressed) == buttons.end()) {
    throw std::logic_error("the dialog host answered " + std::to_string(pressed) +
                           ", which is no button of the message \"" + prompt + "\"");
  }
  return pressed;
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  // Cancelling and confirming an empty text look the same to the caller; PasswordBox keeps them
  // apart.
  return Host(prompt).ShowInput({prompt, TitleOrProgramTitle(title), defaultText}).value_or("");
}

std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title) {
  return Host(prompt).ShowInput({prompt, TitleOrProgramTitle(title), "", true});
}

std::optional<std::string> ShowOpenFile(const FileDialogRequest& request) {
  // An empty title stays empty here.
  return Host(request.title).ShowOpenFile(request);
}

std::optional<std::string> ShowSaveFile(const FileDialogRequest& request) {
  return Host(request.title).ShowSaveFile(request);
}

std::optional<FontChoice> ShowFont(const FontChoice& initial, int flags) {
  return Host("font").ShowFont(initial, flags);
}

}  // namespace platform
