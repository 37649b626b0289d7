// The month-start zeroing of a list's pay file: the month carried into every
// pay record.
#pragma once

#include "common/pracownik_okna.h"

#include "platform/label.h"
#include "platform/progress_bar.h"

namespace trelvin {

// "&Zerowanie" of the payroll list window, which passes the list, payer and
// list date it loaded (`lista`), its label Label91 and its progress bar
// ProgressBar1. The month of the list date is carried into the list's pay
// file; the shared list, date and chosen names are neither read nor changed.
void Zerowanie(const PracownikOkna& lista, platform::Label& Label91,
               platform::ProgressBar& ProgressBar1);

}  // namespace trelvin
