// The window host of the desktop: every form the system shows is drawn as a
// window of its own (see FormWindow), kept in step with the form, and taken down
// when the form unloads.
//
// The changes of forms and controls are collected and drawn together, each
// changed control once: when the user's action (or the timer's tick) that made
// them has ended, and for changes made outside one (the program's start, a
// window's load) before the event loop goes on.
//
// A window shown takes the keyboard focus; one that goes while it has the focus
// gives it back to the window that was active when it was shown, or else
// to another window still shown, as a window manager would.
//
// The program ends when the system calls for the end (platform::End), as its main
// window does when it unloads; closing any other window ends nothing. The host
// then calls the end action it was given; the desktop's main() passes one that
// leaves Qt's event loop once the running handler has returned.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

#include "platform/window_host.h"

namespace desktop {

class FormWindow;

class QtWindowHost : public platform::WindowHost {
 public:
  // Installs itself as the platform's window host for its lifetime.
  explicit QtWindowHost(std::function<void()> endProgram);
  // Takes every window down (without unloading the forms) and puts the previous
  // host back. Destroy it before the forms are destroyed.
  ~QtWindowHost() override;
  QtWindowHost(const QtWindowHost&) = delete;
  QtWindowHost& operator=(const QtWindowHost&) = delete;

  // The window drawn for a form, nullptr while the form is not drawn.
  FormWindow* WindowOf(const platform::Form& form) const;

  // Draws what changed in every window since it was last drawn.
  void Redraw();

  void FormShown(platform::Form& form) override;
  void FormHidden(platform::Form& form) override;
  void FormUnloaded(platform::Form& form) override;
  void FormChanged(platform::Form& form, std::string_view property) override;
  void ControlChanged(platform::Control& control, std::string_view property) override;
  void ProgramEnded() override;

 private:
  // Has the event loop draw the changes, unless it is asked to already.
  void RedrawSoon();
  // Gives the focus on from a window about to go, when it has it.
  void HandOnFocus(const FormWindow& leaving);

  platform::WindowHost* previous_;
  std::function<void()> endProgram_;
  std::map<const platform::Form*, FormWindow*> windows_;
  std::vector<QPointer<FormWindow>> detached_;
  // The window that was active when each form's window was shown.
  std::map<const platform::Form*, QPointer<QWidget>> openers_;
  // The receiver of the event loop's redraw, which goes with the host.
  QObject redrawer_;
  bool redrawAsked_ = false;
};

}  // namespace desktop
