// The month calendar's date and day clicks.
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

}  // namespace platform
