// The month's payments of a set's lists that no sums file holds: the 13th
// salaries dated in the month, the jubilee awards and the holiday benefits,
// added up from their line lists as the month's PIT-4 takes them, so that the
// set summary's totals are the whole month's.
#pragma once

#include <string>
#include <vector>

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/wartosci_stawek.h"
#include "payroll/przelaczniki_skladek.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// One kind's lines of the month added up, each item as its page stored it.
struct WyplatyRodzaju {
  double brutto = 0;             // the gross paid: item 4, a jubilee award's item 5
  double podstawaZUS = 0;        // the social contributions' base: a 13th salary's gross
  double podstawaZdrowotna = 0;  // item 7, where the settlement file declares it
  double skladkaNFZ = 0;         // item 8, the health part deducted from the tax
  double skladkaZDRI = 0;        // item 9, the health part subtracted from the pay only
  double podstawaPodatku = 0;    // a 13th's item 5, an award's or benefit's amount in złoty
  double podatek = 0;            // item 11, in whole złoty
  bool zWyplata = false;         // a line pays something (LiniaZWyplata)

  void Dodaj(const WyplatyRodzaju& w);
};

// The three kinds, in the order the summary names them, and the employer's
// base of the 13th salaries, gathered line by line as their list's printout
// gathers it (awards and benefits bear no social contributions).
struct WyplatyLiniiMiesiaca {
  WyplatyRodzaju trzynastki;
  WyplatyRodzaju jubileusze;
  WyplatyRodzaju urlopy;
  PodstawaZakladu zakladuTrzynastek;
};

// What a line of the kind (kTrzynastki, kJubileusze or kUrlopy) of a person
// of the switches `przelaczniki` brings: a 13th salary bears the social
// contributions and the health contribution on its stored bases, an award or
// a benefit the income tax alone. The bases are those the set declares: the
// gross as the employer's base only of a person charged the employer's
// accident contribution (as the 13th's printout charges it), the health base
// only where the settlement file declares it (ZdrowotnaZgloszona).
WyplatyRodzaju WyplataLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                            const PrzelacznikiSkladek& przelaczniki);

// Every line of the lists `skroty` (short names; one that is no plain name is
// passed over) for the month "rrmm": the year's 13th-salary lines dated in the
// month, the month's jubilee and holiday-benefit lines. A line's bases and a
// 13th salary's employer base take its employee's switches from his list's
// pay file (all on without his record), the latter the yearly ceiling of
// `stawki`, the rates of the month's year. A missing file or folder adds nothing; other errors as
// CzytajListeDodatkowa.
WyplatyLiniiMiesiaca ZbierzWyplatyLinii(const std::vector<std::string>& skroty,
                                        const std::string& okres, const WartosciStawek& stawki);

}  // namespace trelvin
