// The totals of a payroll list: every card record adds to the list sums and to
// the bases of the employer's contributions; at the end the contributions are
// worked out and printed, and the sums file is made from the totals.
#pragma once

#include <string>

#include "common/wartosci_stawek.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "platform/print_surface.h"
#include "platform/variant.h"
#include "printing/wartosci_osoby.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"

namespace trelvin {

struct SumyListy {
  OdmianaListy odmiana = OdmianaListy::kWydruk;
  WartosciStawek stawki;  // the rates of the list's year
  // The employer's disability rate as the last card added holds it: the rate
  // of its month, kept on the cards.
  double rentowaPracodawcy = 0;
  // The list's month with its additional lists (WczytajListy), each card added
  // as it is read, whose rule of the funds decides each card's bases; while
  // nothing is known, each card's own.
  MiesiacFunduszuPracy miesiac;
  RekordSumListy rekord;  // the values of the sums file
  // The tax of the ZUS benefits the cards paid, which the list's tax column
  // shows beside the pay's; the sums file keeps the pay's tax alone.
  double podatekZasilkow = 0;
  // The payer's part of the pension, card by card (CzesciPlatnikaKarty).
  double emerytalnaPlatnika = 0;
  // The list's Labour Fund, FGŚP and bridging-pension bases, card by card,
  // and their amounts on those sums (FunduszeZPodstaw).
  PodstawyFunduszy podstawyFunduszy;
  double SkladkiZakladuRazem = 0;
  double KosztyPracowniczeFirmy = 0;
};

// Totals before the first record. For the printout the person count and the
// single totals are 0 and the totals that only a record makes a number empty;
// for the preview every total is empty but the base pay, contribution base and
// gross pay, which are 0.
SumyListy NoweSumyListy(OdmianaListy odmiana, const WartosciStawek& stawki);

// Adds one employee's card record and values. The preview adds the benefits'
// tax and cash payment as the card holds them, for every employee.
void DodajDoSum(SumyListy& sumy, const RekordKarty& karta, const WartosciOsoby& wartosci);

// The total of the list's tax column: the pay's tax and the ZUS benefits'
// tax; as the pay's total (empty) while no card has added to it.
platform::Variant PodatekNettoListy(const SumyListy& sumy);

// Works out the employer's contributions, their total and the personnel cost;
// the printout also works out the tax on the list's benefits. The funds are on
// the bases the cards added, whatever the list's group: a contract list's
// person pays into them as the contribution set declares him.
void WyliczSkladkiZakladu(SumyListy& sumy);

// A rate fraction as the contribution lines show it: a percent with two
// decimals ("2,45").
std::string ProcentStawki(double stawka);

// The employer's contributions with their rates and bases under the list's
// summary block, and the personnel cost, each line after `margines`.
void DrukujSkladkiZakladuListy(platform::PrintSurface& wydruk, const std::string& margines,
                               const SumyListy& sumy);

}  // namespace trelvin
