// Month calendars as QCalendarWidgets showing the control's date; a click on a
// day is the control's ClickDate.
#include <QCalendarWidget>

#include "desktop/drawer_kinds.h"
#include "platform/month_view.h"

namespace desktop {
namespace {

class MonthViewDrawer : public Drawer {
 public:
  MonthViewDrawer(platform::MonthView& calendar, FormWindow& window)
      : Drawer(calendar, window), calendar_(calendar), widget_(new QCalendarWidget(&window)) {
    widget_->setFirstDayOfWeek(Qt::Monday);
    widget_->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    connect(widget_, &QCalendarWidget::clicked, this, [this](QDate date) {
      const std::chrono::year_month_day day{std::chrono::year{date.year()},
                                            std::chrono::month{static_cast<unsigned>(date.month())},
                                            std::chrono::day{static_cast<unsigned>(date.day())}};
      Act([this, day] { calendar_.ClickDate(day); });
    });
  }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Value")) {
      const QDate date(calendar_.Year(), calendar_.Month(), calendar_.Day());
      if (widget_->selectedDate() != date)
        widget_->setSelectedDate(date);
    }
  }

 private:
  platform::MonthView& calendar_;
  QCalendarWidget* widget_;
};

}  // namespace

std::unique_ptr<Drawer> DrawMonthView(platform::Control& control, FormWindow& window) {
  return DrawAs<MonthViewDrawer, platform::MonthView>(control, window);
}

}  // namespace desktop
