// The hours list's lines and sums, worked out from the month's hours list.
#include "summaries/lista_godzin.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "additional_lists/skladki_zakladu_listy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/zmiene.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/skladki_rcp.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/wyplaty_linii.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/rekord_stawek.h"

namespace trelvin {

// Lays out the month's hours list as three text rows per person, with totals, a heading and a sums
// record. Wartosci reads the amounts stored in a line and derives the rest; from these come the
// person's rows and, once the Labour Fund dues are set, the additions to SumyGodzin. When all rows
// and the totals exist, they are widened together with the heading, so the preview can join them
// as they stand. A single slip takes the same rows but widens them with a heading of its own.
const char kLiniaPodwojnaGodzin[] =
    "|========|=======|=======|=======|=======|=======|=======|=======|========|========|"
    "========|========|========|=======================|";
const char kLiniaPojedynczaGodzin[] =
    "|--------|-------|-------|-------|-------|-------|-------|-------|--------|--------|"
    "--------|--------|--------|-----------------------|";
const std::array<const char*, 3> kTytulyGodzin = {
    "| Nr.Kol.|Planowa|Zastepc|Indywid|Wychowa|Bibliot|DowozDz|Inne   |Razem   |SklEmer.|"
    "Podatek |Potrace.|ROR     | Imie                  |",
    "|        |Stawka |Stawka |Stawka |Stawka |Stawka |Stawka |Stawka |P.ZUS   |SklRent.|"
    "FundZdr |RazemPot|DoWyplat| Nazwisko              |",
    "|Podstawa|Kwota  |Kwota  |Kwota  |Kwota  |Kwota  |Kwota  |Kwota  |P.Zdr.  |SklChor.|"
    "Skl.ZDR |Netto   |        | Podpis lub nr konta   |",
};

namespace {

using platform::Variant;

// The values of one employee, those of the line and those worked out.
struct OsobaGodzin {
  std::array<double, 7> godziny{}, stawki{}, kwoty{};
  double brutto = 0, podstawaZdrowotna = 0, skladkaZdrowotna = 0, podatek = 0, potracenie = 0,
         ror = 0, doWyplaty = 0, razemKwota = 0;
  double emerytalna = 0, rentowa = 0, chorobowa = 0, zdri = 0, potracone = 0, netto = 0;
  OsobaZakladu zakladu;  // the whole gross, its part under the yearly ceiling
};

OsobaGodzin Wartosci(const RekordListyDodatkowej& l, const PodatnikListy& podatnik,
                     const WartosciStawek& stawkiRoku) {
  OsobaGodzin o;
  // These three tables turn the numbered fields into an index, so that position `k` means the same
  // column of hours, rate and amount in a person's rows, the totals and the record.
  const std::array<const Variant*, 7> godziny = {&l.Godziny1, &l.Godziny2, &l.Godziny3, &l.Godziny4,
                                                 &l.Godziny5, &l.Godziny6, &l.Godziny7};
  const std::array<const Variant*, 7> stawki = {&l.Stawka1, &l.Stawka2, &l.Stawka3, &l.Stawka4,
                                                &l.Stawka5, &l.Stawka6, &l.Stawka7};
  const std::array<const Variant*, 7> kwoty = {&l.Kwota1, &l.Kwota2, &l.Kwota3, &l.Kwota4,
                                               &l.Kwota5, &l.Kwota6, &l.Kwota7};
  for (std::size_t k = 0; k < 7; ++k) {
    o.godziny[k] = LiczbaPola(*godziny[k]);
    o.stawki[k] = LiczbaPola(*stawki[k]);
    o.kwoty[k] = LiczbaPola(*kwoty[k]);
  }
  o.brutto = LiczbaPola(l.Brutto);
  o.podstawaZdrowotna = LiczbaPola(l.PodstawaZdrowotna);
  o.skladkaZdrowotna = LiczbaPola(l.SkladkaZdrowotna);
  o.podatek = LiczbaPola(l.Podatek);
  o.potracenie = LiczbaPola(l.Potracenie);
  o.ror = LiczbaPola(l.KwotaROR);
  o.doWyplaty = LiczbaPola(l.DoWyplaty);
  o.razemKwota = LiczbaPola(l.RazemKwota);
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawkiRoku);
  // The pay that came before this line decides how much of the gross still fits under the yearly
  // ceiling.
  const double placaPrzed = PlacaPrzedDodatkiem(l);
  // What the page stored (ZaplaconaZLinii): its contributions parted by the
  // switches it was charged under, its health parts and tax, the employee's
  // age rule and the month's costs and relief the line took included.
  const ZaplaconaLinia z =
      ZaplaconaZLinii(RodzajListyDodatkowej::kGodziny, l, {}, stawkiRoku, podatnik.skladki);
  // The switches are those the line was charged under, not the ones in `podatnik`.
  // SumyGodzin::Dodaj later decides by them whether the health base is declared. The fund dues are
  // not set here; ZbudujListeGodzin adds them.
  o.zakladu.skladki = z.przelaczniki;
  o.zakladu.podstawa = o.brutto;
  // When no part under the ceiling is given, the whole gross counts.
  o.zakladu.podstawaPodPulapem =
      PodstawaPodPulapem(lancuch.kwotaGRE, placaPrzed, o.brutto).value_or(o.brutto);
  o.emerytalna = z.emerytalna;
  o.rentowa = z.rentowa;
  o.chorobowa = z.chorobowa;
  o.zdri = z.skladkaZDRI;
  // Worked back from what was paid out instead of adding up the deductions, so the net always
  // equals cash plus account. A gross of 1000 with 700 to the account and no cash gives 300
  // withheld and a net of 700.
  o.potracone = o.brutto - o.doWyplaty - o.ror;
  o.netto = o.brutto - o.potracone;
  return o;
}

// A cell of 7 or 8 characters, a wider amount whole: the dash for 0 or nothing.
std::string K(const std::optional<double>& v, int szerokosc) {
  return KomorkaKwoty(v ? Variant(*v) : Variant(), szerokosc);
}

// A "SUMA" cell: the dash only when nothing was added, 0 printed as an amount.
std::string KomorkaSumy(const std::optional<double>& v, int szerokosc) {
  // KomorkaKwoty brings its own leading bar, while the formatted amount below needs one put before
  // it.
  if (!v)
    return KomorkaKwoty(Variant(), szerokosc);
  return "|" + FormatujKwoteCala(*v, static_cast<std::size_t>(szerokosc));
}

// Holds the last column's 23 characters and both its bars, so it closes the row.
std::string Konto(const Variant& numer) {
  return "|" + platform::PadRight(numer.Text(), 23) + "|";
}

std::array<std::string, 3> Linie(const std::string& numer, const OsobaGodzin& o,
                                 const std::string& imie, const std::string& nazwisko,
                                 const Variant& podstawa, const Variant& konto) {
  // The first column is 8 wide: the number takes a space and 7 places, and the third row shows the
  // line's `Podstawa` there.
  std::array<std::string, 3> l = {"| " + platform::PadLeft(numer, 7), "|        ",
                                  "|" + FormatujKwoteCala(podstawa, 8)};
  for (std::size_t k = 0; k < 7; ++k) {
    l[0] += K(o.godziny[k], 7);
    l[1] += K(o.stawki[k], 7);
    l[2] += K(o.kwoty[k], 7);
  }
  // `potracenie` here is the line's single deduction field, while `potracone` in the next row is
  // everything withheld from the gross. The two are easy to swap.
  l[0] += K(o.brutto, 8) + K(o.emerytalna, 8) + K(o.podatek, 8) + K(o.potracenie, 8) + K(o.ror, 8) +
          "| " + imie + "|";
  // The gross is printed a second time, under the "P.ZUS" title. It is this person's whole gross,
  // not the part under the ceiling.
  l[1] += K(o.brutto, 8) + K(o.rentowa, 8) + K(o.skladkaZdrowotna, 8) + K(o.potracone, 8) +
          K(o.doWyplaty, 8) + "| " + nazwisko + "|";
  // The third row has only four amounts after the kinds, so a blank cell of 8 keeps the account
  // under its title.
  l[2] += K(o.podstawaZdrowotna, 8) + K(o.chorobowa, 8) + K(o.zdri, 8) + K(o.netto, 8) +
          "|        " + Konto(konto);
  return l;
}

// With the space that Linie puts before it, 22 characters fill the 23 of the last column.
std::string Nazwa(const Variant& v) {
  return platform::PadRight(v.Text(), 22);
}

// The sums over the printed employees; nothing until the first one. The
// health base the settlement file declares leaves out the persons it declares
// nowhere (ZdrowotnaZgloszona).
struct SumyGodzin {
  std::optional<OsobaGodzin> s;
  PodstawaZakladu zakladu;
  double podstawaZdrowotnaZgloszona = 0;

  void Dodaj(const OsobaGodzin& o) {
    // Comes before the early return below, or the first person would be missing from the
    // employer's charge. `fundusze` must already be set in `o.zakladu`.
    zakladu.DodajOsobe(o.zakladu);
    if (ZdrowotnaZgloszona(o.zakladu.skladki))
      podstawaZdrowotnaZgloszona += o.podstawaZdrowotna;
    if (!s) {
      s = o;
      return;
    }
    // The rates are not added, as a sum of hourly rates means nothing; `s->stawki` keeps the first
    // person's and is not printed.
    for (std::size_t k = 0; k < 7; ++k) {
      s->godziny[k] += o.godziny[k];
      s->kwoty[k] += o.kwoty[k];
    }
    // Lists every single-amount field of OsobaGodzin. One added there and not here would keep the
    // first person's value as its total.
    for (auto pole :
         {&OsobaGodzin::brutto, &OsobaGodzin::podstawaZdrowotna, &OsobaGodzin::skladkaZdrowotna,
          &OsobaGodzin::podatek, &OsobaGodzin::potracenie, &OsobaGodzin::ror,
          &OsobaGodzin::doWyplaty, &OsobaGodzin::razemKwota, &OsobaGodzin::emerytalna,
          &OsobaGodzin::rentowa, &OsobaGodzin::chorobowa, &OsobaGodzin::zdri,
          &OsobaGodzin::potracone, &OsobaGodzin::netto})
      (*s).*pole += o.*pole;
  }

  // Gives nothing, not 0, while nobody has been added. The cells and the record both depend on
  // that difference.
  std::optional<double> Pole(double OsobaGodzin::*pole) const {
    return s ? std::optional<double>((*s).*pole) : std::nullopt;
  }
  std::optional<double> Kwota(std::size_t k) const {
    return s ? std::optional<double>(s->kwoty[k]) : std::nullopt;
  }
  std::optional<double> Godziny(std::size_t k) const {
    return s ? std::optional<double>(s->godziny[k]) : std::nullopt;
  }

  std::array<std::string, 3> Linie() const {
    using O = OsobaGodzin;
    std::array<std::string, 3> l = {"| SUMA   ", "|        ", "| RAZEM  "};
    for (std::size_t k = 0; k < 7; ++k) {
      l[0] += KomorkaSumy(Godziny(k), 7);
      // Fills the rate columns with dashes, so that the row keeps its bars in line.
      l[1] += K(0.0, 7);
      l[2] += K(Kwota(k), 7);
    }
    // Only this first row shows a total of 0 as an amount; the two below use K, which prints a
    // dash for it. The order of the fields in all three loops must follow the person's rows and
    // the titles.
    for (auto pole : {&O::brutto, &O::emerytalna, &O::podatek, &O::potracenie, &O::ror})
      l[0] += KomorkaSumy(Pole(pole), 8);
    for (auto pole : {&O::brutto, &O::rentowa, &O::skladkaZdrowotna, &O::potracone, &O::doWyplaty})
      l[1] += K(Pole(pole), 8);
    for (auto pole : {&O::podstawaZdrowotna, &O::chorobowa, &O::zdri, &O::netto})
      l[2] += K(Pole(pole), 8);
    l[0] += "| Posumowanie listy     |";
    l[1] += "|                       |";
    l[2] += "|        |                       |";
    return l;
  }
};

// Carries "nobody printed" into the record as an empty field.
Variant Suma(const std::optional<double>& v) {
  return v ? Variant(*v) : Variant();
}

// The heading's rows, followed by `wartosci`, all widened together.
void PoszerzZNaglowkiem(NaglowekGodzin& naglowek, std::vector<std::string*> wartosci) {
  // Works through pointers and changes the strings in place, so the heading and the rows come out
  // equally wide.
  std::vector<WierszTabeli> wiersze = {{&naglowek.podwojna, Dopelnienie::kLinia},
                                       {&naglowek.pojedyncza, Dopelnienie::kLinia}};
  for (std::string& tytul : naglowek.tytuly)
    wiersze.push_back({&tytul, Dopelnienie::kTytul});
  for (std::string* w : wartosci)
    wiersze.push_back({w, Dopelnienie::kWartosc});
  PoszerzKolumny(wiersze);
}

void PoszerzListe(ListaGodzin& lista) {
  // The pointers lead into `lista`, so this may run only when every person and the totals are in
  // place.
  std::vector<std::string*> wartosci;
  for (auto& osoba : lista.osoby)
    for (std::string& l : osoba)
      wartosci.push_back(&l);
  for (std::string& l : lista.razem)
    wartosci.push_back(&l);
  PoszerzZNaglowkiem(lista.naglowek, wartosci);
}

}  // namespace

std::array<std::string, 3> LinieOsobyGodzin(int numer, const RekordListyDodatkowej& linia,
                                            const PodatnikListy& podatnik,
                                            const WartosciStawek& stawki) {
  // The rows come back at their basic widths. An amount too wide for its column puts them out of
  // line with the heading until PoszerzListe or NaglowekPaskaGodzin has widened them.
  return Linie(std::to_string(numer), Wartosci(linia, podatnik, stawki), Nazwa(linia.Imie),
               Nazwa(linia.Nazwisko), linia.Podstawa, linia.NumerKontaROR);
}

NaglowekGodzin NaglowekPaskaGodzin(std::array<std::string, 3>& linie) {
  NaglowekGodzin naglowek;
  // Changes the caller's three rows as well as the new heading, so the two have to be printed
  // together.
  PoszerzZNaglowkiem(naglowek, {&linie[0], &linie[1], &linie[2]});
  return naglowek;
}

ListaGodzin ZbudujListeGodzin(const std::vector<RekordListyDodatkowej>& linie,
                              const ListaOkna& listaWydruku, const std::string& sciezkaSum,
                              const WartosciStawek& stawki, const MiesiacFunduszuPracy& fundusz) {
  ListaGodzin lista;
  SumyGodzin sumy;
  // Set before anyone is added, so that the employer's part works at the rates of the list's year.
  sumy.zakladu.stawki = stawki;
  const PodatnicyListy podatnicy(listaWydruku);
  for (const RekordListyDodatkowej& linia : linie) {
    // A line without gross gets no rows, no number and no place in the sums.
    if (LiczbaPola(linia.Brutto) == 0)
      continue;
    const PodatnikListy podatnik = podatnicy.Linii(linia, listaWydruku.dataListy);
    // The number comes from the people already printed, not from the position in the input: gross
    // amounts of 500, 0 and 800 give numbers 1 and 2.
    lista.osoby.push_back(
        LinieOsobyGodzin(static_cast<int>(lista.osoby.size()) + 1, linia, podatnik, stawki));
    OsobaGodzin o = Wartosci(linia, podatnik, stawki);
    // Has to precede `Dodaj`, which passes `o.zakladu` on to the employer's sums.
    o.zakladu.fundusze = fundusz.Naleznosc(linia.Pesel.Text());
    sumy.Dodaj(o);
  }
  lista.razem = sumy.Linie();
  // Runs after the totals are drawn, because a total can be the widest amount of its column and
  // must widen the other rows too.
  PoszerzListe(lista);
  lista.skladkiZakladu = LinieSkladekZakladu(sumy.zakladu);

  using O = OsobaGodzin;
  RekordSumGodzin& r = lista.sumy;
  r.SciezkaZbioru = sciezkaSum;
  const SumyZakladu zakladu = SumyZakladuListy(sumy.zakladu);
  // The bases as the set declares them, of the persons whose switches charge
  // them, not the columns' totals, which a student's pay is in.
  if (sumy.s) {
    // Without anyone printed, both bases stay empty in the record instead of showing 0.
    r.SumaBrutto = zakladu.podstawa;
    r.SumaPodstawaZdrowotna = sumy.podstawaZdrowotnaZgloszona;
  }
  r.SumaSkladkaZdrowotna = Suma(sumy.Pole(&O::skladkaZdrowotna));
  r.SumaSkladkaZDRI = Suma(sumy.Pole(&O::zdri));
  r.SumaPodatek = Suma(sumy.Pole(&O::podatek));
  r.SumaKwotaROR = Suma(sumy.Pole(&O::ror));
  r.SumaDoWyplaty = Suma(sumy.Pole(&O::doWyplaty));
  const std::array<Variant*, 7> godziny = {&r.SumaGodziny1, &r.SumaGodziny2, &r.SumaGodziny3,
                                           &r.SumaGodziny4, &r.SumaGodziny5, &r.SumaGodziny6,
                                           &r.SumaGodziny7};
  const std::array<Variant*, 7> kwoty = {&r.SumaKwota1, &r.SumaKwota2, &r.SumaKwota3, &r.SumaKwota4,
                                         &r.SumaKwota5, &r.SumaKwota6, &r.SumaKwota7};
  for (std::size_t k = 0; k < 7; ++k) {
    *godziny[k] = Suma(sumy.Godziny(k));
    *kwoty[k] = Suma(sumy.Kwota(k));
  }
  r.SumaSkladkaEmerytalna = Suma(sumy.Pole(&O::emerytalna));
  r.SumaSkladkaRentowa = Suma(sumy.Pole(&O::rentowa));
  r.SumaSkladkaChorobowa = Suma(sumy.Pole(&O::chorobowa));
  if (sumy.s) {
    r.SkladkaFPZakladu = zakladu.fp;
    r.SkladkaFGSPZakladu = zakladu.fgsp;
    r.SumaEmerytalnaZakladu = zakladu.emerytalna;
    r.SumaRentowaZakladu = zakladu.rentowa;
  }
  r.SumaNetto = Suma(sumy.Pole(&O::netto));
  r.SumaRazemKwota = Suma(sumy.Pole(&O::razemKwota));
  // The sum of the lines' own deduction field; the next line stores the sum of all that was
  // withheld.
  r.SumaPotracenie = Suma(sumy.Pole(&O::potracenie));
  r.SumaPotracen = Suma(sumy.Pole(&O::potracone));
  // Reads the last line passed in, even one skipped for having no gross. An empty list leaves
  // these fields unset.
  if (!linie.empty()) {
    const RekordListyDodatkowej& ostatnia = linie.back();
    r.StawkaPodatku = ostatnia.StawkaPodatku;
    r.Stawka6 = ostatnia.Stawka6;
    r.Stawka7 = ostatnia.Stawka7;
    r.Pole32 = ostatnia.Pole32;
    r.EtatG = ostatnia.EtatG;
  }
  return lista;
}

// Needs the list as ZbudujListeGodzin returns it, with the rows already as wide as the rulings.
// The titles are not included and stay in `lista.naglowek`. Two people give 2 × 4 + 1 + 3 + 1 = 13
// lines before the employer's.
std::vector<std::string> WierszePodgladuGodzin(const ListaGodzin& lista) {
  std::vector<std::string> w;
  for (const auto& osoba : lista.osoby) {
    w.insert(w.end(), osoba.begin(), osoba.end());
    w.push_back(lista.naglowek.pojedyncza);
  }
  w.push_back(lista.naglowek.podwojna);
  w.insert(w.end(), lista.razem.begin(), lista.razem.end());
  w.push_back(lista.naglowek.podwojna);
  w.insert(w.end(), lista.skladkiZakladu.begin(), lista.skladkiZakladu.end());
  return w;
}

}  // namespace trelvin
