// Building a window from its form, and the window-wide user actions.
#include "desktop/form_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMargins>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "common/bledy.h"
#include "desktop/qt_text.h"
#include "desktop/qt_window_host.h"
#include "platform/command_button.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/keys.h"
#include "platform/picture.h"

namespace desktop {
namespace {

// Shows an error no handler of the system caught as the system shows its own
// messages: through the dialog host, so that the desktop shows a message box and
// a test's scripted dialogs answer and record it. Should even that fail (a test
// that did not expect it), the error stays on the error stream and the program
// goes on, since nothing may leave a Qt event handler. The user reads Polish;
// the error's own description goes to the error stream beside it.
void ShowUncaughtError(const std::string& text, const char* detail) {
  std::cerr << "trelvin: " << text << " (" << detail << ")\n";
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

// The most a window may take of the screen: a laptop's 1366 x 768, or less on a
// smaller screen, with room for the frame and title bar a window manager adds.
QSize Room(const QWidget& window) {
  QSize room(1366, 768);
  if (const QScreen* screen = window.screen())
    room = room.boundedTo(screen->availableGeometry().size());
  return room - QSize(16, 40);
}

// The window's contents in a scroll area, which asks for the contents' whole
// size: the window takes it where the screen has room and scrolls where not. The
// contents grow with the window but never shrink below the size they ask for, so
// that no caption or box is squeezed; when they ask for more, the area says so.
class ContentsArea : public QScrollArea {
 public:
  ContentsArea(QWidget* contents, std::function<void()> contentsGrew, QWidget* parent)
      : QScrollArea(parent), contentsGrew_(std::move(contentsGrew)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    contents->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWidget(contents);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
      contentsGrew_();
    return QScrollArea::eventFilter(watched, event);
  }

  QSize sizeHint() const override {
    QSize whole = widget()->sizeHint();
    if (whole.width() > Room(*window()).width())
      whole.rheight() += horizontalScrollBar()->sizeHint().height();
    if (whole.height() > Room(*window()).height())
      whole.rwidth() += verticalScrollBar()->sizeHint().width();
    return whole;
  }

 private:
  std::function<void()> contentsGrew_;
};

// Every control placed in an arrangement, labels included.
void CollectPlaced(const platform::Arrangement& arrangement,
                   std::set<const platform::Control*>& placed) {
  for (const std::vector<platform::Place>& row : arrangement.Rows()) {
    for (const platform::Place& place : row) {
      placed.insert(place.label);
      placed.insert(place.control);
    }
  }
}

// Whether a control's widget takes the width its row leaves over.
bool Widens(const QWidget& widget) {
  return (widget.sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) != 0;
}

// A column of a row that holds labels: the label, when there is one, above the
// control it names, both from the column's left edge; the column as wide as the
// wider of the two. The controls of the row stand on one line at its foot, whether
// labelled or not.
QLayout* Column(QWidget* label, QWidget& control) {
  auto* column = new QVBoxLayout;
  column->setSpacing(1);
  column->addStretch(1);
  if (label != nullptr)
    column->addWidget(label, 0, Qt::AlignLeft);
  column->addWidget(&control, 0, Widens(control) ? Qt::Alignment() : Qt::AlignLeft);
  return column;
}

// Whether any place of the row has a label.
bool HoldsLabels(const std::vector<platform::Place>& row) {
  return std::any_of(row.begin(), row.end(),
                     [](const platform::Place& place) { return place.label != nullptr; });
}

// Whether the row holds labels alone, as a line of a table of figures does: such
// lines stand close, as on a printed form, so that a long table fits the screen.
bool ShowsOnlyText(const std::vector<platform::Place>& row) {
  return std::all_of(row.begin(), row.end(), [](const platform::Place& place) {
    return place.label == nullptr && place.control != nullptr && place.control->Kind() == "Label";
  });
}

bool HoldsButtons(const std::vector<platform::Place>& row) {
  return std::any_of(row.begin(), row.end(), [](const platform::Place& place) {
    return place.control != nullptr && place.control->Kind() == "CommandButton";
  });
}

// A property that changed joined to the one already waiting to be drawn: when
// they differ, every property is drawn.
void JoinChange(std::string& waiting, std::string_view property) {
  if (waiting != property)
    waiting.clear();
}

// The KeyAscii a key gives a window's own key press: Escape, or the character
// it types; 0 for any other key.
int KeyAsciiOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Escape)
    return platform::vbKeyEscape;
  const QString text = event.text();
  if (text.size() != 1 || !text.at(0).isPrint() || (event.modifiers() & Qt::ControlModifier))
    return 0;
  return platform::KeyAsciiOf(S(text));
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
  auto* contents = new QWidget;
  auto* columns = new QHBoxLayout(contents);
  first_ = new QVBoxLayout;
  second_ = new QVBoxLayout;
  for (QVBoxLayout* column : {first_, second_}) {
    column->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(column);
  }
  LayOut(*first_, form_.Layout(), nullptr);
  first_->addStretch(1);
  second_->addStretch(1);
  setCentralWidget(new ContentsArea(
      contents, [this] { GrowToContents(); }, this));

  // Tab moves through the controls in the order the form made them, as the
  // platform's own focus order does.
  QWidget* previous = nullptr;
  for (platform::Control* control : form_.Controls()) {
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr || widget->isWindow() || widget->focusPolicy() == Qt::NoFocus)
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

// Rows taller than the screen has room for stand in two columns side by side,
// when the two fit its width: the user then sees every row, and reaches every
// button, without scrolling. The second column takes the rest of the screen's
// width, so that what its rows show may widen without the window growing; rows
// that widen past the screen's width scroll sideways, their buttons in sight.
// Decided once, when the window is first shown: later the rows stay where the
// user has seen them.
void FormWindow::FitColumns() {
  const int menuBar = LeastSize().height() - centralWidget()->sizeHint().height();
  const QSize room = Room(*this) - QSize(0, menuBar);
  if (second_->count() > 1 || centralWidget()->sizeHint().height() <= room.height())
    return;
  const int split = ColumnSplit(room);
  if (split == 0)
    return;
  // The columns' layout keeps its size until it is told that they changed.
  QLayout& columns = *first_->parentWidget()->layout();
  while (first_->count() - 1 > split)
    second_->insertLayout(second_->count() - 1, first_->takeAt(split)->layout());
  columns.invalidate();
  const int spare = room.width() - centralWidget()->sizeHint().width();
  second_->insertSpacerItem(0, new QSpacerItem(second_->sizeHint().width() + std::max(spare, 0), 0,
                                               QSizePolicy::Fixed, QSizePolicy::Fixed));
  columns.invalidate();
}

// Where the rows split into two columns that fit the room, the taller of them
// as low as it can be; 0 where no split fits. A tab strip stays with the pages
// under it.
int FormWindow::ColumnSplit(QSize room) const {
  const QLayout& columns = *first_->parentWidget()->layout();
  const QMargins around = columns.contentsMargins();
  const int spacing = std::max(first_->spacing(), 0);
  // The size of the rows [from, to) in one column.
  const auto column = [&](int from, int to) {
    QSize size;
    for (int row = from; row < to; ++row) {
      const QLayoutItem* item = first_->itemAt(row);
      if (item->isEmpty())
        continue;
      const QSize hint = item->sizeHint();
      size.rheight() += hint.height() + (size.height() > 0 ? spacing : 0);
      size.setWidth(std::max(size.width(), hint.width()));
    }
    return size;
  };
  const int rows = first_->count() - 1;
  int best = 0;
  int lowest = room.height() - around.top() - around.bottom() + 1;
  for (int split = 1; split < rows; ++split) {
    if (pagePlaces_.count(first_->itemAt(split)) != 0)
      continue;
    const QSize left = column(0, split);
    const QSize right = column(split, rows);
    const int width =
        around.left() + left.width() + columns.spacing() + right.width() + around.right();
    const int height = std::max(left.height(), right.height());
    if (width <= room.width() && height < lowest) {
      best = split;
      lowest = height;
    }
  }
  return best;
}

// The rows of the arrangement, then, each in a row of its own, the controls of
// the container that the arrangement leaves out, so that nothing goes undrawn.
void FormWindow::LayOut(QBoxLayout& layout, const platform::Arrangement& arrangement,
                        const platform::Control* container) {
  std::vector<std::vector<platform::Place>> rows = arrangement.Rows();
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
  const auto holdsPages = [&](auto row) {
    return arrangement.HoldsPages(static_cast<std::size_t>(row - rows.begin()));
  };
  Drawer* above = nullptr;
  for (auto first = rows.begin(); first != rows.end();) {
    if (holdsPages(first)) {
      QGridLayout* pages = Pages(*first);
      pagePlaces_.insert(pages);
      layout.addLayout(pages);
      above = nullptr;
      ++first;
      continue;
    }
    auto end = std::next(first);
    while (end != rows.end() && first->size() > 1 && end->size() == first->size() &&
           !holdsPages(end))
      ++end;
    const bool oneRow = end == std::next(first);
    if (QGridLayout* grid = Grid({first, end})) {
      if (above != nullptr && oneRow && first->size() > 1)
        AlignUnderColumns(*above, *first, *grid);
      layout.addLayout(grid);
    }
    above = oneRow && first->size() == 1 ? DrawerOf(first->front().control) : nullptr;
    first = end;
  }
}

// A row of several unlabelled controls under a control with columns (the
// totals under a grid) stands under those columns, each control as wide as its
// column, from the column's left edge. A row of buttons holds no totals: it
// keeps its own widths, so that no button widens a column of the grid.
void FormWindow::AlignUnderColumns(Drawer& above, const std::vector<platform::Place>& row,
                                   QGridLayout& grid) const {
  if (HoldsLabels(row) || HoldsButtons(row))
    return;
  std::vector<QWidget*> widgets;
  for (const platform::Place& place : row) {
    QWidget* widget = WidgetOf(place.control);
    if (widget == nullptr)
      return;
    widgets.push_back(widget);
  }
  if (!above.AlignUnderColumns(widgets))
    return;
  const auto* frame = qobject_cast<const QFrame*>(above.Widget());
  grid.setHorizontalSpacing(0);
  grid.setContentsMargins(frame != nullptr ? frame->frameWidth() : 0, 0, 0, 0);
  grid.setColumnStretch(static_cast<int>(row.size()), 1);
}

// Pages share one place and fill it: the place is as large as the largest page,
// shown or hidden, so that showing another page (a click on its tab, or on what
// the pages show) neither grows the window nor moves anything in it.
QGridLayout* FormWindow::Pages(const std::vector<platform::Place>& pages) const {
  auto* place = new QGridLayout;
  for (const platform::Place& page : pages) {
    QWidget* widget = WidgetOf(page.control);
    if (widget == nullptr)
      continue;
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    place->addWidget(widget, 0, 0);
  }
  place->setColumnStretch(1, 1);
  return place;
}

// Rows of as many places as each other, two places or more, on one grid, so that
// their columns line up: boxes below each other, labels beside their boxes in one
// column and the boxes in the next. A control that does not widen keeps its own
// width at its cell's left; when none widens, what is left of the width stays
// empty at the right. A control drawn as a window of its own (a drop-down
// calendar) takes no place. Lines of labels alone stand without space between.
QGridLayout* FormWindow::Grid(std::span<const std::vector<platform::Place>> rows) const {
  auto* grid = new QGridLayout;
  bool widens = false;
  int columns = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const bool inColumns = HoldsLabels(rows[r]);
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      QWidget* widget = WidgetOf(rows[r][c].control);
      if (widget == nullptr || widget->isWindow())
        continue;
      const bool expanding = Widens(*widget);
      if (inColumns)
        grid->addLayout(Column(WidgetOf(rows[r][c].label), *widget), r, c);
      else
        grid->addWidget(widget, r, c, expanding ? Qt::Alignment() : Qt::AlignLeft);
      widens = widens || expanding;
      columns = std::max(columns, c + 1);
    }
  }
  if (grid->isEmpty()) {
    delete grid;
    return nullptr;
  }
  if (!widens)
    grid->setColumnStretch(columns, 1);
  if (rows.size() > 1 && std::all_of(rows.begin(), rows.end(), ShowsOnlyText))
    grid->setVerticalSpacing(0);
  return grid;
}

QWidget* FormWindow::WidgetOf(const platform::Control* control) const {
  Drawer* drawer = DrawerOf(control);
  return drawer == nullptr ? nullptr : drawer->Widget();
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
    resize(design.expandedTo(LeastSize()).boundedTo(Room(*this)));
  }
}

// Centred on the window that opened it, the one still active, or on the screen
// when none is: never at the screen's corner over the main window's menu, and
// wholly on the screen. Placed when first shown, once its frame is known.
void FormWindow::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    FitColumns();
    ShowForm("Geometry");
    PlaceBy(QApplication::activeWindow());
  }
  QMainWindow::showEvent(event);
}

// A shown window grows to what its contents ask for, rightwards and downwards as
// far as the screen has room from where it stands, and never moves: what the user
// points at (a row of its list, a button) stays where it is, and contents that
// find no room scroll. It never shrinks below the size the user gave it.
void FormWindow::GrowToContents() {
  if (!isVisible())
    return;
  const QRect screen = this->screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const QSize room = QSize(screen.right() + 1 - frame.left(), screen.bottom() + 1 - frame.top()) -
                     (frame.size() - size());
  const QSize grown =
      size().expandedTo(LeastSize()).boundedTo(Room(*this)).boundedTo(room).expandedTo(size());
  if (grown != size())
    resize(grown);
}

void FormWindow::PlaceBy(const QWidget* opener) {
  QRect placed(QPoint(), frameGeometry().size());
  placed.moveCenter(opener != nullptr ? opener->frameGeometry().center()
                                      : screen()->availableGeometry().center());
  MoveOnto(placed);
}

// Moves the window's frame, meant to stand at `placed`, the least it must to lie
// wholly on the screen: where it is larger than the screen, its top left corner
// stays on it.
void FormWindow::MoveOnto(QRect placed) {
  const QRect screen = this->screen()->availableGeometry();
  placed.moveLeft(std::clamp(placed.left(), screen.left(),
                             std::max(screen.left(), screen.right() + 1 - placed.width())));
  placed.moveTop(std::clamp(placed.top(), screen.top(),
                            std::max(screen.top(), screen.bottom() + 1 - placed.height())));
  if (placed.topLeft() != frameGeometry().topLeft())
    move(placed.topLeft());
}

// The size the window's contents ask for below its menu bar, and at least the
// width of its whole menu bar: a narrower window would fold its last menus away.
// Summed here, since the scroll area does not pass on a change of its contents'
// size to the window's own layout.
QSize FormWindow::LeastSize() const {
  QSize least = centralWidget()->sizeHint();
  if (const auto* bar = qobject_cast<const QMenuBar*>(menuWidget())) {
    least.rheight() += bar->sizeHint().height();
    least.setWidth(std::max(least.width(), MenuBarWidth(*bar)));
  }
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
    ShowUncaughtError(trelvin::TrescBleduWykonania(error.Number()), error.what());
  } catch (const std::exception& error) {
    ShowUncaughtError("Błąd programu: nieoczekiwany błąd wewnętrzny.", error.what());
  }
  host_.Redraw();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides: its unload hides and detaches this window, or it refuses.
  event->ignore();
  Act([this] { form_.Close(); });
}

// Keys no control took: Enter clicks the focused button or else the Default
// button, Escape the Cancel button, as the original's windows did. Without such
// a button Escape, like a typed character, is the window's own key press.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  platform::CommandButton* button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button = dynamic_cast<platform::CommandButton*>(form_.ActiveControl());
    if (button == nullptr)
      button = platform::DefaultButton(form_);
  } else if (event->key() == Qt::Key_Escape) {
    button = platform::CancelButton(form_);
  }
  if (button != nullptr) {
    Act([button] { button->Click(); });
    return;
  }
  const int keyAscii = KeyAsciiOf(*event);
  if (keyAscii == 0 || !form_.KeyPress.Connected()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Act([this, keyAscii] { form_.PressKey(keyAscii); });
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
