// The printed lists of the month's jubilee awards and holiday benefits: one
// ruled table of the lines that have a base, their totals and the common footer.
#pragma once

#include "common/lista_okna.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The list of the kind (kJubileusze or kUrlopy) of the payer and list `lista`
// after the printer question and the period question, whose answer defaults to
// the month of its list date, at the rates of that month's year (none: nothing
// printed). A missing list file is named in a message and ends the begun
// document. Lines computed since on another footing (DrukowacLinie: a line
// that took the month's costs and relief out of turn, the month's card made
// on a year changed since) are named first; refused, the document is withdrawn.
void DrukujListePodatkowa(RodzajListyDodatkowej rodzaj, const ListaOkna& lista);

}  // namespace trelvin
