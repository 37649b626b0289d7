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

// The kinds' flags: "1" in the first place frees from tax, in the second from
// the social contributions, in the third from the health contribution.
std::array<const platform::Variant*, 7> Flagi(const RekordListyDodatkowej& l) {
  return {&l.Godziny1, &l.Godziny2, &l.Godziny3, &l.Godziny4,
          &l.Godziny5, &l.Godziny6, &l.Godziny7};
}

Wylaczenia WylaczeniaRodzaju(const platform::Variant& flagi) {
  const std::string tekst = flagi.IsEmpty() ? std::string() : flagi.Text();
  const auto flaga = [&](std::size_t i) { return tekst.size() > i && tekst[i] == '1'; };
  return {.skladki = flaga(1), .zdrowotna = flaga(2), .podatek = flaga(0)};
}

}  // namespace

double SumaKwotLinii(const RekordListyDodatkowej& linia) {
  double suma = 0;
  for (const platform::Variant* kwota : Kwoty(linia))
    suma += LiczbaPola(*kwota);
  return suma;
}

double PodstawaSkladekLinii(const RekordListyDodatkowej& linia) {
  const auto kwoty = Kwoty(linia);
  const auto flagi = Flagi(linia);
  double podstawa = 0;
  for (std::size_t k = 0; k < kwoty.size(); ++k) {
    const double kwota = LiczbaPola(*kwoty[k]);
    if (kwota > 0 && !WylaczeniaRodzaju(*flagi[k]).skladki)
      podstawa += kwota;
  }
  return podstawa;
}

PrzeliczonaLiniaDodatkow PrzeliczLinieDodatkow(const RekordListyDodatkowej& linia,
                                               PodatekRodzaju podatekRodzaju) {
  PrzeliczonaLiniaDodatkow w;
  const auto kwoty = Kwoty(linia);
  const auto flagi = Flagi(linia);
  const double placaPrzed = PlacaPrzedDodatkiem(linia);
  const StawkiLancucha stawki = StawkiLancuchaZeStanu();
  const ProgPodatku prog = ProgPodatkuZeStanu();
  for (std::size_t k = 0; k < kwoty.size(); ++k) {
    const double kwota = LiczbaPola(*kwoty[k]);
    if (kwota <= 0)
      continue;
    const Wylaczenia wylaczenia = WylaczeniaRodzaju(*flagi[k]);
    const SkladkiIPodatek s = LiczDodatek(stawki, prog, placaPrzed, kwota, wylaczenia);
    w.kwoty[k] = kwota;
    w.razem += kwota;
    w.emerytalna += s.emerytalna;
    w.rentowa += s.rentowa;
    w.chorobowa += s.chorobowa;
    if (!wylaczenia.zdrowotna)
      w.podstawaZdrowotna += kwota - s.razemSkladki;
    w.skladkaZdrowotna += s.skladkaZdrowotna;
    w.skladkaZDRI += s.skladkaZDRI;
    if (!wylaczenia.podatek) {
      w.podstawaPodatku += s.podstawaPodatku;
      w.podatek += podatekRodzaju == PodatekRodzaju::kGrosze
                       ? Grosze(s.podatekBrutto - s.skladkaZdrowotna)
                       : s.podatek;
    }
  }
  w.emerytalna = Grosze(w.emerytalna);
  w.rentowa = Grosze(w.rentowa);
  w.chorobowa = Grosze(w.chorobowa);
  const double skladki = Grosze(w.emerytalna + w.rentowa + w.chorobowa);
  w.potracenia = Grosze(skladki + w.skladkaZdrowotna + w.skladkaZDRI + w.podatek);
  w.netto = Grosze(w.razem - w.potracenia - LiczbaPola(linia.Potracenie));
  return w;
}

}  // namespace trelvin
