// The deduction summaries of a set: for one kind of deduction, a line per
// employee with the month's amount over every payroll list of the current set,
// with a total, as the main window's "&Zbiorówki " items print them.
#pragma once

namespace trelvin {

// The kinds of summary and the card field each prints: 1 insurance (PZU), 2 KZP
// contribution with its instalment, their sum and the account number, 3 ZFM
// instalment, 4 trade-union dues, 5 the second union's dues, 6 the income tax
// with the tax of the month's additional lists, 9 other deductions.
//
// After the printer question: the common heading, the settings re-read, the
// title, then the table of each list of the set in registry order with the
// totals, and the footer; the document is ended. The table is printed once
// every list is read: a column widens in every line, heading and totals alike,
// to an amount wider than it. An employee whose amount is 0 gets no line (in
// the KZP summary only when the instalment is 0 too). A missing card file is
// reported and, on OK, the list is left out; Cancel prints the lines read so
// far without totals and ends the summary. Any other failure shows its message
// and ends the document with what was printed.
void DrukujZestawieniePotracen(int Rodzaj);

}  // namespace trelvin
