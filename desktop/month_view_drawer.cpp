// Month calendars as QCalendarWidgets showing the control's date; a click on a
// day, or Enter on the day the arrow keys moved to, is the control's ClickDate.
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
      clicked_ = date;
      Choose(date);
    });
    // Enter and a double click both activate a day; the double click's first
    // click has chosen it already.
    connect(widget_, &QCalendarWidget::activated, this, [this](QDate date) {
      if (date != clicked_)
        Choose(date);
    });
    connect(widget_, &QCalendarWidget::selectionChanged, this, [this] { clicked_ = QDate(); });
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
  void Choose(QDate date) {
    const std::chrono::year_month_day day{std::chrono::year{date.year()},
                                          std::chrono::month{static_cast<unsigned>(date.month())},
                                          std::chrono::day{static_cast<unsigned>(date.day())}};
    Act([this, day] { calendar_.ClickDate(day); });
  }

  platform::MonthView& calendar_;
  QCalendarWidget* widget_;
  // The day last clicked, until the selection moves on.
  QDate clicked_;
};

}  // namespace

std::unique_ptr<Drawer> DrawMonthView(platform::Control& control, FormWindow& window) {
  return DrawAs<MonthViewDrawer, platform::MonthView>(control, window);
}

}  // namespace desktop
