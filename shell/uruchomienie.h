// The start of the system, which the desktop's main() calls once its hosts for
// windows and dialogs are in place.
#pragma once

namespace trelvin {

// Creates the main window, whose start-up finds the settings and checks the
// access password, and shows it. Returns false when the start-up ended the
// program instead (a wrong password, another running copy, settings that cannot
// be read): no window is then open and the program is to end.
bool UruchomProgram();

}  // namespace trelvin
