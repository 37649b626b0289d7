// A window that works on one employee of one list for one month (the employee
// card, the pay, deductions and benefits windows, the personnel pages, the
// absences, working-time, annual card and tax windows): whom it was loaded for,
// on which list and for which list date, kept as its own so that a later choice
// of another employee or list, or a change of the list date, never retargets
// its save, and whether the user has changed its boxes since the load or the
// last save, so that closing it for another employee can offer to save them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "common/pracownik_okna.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/form_instance.h"

namespace trelvin {

class OknoPracownika : public platform::Form {
 public:
  const PracownikOkna& Pracownik() const { return pracownik_; }
  // The user changed a box since the window loaded or last saved.
  bool ZmianyWpisane() const { return zmiany_; }

  // When the window was loaded for another employee than `dla`, it is closed.
  // Typed changes are offered first: Tak stores them through the window's own
  // save into its own employee's records (a save that refuses them keeps the
  // window open, as its message asks), Nie drops them.
  void ZamknijDlaInnegoPracownika(const PracownikOkna& dla);
  // Before another payer is chosen, which closes the window: typed changes are
  // offered as before it closes for another employee, with Anuluj beside Tak
  // and Nie. False when the user cancels or the save refused them, and the
  // current payer then stays; Nie leaves the typing to the closing.
  bool ZapytajOZmianyPrzedZmianaPlatnika();

 protected:
  explicit OknoPracownika(std::string name);

  // Held through Form_Load: the window takes as its own at the start the
  // employee it is opened for (PracownikDoWczytania: the opening window's, else
  // the chosen one on the current list), and what the load put into the boxes
  // is no typing.
  class Wczytanie {
   public:
    explicit Wczytanie(OknoPracownika& okno);
    ~Wczytanie();
    Wczytanie(const Wczytanie&) = delete;
    Wczytanie& operator=(const Wczytanie&) = delete;

   private:
    OknoPracownika& okno_;
  };

  // From now on a change of any text box, check box, option or list box of the
  // window, outside its load, marks the window changed; but not of a box of
  // `pominiete`, which only says what to load (a month, a period), so typing
  // there changes no data. Called by the constructor once the controls are made.
  void SledzZmiany(std::initializer_list<const platform::Control*> pominiete = {});
  // The user changed what the window shows in a way the watch over the boxes
  // does not see (a cell of a grid typed through a question).
  void ZaznaczZmiane();
  // Before the window shows other records in place of what the user typed
  // (another month): typed changes are offered as before the window closes for
  // another employee. Tak stores them through the window's own save, Nie drops
  // them; false when the save refused them, and the window keeps what it shows.
  bool ZapytajOZmiany();
  // A save stored what the boxes show.
  void ZmianyZapisane() { zmiany_ = false; }
  // A save made the window's employee another one (a new employee added).
  void UstawPracownika(PracownikOkna pracownik) { pracownik_ = std::move(pracownik); }
  // The window's own save of what the boxes show; it calls ZmianyZapisane
  // when it stored them.
  virtual void ZapiszZmianyOkna() = 0;

 private:
  // The question about typed changes with the buttons given, and the window's
  // save after Tak; its answer, kCancel also when the save refused them.
  int ZapytajIZapisz(int przyciski);

  PracownikOkna pracownik_;
  bool wczytywanie_ = false;
  bool zmiany_ = false;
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
