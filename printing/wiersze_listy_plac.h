// The lines of the printed payroll list and of the pay slips, as texts after the
// margin: the page heading's title rows and an employee's five lines, in list
// mode or slip mode, and the list's five summary lines.
#pragma once

#include <string>
#include <vector>

#include "platform/variant.h"
#include "printing/wartosci_osoby.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"

namespace trelvin {

enum class RodzajListy {
  kLista,  // the payroll list: receipt column and bank account
  kPaski,  // pay slips: fund balances, list date and employer's contributions
};

// The page line of the list: "strona <page> / z <pages>" at column 82.
std::string WierszStrony(int numerStrony, int liczbaStron);

// The heading under the page line: the double line, six title rows, the double
// line, the column numbers and the double line. "Wychowa" titles column 5 of
// row B in place of "Nadlicz" for the payers of that variant.
std::vector<std::string> NaglowekListy(RodzajListy rodzaj, bool wychowa);

// The employee's five lines: `lp` is the running number, `dataListy` the list
// date the slips print.
std::vector<std::string> WierszeOsoby(RodzajListy rodzaj, int lp, const RekordKarty& karta,
                                      const WartosciOsoby& wartosci, const std::string& dataListy);

// The five summary lines of the list's totals under the employees, the last with
// the person count; `podatekNetto` the total of the tax column (PodatekNettoListy).
std::vector<std::string> PodsumowanieListy(const RekordSumListy& sumy,
                                           const platform::Variant& podatekNetto);

}  // namespace trelvin
