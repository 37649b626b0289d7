// The month's card file of a list: every active employee of the person file
// computed and written as one card record.
#pragma once

#include <string>
#include <vector>

#include "common/pracownik_okna.h"

namespace trelvin {

// "Utwórz kar&Totekę" of the payroll list window for the list, payer and list
// date it loaded (`lista`): asks and writes the card file
// <SciezkaDanych>\<payer>\karta\<list><period of the list date>.dta from the
// list's person and pay files, and beside it the fingerprint of the stored
// year it was made from (ZapiszOdciskRoku). Each card's Labour Fund and FGŚP
// bases are those of the person's month over every list of the contribution
// set (MiesiacFunduszuPracy) as the run finds it; the run writes no other
// list's file: every output decides the funds from the month when it shows
// them. A month other than the one the pay
// file was last zeroed for is refused naming both months. The shared list,
// date and chosen names are neither read nor changed; LiczbaOsob takes the
// number of cards written.
void UtworzKartoteke(const PracownikOkna& lista);

// A person's deductions the pay could not cover, as the run's closing message
// names them: his names and the amount left unwithheld.
std::string NiedoborOsoby(const PracownikOkna& pracownik, double niedobor);

// The sentence that names the shortfalls `niedobory` (NiedoborOsoby).
std::string ZdanieONiedoborach(const std::vector<std::string>& niedobory);

}  // namespace trelvin
