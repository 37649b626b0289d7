// Tab strips as QTabBars: the tabs numbered from 1 by the control shown from 0
// by Qt; a click on a tab is the control's ClickTab.
#include <QMouseEvent>
#include <QTabBar>

#include "desktop/drawer_kinds.h"
#include "desktop/qt_text.h"
#include "platform/tab_strip.h"

namespace desktop {
namespace {

class TabStripDrawer;

// Keeps the user's input from switching tabs inside Qt: a press goes to the drawer without
// QTabBar's own handling, and the tab shown as current follows from ShowOwn.
class Tabs : public QTabBar {
 public:
  Tabs(TabStripDrawer& drawer, QWidget* parent) : QTabBar(parent), drawer_(drawer) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // QTabBar would change the current tab on arrow keys and on the wheel; an ignored event goes on
  // to the parent widget instead.
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

 private:
  TabStripDrawer& drawer_;
};

class TabStripDrawer : public Drawer {
 public:
  TabStripDrawer(platform::TabStrip& strip, FormWindow& window)
      : Drawer(strip, window), strip_(strip), widget_(new Tabs(*this, &window)) {}

  QWidget* Widget() const override { return widget_; }

  void ClickTab(int index) {
    // tabAt gives -1 for a press beside the tabs, which is dropped; Qt's 0 is the control's tab 1.
    if (index >= 0)
      Act([this, index] { strip_.ClickTab(index + 1); });
  }

 protected:
  void ShowOwn(std::string_view) override {
    // Adding, removing and selecting tabs would otherwise emit currentChanged, though no user
    // chose anything.
    QSignalBlocker blocker(widget_);
    // Surplus tabs go from the end, so the remaining indexes stay valid; missing ones are added in
    // the loop below. From 2 tabs to 3, only tab 3 is added, while all three get their texts
    // again.
    while (widget_->count() > strip_.TabCount())
      widget_->removeTab(widget_->count() - 1);
    for (int tab = 1; tab <= strip_.TabCount(); ++tab) {
      if (tab > widget_->count())
        widget_->addTab(QString());
      widget_->setTabText(tab - 1, Q(strip_.TabCaption(tab)));
      widget_->setTabToolTip(tab - 1, Q(strip_.TabToolTipText(tab)));
    }
    // Comes after the loop because Qt can select only a tab that exists.
    widget_->setCurrentIndex(strip_.SelectedItemIndex() - 1);
  }

 private:
  platform::TabStrip& strip_;
  Tabs* widget_;
};

void Tabs::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    drawer_.ClickTab(tabAt(event->position().toPoint()));
}

}  // namespace

std::unique_ptr<Drawer> DrawTabStrip(platform::Control& control, FormWindow& window) {
  return DrawAs<TabStripDrawer, platform::TabStrip>(control, window);
}

}  // namespace desktop
