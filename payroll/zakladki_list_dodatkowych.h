// The pages of the additional lists in the payroll list window. They are built
// in additional_lists/, a folder above this one: the window holds them through
// this interface and makes them with the function below, which is defined beside
// the pages (additional_lists/zakladki_list.cpp).
#pragma once

#include <memory>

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
};

// The five pages, their controls created in the window's frames.
std::unique_ptr<ZakladkiListDodatkowych> UtworzZakladkiListDodatkowych(Frmlista& okno);

}  // namespace trelvin
