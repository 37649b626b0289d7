// The body of the on-screen payroll list: the month's card file of the list
// date turned into the employees' lines, the summary, the employer's
// contributions and the benefits, and the list sums file written as printing
// writes it.
#pragma once

#include "platform/list_box.h"

namespace trelvin {

// Re-reads the program settings, sets OkresListy from the list date and adds
// the body under whatever `lista` holds: five lines and a light ruled line an
// employee, the heavy line, the summary, the heavy line, the contributions and,
// when the month has sickness or maternity benefits, their table. Then the
// sums file is written; the benefits follow it. A missing card file or settings
// file shows "Brak Kartoteki ..."; any other failure its error number and step.
// Either way the lines already added stay.
void BudujPodgladListy(platform::ListBox& lista);

}  // namespace trelvin
