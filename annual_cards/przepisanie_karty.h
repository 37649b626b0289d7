// The rewrite of one employee's record in one month's card file: every
// record copied in file order through the month's temporary file, the
// employee's changed on the way, the file replaced only when the copy is whole.
#pragma once

#include <functional>
#include <string>

#include "common/pracownik_okna.h"
#include "payroll/rok_platnika.h"
#include "records/rekord_karty.h"

namespace trelvin {

// The steps a failure message names: opening the files, reading a record, and
// replacing the file by its copy.
struct KrokiPrzepisania {
  int otwarcie;
  int odczyt;
  int zamiana;
};

// Rewrites the card file of the employee's payer and list for `okres`; `naKarcie` changes each
// record whose key (citizenship counted by the full rule) is the employee's. A missing file shows
// "Brak kartoteki za wybrany miesiac"; another failure "Błąd nr <number> w lini <step>". Either
// way the file stays as it was, and false is returned.
bool PrzepiszKartePracownika(const PracownikOkna& pracownik, const std::string& okres,
                             const KrokiPrzepisania& kroki,
                             const std::function<void(RekordKarty&)>& naKarcie);

// Names, after the employee's list's card of the month `okres` ("rrmm") was
// rewritten, the later months of its year whose cards that leaves made on a
// year changed since (KartyPoMiesiacu); nothing when there are none. The files
// are read into `rok`, the payer's year of the saving action.
void PowiedzOKartachPoZmianie(const PracownikOkna& pracownik, const std::string& okres,
                              RokPlatnika& rok);

// After the employee's list's card of the month `okres` was rewritten in a
// month whose card run is refused (KartotekaZamknieta): the employee's card
// made on a year of his changed since can be made again by no run, so the
// user is asked whether to take it as it now stands on the year as it stands;
// Tak writes that for him alone (PrzyjmijKarteOsobyNaObecnymRoku), and the
// outputs stop asking about him while they still name the card's other
// persons. A card whose year cannot be checked is taken whole
// (PrzyjmijKarteNaObecnymRoku). What changed on the set's other lists is not
// taken so. The files are read into `rok`, the payer's year of the saving
// action, as they stand after the save.
void ZaproponujPrzyjecieKarty(const PracownikOkna& pracownik, const std::string& okres,
                              RokPlatnika& rok);

}  // namespace trelvin
