// The shared list and list date changed as a user changes them while windows
// are open: the list as the list chooser chooses it, the date as the main
// window sets it; for the tests of the windows that keep their own.
#pragma once

#include <string>

namespace testkit {

// The list `skrot` made the current one with everything derived from it:
// OpisListy, NazwaListy, SkrotListy, SciezkaPlac and SciezkaOsob, and, when
// the payer's registry holds the list, its line, name, group and number as the
// list chooser takes them from there (else the short name stands for the line
// and the name).
void WybierzListe(const std::string& skrot);

// The list at `pozycja` of the list chooser opened from the main window and
// chosen there, as a user chooses it; the chooser opens its payroll list window.
void WybierzListeWOknie(int pozycja);

// The list date "dd-mm-rrrr" and its period OkresListy.
void ZmienDateListy(const std::string& data);

}  // namespace testkit
