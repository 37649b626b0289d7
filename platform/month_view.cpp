// The month calendar's date, its day clicks and the closing of a drop-down
// calendar by a click outside it.
#include "platform/month_view.h"

#include <utility>

#include "platform/property_values.h"
#include "platform/user_action.h"

namespace platform {

MonthView::MonthView(Form& parent, std::string name, int index)
    : ControlWithState(parent, "MonthView", std::move(name), index) {}

void MonthView::SetValue(std::chrono::year_month_day value) {
  if (!value.ok())
    ThrowInvalidPropertyValue();
  state.value = value;
  Changed("Value");
}

void MonthView::ClickDate(std::chrono::year_month_day date) {
  if (!UserCanReach(*this))
    return;
  SetFocus();
  SetValue(date);
  DateClick(date);
}

void MonthView::SetDropDown(bool dropDown) {
  state.dropDown = dropDown;
  Changed("DropDown");
}

void MonthView::ClickOutside() {
  if (state.dropDown && UserCanReach(*this))
    SetVisible(false);
}

}  // namespace platform
