// Common properties of controls and the notice of their changes to the host.
#include "platform/control.h"

#include <utility>

#include "platform/error.h"
#include "platform/form.h"
#include "platform/window_host.h"

namespace platform {

// Keeps the properties common to all controls and reports changes to the window host. A setter
// first stores the value in state_ and then calls Changed, so the host finds the new value already
// in place. SetVisible and SetEnabled stay silent when nothing changes; the other reporting
// setters report even an equal value. Focus is held by the parent form, which is asked for it and
// told to move it.
Control::Control(Form& parent, std::string kind, std::string name, int index)
    : parent_(parent), kind_(std::move(kind)), name_(std::move(name)), index_(index) {
  // The derived part is not built yet, so a virtual call made during Register would not reach its
  // overrides.
  parent_.Register(*this);
}

void Control::Changed(std::string_view property) {
  // Without a host the new value is simply stored.
  if (WindowHost* host = CurrentWindowHost())
    host->ControlChanged(*this, property);
}

void Control::SetVisible(bool visible) {
  if (state_.visible == visible)
    return;
  state_.visible = visible;
  Changed("Visible");
}

void Control::SetEnabled(bool enabled) {
  if (state_.enabled == enabled)
    return;
  state_.enabled = enabled;
  Changed("Enabled");
}

void Control::SetToolTipText(std::string text) {
  state_.toolTipText = std::move(text);
  Changed("ToolTipText");
}

void Control::SetTag(std::string tag) {
  state_.tag = std::move(tag);
}

void Control::Move(double left, double top, double width, double height) {
  state_.left = left;
  state_.top = top;
  state_.width = width;
  state_.height = height;
  Changed("Geometry");
}

void Control::SetFont(Font font) {
  state_.font = std::move(font);
  Changed("Font");
}

void Control::SetFontName(std::string name) {
  state_.font.name = std::move(name);
  Changed("Font");
}

void Control::SetFontSize(double size) {
  state_.font.size = size;
  Changed("Font");
}

void Control::SetFontBold(bool bold) {
  state_.font.bold = bold;
  Changed("Font");
}

void Control::SetForeColor(long color) {
  state_.foreColor = color;
  Changed("ForeColor");
}

void Control::SetBackColor(long color) {
  state_.backColor = color;
  Changed("BackColor");
}

void Control::SetFocus() {
  // Tested before the form is asked, so a refused call leaves the focus where it was.
  if (!state_.visible || !state_.enabled) {
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  }
  parent_.MoveFocus(this);
}

bool Control::HasFocus() const {
  return parent_.ActiveControl() == this;
}

void Control::SaveDesignState() {
  design_ = state_;
  SaveDesign();
}

void Control::RestoreDesignState() {
  // Assigned as a whole, without calling Changed for the single properties.
  state_ = design_;
  RestoreDesign();
}

}  // namespace platform
