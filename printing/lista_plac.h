// The printed payroll list of the chosen list and month, and the pay slips: the
// card file read record by record, five lines an employee, the summary with the
// employer's contributions and the list sums file.
#pragma once

#include "common/lista_okna.h"
#include "records/stawki_roku.h"

namespace trelvin {

// Prints the card file of the list `lista` and the month of its list date
// (<skrotListy><rrmm>.dta of its payer) on the program's printer. In
// list mode (DrukPaskow 0) the caller has printed the common heading: page
// headings, thirteen employees a page with a carry-over line at each page break,
// the summary, the contributions and the footer, then the document ends and the
// sums file is written, the fingerprint of the card file beside it. In slip mode (DrukPaskow 1)
// each employee gets a slip under its own column titles, five slips a page. The list's columns
// widen, on every page alike, to an amount wider than its column, a slip's to its own; what was
// read before a failure is printed. The list is worked at `stawki`, the rates of the year of its
// list date, whatever date is in force. Every failure shows its message and ends the document; the
// progress bar of the payroll list window, when that window is loaded, follows the records and is
// hidden at the end.
void DrukujListePlac(const ListaOkna& lista, const StawkiRoku& stawki);

// The payroll list after the printer question, with the title " płac " and the
// common heading. The rates of the list's year are read first: without them
// nothing is asked or printed (no document, no file of one), the refusal
// naming the year.
void DrukujListePlacPoPytaniu(const ListaOkna& lista);

// The pay slips after the printer question, refused the same way.
void DrukujPaskiPoPytaniu(const ListaOkna& lista);

}  // namespace trelvin
