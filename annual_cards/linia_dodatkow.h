// The recomputation of one line of an additional-payments list at the year's
// rates: its seven kinds of payment by their exemption flags worked as one
// payment (LiczLinieDodatkow: the yearly ceiling, one tax on the line's taxable
// amount, no advance for the employee under 26), then the line's contributions,
// health parts, tax base, tax, deductions and net amount.
// The annual card's views and printout each add the lines up their own way.
#pragma once

#include <array>

#include "common/wartosci_stawek.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

struct PrzeliczonaLiniaDodatkow {
  std::array<double, 7> kwoty{};  // the amounts of kinds 1 to 7; 0 unless above 0
  double razem = 0;
  double emerytalna = 0;  // on the base below the yearly ceiling
  double rentowa = 0;     // on the base below the yearly ceiling
  double chorobowa = 0;
  double podstawaZdrowotna = 0;  // not rounded
  double skladkaZdrowotna = 0;   // the part set off against the tax
  double skladkaZDRI = 0;        // the individual part
  double podstawaPodatku = 0;
  double podatek = 0;
  double potracenia = 0;
  double netto = 0;  // less the line's own deduction, item 41
};

// How the line's tax (its tax before the health part, less that part) is
// rounded: to whole złoty as on the list, or to grosze as the PIT-11 month adds it.
enum class PodatekRodzaju { kZlote, kGrosze };

// The line of the employee `podatnik` recomputed at the year's rates `stawki`.
PrzeliczonaLiniaDodatkow PrzeliczLinieDodatkow(
    const WartosciStawek& stawki, const RekordListyDodatkowej& linia, const PodatnikListy& podatnik,
    PodatekRodzaju podatekRodzaju = PodatekRodzaju::kZlote);
// The same with the chain's rates and tax brackets given.
PrzeliczonaLiniaDodatkow PrzeliczLinieDodatkow(const StawkiLancucha& stawki,
                                               const ProgPodatku& prog,
                                               const RekordListyDodatkowej& linia,
                                               const PodatnikListy& podatnik,
                                               PodatekRodzaju podatekRodzaju);

// The sum of the seven kinds' amounts as stored (items 33 to 39, empty as 0).
double SumaKwotLinii(const RekordListyDodatkowej& linia);

// The line's contribution base before the yearly ceiling: the amounts above 0
// of the kinds its flags do not free from the social contributions.
double PodstawaSkladekLinii(const RekordListyDodatkowej& linia);

}  // namespace trelvin
