// The one copy, for the whole program, of a table of functions that the
// program's start fills and lower folders call through.
#pragma once

namespace trelvin {

// The table of the given kind; its entries are empty until the start fills it.
template <class Tabela>
Tabela& TabelaProgramu() {
  static Tabela tabela;
  return tabela;
}

}  // namespace trelvin
