// The 13th salary's recomputation, through the additional lists' chain.
#include "annual_cards/trzynastka.h"

#include "payroll/skladki_i_podatek.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"

namespace trelvin {

PrzeliczonaTrzynastka PrzeliczTrzynastke(const StawkiLancucha& stawki,
                                         const RekordListyDodatkowej& linia, double stawkaPodatku,
                                         const PodatnikListy& podatnik) {
  const double brutto = LiczbaPola(linia.Brutto);
  const SkladkiIPodatek s = LiczTrzynastke(stawki, linia, brutto, stawkaPodatku, podatnik);
  PrzeliczonaTrzynastka t;
  t.emerytalna = s.emerytalna;
  t.rentowa = s.rentowa;
  t.chorobowa = s.chorobowa;
  t.skladki = s.razemSkladki;
  t.podstawaZdrowotna = brutto - s.razemSkladki;
  t.skladkaZdrowotna = s.skladkaZdrowotna;
  t.skladkaZDRI = s.skladkaZDRI;
  t.podstawaPodatku = s.podstawaPodatku;
  t.podatekBrutto = s.podatekBrutto;
  t.podatek = s.podatek;
  t.doWyplaty = brutto - t.skladki - t.skladkaZdrowotna - t.skladkaZDRI - t.podatek;
  return t;
}

}  // namespace trelvin
