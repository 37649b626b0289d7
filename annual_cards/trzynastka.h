// The 13th salary recomputed from its line's gross amount at the year's rates:
// the social contributions (pension and disability under the yearly ceiling
// after the year's pay the line stored), the two health parts, the tax base,
// the tax and the amount paid. The tax rate is the caller's.
#pragma once

#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

struct PrzeliczonaTrzynastka {
  double emerytalna = 0;         // E
  double rentowa = 0;            // R
  double chorobowa = 0;          // C
  double skladki = 0;            // S
  double podstawaZdrowotna = 0;  // H = B - S
  double skladkaZdrowotna = 0;   // N, set off against the tax
  double skladkaZDRI = 0;        // I, the individual part
  double podstawaPodatku = 0;    // P, whole złoty
  double podatekBrutto = 0;      // T
  double podatek = 0;            // X, whole złoty
  double doWyplaty = 0;          // W = B - S - N - I - X, not rounded
};

// At the year's rates `stawki`; `stawkaPodatku` is a fraction; no tax for the
// employee under 26.
PrzeliczonaTrzynastka PrzeliczTrzynastke(const StawkiLancucha& stawki,
                                         const RekordListyDodatkowej& linia, double stawkaPodatku,
                                         const PodatnikListy& podatnik);

}  // namespace trelvin
