// Building a window from its form, and the window-wide user actions.
#include "desktop/form_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <exception>
#include <iostream>
#include <set>
#include <string>
#include <utility>

#include "desktop/qt_text.h"
#include "desktop/qt_window_host.h"
#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/picture.h"

namespace desktop {
namespace {

// Shows an error no handler of the system caught as the system shows its own
// messages: through the dialog host, so that the desktop shows a message box and
// a test's scripted dialogs answer and record it. Should even that fail (a test
// that did not expect it), the error stays on the error stream and the program
// goes on, since nothing may leave a Qt event handler.
void ShowUncaughtError(const std::string& text) {
  std::cerr << "trelvin: " << text << '\n';
  try {
    platform::MsgBox(text, platform::mb::kCritical);
  } catch (const std::exception& failure) {
    std::cerr << "trelvin: " << failure.what() << '\n';
  }
}

// The width of every top menu side by side, as the menu bar lays them out (its
// own size hint gives only the widest).
int MenuBarWidth(const QMenuBar& bar) {
  const QStyle& style = *bar.style();
  const int spacing = style.pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
  int width = 2 * (style.pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) +
                   style.pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar));
  for (QAction* action : bar.actions()) {
    if (!action->isVisible())
      continue;
    QStyleOptionMenuItem option;
    option.initFrom(&bar);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = action->text();
    const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, action->text());
    width += style.sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &bar).width() + spacing;
  }
  return width;
}

// Every control placed in an arrangement, frames' arrangements included.
void CollectPlaced(const platform::Arrangement& arrangement,
                   std::set<const platform::Control*>& placed) {
  for (const std::vector<platform::Control*>& row : arrangement.Rows())
    placed.insert(row.begin(), row.end());
}

// A property that changed joined to the one already waiting to be drawn: when
// they differ, every property is drawn.
void JoinChange(std::string& waiting, std::string_view property) {
  if (waiting != property)
    waiting.clear();
}

}  // namespace

FormWindow::FormWindow(platform::Form& form, QtWindowHost& host) : form_(form), host_(host) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  Build();
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// The focus moves while the widgets go: by then this is no FormWindow any more.
FormWindow::~FormWindow() {
  disconnect(focusConnection_);
}

void FormWindow::Build() {
  for (platform::Control* control : form_.Controls()) {
    if (std::unique_ptr<Drawer> drawer = MakeDrawer(*control, *this))
      drawers_.emplace(control, std::move(drawer));
  }
  for (const auto& [control, drawer] : drawers_) {
    if (const platform::Arrangement* inside = drawer->Inside()) {
      auto* layout = new QVBoxLayout(drawer->InsideHolder());
      LayOut(*layout, *inside, control);
    }
  }
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  LayOut(*layout, form_.Layout(), nullptr);
  layout->addStretch(1);
  setCentralWidget(central);

  // Tab moves through the controls in the order the form made them, as the
  // platform's own focus order does.
  QWidget* previous = nullptr;
  for (platform::Control* control : form_.Controls()) {
    Drawer* drawer = DrawerOf(control);
    QWidget* widget = drawer != nullptr ? drawer->Widget() : nullptr;
    if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus)
      continue;
    if (previous != nullptr)
      setTabOrder(previous, widget);
    previous = widget;
  }
  // The controls first: the window's size follows what they show.
  for (const auto& [control, drawer] : drawers_)
    drawer->Show("");
  ShowForm("");
}

// The rows of the arrangement, then, each in a row of its own, the controls of
// the container that the arrangement leaves out, so that nothing goes undrawn.
void FormWindow::LayOut(QBoxLayout& layout, const platform::Arrangement& arrangement,
                        const platform::Control* container) {
  std::vector<std::vector<platform::Control*>> rows = arrangement.Rows();
  std::set<const platform::Control*> placed;
  CollectPlaced(form_.Layout(), placed);
  for (const auto& [control, drawer] : drawers_) {
    if (drawer->Inside() != nullptr)
      CollectPlaced(*drawer->Inside(), placed);
  }
  for (platform::Control* control : form_.Controls()) {
    if (control->Container() == container && placed.count(control) == 0)
      rows.push_back({control});
  }
  for (const std::vector<platform::Control*>& row : rows) {
    auto* rowLayout = new QHBoxLayout;
    bool expands = false;
    for (platform::Control* control : row) {
      Drawer* drawer = DrawerOf(control);
      if (drawer == nullptr || drawer->Widget() == nullptr)
        continue;
      rowLayout->addWidget(drawer->Widget());
      expands =
          expands || drawer->Widget()->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    }
    if (rowLayout->isEmpty()) {
      delete rowLayout;
      continue;
    }
    if (!expands)
      rowLayout->addStretch(1);
    layout.addLayout(rowLayout);
  }
}

void FormWindow::Detach() {
  attached_ = false;
  hide();
  deleteLater();
}

void FormWindow::NoteFormChange(std::string_view property) {
  if (formChange_)
    JoinChange(*formChange_, property);
  else
    formChange_.emplace(property);
}

void FormWindow::NoteControlChange(const platform::Control& control, std::string_view property) {
  if (property == "Focus") {
    focusMoved_ = true;
    return;
  }
  if (auto [waiting, first] = controlChanges_.try_emplace(&control, property); !first)
    JoinChange(waiting->second, property);
}

// Drawing may run the system's code (a widget that Qt takes the focus from
// moves the control's focus), which may unload the form and detach the window:
// nothing is drawn after that.
void FormWindow::Redraw() {
  const std::map<const platform::Control*, std::string> controls =
      std::exchange(controlChanges_, {});
  const std::optional<std::string> form = std::exchange(formChange_, std::nullopt);
  const bool focusMoved = std::exchange(focusMoved_, false);
  if (!controls.empty()) {
    for (const platform::Control* control : form_.Controls()) {
      auto changed = controls.find(control);
      if (changed != controls.end() && attached_)
        ShowControl(*control, changed->second);
    }
  }
  if (form && attached_)
    ShowForm(*form);
  // Last, once every widget shows whether it is visible and enabled.
  if (focusMoved && attached_ && form_.ActiveControl() != nullptr)
    ShowControl(*form_.ActiveControl(), "Focus");
}

void FormWindow::ShowForm(std::string_view property) {
  if (property.empty() || property == "Caption")
    setWindowTitle(Q(form_.Caption()));
  if (property.empty() || property == "Enabled")
    setEnabled(form_.Enabled());
  if (property.empty() || property == "Geometry") {
    QSize design;
    if (form_.Width() > 0 && form_.Height() > 0)
      design = QSize(static_cast<int>(form_.Width() / platform::kTwipsPerPixel),
                     static_cast<int>(form_.Height() / platform::kTwipsPerPixel));
    resize(design.expandedTo(LeastSize()));
  }
}

// The size the window's contents ask for, and at least the width of its whole
// menu bar: a narrower window would fold its last menus away.
QSize FormWindow::LeastSize() const {
  QSize least = sizeHint();
  if (const auto* bar = qobject_cast<const QMenuBar*>(menuWidget()))
    least.setWidth(std::max(least.width(), MenuBarWidth(*bar)));
  return least;
}

void FormWindow::ShowControl(const platform::Control& control, std::string_view property) {
  if (Drawer* drawer = DrawerOf(&control))
    drawer->Show(property);
}

Drawer* FormWindow::DrawerOf(const platform::Control* control) const {
  auto found = drawers_.find(control);
  return found == drawers_.end() ? nullptr : found->second.get();
}

Drawer* FormWindow::DrawerOfWidget(const QWidget* widget) const {
  for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
    for (const auto& [control, drawer] : drawers_) {
      if (drawer->Widget() == widget)
        return drawer.get();
    }
  }
  return nullptr;
}

void FormWindow::Act(const std::function<void()>& action) {
  if (!attached_)
    return;
  try {
    action();
  } catch (const platform::RuntimeError& error) {
    ShowUncaughtError("Błąd wykonania " + std::to_string(error.Number()) + ":\n" + error.what());
  } catch (const std::exception& error) {
    ShowUncaughtError(std::string("Błąd programu:\n") + error.what());
  }
  host_.Redraw();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides: its unload hides and detaches this window, or it refuses.
  event->ignore();
  Act([this] { form_.Close(); });
}

// Keys no control took: Enter clicks the focused button or else the Default
// button, Escape the Cancel button, as the original's windows did.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  platform::CommandButton* button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button = dynamic_cast<platform::CommandButton*>(form_.ActiveControl());
    if (button == nullptr)
      button = platform::DefaultButton(form_);
  } else if (event->key() == Qt::Key_Escape) {
    button = platform::CancelButton(form_);
  }
  if (button == nullptr) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Act([button] { button->Click(); });
}

// The user moved the focus (a click, Tab, an access key): the control takes it.
void FormWindow::FocusChanged(QWidget* now) {
  if (now == nullptr || now->window() != this)
    return;
  Drawer* drawer = DrawerOfWidget(now);
  if (drawer == nullptr || drawer->Control().HasFocus())
    return;
  Act([drawer] { drawer->Control().SetFocus(); });
}

}  // namespace desktop
