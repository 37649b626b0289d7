// The gathering of the PIT-4 summary's rows of wages and of benefits: the
// month's taxpayers, gross amounts, health contributions and tax advances from
// the card files and additional lists of every payroll list of the current set.
#pragma once

#include <string>
#include <vector>

#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_pit4.h"

namespace trelvin {

// What one record adds to the row's four amounts.
struct WkladPit4 {
  double brutto = 0;
  double pobrana = 0;    // the health contribution collected
  double odliczona = 0;  // the part of it deducted from the tax
  double zaliczka = 0;   // the tax advance
};

// A row: the count of taxpayers and the four sums.
struct SumyPit4 {
  int ilosc = 0;
  WkladPit4 kwoty;
  void Dodaj(const WkladPit4& wklad);
};

// The places of the two rows the gathering fills among the form's rows.
inline constexpr int kWierszWynagrodzen = 0;
inline constexpr int kWierszZasilkow = 4;

// The two rows the gathering fills: "1.Wynagrodzenia" and "5.Zasiłki  z
// ubezp.społ.", and how many persons both rows count (paid wages and a
// benefit in the month), whom the total counts once.
struct WierszePit4 {
  SumyPit4 wynagrodzenia;
  SumyPit4 zasilki;
  int wObu = 0;
  std::vector<std::string> zrodla;  // the files the gathering read, a saved month's sources
};

// What a card record adds to the row of wages: its health base, both health
// parts, its net tax.
WkladPit4 WkladKarty(const RekordKarty& karta);

// What a card record adds to the row of benefits: the benefits the payer paid
// on behalf of the social insurance (WyplataKarty) and their tax; the
// benefits bear no health contribution of the card.
WkladPit4 WkladZasilkowKarty(const RekordKarty& karta);

// What a line of an additional list of the kind adds: what its computation
// stored and withheld, the health parts (items 8 and 9) and the tax advance
// (item 11); as the gross, the jubilee award (item 5), the additional payments'
// tax base in whole złoty (item 7, the gross less the contributions, under the
// yearly ceiling), every other kind's gross (item 6).
WkladPit4 WkladLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia);

// The rows over the lists of the current set for the month of the list date
// `dataListy` (the one the PIT-4 window was opened at, whatever date is set
// since). Sets LiczbaList to the number of lists. Card records of status 2 and
// of owners (insurance code "05...") add nothing, nor do lines of owners. Each
// person is one taxpayer of a row however many lists of the set hold his cards
// and lines (joined by his key as a line holds it), and his month is told by
// the one rule of a month paid (records/wyplata_miesiaca): when it paid income
// of the employment (a card with taxable pay or a line that pays,
// LiniaWyplacaWOkresie) he is a taxpayer of the wages and his cards' and lines'
// amounts go into that row; when it paid benefits he is a taxpayer of the
// benefits and they and their tax go into theirs. A person kept on the list
// unpaid is in neither. A missing file or folder adds nothing; any other
// failure of a list is shown with the file's order (1 card, 2 hours, 3
// additional payments, 4 13th salary, 5 holiday benefit, 6 jubilee award), what
// it read before stays and the next list is taken. A list whose short name is
// no plain name is passed over.
WierszePit4 PobierzPit4(const std::string& dataListy);

// The symbol of the set the saved PIT-4 `zapisany` was gathered over (item
// 46), the current set's (SymbolZestawu) where the file names none.
std::string ZestawPit4(const RekordPit4& zapisany);

// Whether the saved PIT-4 `zapisany` of the month "rrmm" `okres` reports on its
// rows of wages and of benefits the tax advances the month's cards and lines
// give now (PobierzPit4) over the lists of the set it was gathered over
// (ZestawPit4): a month corrected after its PIT-4 was saved gives others, to
// the grosz; the set's symbol changed since does not.
bool ZaliczkiPit4Aktualne(const RekordPit4& zapisany, const std::string& okres);

}  // namespace trelvin
