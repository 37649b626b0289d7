// The additional-payments list's computation, lines and sums.
#include "summaries/lista_dodatkow.h"

#include <cstddef>
#include <optional>

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/skladki_rcp.h"
#include "payroll/wyplaty_linii.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// Turns the month's additional-payment lines into ruled text rows, totals and a sums record for
// the kinds picked in `wybrane`. Each line goes from its shares (UdzialyWybranych) through
// LiczOsobeDodatkow to two text rows and into SumyDodatkow; after the loop the totals rows, the
// employer's lines and the record are drawn from those sums. Rows are first built at fixed widths
// and widened only once they are all there, across the whole table for the printout and in the
// amount columns alone for the preview. The slips share the computation but leave the employer's
// bases unset.
const char kLiniaPodwojnaDodatkow[] =
    "|========|========|========|========|========|========|========|========|========|=========="
    "|======================================|";
const char kLiniaPojedynczaDodatkow[] =
    "|--------|--------|--------|--------|--------|--------|--------|--------|--------|----------"
    "|--------------------------------------|";
const std::array<const char*, 2> kTytulyDodatkow = {
    "|Dodatek1|Mieszkan|Wyrównan|Ekwiwale|SklEmer |SklChor |PodstZDR|NFZ     |RazemPot|ROR       "
    "| Imie          Nazwisko               |",
    "|Dodatek2|Wiejski |Nagroda |PodstZUS|SklRent |RazemSkl|SklZDRi |Podatekt|Netto   |Do wyplaty"
    "| Konto lub podpis                     |",
};
// Differs from the longer ruling only in its last cell, 31 characters instead of 38. The nine
// cells of 8 and the one of 10 before it are the same, so the bar that closes the amounts stands
// at position 92, counted from 0, in both.
const char kLiniaPodwojnaDodatkowKrotka[] =
    "|========|========|========|========|========|========|========|========|========|=========="
    "|===============================|";
const char kLiniaPojedynczaDodatkowKrotka[] =
    "|--------|--------|--------|--------|--------|--------|--------|--------|--------|----------"
    "|-------------------------------|";

namespace {

using platform::Variant;

// The result points into `l` and must not outlive it. Its order is the index that `wybrane`, the
// kinds and the shares are matched by.
std::array<const Variant*, 7> Kwoty(const RekordListyDodatkowej& l) {
  return {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4, &l.Kwota5, &l.Kwota6, &l.Kwota7};
}

std::array<double, 7> WybraneKwoty(const RekordListyDodatkowej& l, const WybraneDodatki& wybrane) {
  std::array<double, 7> kwoty{};
  for (std::size_t k = 0; k < 7; ++k)
    kwoty[k] = wybrane[k] ? LiczbaPola(*Kwoty(l)[k]) : 0;
  return kwoty;
}

// The whole net goes one way: "1" sends it to the account, anything else to cash. The other field
// keeps its 0, so `ror` and `doWyplaty` together make the net.
void Wyplata(OsobaDodatkow& o, const RekordListyDodatkowej& linia) {
  if (linia.NaKontoROR.Text() == "1")
    o.ror = Grosze(o.netto);
  else
    o.doWyplaty = o.netto;
}

// The chosen kinds' shares of the line of the kinds `rodzaje` added up: each
// kind after the kinds before it, chosen or not (UdzialyZaplaconejLinii), so
// that the kinds printed one by one add up to the line as it was withheld.
OsobaDodatkow UdzialyWybranych(const RekordListyDodatkowej& linia, const WybraneDodatki& wybrane,
                               const std::array<RodzajDodatku, 7>& rodzaje,
                               const PodatnikListy& podatnik, const WartosciStawek& stawki) {
  OsobaDodatkow o;
  o.kwoty = WybraneKwoty(linia, wybrane);
  // The shares are worked out for all seven kinds and filtered only afterwards. Passing only the
  // chosen kinds would change the later ones, as a kind's share depends on the kinds before it.
  const std::array<SkladkiIPodatek, 7> udzialy =
      UdzialyZaplaconejLinii(linia, rodzaje, stawki, podatnik);
  double sumaKwot = 0;
  for (std::size_t k = 0; k < 7; ++k) {
    if (!wybrane[k])
      continue;
    const SkladkiIPodatek& u = udzialy[k];
    sumaKwot += o.kwoty[k];
    o.emerytalna += u.emerytalna;
    o.rentowa += u.rentowa;
    o.chorobowa += u.chorobowa;
    // A kind excluded from health insurance adds nothing to the printed health base, though its
    // contributions and tax are still added below.
    if (!rodzaje[k].wylaczenia.zdrowotna)
      o.podstawaZdrowotna += u.podstawaZdrowotna;
    o.skladkaNFZ += u.skladkaZdrowotna;
    o.skladkaZDRI += u.skladkaZDRI;
    o.podatek += u.podatek;
  }
  o.skladkaNFZ = Grosze(o.skladkaNFZ);
  o.skladkaZDRI = Grosze(o.skladkaZDRI);
  o.podstawa = Grosze(sumaKwot);
  // From here each figure is built on the one before, so the order matters: contributions, then
  // all deductions, then the net, then its payment. With a base of 1500, contributions of 205.65,
  // NFZ of 116.49, no ZDRI and tax of 100, the deductions are 422.14 and the net is 1077.86.
  o.skladki = Grosze(o.emerytalna + o.rentowa + o.chorobowa);
  o.potracenia = Grosze(o.skladki + o.skladkaNFZ + o.skladkaZDRI + o.podatek);
  o.netto = Grosze(o.podstawa - o.potracenia);
  Wyplata(o, linia);
  return o;
}

std::string K8(double v) {
  return KomorkaKwoty(v, 8);
}

// The two lines' ten money cells each.
std::array<std::string, 2> Kwotowe(const OsobaDodatkow& o) {
  // The kinds alternate between the rows: 1, 3, 5 and 7 on the first, 2, 4 and 6 on the second,
  // with the base under the seventh. The order must match kTytulyDodatkow. No closing bar is
  // added, as the caller appends the last cell with its own bars.
  const auto& a = o.kwoty;
  return {K8(a[0]) + K8(a[2]) + K8(a[4]) + K8(a[6]) + K8(o.emerytalna) + K8(o.chorobowa) +
              K8(o.podstawaZdrowotna) + K8(o.skladkaNFZ) + K8(o.potracenia) +
              KomorkaKwoty(o.ror, 10),
          K8(a[1]) + K8(a[3]) + K8(a[5]) + K8(o.podstawa) + K8(o.rentowa) + K8(o.skladki) +
              K8(o.skladkaZDRI) + K8(o.podatek) + K8(o.netto) + KomorkaKwoty(o.doWyplaty, 10)};
}

// The sums over the printed employees; nothing until the first one. The
// health base the settlement file declares leaves out the persons it declares
// nowhere (ZdrowotnaZgloszona).
struct SumyDodatkow {
  // Held by reference, so the month passed in must outlive the sums.
  const MiesiacFunduszuPracy& fundusz;
  std::optional<OsobaDodatkow> s;
  PodstawaZakladu zakladu;
  double pole41 = 0;
  double podstawaZdrowotnaZgloszona = 0;

  void Dodaj(const OsobaDodatkow& o, const RekordListyDodatkowej& linia,
             const PodatnikListy& podatnik) {
    // Stands before the early return for the first person, who would otherwise be missing from the
    // employer's charge. It relies on `o.zakladu`, which LiczOsobeDodatkow fills and
    // LiczPasekDodatkow does not.
    zakladu.DodajOsobe({.podstawa = o.zakladu.podstawa,
                        .podstawaPodPulapem = o.zakladu.podPulapem,
                        .fundusze = fundusz.Naleznosc(linia.Pesel.Text()),
                        .skladki = podatnik.skladki});
    // Adds the line's own field whole, whichever kinds are chosen.
    pole41 += LiczbaPola(linia.Potracenie);
    if (ZdrowotnaZgloszona(podatnik.skladki))
      podstawaZdrowotnaZgloszona += o.podstawaZdrowotna;
    if (!s) {
      // The first person is copied whole, the employer's bases included. Those are not added to
      // later, so the copy's `zakladu` is no total; the employer's figures come from the
      // accumulator above.
      s = o;
      return;
    }
    for (std::size_t k = 0; k < 7; ++k)
      s->kwoty[k] += o.kwoty[k];
    // A new amount in OsobaDodatkow has to be listed here too, or its total would stay at the
    // first person's value.
    for (auto pole :
         {&OsobaDodatkow::podstawa, &OsobaDodatkow::emerytalna, &OsobaDodatkow::rentowa,
          &OsobaDodatkow::chorobowa, &OsobaDodatkow::skladki, &OsobaDodatkow::podstawaZdrowotna,
          &OsobaDodatkow::skladkaNFZ, &OsobaDodatkow::skladkaZDRI, &OsobaDodatkow::podatek,
          &OsobaDodatkow::potracenia, &OsobaDodatkow::netto, &OsobaDodatkow::ror,
          &OsobaDodatkow::doWyplaty})
      (*s).*pole += o.*pole;
  }

  // Nothing printed gives an empty value, which keeps it apart from a total that comes to 0.
  Variant Suma(double OsobaDodatkow::*pole) const { return s ? Variant((*s).*pole) : Variant(); }
};

// The bar that closes the amount columns, counted among a line's bars from 0.
constexpr std::size_t kKreskaPoKwotach = 10;

// Widens the amount columns of the lines together, each line's cells after
// them (names, accounts, the totals' cell) keeping their own widths.
void PoszerzKolumnyKwot(const std::vector<WierszTabeli>& wiersze) {
  std::vector<std::string> kwoty, reszty;
  for (const WierszTabeli& w : wiersze) {
    // In an unwidened row the closing bar is at position 92, so the first part takes 93
    // characters, bar included, and the rest starts at the 94th. Mid counts from 1, hence the + 2.
    const std::size_t koniec = PozycjeKresek(*w.linia).at(kKreskaPoKwotach);
    kwoty.push_back(platform::Left(*w.linia, koniec + 1));
    reszty.push_back(platform::Mid(*w.linia, koniec + 2));
  }
  // The parts are pointed to only now that `kwoty` is full; adding to it later could move its
  // strings and leave the pointers dangling.
  std::vector<WierszTabeli> czesci;
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    czesci.push_back({&kwoty[i], wiersze[i].dopelnienie});
  PoszerzKolumny(czesci);
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    *wiersze[i].linia = kwoty[i] + reszty[i];
}

// The printout's totals: the lines widened with the table, then the
// "Posumowanie listy" cell one place wider than the names' and, without any
// amount to the account, the account's dash cell one place narrower.
void DopiszRazemWydruku(ListaDodatkow& lista, bool bezRor) {
  lista.razem[0] += "| Posumowanie listy" + platform::Space(20) + "|";
  lista.razem[1] += "|" + platform::Space(38) + "|";
  // Collects pointers to the list's own strings, so the rows are widened in place and no row may
  // be added before PoszerzKolumny has run.
  std::vector<WierszTabeli> wiersze = {{&lista.podwojna, Dopelnienie::kLinia},
                                       {&lista.pojedyncza, Dopelnienie::kLinia},
                                       {&lista.tytuly[0], Dopelnienie::kTytul},
                                       {&lista.tytuly[1], Dopelnienie::kTytul}};
  for (auto& osoba : lista.osoby)
    for (std::string& l : osoba)
      wiersze.push_back({&l, Dopelnienie::kWartosc});
  for (std::string& l : lista.razem)
    wiersze.push_back({&l, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
  std::string& l = lista.razem[0];
  // Done after the widening, so that the extra place shifts this row alone and does not count as a
  // wider cell in the others.
  l.insert(l.size() - 1, " ");
  if (!bezRor)
    return;
  // Searching from `size - 2` passes over the closing bar. In an unwidened row, now 133
  // characters, this finds the bar at 92, and the next search the bar at 81 that opens the account
  // cell. Erasing the character at 82 brings the row back to 132.
  const std::size_t nazwa = l.rfind('|', l.size() - 2);
  l.erase(l.rfind('|', nazwa - 1) + 1, 1);
}

}  // namespace

OsobaDodatkow LiczOsobeDodatkow(const RekordListyDodatkowej& linia, const WybraneDodatki& wybrane,
                                const PodatnikListy& podatnik, const WartosciStawek& stawki) {
  OsobaDodatkow o = UdzialyWybranych(linia, wybrane, RodzajeLinii(linia), podatnik, stawki);
  // The only place that fills the employer's bases, which SumyDodatkow::Dodaj reads.
  o.zakladu = PodstawySkladekDodatkow(stawki.KwotaGRE, linia, wybrane);
  return o;
}

OsobaDodatkow LiczPasekDodatkow(const RekordListyDodatkowej& linia, const WybraneDodatki& wybrane,
                                const Wylaczenia& wylaczenia, const PodatnikListy& podatnik,
                                const WartosciStawek& stawki) {
  // Works on a copy of the line's kinds. The ticked exclusions are joined by "or", so they can add
  // an exclusion to a kind but not lift one that its code sets.
  std::array<RodzajDodatku, 7> rodzaje = RodzajeLinii(linia);
  for (RodzajDodatku& r : rodzaje) {
    r.wylaczenia.skladki = r.wylaczenia.skladki || wylaczenia.skladki;
    r.wylaczenia.zdrowotna = r.wylaczenia.zdrowotna || wylaczenia.zdrowotna;
    r.wylaczenia.podatek = r.wylaczenia.podatek || wylaczenia.podatek;
  }
  return UdzialyWybranych(linia, wybrane, rodzaje, podatnik, stawki);
}

std::array<std::string, 2> LinieOsobyDodatkow(const OsobaDodatkow& o,
                                              const RekordListyDodatkowej& linia,
                                              OdmianaDodatkow odmiana) {
  const bool pasek = odmiana == OdmianaDodatkow::kPasek;
  const std::string imie = platform::Left(linia.Imie.Text() + platform::Space(26), 10);
  // With the spaces around the first name's 10 characters, 26 make a cell of 38 and a slip's 19
  // make one of 31. Padding before the cut gives short names the full width.
  const std::string nazwisko =
      platform::Left(linia.Nazwisko.Text() + platform::Space(26), pasek ? 19 : 26);
  const std::string konto = linia.NumerKontaROR.Text();
  const std::size_t szerokoscKonta = odmiana == OdmianaDodatkow::kWydruk ? 38 : 31;
  std::array<std::string, 2> l = Kwotowe(o);
  l[0] += "| " + imie + " " + nazwisko + "|";
  l[1] += "|" +
          (konto.empty() ? platform::Space(pasek ? 31 : 38)
                         : platform::PadRight(konto, szerokoscKonta)) +
          "|";
  return l;
}

ListaDodatkow ZbudujListeDodatkow(const std::vector<RekordListyDodatkowej>& linie,
                                  const WybraneDodatki& wybrane, OdmianaDodatkow odmiana,
                                  const ListaOkna& listaWydruku, const std::string& sciezkaSum,
                                  const WartosciStawek& stawki,
                                  const MiesiacFunduszuPracy& fundusz) {
  ListaDodatkow lista;
  // Set by position, so the order follows the members of SumyDodatkow: the month, no person yet,
  // the employer's rates and two zero totals.
  SumyDodatkow sumy{fundusz, {}, {.stawki = stawki}, 0, 0};
  const PodatnicyListy podatnicy(listaWydruku);
  for (const RekordListyDodatkowej& linia : linie) {
    const PodatnikListy podatnik = podatnicy.Linii(linia, listaWydruku.dataListy);
    const OsobaDodatkow o = LiczOsobeDodatkow(linia, wybrane, podatnik, stawki);
    double suma = 0;
    for (double a : o.kwoty)
      suma += a;
    // A person paid only by kinds not chosen is left out before the rows and the sums, so the
    // totals cover just the people printed. With kinds 1 and 3 ticked, a line paying 200 by kind 2
    // alone sums to 0 and is skipped.
    if (suma == 0)
      continue;
    lista.osoby.push_back(LinieOsobyDodatkow(o, linia, odmiana));
    sumy.Dodaj(o, linia, podatnik);
  }
  const bool wydruk = odmiana == OdmianaDodatkow::kWydruk;
  // With nobody printed the totals row is still drawn, from zeros.
  lista.razem = Kwotowe(sumy.s.value_or(OsobaDodatkow{}));
  if (wydruk) {
    DopiszRazemWydruku(lista, sumy.Suma(&OsobaDodatkow::ror).Number() == 0);
  } else {
    lista.razem[0] += "| Posumowanie listy                           |";
    lista.razem[1] += "|" + platform::Space(45) + "|";
  }
  lista.skladkiZakladu = LinieSkladekZakladu(sumy.zakladu);

  using O = OsobaDodatkow;
  RekordSumDodatkow& r = lista.sumy;
  r.SciezkaZbioru = sciezkaSum;
  const SumyZakladu zakladu = SumyZakladuListy(sumy.zakladu);
  r.SumaPodstawaZUS = zakladu.podstawa;
  // These stay empty in the record when nobody was printed, while the base above is written either
  // way.
  if (sumy.s) {
    r.SkladkaFPZakladu = zakladu.fp;
    r.SkladkaFGSPZakladu = zakladu.fgsp;
    r.SumaEmerytalnaZakladu = zakladu.emerytalna;
    r.SumaRentowaZakladu = zakladu.rentowa;
  }
  // The health base as the set declares it, not the column's total.
  if (sumy.s)
    r.SumaPodstawaZdrowotna = sumy.podstawaZdrowotnaZgloszona;
  r.SumaSkladkaZdrowotna = sumy.Suma(&O::skladkaNFZ);
  r.SumaSkladkaZDRI = sumy.Suma(&O::skladkaZDRI);
  r.SumaPodatek = sumy.Suma(&O::podatek);
  r.SumaKwotaROR = sumy.Suma(&O::ror);
  r.SumaDoWyplaty = sumy.Suma(&O::doWyplaty);
  r.SumaSkladkaEmerytalna = sumy.Suma(&O::emerytalna);
  r.SumaSkladkaRentowa = sumy.Suma(&O::rentowa);
  r.SumaSkladkaChorobowa = sumy.Suma(&O::chorobowa);
  r.SumaNetto = sumy.Suma(&O::netto);
  r.SumaPotracen = sumy.Suma(&O::potracenia);
  if (sumy.s)
    r.SumaPole41 = sumy.pole41;
  // Taken from the last line passed in, even if that person was not printed. The check keeps
  // `back()` from being called on an empty list.
  if (!linie.empty()) {
    const RekordListyDodatkowej& ostatnia = linie.back();
    r.StawkaPodatku = ostatnia.StawkaPodatku;
    r.Pole24 = ostatnia.Stawka6;
    r.Pole25 = ostatnia.Stawka7;
    r.Pole26 = ostatnia.Pole32;
    r.Pole38 = ostatnia.EtatG;
  }
  return lista;
}

PodgladDodatkow PodgladListyDodatkow(const ListaDodatkow& lista) {
  PodgladDodatkow podglad{.tytuly = {kTytulyDodatkow[0], kTytulyDodatkow[1]}};
  std::string podwojna = kLiniaPodwojnaDodatkowKrotka;
  std::string pojedyncza = kLiniaPojedynczaDodatkowKrotka;
  // Copies, because the rows are widened in place and the list passed in must stay as it is.
  std::vector<std::array<std::string, 2>> osoby = lista.osoby;
  std::array<std::string, 2> razem = lista.razem;
  std::vector<WierszTabeli> tabela = {
      {&podglad.tytuly[0], Dopelnienie::kTytul}, {&podglad.tytuly[1], Dopelnienie::kTytul},
      {&podwojna, Dopelnienie::kLinia},          {&pojedyncza, Dopelnienie::kLinia},
      {&razem[0], Dopelnienie::kWartosc},        {&razem[1], Dopelnienie::kWartosc}};
  for (auto& osoba : osoby)
    for (std::string& linia : osoba)
      tabela.push_back({&linia, Dopelnienie::kWartosc});
  // Must come before the rows are put into `wiersze`, which takes copies that a later widening
  // would not reach.
  PoszerzKolumnyKwot(tabela);

  std::vector<std::string>& w = podglad.wiersze;
  for (const auto& osoba : osoby) {
    w.insert(w.end(), osoba.begin(), osoba.end());
    w.push_back(pojedyncza);
  }
  w.push_back(podwojna);
  w.insert(w.end(), razem.begin(), razem.end());
  w.push_back(podwojna);
  // Added after the widening, as these lines are no part of the table's columns. Two people thus
  // give 6 + 1 + 2 + 1 = 10 lines before the employer's.
  w.insert(w.end(), lista.skladkiZakladu.begin(), lista.skladkiZakladu.end());
  return podglad;
}

}  // namespace trelvin
