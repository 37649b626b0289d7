// A window that works on one employee of one list for one month (the employee
// card, the pay, deductions and benefits windows, the personnel pages, the
// absences, working-time, annual card and tax windows): whom it was loaded for,
// on which list and for which list date, kept as its own so that a later choice
// of another employee or list, or a change of the list date, never retargets
// its save, and whether the user has changed its boxes since the load or the
// last save (OknoZeZmianami), so that closing it for another employee can
// offer to save them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "common/okno_ze_zmianami.h"
#include "common/pracownik_okna.h"
#include "platform/form_instance.h"

namespace trelvin {

class OknoPracownika : public OknoZeZmianami {
 public:
  const PracownikOkna& Pracownik() const { return pracownik_; }

  // When the window was loaded for another employee than `dla`, it is closed.
  // Typed changes are offered first: Tak stores them through the window's own
  // save into its own employee's records (a save that refuses them keeps the
  // window open, as its message asks), Nie drops them.
  void ZamknijDlaInnegoPracownika(const PracownikOkna& dla);

 protected:
  explicit OknoPracownika(std::string name);

  // Held through Form_Load: the window takes as its own at the start the
  // employee it is opened for (PracownikDoWczytania: the opening window's, else
  // the chosen one on the current list), and what the load put into the boxes
  // is no typing.
  class Wczytanie : public OknoZeZmianami::Wczytanie {
   public:
    explicit Wczytanie(OknoPracownika& okno);
  };

  // A save made the window's employee another one (a new employee added).
  void UstawPracownika(PracownikOkna pracownik) { pracownik_ = std::move(pracownik); }

 private:
  PracownikOkna pracownik_;
};

// ZamknijDlaInnegoPracownika of each loaded window of `okna`, in their order;
// each is a window derived from OknoPracownika.
void ZamknijOknaInnegoPracownika(std::initializer_list<platform::FormInstanceBase*> okna,
                                 const PracownikOkna& dla);

// Opens the window `okno` (derived from OknoPracownika) for `pracownik`: the
// chosen names say him, the window is closed first when it is loaded for
// another employee (ZamknijDlaInnegoPracownika), then it loads for him on his
// list at his list date, whatever list is current, and shows.
void PokazOknoPracownika(platform::FormInstanceBase& okno, const PracownikOkna& pracownik);

}  // namespace trelvin
