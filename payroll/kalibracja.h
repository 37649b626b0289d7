// The calibration of a list's pay file against its person file.
#pragma once

#include "common/pracownik_okna.h"
#include "platform/label.h"
#include "platform/progress_bar.h"

namespace trelvin {

// "Kalibracja &Bazy(np Po zmianie nazwiska)" of the payroll list window, which
// passes the list it loaded (`lista`: its person and pay files), its label
// Label8 and its progress bar ProgressBar1. A list year without rates is
// refused, told, before anything is read or written.
void KalibracjaBazy(const PracownikOkna& lista, platform::Label& Label8,
                    platform::ProgressBar& ProgressBar1);

}  // namespace trelvin
