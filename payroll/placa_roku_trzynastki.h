// The year's pay a 13th salary comes after: the year before the month with the
// month's contribution base, as the month's card holds them or, before the card
// is made, as the card run will compute them, so that the card and the 13th
// share the month's ceiling whichever is done first.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/pracownik_okna.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {

// The first card of each key (KluczLiniiKarty) of the card file `sciezka`, an
// inactive person's left aside, with the fields the month's room under the
// ceiling and a line's costs and relief take (its key, status, contribution
// base, gross, benefits, the relief it took, applied and left unused and items
// 130 and 137; the others empty); none without the file.
// Errors: a card file that cannot be read, as platform::RecordReader's.
std::map<std::string, RekordKarty> KartyPoKluczu(const std::string& sciezka);

// The year's pay a 13th salary of `osoba` in the month of his list date takes
// now, his month's card `karta` given by the caller (nullptr: none made yet),
// after the bases his payer's other lists hold now before his list's month
// (`innychList`, PulapInnychList::Podstawy), whatever the card came after: a
// line another list computed after the card takes its room first. The card
// holds what the month paid, a bonus or a correction included (item 130 and
// its base). Before the card is made the month is computed as the card run
// will compute it, from the one year and his pay record's base and variable
// pay (WyplataPrzedKarta). Nothing when neither tells it: a card written
// without the year, or no pay record the calculation can take.
// Errors: as the readers'.
std::optional<double> PlacaRokuTrzynastki(const PracownikOkna& osoba, const RekordKarty* karta,
                                          double innychList, const StawkiRoku& stawki);

}  // namespace trelvin
