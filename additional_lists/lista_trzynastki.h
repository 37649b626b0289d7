// The printed 13th-salary list of a year: two rows for every line of an
// employee of the person file that has a base, its contributions, tax and net
// worked out anew at the current rates, the totals and the employer's
// contributions.
#pragma once

#include "common/lista_okna.h"

namespace trelvin {

// The list of the payer and list `lista` after the printer question, the
// period question and the heading of its list date; the employees are those of
// its person file. The employee chosen before stays chosen. A year the rates
// file holds no record of is refused before anything is printed. A missing
// person or list file shows "Brak zbioru !" and ends the begun document.
void DrukujListeTrzynastki(const ListaOkna& lista);

}  // namespace trelvin
