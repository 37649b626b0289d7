// The system clipboard for the program: Qt's clipboard behind the platform's
// clipboard host, installed for the object's lifetime.
#pragma once

#include "platform/clipboard.h"

namespace desktop {

class QtClipboard : public platform::ClipboardHost {
 public:
  QtClipboard();
  ~QtClipboard() override;
  QtClipboard(const QtClipboard&) = delete;
  QtClipboard& operator=(const QtClipboard&) = delete;

  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  platform::ClipboardHost* previous_;
};

}  // namespace desktop
