// The table of drawers by kind of control.
#include <array>
#include <string_view>

#include "desktop/drawer.h"
#include "desktop/drawer_kinds.h"

namespace desktop {
namespace {

// Pairs a kind's name with the function that makes its drawer; MakeDrawer walks the pairs in order
// and calls the first whose name equals the control's Kind(), case included.
struct KindDrawer {
  std::string_view kind;
  DrawerMaker make;
};

// The size must follow the rows: a row too many does not compile, a row too few leaves an entry
// with an empty kind and a null maker.
constexpr std::array<KindDrawer, 22> kDrawers = {{
    {"Label", DrawLabel},
    {"TextBox", DrawTextBox},
    {"CommandButton", DrawCommandButton},
    {"CheckBox", DrawCheckBox},
    {"OptionButton", DrawOptionButton},
    {"Frame", DrawFrame},
    {"ListBox", DrawListBox},
    {"ComboBox", DrawComboBox},
    {"HScrollBar", DrawScrollBar},
    {"VScrollBar", DrawScrollBar},
    {"Menu", DrawMenu},
    {"Timer", DrawTimer},
    {"MSFlexGrid", DrawFlexGrid},
    {"MonthView", DrawMonthView},
    {"TabStrip", DrawTabStrip},
    {"ProgressBar", DrawProgressBar},
    {"RichTextBox", DrawRichTextBox},
    {"DriveListBox", DrawDriveListBox},
    {"DirListBox", DrawDirListBox},
    {"FileListBox", DrawFileListBox},
    {"PictureBox", DrawPictureBox},
    {"Image", DrawImage},
}};

}  // namespace

std::unique_ptr<Drawer> MakeDrawer(platform::Control& control, FormWindow& window) {
  for (const KindDrawer& entry : kDrawers) {
    // The maker's own nullptr is passed on; no later row is tried.
    if (entry.kind == control.Kind())
      return entry.make(control, window);
  }
  return nullptr;
}

}  // namespace desktop
