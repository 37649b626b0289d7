// What every drawer shares: the common properties of a control shown on its
// widget, and user actions that end by showing the control again.
#include "desktop/drawer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWidget>

#include "desktop/fonts.h"
#include "desktop/form_window.h"
#include "desktop/qt_text.h"
#include "platform/picture.h"

namespace desktop {

// Carries traffic both ways between a control and its widget. A property change enters through
// Show, which sets the common properties and then passes the same name to the subclass's ShowOwn;
// a user's action leaves through Act to the window. Both references are kept, not copies, so
// control and window must outlive the drawer's use of them.
Drawer::Drawer(platform::Control& control, FormWindow& window)
    : control_(control), window_(window) {}

void Drawer::Show(std::string_view property) {
  if (QWidget* widget = Widget())
    ShowCommon(*widget, property);
  ShowOwn(property);
}

void Drawer::ShowCommon(QWidget& widget, std::string_view property) {
  if (Is(property, "Visible"))
    widget.setVisible(control_.Visible());
  if (Is(property, "Enabled"))
    widget.setEnabled(control_.Enabled());
  if (Is(property, "ToolTipText"))
    widget.setToolTip(Q(control_.ToolTipText()));
  if (Is(property, "Font"))
    widget.setFont(ControlFont(control_.GetFont(), QApplication::font(&widget)));
  if (Is(property, "ForeColor") || Is(property, "BackColor")) {
    // Built afresh from the application's palette, so a colour set back to a system one drops its
    // earlier override. That is why either property sets both colours.
    QPalette palette = QApplication::palette(&widget);
    if (const QColor fore = QtColor(control_.ForeColor()); fore.isValid()) {
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, fore);
    }
    if (const QColor back = QtColor(control_.BackColor()); back.isValid()) {
      for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(QtColor(control_.BackColor()).isValid());
  }
  if (Is(property, "Geometry") && control_.Width() > 0)
    widget.setMinimumWidth(static_cast<int>(control_.Width() / platform::kTwipsPerPixel));
  // Lists, trees and tables keep the rows their design shows.
  if (Is(property, "Geometry") && control_.Height() > 0 &&
      qobject_cast<QAbstractScrollArea*>(&widget) != nullptr)
    widget.setMinimumHeight(static_cast<int>(control_.Height() / platform::kTwipsPerPixel));
  // Compared directly, not with Is: showing every property ("") must not pull the focus to this
  // control.
  if (property == "Focus" && !widget.hasFocus())
    widget.setFocus(Qt::OtherFocusReason);
}

void Drawer::Act(const std::function<void()>& action) {
  // The empty name marks every property for showing, even if the action changes none.
  window_.NoteControlChange(control_, "");
  window_.Act(action);
}

QColor QtColor(long color) {
  // A system colour is negative where long has 32 bits and above 0xFFFFFF where it has 64; both
  // are caught.
  if (color < 0 || color > 0xFFFFFF)
    return QColor();
  // Red is the low byte: 0x0000FF gives (255, 0, 0).
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace desktop
