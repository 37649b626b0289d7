// The employee a window works for, on which list and at which list date: the
// one value every window that loads an employee's records keeps from its load,
// so that a later choice of another employee or list, or another list date,
// never retargets what it saves, deletes, prints or computes.
#pragma once

#include <functional>
#include <string>

#include "common/lista_okna.h"
#include "common/wybrana_osoba.h"

namespace trelvin {

// The employee a window was opened for, as the shared chosen names said when
// it loaded, with the list he was chosen on, its files, the list date and the
// payer whose folder holds them. Every later step of the window builds its
// paths from these, never from the shared list, date or payer as they stand
// at that moment.
struct PracownikOkna : WybranaOsoba, ListaOkna {};

// One employee: the same key in the same list's person file of the same payer.
bool TenSamPracownik(const PracownikOkna& a, const PracownikOkna& b);

// The employee the shared chosen names say now, on the current list of the
// current payer, at the list date in force.
PracownikOkna WybranyPracownik();

// Opens a window for `pracownik` as another window hands him on: while
// `otworz` runs (the touch or showing that loads the window), the loading
// window takes him, with his list, list date and payer, as its own
// (PracownikDoWczytania), not the employee chosen on the current list.
void OtworzDlaPracownika(const PracownikOkna& pracownik, const std::function<void()>& otworz);

// The employee a window takes as its own at its load: the one
// OtworzDlaPracownika is opening it for, else WybranyPracownik().
PracownikOkna PracownikDoWczytania();

}  // namespace trelvin
