// Windows made when their form is first shown and detached when it unloads;
// their changes drawn at the end of an action or from the event loop.
#include "desktop/qt_window_host.h"

#include <QApplication>
#include <QMetaObject>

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

// Drawing may run the system's code, which may show or unload windows: the
// windows are those of the start, each while it still exists.
void QtWindowHost::Redraw() {
  std::vector<QPointer<FormWindow>> windows;
  for (auto& [form, window] : windows_)
    windows.emplace_back(window);
  for (QPointer<FormWindow>& window : windows) {
    if (!window.isNull())
      window->Redraw();
  }
}

void QtWindowHost::RedrawSoon() {
  if (redrawAsked_)
    return;
  redrawAsked_ = true;
  QMetaObject::invokeMethod(
      &redrawer_,
      [this] {
        redrawAsked_ = false;
        Redraw();
      },
      Qt::QueuedConnection);
}

// A window shown again first draws what changed while it was hidden.
void QtWindowHost::FormShown(platform::Form& form) {
  FormWindow* window = WindowOf(form);
  if (window == nullptr) {
    window = new FormWindow(form, *this);
    windows_.emplace(&form, window);
  } else {
    window->Redraw();
  }
  if (!window->isVisible())
    openers_[&form] = QApplication::activeWindow();
  window->show();
  window->raise();
  window->activateWindow();
}

void QtWindowHost::FormHidden(platform::Form& form) {
  if (FormWindow* window = WindowOf(form)) {
    HandOnFocus(*window);
    window->hide();
  }
}

void QtWindowHost::FormUnloaded(platform::Form& form) {
  if (FormWindow* window = WindowOf(form)) {
    HandOnFocus(*window);
    openers_.erase(&form);
    windows_.erase(&form);
    std::erase_if(detached_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
    detached_.emplace_back(window);
    window->Detach();
  }
}

// Without a window manager the focus of a window that goes would fall to the
// screen's root, where no window of the program takes the user's keys.
void QtWindowHost::HandOnFocus(const FormWindow& leaving) {
  if (!leaving.isActiveWindow())
    return;
  auto opener = openers_.find(&leaving.Form());
  QWidget* next = opener != openers_.end() ? opener->second.data() : nullptr;
  if (next == nullptr || !next->isVisible() || next == &leaving) {
    next = nullptr;
    for (auto& [form, window] : windows_) {
      if (window != &leaving && window->isVisible())
        next = window;
    }
  }
  if (next != nullptr)
    next->activateWindow();
}

void QtWindowHost::FormChanged(platform::Form& form, std::string_view property) {
  if (FormWindow* window = WindowOf(form)) {
    window->NoteFormChange(property);
    RedrawSoon();
  }
}

void QtWindowHost::ControlChanged(platform::Control& control, std::string_view property) {
  if (FormWindow* window = WindowOf(control.Parent())) {
    window->NoteControlChange(control, property);
    RedrawSoon();
  }
}

void QtWindowHost::ProgramEnded() {
  if (endProgram_)
    endProgram_();
}

}  // namespace desktop
