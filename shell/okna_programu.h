// The program's start hands the lower folders the windows, printouts and pages
// above them that they open: one registration the program and the test programs
// both make.
#pragma once

namespace trelvin {

// Fills the tables of windows, printouts and pages that lower folders open.
void ZarejestrujOknaProgramu();

}  // namespace trelvin
