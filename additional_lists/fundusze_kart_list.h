// The stored cards after a change of a month's hours, additional-payments or
// 13th-salary list in the payroll list window: every month the change touched
// has its cards take the one rule of the funds again.
#pragma once

#include <string>
#include <vector>

#include "common/pracownik_okna.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {

// After the list of the kind `rodzaj` of the window's month `lista` was saved
// or deleted: the stored cards of each month the change touched take the rule
// (MiesiacFunduszuPracy::UstalZapisaneKarty) at the rates `stawki` of the
// list's year. The window's month; for the year's 13th salaries also each
// month of that year a line the change replaced or deleted (`przedZmiana`) was
// dated in. Jubilee awards and holiday benefits make no part of the funds'
// month and touch none. False when a month's cards could not be written (the
// failure told, naming the file).
bool UstalFunduszeKartPoZmianie(const PracownikOkna& lista, RodzajListyDodatkowej rodzaj,
                                const std::vector<RekordListyDodatkowej>& przedZmiana,
                                const StawkiRoku& stawki);

// Whether the lines of the kind make part of the funds' month: hours,
// additional payments and 13th salaries.
bool RodzajMiesiacaFunduszy(RodzajListyDodatkowej rodzaj);

}  // namespace trelvin
