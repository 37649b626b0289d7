// Windows made when their form is first shown and detached when it unloads.
#include "desktop/qt_window_host.h"

#include <utility>

#include "desktop/form_window.h"
#include "platform/control.h"
#include "platform/form.h"

namespace desktop {

QtWindowHost::QtWindowHost(std::function<void()> endProgram)
    : previous_(platform::SetWindowHost(this)), endProgram_(std::move(endProgram)) {}

QtWindowHost::~QtWindowHost() {
  platform::SetWindowHost(previous_);
  for (auto& [form, window] : windows_)
    delete window;
  for (QPointer<FormWindow>& window : detached_)
    delete window.data();
}

FormWindow* QtWindowHost::WindowOf(const platform::Form& form) const {
  auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second;
}

void QtWindowHost::FormShown(platform::Form& form) {
  FormWindow* window = WindowOf(form);
  if (window == nullptr) {
    window = new FormWindow(form);
    windows_.emplace(&form, window);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void QtWindowHost::FormHidden(platform::Form& form) {
  if (FormWindow* window = WindowOf(form))
    window->hide();
}

void QtWindowHost::FormUnloaded(platform::Form& form) {
  if (FormWindow* window = WindowOf(form)) {
    windows_.erase(&form);
    std::erase_if(detached_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
    detached_.emplace_back(window);
    window->Detach();
  }
}

void QtWindowHost::FormChanged(platform::Form& form, std::string_view property) {
  if (FormWindow* window = WindowOf(form))
    window->ShowForm(property);
}

void QtWindowHost::ControlChanged(platform::Control& control, std::string_view property) {
  if (FormWindow* window = WindowOf(control.Parent()))
    window->ShowControl(control, property);
}

void QtWindowHost::ProgramEnded() {
  if (endProgram_)
    endProgram_();
}

}  // namespace desktop
