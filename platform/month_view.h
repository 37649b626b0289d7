// The month calendar: a selected date the window sets and reads, and the user's
// click on a day.
#pragma once

#include <chrono>
#include <string>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

struct MonthViewState {
  // The design date; the windows set the date they show when they load.
  std::chrono::year_month_day value{std::chrono::year{2000}, std::chrono::January,
                                    std::chrono::day{1}};
};

class MonthView : public ControlWithState<MonthViewState> {
 public:
  MonthView(Form& parent, std::string name, int index = -1);

  // The selected date. Setting it by code fires no event; a date that does not
  // exist is error 380.
  std::chrono::year_month_day Value() const { return state.value; }
  void SetValue(std::chrono::year_month_day value);
  int Day() const { return static_cast<int>(static_cast<unsigned>(state.value.day())); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(state.value.month())); }
  int Year() const { return static_cast<int>(state.value.year()); }

  // The user's click on a day: ignored while the calendar is hidden or disabled;
  // selects the date, then fires DateClick with it.
  void ClickDate(std::chrono::year_month_day date);

  Event<std::chrono::year_month_day> DateClick;
};

}  // namespace platform
