// The table of printouts that windows of folders below printing start. A folder
// knows only the folders below its own: the program's start fills this table
// with the printouts' own functions (shell/okna_programu.h), and a window lower
// down calls through it.
#pragma once

#include <functional>
#include <utility>

#include "common/lista_okna.h"
#include "common/tabela_programu.h"

namespace trelvin {

// Each prints the list and the month of the list date the starting window
// keeps.
struct WydrukiProgramu {
  // The payroll list after the printer question, with its common heading.
  std::function<void(const ListaOkna&)> DrukujListePlacPoPytaniu;
  // The pay slips after the printer question.
  std::function<void(const ListaOkna&)> DrukujPaskiPoPytaniu;
  // The list of social-insurance benefits after the printer question.
  std::function<void(const ListaOkna&)> DrukujZasilkiZUSPoPytaniu;
};

// The table as the program's start filled it; every entry is empty before.
inline const WydrukiProgramu& Wydruki() {
  return TabelaProgramu<WydrukiProgramu>();
}
// Replaces the table: called once at the program's start.
inline void UstawWydrukiProgramu(WydrukiProgramu wydruki) {
  TabelaProgramu<WydrukiProgramu>() = std::move(wydruki);
}

}  // namespace trelvin
