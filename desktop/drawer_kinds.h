// The drawers of the kinds of control, one file each (the drive, folder and file
// lists share one); drawer_table.cpp registers
// them by the control's Kind().
#pragma once

#include <memory>

#include "desktop/drawer.h"
#include "desktop/form_window.h"

namespace desktop {

// Makers that all have the DrawerMaker signature, so the table can hold them as plain function
// pointers and call them without knowing the drawer classes. Each takes the control by its base
// type and hands ownership of the new drawer to the caller. Those built on DrawAs give nullptr
// when the control is not of the class they draw, so a caller has to check the result.
std::unique_ptr<Drawer> DrawLabel(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawTextBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawCommandButton(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawCheckBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawOptionButton(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawFrame(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawListBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawComboBox(platform::Control& control, FormWindow& window);
// Serves two kinds, "HScrollBar" and "VScrollBar", so the direction can't be told from which maker
// was called.
std::unique_ptr<Drawer> DrawScrollBar(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawMenu(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawTimer(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawFlexGrid(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawMonthView(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawTabStrip(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawProgressBar(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawRichTextBox(platform::Control& control, FormWindow& window);
// Its drop-down, like the folder tree and file list of the next two, sends the user's choice to
// the control through Act.
std::unique_ptr<Drawer> DrawDriveListBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawDirListBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawFileListBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawPictureBox(platform::Control& control, FormWindow& window);
std::unique_ptr<Drawer> DrawImage(platform::Control& control, FormWindow& window);

}  // namespace desktop
