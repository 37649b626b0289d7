// The pages of the additional lists in the payroll list window. They are built
// in additional_lists/, a folder above this one: the window holds them through
// this interface and makes them through the table below, which the program's
// start fills (shell/okna_programu.h).
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "common/tabela_programu.h"

namespace trelvin {

class Frmlista;

class ZakladkiListDodatkowych {
 public:
  virtual ~ZakladkiListDodatkowych() = default;
  // After a click on an employee has set the chosen employee: loads the
  // selected page, never making a list file.
  virtual void PoWyborzeOsoby() = 0;
  // A click on a tab: loads its page, offering to make a missing list file.
  virtual void PoKliknieciuZakladki() = 0;
  // The shown page's "Wylicz": its line computed and stored from what was
  // typed into it.
  virtual void ZapiszWidocznaStrone() = 0;
};

struct StronyListyPlac {
  // The five pages, their controls created in the window's frames.
  std::function<std::unique_ptr<ZakladkiListDodatkowych>(Frmlista& okno)>
      UtworzZakladkiListDodatkowych;
};

// The table as the program's start filled it; its entry is empty before.
inline const StronyListyPlac& StronyListy() {
  return TabelaProgramu<StronyListyPlac>();
}
// Replaces the table: called once at the program's start.
inline void UstawStronyListyPlac(StronyListyPlac strony) {
  TabelaProgramu<StronyListyPlac>() = std::move(strony);
}

}  // namespace trelvin
