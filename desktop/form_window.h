// The drawn window of one form: its drawers laid out by the form's design
// arrangement (rows top to bottom, frames with rows of their own), its menu bar,
// its caption, and the user's close box, Enter, Escape and focus passed to the form.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "desktop/drawer.h"
#include "platform/form.h"

class QBoxLayout;

namespace desktop {

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(platform::Form& form);
  ~FormWindow() override;

  platform::Form& Form() const { return form_; }

  // Whether the window still stands for a loaded form. The form's unload detaches
  // it: no user action reaches the form from then on, and the window deletes
  // itself once the running event handler has returned.
  bool Attached() const { return attached_; }
  void Detach();

  // Shows a property of the form ("Caption", "Enabled", "Geometry"; "" all).
  void ShowForm(std::string_view property);
  // Shows a property of one of its controls.
  void ShowControl(platform::Control& control, std::string_view property);

  Drawer* DrawerOf(const platform::Control* control) const;
  // The drawer whose widget is `widget` or holds it; nullptr for none.
  Drawer* DrawerOfWidget(const QWidget* widget) const;

  // Runs a user's action while the window is attached. An error the system's
  // handlers left uncaught is shown as a critical message box with the program's
  // title, through the dialog host, and the program goes on.
  void Act(const std::function<void()>& action);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  void LayOut(QBoxLayout& layout, const platform::Arrangement& arrangement,
              const platform::Control* container);
  void FocusChanged(QWidget* now);
  QSize LeastSize() const;

  platform::Form& form_;
  bool attached_ = true;
  QMetaObject::Connection focusConnection_;
  std::map<const platform::Control*, std::unique_ptr<Drawer>> drawers_;
};

}  // namespace desktop
