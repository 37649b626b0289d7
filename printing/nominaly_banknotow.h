// The banknote breakdown of a payroll list's month (rrmm, the one the print
// preview shows), of the payer, list and list date the preview keeps: how many notes and coins of
// each face value the cashier fetches so that every amount paid in cash can be paid exactly. Each
// person's amount is broken down by itself and the counts are added up.
#pragma once

#include <string>

#include "common/lista_okna.h"

namespace trelvin {

// The first step, which the print preview's "&Specyfikacja banknotów" runs: after
// the question and that of a card made on a year changed since
// (KartyListPotwierdzone: Nie writes and prints nothing), the cash amount of
// every card record of the month above 0
// (GotowkaKarty) goes,
// as FormatujKwote9 gives it, into <payer>\karta\specyfikacja.dat, which then is
// printed (DrukujSpecyfikacjeBanknotow). No amount shows "Nie ma kwot do wypłaty
// !" and leaves no file; a missing card file shows "Po pierwsze wykonaj kartoteke
// !" and leaves no file; any other failure shows its error box. Nothing is
// printed then.
void WykonajSpecyfikacjeBanknotow(const ListaOkna& lista, const std::string& okres);

// The second step: counts the notes and coins of every amount in the
// breakdown file and, after the question, prints the counts, their values
// and the grand total for the month of `okres`, and ends the document.
void DrukujSpecyfikacjeBanknotow(const ListaOkna& lista, const std::string& okres);

}  // namespace trelvin
