// The 13th salary as its page stored it (ZaplaconaZLinii): the social
// contributions parted by the switches it was charged under (pension and
// disability under the yearly ceiling after the year's pay the line stored),
// the two health parts, the tax base, the tax and the amount paid; the tax
// before the health part, which the line does not store, as the reader gives
// it, in agreement with the tax withheld.
#pragma once

#include "common/wartosci_stawek.h"
#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

struct ZapisanaTrzynastka {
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

// At the rates `stawki` of the line's year; `podatnik` the employee with his
// switches of today.
ZapisanaTrzynastka TrzynastkaZapisana(const WartosciStawek& stawki,
                                      const RekordListyDodatkowej& linia,
                                      const PodatnikListy& podatnik);

}  // namespace trelvin
