// The record of the contribution set that one card record gives: the card's
// bases, health contribution and benefits, the person's hours, additional
// payments and 13th salary added to them with the contributions they bear (the
// pension and disability base of each under the yearly ceiling as the payroll
// charged it, the sickness base whole), the allowance correction, the fund
// bases and the owners' health base.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/wartosci_stawek.h"
#include "payroll/placa_zapisana.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_rcp.h"

namespace trelvin {

// The additional lists of one payroll list, each read once; a list the month
// does not have is nothing.
struct ListyDodatkoweListy {
  std::optional<PierwszeLinieOsob> godziny;
  std::optional<PierwszeLinieOsob> dodatki;
  std::optional<PierwszeLinieOsob> trzynastki;  // only when the 13th salary is included
};

// The lines of the month's additional lists one record of the set declares,
// each kind in the order found.
struct LinieRekordu {
  std::vector<const RekordListyDodatkowej*> godziny;
  std::vector<const RekordListyDodatkowej*> dodatki;
  std::vector<const RekordListyDodatkowej*> trzynastki;
};

// The card person's lines on each of the lists `listy`, every one in the
// file's order, as each was withheld, found by the card's surname, first name,
// key (a foreigner's passport as a line holds it) and insurance code.
LinieRekordu LinieKarty(const RekordKarty& karta, const ListyDodatkoweListy& listy);

// The card fields the set takes: those a record is made of (RekordZKarty) and
// its lines found by (LinieKarty), the status and those that tell a month
// emptied in the annual card. A card read with these alone builds the same set.
const PolaKarty& PolaKartyZbioru();

// The year's pay of a card's person cannot be told: his card was written
// without it and the list's earlier months of the year cannot give it.
struct BrakPlacyRoku {
  std::string osoba;  // surname and first name
};

// The record of the set for the card record and the lines `linie` it declares,
// numbered `lp`, with the rate fractions and the group of the open list as the
// shared state holds them. The lines bear the contributions the card's switches
// charged, at the year's rates `stawki`.
// The pension and disability base stands under the yearly ceiling after the
// year's pay the card holds and the bases the person's month on the list
// comes after on the payer's other lists as they stand now (`innychList`,
// PulapInnychList::Podstawy: a line another list computed after the card
// included), each line's as its page charged it, and the month's no more than
// the room that year leaves; a card written without the year takes it from
// the list's earlier months of the year (`rok`), and throws BrakPlacyRoku when
// they cannot give it.
// Sets the four chosen-person variables to the person's identity. The Labour
// Fund and FGŚP bases (items 78 and 77) are the pension base under the yearly
// ceiling, the lines' also in a month whose card has no base of its own; the
// merge keeps each only where the one rule of the person's whole month charges
// it. `krok`
// follows the sub-steps 51 to 60 of the work.
RekordRCP RekordZKarty(const RekordKarty& karta, const LinieRekordu& linie, MiesiaceRoku& rok,
                       double innychList, const WartosciStawek& stawki, int lp, int& krok);

// The year's pay before the month of a card's person on its list: what the
// card holds (item 130), else what the list's earlier months `rok` give, else
// BrakPlacyRoku.
double PlacaRokuPrzedMiesiacem(const RekordKarty& karta, const std::string& klucz,
                               MiesiaceRoku& rok);

}  // namespace trelvin
