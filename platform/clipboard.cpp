// The clipboard's host: the one installed, or a text kept in memory.
#include "platform/clipboard.h"

namespace platform {
namespace {

// Sends clipboard reads and writes to the installed host, or to a text held in memory while none
// is installed.
class ClipboardInMemory : public ClipboardHost {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

ClipboardInMemory inMemory;
// Not owned here: a host must outlive its installation.
ClipboardHost* installed = nullptr;

ClipboardHost& Host() {
  return installed != nullptr ? *installed : inMemory;
}

}  // namespace

// Returns the former host, null if there was none, so a caller can put it back.
ClipboardHost* SetClipboardHost(ClipboardHost* host) {
  ClipboardHost* previous = installed;
  installed = host;
  if (host == nullptr)
    inMemory.SetText("");
  return previous;
}

std::string ClipboardText() {
  return Host().Text();
}

void SetClipboardText(const std::string& text) {
  Host().SetText(text);
}

}  // namespace platform
