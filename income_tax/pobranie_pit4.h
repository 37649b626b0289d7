// The gathering of the PIT-4 summary's first row: the month's taxpayers, gross
// pay, health contributions and tax advances from the card files and additional
// lists of every payroll list of the current set.
#pragma once

#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// What one record adds to the row's four amounts.
struct WkladPit4 {
  double brutto = 0;
  double pobrana = 0;    // the health contribution collected
  double odliczona = 0;  // the part of it deducted from the tax
  double zaliczka = 0;   // the tax advance
};

// The row: the count of taxpayers and the four sums.
struct SumyPit4 {
  int ilosc = 0;
  WkladPit4 kwoty;
  void Dodaj(const WkladPit4& wklad);
};

// What a card record adds: its health base, both health parts, its net tax.
WkladPit4 WkladKarty(const RekordKarty& karta);

// What a line of an additional list of the kind adds: what its computation
// stored and withheld, the health parts (items 8 and 9) and the tax advance
// (item 11); as the gross, the jubilee award (item 5), the additional payments'
// tax base in whole złoty (item 7, the gross less the contributions, under the
// yearly ceiling), every other kind's gross (item 6).
WkladPit4 WkladLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia);

// The row over the lists of the current set for the month of the list date
// `dataListy` (the one the PIT-4 window was opened at, whatever date is set
// since). Sets LiczbaList to the number of lists. Card records of status 2 and of owners
// (insurance code "05...") add nothing. Each person paid in the month, by a
// counted card with taxable pay (KartaZPrzychodem) or by a line with an amount
// (LiniaZWyplata) of no owner, is one taxpayer, however many lists of the set
// hold his cards and lines (joined by his key as a line holds it); a card of a
// person kept on the list unpaid makes none. A missing file or
// folder adds nothing; any other failure of a list is shown with the file's order (1 card, 2 hours,
// 3 additional payments, 4 13th salary, 5 holiday benefit, 6 jubilee award) and the next list is
// taken. A list whose short name is no plain name is passed over.
SumyPit4 PobierzPit4(const std::string& dataListy);

}  // namespace trelvin
