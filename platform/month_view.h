// The month calendar: a selected date the window sets and reads, the user's
// click on a day, and for a drop-down calendar the user's click outside it.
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
  bool dropDown = false;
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

  // A drop-down calendar (a design property) opens over the window, under the
  // box the user is in, and a click anywhere outside it closes it.
  bool DropDown() const { return state.dropDown; }
  void SetDropDown(bool dropDown);
  // The user's click outside a shown drop-down calendar: the calendar closes,
  // its date unchanged, and no event fires. Ignored by any other calendar.
  void ClickOutside();

  Event<std::chrono::year_month_day> DateClick;
};

}  // namespace platform
