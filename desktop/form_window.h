// The drawn window of one form: its drawers laid out by the form's design
// arrangement (rows top to bottom, labels above the boxes they name, frames with
// rows of their own) in a scroll area within a laptop's screen, in two columns
// where one would be taller than the screen, its menu bar, its caption, its
// place by the window that opened it, and the user's close box, Enter, Escape
// and focus passed to the form.
// The changes of the form and its controls are noted as they come and drawn
// together, each changed control once.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/drawer.h"
#include "platform/form.h"

class QBoxLayout;
class QGridLayout;
class QLayoutItem;
class QVBoxLayout;

namespace desktop {

class QtWindowHost;

class FormWindow : public QMainWindow {
 public:
  // `host` draws the changes of every window when a user's action has ended.
  FormWindow(platform::Form& form, QtWindowHost& host);
  ~FormWindow() override;

  platform::Form& Form() const { return form_; }

  // Whether the window still stands for a loaded form. The form's unload detaches
  // it: no user action reaches the form from then on, and the window deletes
  // itself once the running event handler has returned.
  bool Attached() const { return attached_; }
  void Detach();

  // Notes that a property of the form ("Caption", "Enabled", "Geometry"; "" all)
  // or of one of its controls changed, to be drawn by the next Redraw. The
  // property "Focus" of a control draws the focus of the form's active control.
  void NoteFormChange(std::string_view property);
  void NoteControlChange(const platform::Control& control, std::string_view property);
  // Draws what changed since the last redraw: each changed control once, with the
  // one property that changed or, when more did, all of them; then the form,
  // whose size follows its controls; then the focus.
  void Redraw();

  Drawer* DrawerOf(const platform::Control* control) const;
  // The drawer whose widget is `widget` or holds it; nullptr for none.
  Drawer* DrawerOfWidget(const QWidget* widget) const;

  // Runs a user's action while the window is attached, then draws what it
  // changed in every window. An error the system's handlers left uncaught is
  // shown as a critical message box with the program's title, through the
  // dialog host, and the program goes on.
  void Act(const std::function<void()>& action);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void LayOut(QBoxLayout& layout, const platform::Arrangement& arrangement,
              const platform::Control* container);
  QGridLayout* Grid(std::span<const std::vector<platform::Place>> rows) const;
  QGridLayout* Pages(const std::vector<platform::Place>& pages) const;
  void AlignUnderColumns(Drawer& above, const std::vector<platform::Place>& row,
                         QGridLayout& grid) const;
  QWidget* WidgetOf(const platform::Control* control) const;
  void FocusChanged(QWidget* now);
  void FitColumns();
  int ColumnSplit(QSize room) const;
  void ShowForm(std::string_view property);
  void ShowControl(const platform::Control& control, std::string_view property);
  QSize LeastSize() const;
  void GrowToContents();
  void PlaceBy(const QWidget* opener);
  void MoveOnto(QRect placed);

  platform::Form& form_;
  QtWindowHost& host_;
  bool attached_ = true;
  bool placed_ = false;
  QMetaObject::Connection focusConnection_;
  std::map<const platform::Control*, std::unique_ptr<Drawer>> drawers_;
  // The places of pages laid out, which keep the row above them (their tab
  // strip) in their column.
  std::set<const QLayoutItem*> pagePlaces_;
  // The window's rows in one column or, where the screen has too little room
  // for them, in two; each column ends in a stretch.
  QVBoxLayout* first_ = nullptr;
  QVBoxLayout* second_ = nullptr;
  // The changes waiting for the next redraw: the form's and each control's
  // property ("" when more than one changed), and whether the focus moved.
  std::optional<std::string> formChange_;
  std::map<const platform::Control*, std::string> controlChanges_;
  bool focusMoved_ = false;
};

}  // namespace desktop
