// The payroll list a window works on, as it stood when the window loaded: the
// payer, the list's names and files and the list date. A window that prints or
// computes for a list keeps this value, so that another list chosen, another
// payer or another list date never retargets what it prints or writes.
#pragma once

#include <string>

#include "common/miesiac_okna.h"

namespace trelvin {

// The payer and list date (with their period and year) of MiesiacOkna, and the
// list itself.
struct ListaOkna : MiesiacOkna {
  std::string skrotListy;
  std::string nazwaListy;  // the name the printouts' headings end with
  std::string numerListy;
  std::string grupaListy;  // the list's group letter, in small letters
  std::string sciezkaOsob;
  std::string sciezkaKadr;
  std::string sciezkaPlac;
  std::string opisListy;  // the list's line as the list chooser shows it
};

// One list at one date: the same payer, list and list date.
bool TaSamaLista(const ListaOkna& a, const ListaOkna& b);

// The list `skrot` of the payer and list date of `miesiac`, with only its
// short name: enough to name its files of a month.
ListaOkna ListaMiesiaca(const MiesiacOkna& miesiac, const std::string& skrot);

// The current list of the shared state, at the list date in force.
ListaOkna AktualnaLista();

// The caption of a window working on `lista`: `tytul` while the list is the
// current one at the list date in force, else `tytul` followed by the list's
// short name and list date, so that the user sees whose files the window
// saves into.
std::string TytulOknaListy(const std::string& tytul, const ListaOkna& lista);

}  // namespace trelvin
