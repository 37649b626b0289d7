// Labels.
#include "platform/label.h"

#include <utility>

#include "platform/property_values.h"

namespace platform {

// Stores a label's properties, announces their changes through Changed, and turns the user's
// clicks into events when the label can be reached.
Label::Label(Form& parent, std::string name, int index)
    : ControlWithState(parent, "Label", std::move(name), index) {}

void Label::SetCaption(std::string caption) {
  // Setting the same caption again announces nothing; the other setters always announce.
  if (state.caption == caption)
    return;
  state.caption = std::move(caption);
  Changed("Caption");
}

void Label::SetAlignment(int alignment) {
  // The check comes first, so a bad value leaves the old alignment in place.
  RequireInRange(alignment, alignment::kLeft, alignment::kCenter);
  state.alignment = alignment;
  Changed("Alignment");
}

void Label::SetAutoSize(bool autoSize) {
  state.autoSize = autoSize;
  Changed("AutoSize");
}

void Label::SetBorderStyle(int borderStyle) {
  RequireInRange(borderStyle, border_style::kNone, border_style::kFixedSingle);
  state.borderStyle = borderStyle;
  Changed("BorderStyle");
}

void Label::UserClick() {
  if (UserCanReach(*this))
    Click.Fire();
}

void Label::UserDoubleClick() {
  if (!UserCanReach(*this))
    return;
  // Reach is checked once for both events, and Click fires before DblClick.
  Click.Fire();
  DblClick.Fire();
}

}  // namespace platform
