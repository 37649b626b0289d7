// The deletion of a whole list file of the additional lists after a question,
// and the month's stored cards taking the funds' rule after it.
#pragma once

#include <string>

#include "common/pracownik_okna.h"
#include "payroll/frm_lista.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// Asks `pytanie` titled `tytul` (OK and Cancel, the question icon); on OK
// deletes the list file of the kind for OkresListy as last set and closes the
// payroll list window. A missing file shows "Brak zbioru !" and the window stays.
void UsunListePoPytaniu(Frmlista& okno, RodzajListyDodatkowej rodzaj, const std::string& pytanie,
                        const std::string& tytul);

}  // namespace trelvin
