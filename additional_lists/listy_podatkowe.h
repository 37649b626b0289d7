// The printed lists of the month's jubilee awards and holiday benefits: one
// ruled table of the lines that have a base, their totals and the common footer.
#pragma once

#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// The list of the kind (kJubileusze or kUrlopy) after the printer question and
// the period question. A missing list file is named in a message and ends the
// begun document.
void DrukujListePodatkowa(RodzajListyDodatkowej rodzaj);

}  // namespace trelvin
