// One additional-payments line recomputed kind by kind.
#include "annual_cards/linia_dodatkow.h"

#include <string>

#include "common/zmiene.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

std::array<const platform::Variant*, 7> Kwoty(const RekordListyDodatkowej& l) {
  return {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4, &l.Kwota5, &l.Kwota6, &l.Kwota7};
}

}  // namespace

double SumaKwotLinii(const RekordListyDodatkowej& linia) {
  double suma = 0;
  for (const platform::Variant* kwota : Kwoty(linia))
    suma += LiczbaPola(*kwota);
  return suma;
}

double PodstawaSkladekLinii(const RekordListyDodatkowej& linia) {
  double podstawa = 0;
  for (const RodzajDodatku& r : RodzajeLinii(linia))
    if (r.kwota > 0 && !r.wylaczenia.skladki)
      podstawa += r.kwota;
  return podstawa;
}

PrzeliczonaLiniaDodatkow PrzeliczLinieDodatkow(const WartosciStawek& stawki,
                                               const RekordListyDodatkowej& linia,
                                               const PodatnikListy& podatnik,
                                               PodatekRodzaju podatekRodzaju) {
  return PrzeliczLinieDodatkow(StawkiLancuchaZ(stawki), ProgPodatkuZ(stawki), linia, podatnik,
                               podatekRodzaju);
}

PrzeliczonaLiniaDodatkow PrzeliczLinieDodatkow(const StawkiLancucha& stawki,
                                               const ProgPodatku& prog,
                                               const RekordListyDodatkowej& linia,
                                               const PodatnikListy& podatnik,
                                               PodatekRodzaju podatekRodzaju) {
  PrzeliczonaLiniaDodatkow w;
  const std::array<RodzajDodatku, 7> rodzaje = RodzajeLinii(linia);
  const LiniaDodatkow l =
      LiczLinieDodatkow(stawki, prog, PlacaPrzedLiniaDodatkow(linia), rodzaje, podatnik);
  for (std::size_t k = 0; k < rodzaje.size(); ++k) {
    const double kwota = rodzaje[k].kwota;
    if (kwota <= 0)
      continue;
    const SkladkiIPodatek& s = l.rodzaje[k];
    w.kwoty[k] = kwota;
    w.razem += kwota;
    w.emerytalna += s.emerytalna;
    w.rentowa += s.rentowa;
    w.chorobowa += s.chorobowa;
    if (!rodzaje[k].wylaczenia.zdrowotna)
      w.podstawaZdrowotna += kwota - s.razemSkladki;
  }
  w.skladkaZdrowotna = l.skladkaZdrowotna;
  w.skladkaZDRI = l.skladkaZDRI;
  w.podstawaPodatku = l.podstawaPodatku;
  w.podatek = podatekRodzaju == PodatekRodzaju::kGrosze ? l.podatekWGroszach : l.podatek;
  w.emerytalna = Grosze(w.emerytalna);
  w.rentowa = Grosze(w.rentowa);
  w.chorobowa = Grosze(w.chorobowa);
  const double skladki = Grosze(w.emerytalna + w.rentowa + w.chorobowa);
  w.potracenia = Grosze(skladki + w.skladkaZdrowotna + w.skladkaZDRI + w.podatek);
  w.netto = Grosze(w.razem - w.potracenia - LiczbaPola(linia.Potracenie));
  return w;
}

}  // namespace trelvin
