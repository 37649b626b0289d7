// The table of printouts that windows of folders below printing start. A folder
// knows only the folders below its own: the program's start fills this table
// with the printouts' own functions (shell/okna_programu.h), and a window lower
// down calls through it.
#pragma once

#include <functional>

namespace trelvin {

struct WydrukiProgramu {
  // The payroll list after the printer question, with its common heading.
  std::function<void()> DrukujListePlacPoPytaniu;
  // The pay slips after the printer question.
  std::function<void()> DrukujPaskiPoPytaniu;
  // The list of social-insurance benefits after the printer question.
  std::function<void()> DrukujZasilkiZUSPoPytaniu;
};

// The table as the program's start filled it; every entry is empty before.
const WydrukiProgramu& Wydruki();
// Replaces the table: called once at the program's start.
void UstawWydrukiProgramu(WydrukiProgramu wydruki);

}  // namespace trelvin
