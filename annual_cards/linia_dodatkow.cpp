// One additional-payments line as its page stored it, kind by kind.
#include "annual_cards/linia_dodatkow.h"

#include <array>
#include <cstddef>
#include <string>

#include "common/zmiene.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/wyplaty_linii.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// The pointers lead into `l` itself, so the array is usable only while that record lives.
std::array<const platform::Variant*, 7> Kwoty(const RekordListyDodatkowej& l) {
  return {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4, &l.Kwota5, &l.Kwota6, &l.Kwota7};
}

}  // namespace

// Negative amounts count here, while `razem` of LiniaDodatkowZapisana takes only those above 0:
// kinds of 300 and -100 give 200 here and 300 there.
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

ZapisanaLiniaDodatkow LiniaDodatkowZapisana(const WartosciStawek& stawki,
                                            const RekordListyDodatkowej& linia,
                                            const PrzelacznikiSkladek& przelaczniki) {
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawki);
  const ZaplaconaLinia z = ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, linia,
                                           KosztyIUlgaLinii(linia), stawki, przelaczniki);
  // The health base of the kinds that bear health, by the switches the line
  // was charged under.
  const std::array<RodzajDodatku, 7> rodzaje = RodzajeLinii(linia);
  // Worked out again only for each kind's own contributions, which the health base needs; the
  // totals withheld come from `z`. It takes the switches of `z`, not `przelaczniki`, so that both
  // rest on the same ones.
  const LiniaDodatkow l =
      LiczLinieDodatkow(lancuch, ProgPodatkuZ(stawki), PlacaPrzedLiniaDodatkow(linia), rodzaje,
                        PodatnikListy{{}, {}, {}, z.przelaczniki});
  ZapisanaLiniaDodatkow w;
  // One index `k` serves `rodzaje`, `l.rodzaje` and `w.kwoty`, so the three must keep the same
  // order of kinds.
  for (std::size_t k = 0; k < rodzaje.size(); ++k) {
    const double kwota = rodzaje[k].kwota;
    if (kwota <= 0)
      continue;
    w.kwoty[k] = kwota;
    w.razem += kwota;
    // A kind of 1000 with contributions of 137,10 adds 862,90.
    if (!rodzaje[k].wylaczenia.zdrowotna)
      w.podstawaZdrowotna += kwota - l.rodzaje[k].razemSkladki;
  }
  w.emerytalna = z.emerytalna;
  w.rentowa = z.rentowa;
  w.chorobowa = z.chorobowa;
  w.skladkaZdrowotna = z.skladkaZdrowotna;
  w.skladkaZDRI = z.skladkaZDRI;
  w.podstawaPodatku = z.podstawaPodatku;
  w.podatek = z.podatek;
  // For that payment 137,10 + 66,87 + 10,79 + 88 = 302,76, which leaves 697,24 net. `Potracenie`
  // lowers only `netto` and is not part of `potracenia`.
  w.potracenia = Grosze(z.skladki + w.skladkaZdrowotna + w.skladkaZDRI + w.podatek);
  w.netto = Grosze(w.razem - w.potracenia - LiczbaPola(linia.Potracenie));
  return w;
}

}  // namespace trelvin
