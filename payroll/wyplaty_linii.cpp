// The reader of what a person's lines withheld, as their pages stored it.
#include "payroll/wyplaty_linii.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

#include "common/bledy.h"
#include "common/zmiene.h"
#include "payroll/stawki_lancucha.h"
#include "platform/error.h"
#include "platform/variant.h"
#include "records/klucz_linii.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

constexpr RodzajListyDodatkowej kRodzaje[] = {
    RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
    RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
    RodzajListyDodatkowej::kUrlopy};

bool ZeSkladkami(RodzajListyDodatkowej rodzaj) {
  return rodzaj != RodzajListyDodatkowej::kJubileusze && rodzaj != RodzajListyDodatkowej::kUrlopy;
}

// The gross the line's withholding stands on: an additional-payments line's
// kinds above 0 together (its item 4 holds the kind last computed), an hours
// line's item 4 or, where that is empty, the total of its kinds (item 40),
// which its page stores alike, any other line's item 4.
double BruttoLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia) {
  if (rodzaj == RodzajListyDodatkowej::kGodziny && linia.Brutto.IsEmpty())
    return LiczbaPola(linia.RazemKwota);
  if (rodzaj != RodzajListyDodatkowej::kDodatki)
    return LiczbaPola(linia.Brutto);
  double brutto = 0;
  for (const RodzajDodatku& r : RodzajeLinii(linia))
    if (r.kwota > 0)
      brutto += r.kwota;
  return Grosze(brutto);
}

// The chain of a line of a kind that bears contributions under the switches
// `p`, at the rates `stawki`, with the month's costs and relief it took, as
// its page works it: its contributions, health parts, tax base and tax.
SkladkiIPodatek LancuchLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                             const WartosciStawek& stawki, const PrzelacznikiSkladek& p,
                             const KosztyIUlga& wziete) {
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawki);
  const PodatnikListy podatnik{linia.Pole32.Text(), {}, {}, p};
  if (rodzaj == RodzajListyDodatkowej::kDodatki) {
    PlacaPrzedLinia suma = PlacaPrzedLiniaDodatkow(linia);
    suma.kosztyIUlga = wziete;
    const LiniaDodatkow l =
        LiczLinieDodatkow(lancuch, ProgPodatkuZ(stawki), suma, RodzajeLinii(linia), podatnik);
    SkladkiIPodatek w;
    for (const SkladkiIPodatek& s : l.rodzaje) {
      w.emerytalna += s.emerytalna;
      w.rentowa += s.rentowa;
      w.chorobowa += s.chorobowa;
    }
    w.emerytalna = Grosze(w.emerytalna);
    w.rentowa = Grosze(w.rentowa);
    w.chorobowa = Grosze(w.chorobowa);
    w.razemSkladki = Grosze(w.emerytalna + w.rentowa + w.chorobowa);
    w.podstawaZdrowotna = l.podstawaZdrowotna;
    w.skladkaZdrowotna = l.skladkaZdrowotna;
    w.skladkaZDRI = l.skladkaZDRI;
    w.podstawaPodatku = l.podstawaPodatku;
    w.podatekBrutto = l.podatekBrutto;
    w.podatek = l.podatek;
    return w;
  }
  const double brutto = BruttoLinii(rodzaj, linia);
  const double stawkaPodatku = UlamekStawki(LiczbaPola(linia.StawkaPodatku));
  if (rodzaj == RodzajListyDodatkowej::kTrzynastki)
    return LiczTrzynastke(lancuch, linia, brutto, stawkaPodatku, podatnik);
  return LiczGodziny(lancuch, PlacaPrzedDodatkiem(linia), brutto, stawkaPodatku, podatnik, wziete);
}

// An income less the month's costs a line took, never below 0.
double BezKosztow(double dochod, double koszty) {
  return koszty > 0 ? std::max(0.0, dochod - koszty) : dochod;
}

bool TaSamaKwota(double a, double b) {
  return std::fabs(a - b) < 0.005;
}

// The switches the line was charged under, with the chain they give it
// without the month's costs: those of today when the chain gives the stored
// sum `skladki` under them, else the first of the others that does; today's
// when no switches give it.
struct PrzelacznikiZLancuchem {
  PrzelacznikiSkladek przelaczniki;
  SkladkiIPodatek lancuch;
};
PrzelacznikiZLancuchem PrzelacznikiLinii(RodzajListyDodatkowej rodzaj,
                                         const RekordListyDodatkowej& linia,
                                         const WartosciStawek& stawki,
                                         const PrzelacznikiSkladek& dzis, double skladki) {
  const SkladkiIPodatek dzisiejszy = LancuchLinii(rodzaj, linia, stawki, dzis, {});
  if (TaSamaKwota(dzisiejszy.razemSkladki, skladki))
    return {dzis, dzisiejszy};
  for (int i = 0; i < 8; ++i) {
    PrzelacznikiSkladek p = dzis;
    p.emerytalna = (i & 1) != 0;
    p.rentowa = (i & 2) != 0;
    p.chorobowa = (i & 4) != 0;
    if (p.emerytalna == dzis.emerytalna && p.rentowa == dzis.rentowa &&
        p.chorobowa == dzis.chorobowa)
      continue;  // today's, which did not give it
    const SkladkiIPodatek w = LancuchLinii(rodzaj, linia, stawki, p, {});
    if (TaSamaKwota(w.razemSkladki, skladki))
      return {p, w};
  }
  return {dzis, dzisiejszy};
}

// The tax before the health part a line of a kind bearing contributions came
// to, which the line does not store: the chain's `w` at the line's own rate
// where that gives the tax the line withheld; else (a line whose base the
// threshold split, or one taxed by an earlier rule) the tax it withheld with
// the health part set off against it added back, so that a view never shows
// a tax before the health part that the line did not withhold.
double PodatekPrzedZdrowotnaLinii(const SkladkiIPodatek& w, const ZaplaconaLinia& z) {
  return TaSamaKwota(w.podatek, z.podatek) ? w.podatekBrutto
                                           : Grosze(z.podatek + z.skladkaZdrowotna);
}

// Parts the stored sum of a line's contributions into pension, disability
// and sickness (ZaplaconaZLinii), and gives its tax base. The month's costs
// bear on the tax alone, so the chain without them gives the parts; it is
// worked again with them only for an additional-payments line that took
// costs, whose tax base is the chain's.
void CzesciSkladek(const WartosciStawek& stawki, const PrzelacznikiSkladek& dzis,
                   ZaplaconaLinia& z) {
  const PrzelacznikiZLancuchem zaplacone =
      PrzelacznikiLinii(z.rodzaj, z.linia, stawki, dzis, z.skladki);
  z.przelaczniki = zaplacone.przelaczniki;
  const bool bezKosztow = z.kosztyIUlga.koszty == 0 && z.kosztyIUlga.ulga == 0;
  const SkladkiIPodatek w =
      bezKosztow || z.rodzaj != RodzajListyDodatkowej::kDodatki
          ? zaplacone.lancuch
          : LancuchLinii(z.rodzaj, z.linia, stawki, z.przelaczniki, z.kosztyIUlga);
  z.emerytalna = w.emerytalna;
  z.rentowa = w.rentowa;
  z.chorobowa = w.chorobowa;
  z.podatekBrutto = PodatekPrzedZdrowotnaLinii(w, z);
  const double roznica = Grosze(z.skladki - w.razemSkladki);
  if (roznica != 0) {
    double& ostatnia = w.chorobowa != 0 ? z.chorobowa : w.rentowa != 0 ? z.rentowa : z.emerytalna;
    ostatnia = Grosze(ostatnia + roznica);
  }
  // The tax base is the gross less the contributions withheld and the costs
  // taken; an additional-payments line's, of the kinds that bear tax, is the
  // chain's, less what the line withheld beyond it.
  z.podstawaPodatku = z.rodzaj == RodzajListyDodatkowej::kDodatki
                          ? Zlote(w.podstawaPodatku - roznica)
                          : Zlote(BezKosztow(z.brutto - z.skladki, z.kosztyIUlga.koszty));
}

// An item the line stores, or what its page works out for it where the line
// holds none.
double Zapisana(const platform::Variant& pozycja, double policzona) {
  return pozycja.IsEmpty() ? policzona : LiczbaPola(pozycja);
}

// An award or a benefit, which bears the tax alone.
void BezSkladek(ZaplaconaLinia& z) {
  const KosztyIUlga& wziete = z.kosztyIUlga;
  z.podstawaPodatku = Zlote(BezKosztow(z.brutto, wziete.koszty));
  z.podatek = Zapisana(
      z.linia.Podatek,
      PodatekBezSkladek(z.brutto, UlamekStawki(LiczbaPola(z.linia.StawkaPodatku)), wziete).podatek);
  z.podatekBrutto = z.podatek;
}

}  // namespace

ZaplaconaLinia ZaplaconaZLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                               const KosztyIUlga& wziete, const WartosciStawek& stawki,
                               const PrzelacznikiSkladek& przelaczniki) {
  ZaplaconaLinia z;
  z.rodzaj = rodzaj;
  z.linia = linia;
  z.brutto = BruttoLinii(rodzaj, linia);
  z.kosztyIUlga = wziete;
  z.przelaczniki = przelaczniki;
  if (!ZeSkladkami(rodzaj)) {
    BezSkladek(z);
  } else if (z.brutto != 0 && linia.PodstawaZdrowotna.IsEmpty()) {
    // No contributions stored: each item as the page works it out, unless
    // the line holds it.
    const SkladkiIPodatek w = LancuchLinii(rodzaj, linia, stawki, przelaczniki, wziete);
    z.emerytalna = w.emerytalna;
    z.rentowa = w.rentowa;
    z.chorobowa = w.chorobowa;
    z.skladki = w.razemSkladki;
    z.podstawaZdrowotna = w.podstawaZdrowotna;
    // The two health parts are stored together or not at all: an item 9 of
    // 0 beside an empty item 8 is what a rewrite puts in an empty item.
    const bool zdrowotnaZapisana = !linia.SkladkaZdrowotna.IsEmpty();
    z.skladkaZdrowotna =
        zdrowotnaZapisana ? LiczbaPola(linia.SkladkaZdrowotna) : w.skladkaZdrowotna;
    z.skladkaZDRI = zdrowotnaZapisana ? LiczbaPola(linia.SkladkaZDRI) : w.skladkaZDRI;
    z.podstawaPodatku = w.podstawaPodatku;
    // A line without a tax rate was never rated (an additional-payments
    // line's tax is of the year's threshold): its tax is what it holds.
    const bool oceniona =
        rodzaj == RodzajListyDodatkowej::kDodatki || LiczbaPola(linia.StawkaPodatku) > 0;
    // The tax worked out is less the health part the line holds.
    const double podatek = rodzaj == RodzajListyDodatkowej::kDodatki || w.podatek == 0
                               ? w.podatek
                               : Zlote(w.podatekBrutto - z.skladkaZdrowotna);
    z.podatek = oceniona ? Zapisana(linia.Podatek, podatek) : LiczbaPola(linia.Podatek);
    z.podatekBrutto = PodatekPrzedZdrowotnaLinii(w, z);
  } else {
    z.podatek = LiczbaPola(linia.Podatek);
    z.skladkaZdrowotna = LiczbaPola(linia.SkladkaZdrowotna);
    z.skladkaZDRI = LiczbaPola(linia.SkladkaZDRI);
    z.podstawaZdrowotna = LiczbaPola(linia.PodstawaZdrowotna);
    z.skladki = z.brutto == 0 ? 0 : Grosze(z.brutto - z.podstawaZdrowotna);
    CzesciSkladek(stawki, przelaczniki, z);
  }
  z.netto = Grosze(z.brutto - z.skladki - z.skladkaZdrowotna - z.skladkaZDRI - z.podatek);
  return z;
}

SkladkiIPodatek LancuchZaplaconej(const ZaplaconaLinia& z) {
  SkladkiIPodatek w;
  w.emerytalna = z.emerytalna;
  w.rentowa = z.rentowa;
  w.chorobowa = z.chorobowa;
  w.razemSkladki = z.skladki;
  w.podstawaZdrowotna = z.podstawaZdrowotna;
  w.skladkaZdrowotna = z.skladkaZdrowotna;
  w.skladkaZDRI = z.skladkaZDRI;
  w.podstawaPodatku = z.podstawaPodatku;
  w.podatekBrutto = z.podatekBrutto;
  w.podatek = z.podatek;
  w.razemPotracenia = Grosze(z.skladki + z.skladkaZdrowotna + z.skladkaZDRI + z.podatek);
  w.netto = z.netto;
  return w;
}

double UlgaPozostawionaPrzezLinie(const ZaplaconaLinia& z) {
  return UlgaPozostawiona(z.kosztyIUlga.ulga, z.podstawaPodatku,
                          UlamekStawki(LiczbaPola(z.linia.StawkaPodatku)));
}

double UlgaWykorzystanaPrzezLinie(const ZaplaconaLinia& z) {
  return Grosze(z.kosztyIUlga.ulga - UlgaPozostawionaPrzezLinie(z));
}

PodatnikListy PodatnikZaplaconejLinii(const RekordListyDodatkowej& linia,
                                      const WartosciStawek& stawki, PodatnikListy podatnik) {
  podatnik.skladki = ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, linia,
                                     KosztyIUlgaLinii(linia), stawki, podatnik.skladki)
                         .przelaczniki;
  return podatnik;
}

std::array<SkladkiIPodatek, 7> UdzialyZaplaconejLinii(const RekordListyDodatkowej& linia,
                                                      const std::array<RodzajDodatku, 7>& rodzaje,
                                                      const WartosciStawek& stawki,
                                                      const PodatnikListy& podatnik) {
  return UdzialyZaplaconejLinii(ZaplaconaZLinii(RodzajListyDodatkowej::kDodatki, linia,
                                                KosztyIUlgaLinii(linia), stawki, podatnik.skladki),
                                rodzaje, stawki, podatnik);
}

std::array<SkladkiIPodatek, 7> UdzialyZaplaconejLinii(const ZaplaconaLinia& z,
                                                      const std::array<RodzajDodatku, 7>& rodzaje,
                                                      const WartosciStawek& stawki,
                                                      const PodatnikListy& podatnik) {
  const RekordListyDodatkowej& linia = z.linia;
  PodatnikListy zaplacony = podatnik;
  zaplacony.skladki = z.przelaczniki;
  std::array<SkladkiIPodatek, 7> udzialy =
      UdzialyRodzajowLinii(StawkiLancuchaZ(stawki), ProgPodatkuZ(stawki),
                           PlacaPrzedLiniaDodatkow(linia), rodzaje, zaplacony);
  const std::array<RodzajDodatku, 7> wlasne = RodzajeLinii(linia);
  std::size_t ostatni = udzialy.size();
  SkladkiIPodatek suma;
  for (std::size_t k = 0; k < udzialy.size(); ++k) {
    const RodzajDodatku& r = rodzaje[k];
    const RodzajDodatku& w = wlasne[k];
    if (r.wylaczenia.skladki != w.wylaczenia.skladki ||
        r.wylaczenia.zdrowotna != w.wylaczenia.zdrowotna ||
        r.wylaczenia.podatek != w.wylaczenia.podatek)
      return udzialy;
    if (r.kwota <= 0)
      continue;
    ostatni = k;
    suma.razemSkladki += udzialy[k].razemSkladki;
    suma.skladkaZdrowotna += udzialy[k].skladkaZdrowotna;
    suma.skladkaZDRI += udzialy[k].skladkaZDRI;
    suma.podatek += udzialy[k].podatek;
  }
  if (ostatni == udzialy.size())
    return udzialy;
  SkladkiIPodatek& u = udzialy[ostatni];
  const double skladki = Grosze(z.skladki - suma.razemSkladki);
  u.chorobowa = Grosze(u.chorobowa + skladki);
  u.razemSkladki = Grosze(u.razemSkladki + skladki);
  u.podstawaZdrowotna = Grosze(u.podstawaZdrowotna - skladki);
  u.skladkaZdrowotna = Grosze(u.skladkaZdrowotna + z.skladkaZdrowotna - suma.skladkaZdrowotna);
  u.skladkaZDRI = Grosze(u.skladkaZDRI + z.skladkaZDRI - suma.skladkaZDRI);
  u.podatek = u.podatek + z.podatek - suma.podatek;
  u.razemPotracenia = Grosze(u.razemSkladki + u.skladkaZdrowotna + u.skladkaZDRI + u.podatek);
  u.netto = Grosze(rodzaje[ostatni].kwota - u.razemPotracenia);
  return udzialy;
}

namespace {

// The person's lines of the kind's file of the period that `bierze` takes.
std::vector<ZaplaconaLinia> LinieOsoby(
    RodzajListyDodatkowej rodzaj, const ListaOkna& lista, const std::string& klucz,
    const std::string& okres, const WartosciStawek& stawki,
    const PrzelacznikiOsobyLinii& przelaczniki,
    const std::function<bool(const RekordListyDodatkowej&)>& bierze) {
  const std::string sciezka = SciezkaListyDodatkowej(rodzaj, lista, okres);
  std::vector<RekordListyDodatkowej> linie;
  try {
    linie = CzytajListeDodatkowa(sciezka);
  } catch (const platform::RuntimeError& blad) {
    if (BrakPliku(blad.Number()))
      return {};
    throw platform::RuntimeError(blad.Number(), blad.what(),
                                 blad.Path().empty() ? sciezka : blad.Path());
  }
  std::optional<KosztyIUlgaGodzin> godzin;
  if (rodzaj == RodzajListyDodatkowej::kGodziny)
    godzin.emplace(sciezka);
  std::vector<ZaplaconaLinia> wynik;
  NumeracjaLiniiOsob numery;
  for (const RekordListyDodatkowej& linia : linie) {
    const std::size_t numer = numery.Nastepny(linia);
    if (!KluczLiniiOsoby(linia.Pesel.Text(), klucz) || !bierze(linia))
      continue;
    const KosztyIUlga wziete = godzin ? godzin->Linii(linia, numer) : KosztyIUlgaLinii(linia);
    wynik.push_back(ZaplaconaZLinii(rodzaj, linia, wziete, stawki, przelaczniki(linia)));
  }
  return wynik;
}

}  // namespace

std::vector<ZaplaconaLinia> LinieOsobyMiesiaca(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                               const std::string& klucz, const std::string& okres,
                                               const WartosciStawek& stawki,
                                               const PrzelacznikiOsobyLinii& przelaczniki) {
  return LinieOsoby(rodzaj, lista, klucz, okres, stawki, przelaczniki,
                    [&](const RekordListyDodatkowej& linia) {
                      return LiniaWyplacaWOkresie(rodzaj, linia, okres);
                    });
}

std::vector<ZaplaconaLinia> LinieOsobyMiesiaca(const ListaOkna& lista, const std::string& klucz,
                                               const std::string& okres,
                                               const WartosciStawek& stawki,
                                               const PrzelacznikiOsobyLinii& przelaczniki) {
  std::vector<ZaplaconaLinia> wynik;
  for (const RodzajListyDodatkowej rodzaj : kRodzaje) {
    std::vector<ZaplaconaLinia> linie =
        LinieOsobyMiesiaca(rodzaj, lista, klucz, okres, stawki, przelaczniki);
    std::move(linie.begin(), linie.end(), std::back_inserter(wynik));
  }
  return wynik;
}

double UlgaPoLiniachPrzedRodzajem(RodzajListyDodatkowej rodzaj, const ListaOkna& lista,
                                  const std::string& klucz, const std::string& okres,
                                  const WartosciStawek& stawki) {
  const auto wszystkie = [](const RekordListyDodatkowej&) { return PrzelacznikiSkladek{}; };
  double pozostawiona = 0;
  for (const RodzajListyDodatkowej kolejny : kRodzaje) {
    if (kolejny == rodzaj)
      break;
    const std::vector<ZaplaconaLinia> linie =
        LinieOsobyMiesiaca(kolejny, lista, klucz, okres, stawki, wszystkie);
    if (!linie.empty())
      pozostawiona = UlgaPozostawionaPrzezLinie(linie.back());
  }
  return pozostawiona;
}

std::vector<ZaplaconaLinia> TrzynastkiOsobyRoku(const ListaOkna& lista, const std::string& klucz,
                                                const std::string& okres,
                                                const WartosciStawek& stawki,
                                                const PrzelacznikiOsobyLinii& przelaczniki) {
  constexpr RodzajListyDodatkowej kTrzynastki = RodzajListyDodatkowej::kTrzynastki;
  return LinieOsoby(
      kTrzynastki, lista, klucz, okres, stawki, przelaczniki,
      [](const RekordListyDodatkowej& linia) { return LiniaZWyplata(kTrzynastki, linia); });
}

}  // namespace trelvin
