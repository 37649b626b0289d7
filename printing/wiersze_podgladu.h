// The lines of the on-screen payroll list: the column headings, an employee's
// five lines, the five summary lines and the employer's contributions, 131 characters a table line,
// narrower than the printed list and without its margin.
#pragma once

#include <string>
#include <vector>

#include "platform/variant.h"
#include "printing/sumy_listy.h"
#include "printing/wartosci_osoby.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"

namespace trelvin {

// The column headings above the body: the heavy line, then six title rows;
// heading line k names the columns of an employee's line k - 1, line 1 groups
// them. "Wychowa" titles column 5 of row B in place of "Nadlicz" for the payers
// of that variant.
std::vector<std::string> NaglowekPodgladu(bool wychowa);

// The employee's five lines; `lp` is the running number. `wartosci` are the
// preview's values of the card.
std::vector<std::string> WierszeOsobyPodgladu(int lp, const RekordKarty& karta,
                                              const WartosciOsoby& wartosci);

// The five summary lines of the list's totals, the last with the person count;
// `podatekNetto` the total of the tax column (PodatekNettoListy).
std::vector<std::string> PodsumowaniePodgladu(const RekordSumListy& sumy,
                                              const platform::Variant& podatekNetto);

// The employer's contributions with their rates and bases, two lines of a blank
// and the employer's personnel cost; the contributions worked out before.
std::vector<std::string> SkladkiZakladuPodgladu(const SumyListy& sumy);

}  // namespace trelvin
