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

// Deletes the list file `sciezka` of the kind of the window's month `lista`;
// for a kind of the funds' month the stored cards of the months it touched
// take the rule after it (UstalFunduszeKartPoZmianie), at the rates of the
// list's year read first: a year without them is refused (told) and nothing
// is deleted. True when the file was deleted. Errors of reading and deleting
// the file are thrown; a failure of the cards is told naming its file.
bool UsunPlikListy(const PracownikOkna& lista, RodzajListyDodatkowej rodzaj,
                   const std::string& sciezka);

}  // namespace trelvin
