// The life cycle of a window: load, show, hide, unload and the focus among its
// controls; the rows of its arrangement.
#include "platform/form.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/error.h"
#include "platform/window_host.h"

namespace platform {

// Carries a window through load, show, hide and unload, and collects the rows from which it is
// laid out. Show goes through Load, which saves the design state before the first Form_Load.
// Unload and Close both end in UnloadAs, which lets the handlers cancel, then hides the window and
// puts the saved state back. Changes are reported to the current window host only when there is
// one, so a window also works without a host.
void Arrangement::AddRowInside(Control& container, std::vector<Place> row) {
  for (const Place& place : row) {
    if (place.label != nullptr)
      place.label->SetContainer(&container);
    place.control->SetContainer(&container);
  }
  AddRow(std::move(row));
}

void Arrangement::AddPages(std::vector<Place> pages) {
  // The size before adding is the index the new row will get: with two rows present, 2 is
  // recorded.
  pageRows_.push_back(rows_.size());
  AddRow(std::move(pages));
}

bool Arrangement::HoldsPages(std::size_t row) const {
  return std::find(pageRows_.begin(), pageRows_.end(), row) != pageRows_.end();
}

Form::Form(std::string name) : name_(std::move(name)) {}

std::vector<std::vector<Place>> InRows(const std::vector<Place>& places, std::size_t perRow) {
  std::vector<std::vector<Place>> rows;
  // Six places with perRow 4 give [0, 4) and [4, 6), the second cut short by min. perRow must be
  // at least 1, or first would not advance.
  for (std::size_t first = 0; first < places.size(); first += perRow) {
    const std::size_t end = std::min(first + perRow, places.size());
    rows.emplace_back(places.begin() + static_cast<std::ptrdiff_t>(first),
                      places.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return rows;
}

void Form::AddRows(const std::vector<Place>& places, std::size_t perRow) {
  for (std::vector<Place>& row : InRows(places, perRow))
    AddRow(std::move(row));
}

void Form::Changed(std::string_view property) {
  if (WindowHost* host = CurrentWindowHost())
    host->FormChanged(*this, property);
}

void Form::SetCaption(std::string caption) {
  if (state_.caption == caption)
    return;
  state_.caption = std::move(caption);
  Changed("Caption");
}

void Form::SetEnabled(bool enabled) {
  if (state_.enabled == enabled)
    return;
  state_.enabled = enabled;
  Changed("Enabled");
}

void Form::Resize(double width, double height) {
  state_.width = width;
  state_.height = height;
  Changed("Geometry");
}

void Form::Load() {
  if (loaded_)
    return;
  if (!designSaved_) {
    // Taken once, before the first Form_Load, so it holds what construction and Form_Initialize
    // set but nothing that Form_Load changes.
    design_ = state_;
    for (Control* control : controls_)
      control->SaveDesignState();
    designSaved_ = true;
  }
  // Set before Form_Load, so that a touch of the window inside the handler returns at once instead
  // of loading again, and an Unload there takes effect.
  loaded_ = true;
  Form_Load();
  if (!loaded_)
    throw RuntimeError(err::kObjectUnloaded, "Object was unloaded");
}

void Form::Show() {
  Load();
  if (!state_.visible) {
    state_.visible = true;
    if (WindowHost* host = CurrentWindowHost())
      host->FormShown(*this);
  }
  Form_Activate();
}

void Form::Hide() {
  if (!state_.visible)
    return;
  state_.visible = false;
  if (WindowHost* host = CurrentWindowHost())
    host->FormHidden(*this);
}

void Form::Unload() {
  UnloadAs(unload_mode::kCode);
}

void Form::Close() {
  UnloadAs(unload_mode::kCloseBox);
}

void Form::PressKey(int keyAscii) {
  KeyPress(keyAscii);
}

bool Form::UnloadAs(int unloadMode) {
  if (!loaded_)
    return true;
  int cancel = 0;
  Form_QueryUnload(cancel, unloadMode);
  if (cancel != 0)
    return false;
  Form_Unload(cancel);
  if (cancel != 0)
    return false;
  // Must come before the state is restored: Hide tells the host only while state_.visible is still
  // true.
  Hide();
  loaded_ = false;
  activeControl_ = nullptr;
  state_ = design_;
  for (Control* control : controls_)
    control->RestoreDesignState();
  if (WindowHost* host = CurrentWindowHost())
    host->FormUnloaded(*this);
  return true;
}

Control* Form::FindControl(std::string_view name, int index) const {
  for (Control* control : controls_) {
    if (control->Name() == name && control->Index() == index)
      return control;
  }
  return nullptr;
}

void Form::MoveFocus(Control* control) {
  if (activeControl_ == control)
    return;
  Control* previous = activeControl_;
  // Updated before the events, so that their handlers already see the new active control.
  activeControl_ = control;
  // The host moves its own focus first, so that what the focus events show (a
  // message box, a selection) appears where the user now works.
  if (WindowHost* host = CurrentWindowHost())
    host->ControlChanged(*control, "Focus");
  if (previous != nullptr)
    previous->LostFocus();
  control->GotFocus();
}

}  // namespace platform
