// The deletion of a list file of the additional lists after a question; the
// year's 13th-salary file loses only the lines of the list's month.
#pragma once

#include <string>

#include "common/pracownik_okna.h"
#include "payroll/frm_lista.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// Asks `pytanie` titled `tytul` (OK and Cancel, the question icon); on OK
// deletes the list file of the kind for the window's month (of a 13th-salary
// file, only that month's lines: UsunTrzynastkiOkresu) and closes the
// payroll list window. A missing file shows "Brak zbioru !" and the window stays.
void UsunListePoPytaniu(Frmlista& okno, RodzajListyDodatkowej rodzaj, const std::string& pytanie,
                        const std::string& tytul);

// The 13th-salary button's deletion: the question of the whole list while the
// year's file holds no line another month computed; else a question naming the
// months that stay, and on OK only the lines of the list's month and those
// never computed go (UsunTrzynastkiOkresu).
void UsunTrzynastkiPoPytaniu(Frmlista& okno);

}  // namespace trelvin
