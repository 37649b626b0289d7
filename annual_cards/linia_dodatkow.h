// One line of an additional-payments list as its page stored it, kind by
// kind: the amounts of its seven kinds, the contributions it withheld parted
// by the switches it was charged under (ZaplaconaZLinii), the health base of
// the kinds that bear health, the health parts, tax base, tax, deductions and
// net amount. The annual card's views and printout each add the lines up
// their own way.
#pragma once

#include <array>

#include "common/wartosci_stawek.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

struct ZapisanaLiniaDodatkow {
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

// The line as stored, at the rates `stawki` of the year it was computed in;
// `przelaczniki` the switches of its employee today (ZaplaconaZLinii).
ZapisanaLiniaDodatkow LiniaDodatkowZapisana(const WartosciStawek& stawki,
                                            const RekordListyDodatkowej& linia,
                                            const PrzelacznikiSkladek& przelaczniki);

// The sum of the seven kinds' amounts as stored (items 33 to 39, empty as 0).
double SumaKwotLinii(const RekordListyDodatkowej& linia);

// The line's contribution base before the yearly ceiling: the amounts above 0
// of the kinds its flags do not free from the social contributions.
double PodstawaSkladekLinii(const RekordListyDodatkowej& linia);

}  // namespace trelvin
