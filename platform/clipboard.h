// The text of the system clipboard, through a replaceable host: the desktop puts
// Qt's clipboard behind it; without a host a clipboard in memory serves, which
// tests read and set like another program would.
#pragma once

#include <string>

namespace platform {

class ClipboardHost {
 public:
  virtual ~ClipboardHost() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// Installs the host and returns the one installed before (nullptr for the one in
// memory). Installing nullptr puts the clipboard in memory back, empty.
ClipboardHost* SetClipboardHost(ClipboardHost* host);

// The clipboard's text, "" when it holds none.
std::string ClipboardText();
// Replaces the clipboard's content by the text.
void SetClipboardText(const std::string& text);

}  // namespace platform
