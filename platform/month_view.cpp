// The month calendar's date and day clicks.
#include "platform/month_view.h"

#include <utility>

#include "platform/error.h"

namespace platform {

MonthView::MonthView(Form& parent, std::string name, int index)
    : ControlWithState(parent, "MonthView", std::move(name), index) {}

void MonthView::SetValue(std::chrono::year_month_day value) {
  if (!value.ok())
    throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  state.value = value;
  Changed("Value");
}

void MonthView::ClickDate(std::chrono::year_month_day date) {
  if (!Visible() || !Enabled())
    return;
  SetFocus();
  SetValue(date);
  DateClick(date);
}

}  // namespace platform
