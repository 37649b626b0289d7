// The question an output of a month's cards and lines of several lists asks
// before it reads them, as the list printout asks of its one card file: a card
// or line made on a year changed since is taken only when the user says so.
#pragma once

#include <string>
#include <vector>

#include "common/miesiac_okna.h"
#include "common/pracownik_okna.h"
#include "payroll/zmiany_od_wykonania.h"

namespace trelvin {

// Whether the output of the cards and lines of the lists `skroty` (short
// names) of the months `okresy` ("rrmm") of the payer of `miesiac` goes on: at
// once when no card there was made, and no hours, additional-payments or
// 13th-salary line of those months computed, on a year changed since, else
// the user's answer Tak to the one question naming every such card and line
// (PrzyjacZmiany, as the output `cel`: a printout, or a window that gathers
// figures from them and prints nothing). A list without a card file of a month is
// passed over: the output says so itself; so is a month whose lines, the
// list's person or pay files or the year's rates (StawkiRokuFolderu) cannot be
// read.
bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::vector<std::string>& okresy, const std::string& tytul,
                           CelPytania cel = CelPytania::kWydruk);
// The same of the person `osoba`'s cards and lines alone, on her list: a card
// is named only where her own year changed (ZostawZmianyKartOsoby), and only
// her lines are checked, so that one person's output does not ask about
// others.
bool KartyOsobyPotwierdzone(const PracownikOkna& osoba, const std::vector<std::string>& okresy,
                            const std::string& tytul, CelPytania cel = CelPytania::kWydruk);
// The same of the month of `miesiac` alone.
bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::string& tytul);

// The same of every list of the current set (SymbolZestawu). A registry of
// lists that cannot be read asks nothing: the output reading it says so.
bool KartyZestawuPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& okresy,
                              const std::string& tytul, CelPytania cel = CelPytania::kWydruk);

// A month "rrmm" and the symbol of the set whose lists' cards an output reads
// for it.
struct OkresZestawu {
  std::string okres;
  std::string zestaw;
};
// The same, one question over the lists of each month's own set, the
// registry read once a set.
bool KartyZestawowPotwierdzone(const MiesiacOkna& miesiac, const std::vector<OkresZestawu>& okresy,
                               const std::string& tytul, CelPytania cel = CelPytania::kWydruk);

// The twelve months "rrmm" of the year `rok` ("rrrr"), which an output of a
// year's cards asks of.
std::vector<std::string> OkresyRoku(const std::string& rok);

}  // namespace trelvin
