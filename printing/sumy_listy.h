// The totals of a payroll list: every card record adds to the list sums and to
// the bases of the employer's contributions; at the end the contributions are
// worked out, and the summary block, the contribution lines and the sums file
// are made from them.
#pragma once

#include <string>

#include "platform/print_surface.h"
#include "printing/wartosci_osoby.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"

namespace trelvin {

struct SumyListy {
  RekordSumListy rekord;       // the values of the sums file
  double PodstawaFPListy = 0;  // the Labour Fund base
  double PodstawaFGSPListy = 0;
  double PodstawaFEPListy = 0;  // the bridging-pension base: employees whose switch is on
  double SkladkiZakladuRazem = 0;
  double KosztyPracowniczeFirmy = 0;
};

// Totals before the first record: the person count and the single totals 0, the
// totals that only a record makes a number empty.
SumyListy NoweSumyListy();

// Adds one employee's card record and values.
void DodajDoSum(SumyListy& sumy, const RekordKarty& karta, const WartosciOsoby& wartosci);

// Works out the employer's contributions, their total and the personnel cost,
// and the tax on the list's benefits. No Labour Fund contribution is due when
// `grupaOstatniej`, the group of the last record read, is "u" in any case.
void WyliczSkladkiZakladu(SumyListy& sumy, const std::string& grupaOstatniej);

// The summary block under the employees' lines, then the employer's
// contributions with their rates and bases, each line after `margines`.
void DrukujPodsumowanieListy(platform::PrintSurface& wydruk, const std::string& margines,
                             const SumyListy& sumy);

}  // namespace trelvin
