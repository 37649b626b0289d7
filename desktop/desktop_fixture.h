// What the desktop's window tests share: the Qt window host installed, a scripted
// dialog host that fails any dialog a test did not expect, and everything taken
// down afterwards, the windows before the forms they draw.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "desktop/drawer.h"
#include "desktop/form_window.h"
#include "desktop/qt_window_host.h"
#include "platform/form_instance.h"
#include "testkit/scripted_dialogs.h"

namespace desktop {

// Whether the window's pixels on the screen show something: a window the
// program never painted is all one colour there.
inline bool IsPainted(QWidget& window) {
  const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != shown.pixel(0, 0))
        return true;
    }
  }
  return false;
}

// Whether the user's keys go to the window: it is the active window and one of
// its widgets has the focus.
inline bool HasKeyboardFocus(const QWidget& window) {
  const QWidget* focus = QApplication::focusWidget();
  return QApplication::activeWindow() == &window && focus != nullptr && focus->window() == &window;
}

// Whether the window shows something, and takes the user's keys, within a
// second: a window system paints and moves the focus when its events come.
inline bool IsPaintedSoon(QWidget& window) {
  return QTest::qWaitFor([&window] { return IsPainted(window); }, 1000);
}
inline bool TakesKeyboardFocus(const QWidget& window) {
  return QTest::qWaitFor([&window] { return HasKeyboardFocus(window); }, 1000);
}

// Whether the widget shows whole in its window's contents as they stand, not
// scrolled, and on the screen: the user sees it without scrolling.
inline bool InSightUnscrolled(const QMainWindow& window, const QWidget& widget) {
  const auto* area = qobject_cast<const QScrollArea*>(window.centralWidget());
  if (area == nullptr)
    return false;
  const QRect place(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
  return view.contains(place) && window.screen()->availableGeometry().contains(place);
}

// With TRELVIN_SCREENSHOTS naming a folder (a run on a real X display such as
// Xvfb), keeps the whole screen there as <name>.png for a look, once the event
// loop has drawn what waits.
inline void KeepScreenshot(const char* name) {
  const char* folder = std::getenv("TRELVIN_SCREENSHOTS");
  if (folder == nullptr)
    return;
  QCoreApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/" + name +
                                                       ".png");
}

// The action of a menu bar, or of one of its menus, with this text.
inline QAction* FindAction(const QList<QAction*>& actions, const QString& text) {
  for (QAction* action : actions) {
    if (action->text() == text)
      return action;
    if (action->menu() != nullptr) {
      if (QAction* found = FindAction(action->menu()->actions(), text))
        return found;
    }
  }
  return nullptr;
}

class DesktopTest : public ::testing::Test {
 protected:
  void TearDown() override {
    host_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::DestroyAllForms();
  }

  QtWindowHost& Host() { return *host_; }

  FormWindow& WindowOf(const platform::Form& form) {
    FormWindow* window = host_->WindowOf(form);
    EXPECT_NE(window, nullptr) << form.Name() << " is not drawn";
    return *window;
  }

  // The widget drawn for a control, as its class.
  template <class W>
  W& Widget(const platform::Control& control) {
    Drawer* drawer = WindowOf(control.Parent()).DrawerOf(&control);
    EXPECT_NE(drawer, nullptr) << control.Name() << " has no drawer";
    auto* widget = qobject_cast<W*>(drawer->Widget());
    EXPECT_NE(widget, nullptr) << control.Name() << " is drawn as another widget";
    return *widget;
  }

  // Lets the event loop run, as the program does between the user's actions:
  // what the system's code changed outside a user's action is drawn then.
  static void LetEventLoopRun() { QCoreApplication::processEvents(); }

  // Types the text into the widget as key events, one character each, Polish
  // letters too (QTest::keyClicks knows ASCII only).
  static void TypeInto(QWidget& widget, const QString& text) {
    for (QChar c : text) {
      const auto key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
    }
  }

  int ends = 0;
  testkit::ScriptedDialogs dialogs;

 private:
  std::unique_ptr<QtWindowHost> host_ = std::make_unique<QtWindowHost>([this] { ++ends; });
};

}  // namespace desktop
