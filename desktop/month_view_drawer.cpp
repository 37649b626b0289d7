// Month calendars as QCalendarWidgets showing the control's date; a click on a
// day, or Enter on the day the arrow keys moved to, is the control's ClickDate.
// A drop-down calendar is a window of its own over its form, opened under the
// widget of the control that has the focus, and a mouse press anywhere outside it is the
// control's ClickOutside.
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QRect>
#include <QScreen>

#include <algorithm>

#include "desktop/drawer_kinds.h"
#include "desktop/form_window.h"
#include "platform/month_view.h"

namespace desktop {
namespace {

class MonthViewDrawer : public Drawer {
 public:
  MonthViewDrawer(platform::MonthView& calendar, FormWindow& window)
      : Drawer(calendar, window), calendar_(calendar), widget_(new QCalendarWidget(&window)) {
    widget_->setFirstDayOfWeek(Qt::Monday);
    widget_->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    if (calendar_.DropDown()) {
      // Over the window without taking the focus: the user may go on typing in
      // the box it opened under.
      widget_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
      widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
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

  ~MonthViewDrawer() override { qApp->removeEventFilter(this); }

  QWidget* Widget() const override { return widget_; }

 protected:
  void ShowOwn(std::string_view property) override {
    if (Is(property, "Value")) {
      const QDate date(calendar_.Year(), calendar_.Month(), calendar_.Day());
      if (widget_->selectedDate() != date)
        widget_->setSelectedDate(date);
    }
    if (Is(property, "Visible") && calendar_.DropDown())
      FollowVisibility();
  }

  // A mouse press on any widget outside the shown drop-down closes it; the
  // press goes on to its widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* pressed = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress && pressed != nullptr &&
        pressed->window() != widget_ && calendar_.Visible())
      Act([this] { calendar_.ClickOutside(); });
    return false;
  }

 private:
  // Opened under the widget with the focus, watching for presses outside while
  // it is open.
  void FollowVisibility() {
    qApp->removeEventFilter(this);
    if (!calendar_.Visible())
      return;
    PlaceUnderFocus();
    qApp->installEventFilter(this);
  }

  // Under the widget of the form's active control (or the window's top left
  // corner when none is active), wholly on the screen.
  void PlaceUnderFocus() {
    QWidget& window = Window();
    const Drawer* active = Window().DrawerOf(calendar_.Parent().ActiveControl());
    const QWidget* focus = active != nullptr ? active->Widget() : nullptr;
    QPoint corner = window.mapToGlobal(QPoint(0, 0));
    if (focus != nullptr && focus != widget_)
      corner = focus->mapToGlobal(QPoint(0, focus->height()));
    widget_->adjustSize();
    if (const QScreen* screen = window.screen()) {
      const QRect room = screen->availableGeometry();
      corner.setX(std::clamp(corner.x(), room.left(),
                             std::max(room.left(), room.right() + 1 - widget_->width())));
      corner.setY(std::clamp(corner.y(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - widget_->height())));
    }
    widget_->move(corner);
  }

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
