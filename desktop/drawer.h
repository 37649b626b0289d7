// The drawing of one control in its window: the widget (or menu action, or timer)
// made for it, the control's properties shown on it, and the user's actions on it
// passed to the control as its user actions, the same ones the tests call.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"

class QWidget;

namespace desktop {

class FormWindow;

class Drawer : public QObject {
 public:
  Drawer(platform::Control& control, FormWindow& window);

  platform::Control& Control() const { return control_; }
  FormWindow& Window() const { return window_; }

  // The widget laid out in the window's rows; nullptr for a control drawn
  // elsewhere (a menu) or not at all (a timer).
  virtual QWidget* Widget() const { return nullptr; }
  // For a container (a frame): the arrangement of the controls inside it, and
  // the widget their rows are laid out in.
  virtual const platform::Arrangement* Inside() const { return nullptr; }
  virtual QWidget* InsideHolder() const { return Widget(); }
  // For a control with columns (a grid): the widgets of the row that stands
  // under it, one a column from the first, such as the totals of its columns.
  // Each takes its column's width and each column is at least as wide as its
  // widget needs. False for a control without columns, which leaves them alone.
  virtual bool AlignUnderColumns(const std::vector<QWidget*>& /*row*/) { return false; }

  // Shows a property the system's code changed; "" shows them all. The common
  // properties (visibility, enabling, font, colours, tool tip, design size and the
  // focus) are shown on the widget here, the control's own in ShowOwn.
  void Show(std::string_view property);

 protected:
  // Whether `property` is `name`, or "" (every property).
  static bool Is(std::string_view property, std::string_view name) {
    return property.empty() || property == name;
  }

  virtual void ShowOwn(std::string_view property) = 0;

  // Runs a user's action on the control (see FormWindow::Act), which ends by
  // showing the control again: whatever the widget changed on its own is put back.
  void Act(const std::function<void()>& action);

 private:
  void ShowCommon(QWidget& widget, std::string_view property);

  platform::Control& control_;
  FormWindow& window_;
};

using DrawerMaker = std::unique_ptr<Drawer> (*)(platform::Control& control, FormWindow& window);

// A drawer of type D for a control of class C; nullptr when the control is not one.
template <class D, class C>
std::unique_ptr<Drawer> DrawAs(platform::Control& control, FormWindow& window) {
  auto* typed = dynamic_cast<C*>(&control);
  return typed == nullptr ? nullptr : std::make_unique<D>(*typed, window);
}

// The drawer of a control by its Kind(), or nullptr for a kind the desktop does
// not draw.
std::unique_ptr<Drawer> MakeDrawer(platform::Control& control, FormWindow& window);

// Colours of the system (0x00BBGGRR, or a system colour with the high bit set)
// as Qt colours; a system colour gives an invalid QColor: the style's own.
QColor QtColor(long color);

}  // namespace desktop
