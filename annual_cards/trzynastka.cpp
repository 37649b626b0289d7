// The 13th salary as its page stored it.
#include "annual_cards/trzynastka.h"

#include "payroll/skladki_i_podatek.h"
#include "payroll/wyplaty_linii.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// Restates a stored 13th salary line as plain amounts: ZaplaconaZLinii works them out from the
// line, its costs and relief, the rates and the employee's switches, and the amount paid is added
// last.
ZapisanaTrzynastka TrzynastkaZapisana(const WartosciStawek& stawki,
                                      const RekordListyDodatkowej& linia,
                                      const PodatnikListy& podatnik) {
  const ZaplaconaLinia z = ZaplaconaZLinii(RodzajListyDodatkowej::kTrzynastki, linia,
                                           KosztyIUlgaLinii(linia), stawki, podatnik.skladki);
  ZapisanaTrzynastka t;
  t.emerytalna = z.emerytalna;
  t.rentowa = z.rentowa;
  t.chorobowa = z.chorobowa;
  t.skladki = z.skladki;
  t.podstawaZdrowotna = z.podstawaZdrowotna;
  t.skladkaZdrowotna = z.skladkaZdrowotna;
  t.skladkaZDRI = z.skladkaZDRI;
  t.podstawaPodatku = z.podstawaPodatku;
  t.podatekBrutto = z.podatekBrutto;
  t.podatek = z.podatek;
  // A gross of 1000 less 137,1, 66,87, 10,79 and 88 leaves 697,24.
  t.doWyplaty = z.brutto - t.skladki - t.skladkaZdrowotna - t.skladkaZDRI - t.podatek;
  return t;
}

}  // namespace trelvin
