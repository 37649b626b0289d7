// The costs a person's month bears on his annual card, whichever of the
// month's payments took them.
#pragma once

#include <string>

#include "annual_cards/osoba_kartoteki.h"
#include "common/wartosci_stawek.h"
#include "records/rekord_karty.h"

namespace trelvin {

// The costs the employee's month `okres` bears by the one rule of a month paid
// (KosztyWyplaty), whichever of its payments took them: the card's `karta` when
// it paid pay, with the costs its month's lines took where each payment bears
// its own fraction (a mandate's); in a month lines alone paid (hours,
// additional payments, a 13th salary computed in the month, a jubilee award, a
// holiday benefit; a card without pay, or none: `karta` all empty), the costs
// those lines took as their pages stored them (LinieOsobyMiesiaca), as PIT-11
// and the certificate show them; a month no such line paid keeps what its card
// holds.
// Errors other than a missing file: as the readers'.
double KosztyMiesiacaKartoteki(const OsobaKartoteki& osoba, const std::string& okres,
                               const RekordKarty& karta, const WartosciStawek& stawki);

}  // namespace trelvin
