// What the user's actions on controls share: the event a user also triggers by its
// name (`cmdZapisz.Click()`), whether the user can reach a control at all, and the
// focus a click gives.
#pragma once

#include <functional>
#include <utility>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

// An event a user triggers by its name. Handlers connect as to any event
// (`cmdZapisz.Click.Connect(...)`); calling it, `cmdZapisz.Click()`, is the user's
// action, which fires the handlers through Fire() when the control lets it.
class UserEvent : public Event<> {
 public:
  explicit UserEvent(std::function<void()> userAction) : userAction_(std::move(userAction)) {}

  void operator()() const { userAction_(); }
  void Fire() const { Event<>::operator()(); }

 private:
  std::function<void()> userAction_;
};

// Whether a user can reach the control: it and every frame or menu it lies in are
// visible and enabled, and so is its window.
bool UserCanReach(const Control& control);

// Whether the control is of a kind that takes the focus when clicked or tabbed to.
bool TakesFocus(const Control& control);

// A user's click on a control that takes the focus gives it the focus.
void FocusOnClick(Control& control);

// The Tab key: the focus moves to the next control of the window, in the order the
// window created them, that the user can reach and that takes the focus.
void FocusNextControl(Control& from);

}  // namespace platform
