// The lines of a list's month whose year's pay has changed since they were
// computed, and the question about them.
#include "payroll/linie_na_dawnym_roku.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/placa_roku_trzynastki.h"
#include "payroll/placa_zapisana.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/pulap_innych_list.h"
#include "payroll/pulap_miesiaca.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/wylicz_wyplate.h"
#include "payroll/wyplaty_linii.h"
#include "payroll/zbiory_wyliczenia.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/text.h"
#include "records/klucz_linii.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/wyplata_miesiaca.h"

namespace trelvin {
namespace {

bool InnyRok(const RekordListyDodatkowej& linia, double rok) {
  return Grosze(LiczbaPola(linia.BruttoOd01)) != Grosze(rok);
}

LiniaNaDawnymRoku Nazwana(const ListaOkna& lista, RodzajListyDodatkowej rodzaj,
                          const RekordListyDodatkowej& linia,
                          PowodNazwania powod = PowodNazwania::kRok) {
  return {lista.skrotListy, rodzaj,
          platform::RTrim(linia.Nazwisko.Text()) + " " + platform::RTrim(linia.Imie.Text()), powod};
}

// The lines of `linie` named for `powod`, each on its own line.
std::string NazwyLinii(const std::vector<LiniaNaDawnymRoku>& linie, PowodNazwania powod) {
  std::string nazwy;
  for (const LiniaNaDawnymRoku& linia : linie)
    if (linia.powod == powod)
      nazwy += "\n" + NazwaListyZbioru(linia.rodzaj, linia.skrotListy) + " – " + linia.osoba;
  return nazwy;
}

constexpr const char* kPowodyZmiany =
    "Te wypłaty wyliczono przy płacy roku, która od tego czasu się zmieniła (poprawiony lub "
    "ponownie wyliczony wcześniejszy miesiąc albo płaca miesiąca, wpisana płaca sprzed listy):";
constexpr const char* kPowodyKosztow =
    "Te wypłaty wzięły koszty uzyskania przychodu i ulgę podatkową miesiąca, choć nie są już "
    "pierwszą wypłatą miesiąca, albo ich nie wzięły, choć teraz nią są (wypłatę wcześniejszą w "
    "kolejności miesiąca lub kartotekę miesiąca wyliczono, zmieniono albo usunięto po nich), "
    "więc ich zaliczka podatku jest błędna:";
constexpr const char* kPowodyPodatku =
    "Te wypłaty wyliczono według dawnej zasady podatku (próg liczony od płacy brutto, cała "
    "wypłata według jednej stawki), a według obecnej (próg liczony od dochodu roku, stawka "
    "wyższa tylko od części ponad próg) ich zaliczka podatku byłaby inna:";

// The list's person and pay files, read when a line first asks for its pay
// record, once for every kind of line the check looks at; into the payer's
// year `rok` when given, which the rest of its action reads them from.
class PlacePodatnikow {
 public:
  explicit PlacePodatnikow(const ListaOkna& lista, RokPlatnika* rok = nullptr)
      : lista_(lista), rok_(rok) {}
  // The pay record of the line's person on the list, or nothing.
  const RekordPlacy* Placa(const RekordListyDodatkowej& linia) {
    if (!podatnicy_)
      podatnicy_ = rok_ ? &rok_->Podatnicy(lista_)
                        : &wlasni_.emplace(SciezkaPlikuOsob(lista_), SciezkaPlikuPlac(lista_));
    return podatnicy_->Placa(linia);
  }
  // The line's employee on its list date (PodatnicyListy::Linii); asked after
  // Placa.
  PodatnikListy Podatnik(const RekordListyDodatkowej& linia) const {
    return podatnicy_->Linii(linia, lista_.dataListy);
  }

 private:
  const ListaOkna& lista_;
  RokPlatnika* rok_;
  std::optional<PodatnicyListy> wlasni_;
  const PodatnicyListy* podatnicy_ = nullptr;
};

// A month of the list as the check sees it now: the year before it, the
// month's cards (or the month as the card run will compute it, in the month of
// the list date) and its lines, each file read when first asked for and once.
class MiesiacLinii {
 public:
  // The list's year and the payer's other lists read into `rok` when given.
  MiesiacLinii(const ListaOkna& lista, std::string okres, LinieMiesiaca linie,
               const StawkiRoku& stawki, RokPlatnika* rok = nullptr)
      : lista_(lista),
        okres_(std::move(okres)),
        pulap_{std::nullopt, std::move(linie)},
        stawki_(stawki),
        rok_(rok),
        inneListy_(lista, okres_, rok) {}

  const LinieMiesiaca& Linie() const { return pulap_.linie; }
  const StawkiRoku& Stawki() const { return stawki_; }
  // Whether the check judges the lines' tax too: a printout's, which shows
  // it; the set declares contributions, which a line's tax does not change.
  bool PodatekSprawdzany() const { return podatekSprawdzany_; }
  void SprawdzajPodatek() { podatekSprawdzany_ = true; }
  const std::string& Okres() const { return okres_; }
  double KwotaGRE() const { return stawki_.KwotaGRE; }

  // The year's bases before the month of the person of the pay record `placa`.
  double Rok(const std::string& klucz, const RekordPlacy& placa) {
    if (!miesiace_)
      miesiace_.emplace(
          lista_, okres_,
          rok_ ? std::optional<OdciskiRoku>(rok_->Odciski(lista_, okres_)) : std::nullopt,
          rok_ ? &rok_->Miesiace(lista_, okres_) : nullptr);
    return miesiace_->PlacaRokuOsoby(klucz, PolaRokuPlacy(placa)).podstawy;
  }

  // The person's bases on the payer's other lists before this list's month.
  double InneListy(const std::string& klucz) { return inneListy_.Podstawy(klucz); }

  // The person's card of the month, or nullptr; `liczony` says whether the
  // month without it can be computed ahead of the card (the list date's).
  const RekordKarty* Karta(const std::string& klucz, bool& liczony) {
    if (!karty_)
      karty_ = KartyPoKluczu(SciezkaPlikuKart(lista_.skrotListy, okres_));
    liczony = lista_.Okres() == okres_;
    const auto karta = karty_->find(KluczLinii(klucz));
    return karta == karty_->end() ? nullptr : &karta->second;
  }

  // The person's card base now (PodstawaKartyMiesiaca); nothing when it cannot
  // be told.
  std::optional<double> PodstawaKarty(const std::string& klucz, const RekordPlacy& placa) {
    bool liczony = false;
    const RekordKarty* karta = Karta(klucz, liczony);
    if (!karta && !liczony)
      return std::nullopt;
    return PodstawaKartyMiesiaca(Pracownik(placa, karta), karta, stawki_);
  }

  // The month's costs and relief the person's line `linia` of the kind
  // `rodzaj`, his `numer`-th paying line of the kind in the month, which took
  // `wziete`, takes now (KosztyIUlgaPierwszejWyplaty, after the month's lines);
  // costs set as a fraction are the line's own (KosztyIUlgaZDochodu), which no
  // other payment of the month changes. Nothing when his month's card cannot
  // be told.
  std::optional<KosztyIUlga> KosztyIUlgaTeraz(RodzajListyDodatkowej rodzaj,
                                              const RekordListyDodatkowej& linia, std::size_t numer,
                                              const RekordPlacy& placa, const KosztyIUlga& wziete) {
    const std::string klucz = KluczLinii(linia.Pesel.Text());
    bool liczony = false;
    const RekordKarty* karta = Karta(klucz, liczony);
    if (!karta && !liczony)
      return std::nullopt;
    // The month's lines stay in the one room; only the person's parts change.
    UstawPulapOsoby(pulap_, Pracownik(placa, karta), okres_, karta, InneListy(klucz), rodzaj,
                    stawki_);
    const auto pozostawiona = pozostawione_.find(klucz);
    pulap_.ulgaPoLiniach = pozostawiona == pozostawione_.end() ? 0 : pozostawiona->second;
    KosztyIUlga teraz =
        KosztyIUlgaPierwszejWyplaty(pulap_, rodzaj, linia, &placa, stawki_.PRKu, numer);
    if (KosztyUlamkiem(placa))
      teraz.koszty = wziete.koszty;
    return teraz;
  }

  // Keeps the relief the paying line `linia` of the kind `rodzaj`, which took
  // `wziete`, left unused, for its person's next line of the month; a line
  // that took none leaves none, and is not worked out for it.
  void PoLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
               const KosztyIUlga& wziete) {
    pozostawione_[KluczLinii(linia.Pesel.Text())] =
        wziete.ulga > 0
            ? UlgaPozostawionaPrzezLinie(ZaplaconaZLinii(rodzaj, linia, wziete, stawki_, {}))
            : 0;
  }

  // The year's pay a 13th salary of the person takes now (PlacaRokuTrzynastki),
  // nothing when it cannot be told.
  std::optional<double> RokTrzynastki(const std::string& klucz, const RekordPlacy& placa) {
    bool liczony = false;
    const RekordKarty* karta = Karta(klucz, liczony);
    if (!karta && !liczony)
      return std::nullopt;
    return PlacaRokuTrzynastki(Pracownik(placa, karta), karta, inneListy_.Podstawy(klucz), stawki_);
  }

 private:
  // The person of the pay record on the list with its files; the month's
  // files held in memory while a month is computed ahead of its card.
  PracownikOkna Pracownik(const RekordPlacy& placa, const RekordKarty* karta) {
    if (!karta && !zbiory_)
      zbiory_.emplace();
    ListaOkna zPlikami = lista_;
    zPlikami.sciezkaOsob = SciezkaPlikuOsob(lista_);
    zPlikami.sciezkaPlac = SciezkaPlikuPlac(lista_);
    return PracownikPlacy(zPlikami, placa);
  }

  const ListaOkna& lista_;
  std::string okres_;
  PulapLinii pulap_;  // the month's lines, with the parts of the person last asked about
  const StawkiRoku& stawki_;
  RokPlatnika* rok_;
  PulapInnychList inneListy_;
  std::optional<MiesiaceRoku> miesiace_;
  std::optional<std::map<std::string, RekordKarty>> karty_;
  std::optional<WczytaneZbiory> zbiory_;
  // The relief each person's last line so far left unused, by KluczLinii.
  std::map<std::string, double> pozostawione_;
  bool podatekSprawdzany_ = false;
};

// Whether the line took other costs or relief of its month (`wziete`) than it
// takes now (`teraz`; nothing: it cannot be told).
bool InneKosztyIUlga(const KosztyIUlga& wziete, const std::optional<KosztyIUlga>& teraz) {
  return teraz && (Grosze(wziete.koszty) != Grosze(teraz->koszty) ||
                   Grosze(wziete.ulga) != Grosze(teraz->ulga));
}

// The tax of the line `linia` of the kind `rodzaj` (hours, additional
// payments, the 13th salary), which took `wziete`, of the employee
// `podatnik`, by its kind's chain with the threshold measured by `poProgu`;
// without it as the lines were taxed before the threshold was measured on the
// year's income: the whole base at the line's rate (item 10), an
// additional-payments line on the year's pay it stored (items 16 and 5).
double PodatekLancuchaLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                            const KosztyIUlga& wziete, const PodatnikListy& podatnik,
                            const StawkiRoku& stawki,
                            const std::optional<PodatekPoProgu>& poProgu) {
  const StawkiLancucha lancuch = StawkiLancuchaZ(stawki);
  const double brutto = LiczbaPola(linia.Brutto);
  if (rodzaj == RodzajListyDodatkowej::kDodatki) {
    PlacaPrzedLinia suma = PlacaPrzedLiniaDodatkow(linia);
    if (poProgu)
      suma.podatku = poProgu->dochod;
    return LiczLinieDodatkow(lancuch, poProgu ? poProgu->prog : ProgPodatkuZ(stawki), suma,
                             RodzajeLinii(linia), podatnik)
        .podatek;
  }
  if (rodzaj == RodzajListyDodatkowej::kTrzynastki)
    return LiczTrzynastke(lancuch, linia, brutto, UlamekStawki(LiczbaPola(linia.StawkaPodatku)),
                          podatnik, poProgu)
        .podatek;
  return LiczWyplateGodzin(lancuch, linia, brutto, podatnik, wziete, poProgu).lancuch.podatek;
}

// Whether the paying line `linia` of the kind `rodzaj` (hours, additional
// payments, the 13th salary), which took `wziete`, of the employee `podatnik`
// with the pay record `placa`, was computed before the threshold was measured
// on the year's income and would now withhold another tax: it withheld what
// the rule before gives it (PodatekLancuchaLinii without a threshold) and the
// one rule (ProgLinii: the threshold on the year's income with it, only the
// part above it at the higher rate) gives another, both from the year's pay,
// the month's costs and relief and the contributions it stored. An
// additional-payments line that keeps the income it was measured on (item 28)
// was computed by the one rule, and a line without its list date cannot be
// measured: neither is named.
bool InnyPodatekLinii(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                      const KosztyIUlga& wziete, const RekordPlacy& placa, PodatnikListy podatnik,
                      const StawkiRoku& stawki) {
  if (linia.Pole32.Kind() != platform::VariantKind::kText ||
      (rodzaj == RodzajListyDodatkowej::kDodatki && DochodPrzedLinia(linia)))
    return false;
  podatnik.skladki = ZaplaconaZLinii(rodzaj, linia, wziete, stawki, podatnik.skladki).przelaczniki;
  const double pobrany = Grosze(LiczbaPola(linia.Podatek));
  if (Grosze(PodatekLancuchaLinii(rodzaj, linia, wziete, podatnik, stawki, std::nullopt)) !=
      pobrany)
    return false;
  const double placaRoku = rodzaj == RodzajListyDodatkowej::kTrzynastki
                               ? PlacaPrzedTrzynastka(linia)
                               : PlacaPrzedDodatkiem(linia);
  const PodatekPoProgu poProgu = ProgLinii(stawki, &placa, placaRoku, linia.Pole32.Text(), wziete);
  return Grosze(PodatekLancuchaLinii(rodzaj, linia, wziete, podatnik, stawki, poProgu)) != pobrany;
}

// Whether the line, computed now after the bases `przed`, would take another
// part of its gross under the yearly ceiling than it took.
bool InnaPodstawaPodPulapem(RodzajListyDodatkowej rodzaj, double kwotaGRE,
                            const RekordListyDodatkowej& linia, double przed) {
  return Grosze(
             PodstawaLiniiPodPulapem(rodzaj, kwotaGRE, linia, PodstawyPrzedLinia(rodzaj, linia))) !=
         Grosze(PodstawaLiniiPodPulapem(rodzaj, kwotaGRE, linia, przed));
}

// Whether the paying hours or additional-payments line `linia`, the person's
// `numer`-th of the kind in the month, would be computed now after another
// year or take another part of the yearly ceiling's room. An
// additional-payments line's tax takes the year: its year is not the one it
// would take now, unless the user typed it.
bool NaDawnymRokuLubPulapie(RodzajListyDodatkowej rodzaj, const RekordListyDodatkowej& linia,
                            std::size_t numer, const RekordPlacy& placa, MiesiacLinii& miesiac) {
  const std::string klucz = KluczLinii(linia.Pesel.Text());
  const std::optional<double> wpisana =
      rodzaj == RodzajListyDodatkowej::kDodatki ? PlacaRokuWpisana(linia) : std::nullopt;
  const double rok = wpisana ? *wpisana : miesiac.Rok(klucz, placa);
  const double karta = miesiac.PodstawaKarty(klucz, placa).value_or(LiczbaPola(linia.Podstawa));
  const double przed = PodstawyPrzedCzescia(rok + miesiac.InneListy(klucz) + karta, miesiac.Linie(),
                                            klucz, rodzaj, numer);
  const bool innyRokPodatku =
      rodzaj == RodzajListyDodatkowej::kDodatki && !wpisana && InnyRok(linia, rok);
  return innyRokPodatku || InnaPodstawaPodPulapem(rodzaj, miesiac.KwotaGRE(), linia, przed);
}

// The paying lines of the month among `linie` of the kind `rodzaj` (hours,
// additional payments, a jubilee award, a holiday benefit) that would be
// computed now otherwise than they were, into `nazwane`: an hours or
// additional-payments line after another year or room under the ceiling
// (NaDawnymRokuLubPulapie); any of them where it took other costs and relief
// of its month than it takes now, a line before it in the month's order
// computed, changed or deleted since, or the card made since. The person and
// pay files are read only for a paying line.
void DodajLinieNaDawnymRoku(const ListaOkna& lista, RodzajListyDodatkowej rodzaj,
                            const std::vector<RekordListyDodatkowej>& linie, MiesiacLinii& miesiac,
                            PlacePodatnikow& podatnicy, std::vector<LiniaNaDawnymRoku>& nazwane) {
  const bool zeSkladkami =
      rodzaj == RodzajListyDodatkowej::kGodziny || rodzaj == RodzajListyDodatkowej::kDodatki;
  std::map<std::string, std::size_t> numery;  // the person's lines of the kind so far
  // An hours line keeps what it took beside its file.
  const std::optional<KosztyIUlgaGodzin> godzin =
      rodzaj == RodzajListyDodatkowej::kGodziny
          ? std::optional<KosztyIUlgaGodzin>(
                SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, lista, miesiac.Okres()))
          : std::nullopt;
  NumeracjaLiniiOsob wPlikuOsob;  // every line of the person in the file
  for (const RekordListyDodatkowej& linia : linie) {
    const std::size_t wPliku = wPlikuOsob.Nastepny(linia);
    if (!LiniaZWyplata(rodzaj, linia))
      continue;
    const std::size_t numer = numery[KluczLinii(linia.Pesel.Text())]++;
    const KosztyIUlga wziete = godzin ? godzin->Linii(linia, wPliku) : KosztyIUlgaLinii(linia);
    if (const RekordPlacy* placa = podatnicy.Placa(linia)) {
      if (zeSkladkami && NaDawnymRokuLubPulapie(rodzaj, linia, numer, *placa, miesiac))
        nazwane.push_back(Nazwana(lista, rodzaj, linia));
      else if (InneKosztyIUlga(wziete,
                               miesiac.KosztyIUlgaTeraz(rodzaj, linia, numer, *placa, wziete)))
        nazwane.push_back(Nazwana(lista, rodzaj, linia, PowodNazwania::kKosztyMiesiaca));
      else if (zeSkladkami && miesiac.PodatekSprawdzany() &&
               InnyPodatekLinii(rodzaj, linia, wziete, *placa, podatnicy.Podatnik(linia),
                                miesiac.Stawki()))
        nazwane.push_back(Nazwana(lista, rodzaj, linia, PowodNazwania::kPodatek));
    }
    miesiac.PoLinii(rodzaj, linia, wziete);
  }
}

constexpr RodzajListyDodatkowej kTrzynastki = RodzajListyDodatkowej::kTrzynastki;

// The 13th-salary lines of `linie` that pay something.
std::vector<const RekordListyDodatkowej*> PlatneTrzynastki(
    const std::vector<RekordListyDodatkowej>& linie) {
  std::vector<const RekordListyDodatkowej*> platne;
  for (const RekordListyDodatkowej& linia : linie)
    if (LiniaZWyplata(kTrzynastki, linia))
      platne.push_back(&linia);
  return platne;
}

// The months of the year of `okres` ("rrmm" each) that the 13th-salary lines
// `platne` are dated in (the list date their computation stored, item 32).
std::set<std::string> MiesiaceTrzynastek(const std::vector<const RekordListyDodatkowej*>& platne,
                                         const std::string& okres) {
  std::set<std::string> miesiace;
  for (const RekordListyDodatkowej* linia : platne)
    if (linia->Pole32.Kind() == platform::VariantKind::kText) {
      const std::string miesiac = OkresDatyListy(linia->Pole32.Text());
      if (RokOkresu(miesiac) == RokOkresu(okres))
        miesiace.insert(miesiac);
    }
  return miesiace;
}

// The 13th-salary line `linia` of the person of the pay record `placa`, his
// `numer`-th of the month, into `nazwane` where it would be computed now after
// bases that give it another part of the yearly ceiling's room, take other
// costs and relief of the month, or withhold another tax (InnyPodatekLinii,
// where the check judges the tax); not where its month's card cannot be told.
void DodajTrzynastkeNaDawnymRoku(const ListaOkna& lista, const RekordListyDodatkowej& linia,
                                 std::size_t numer, const RekordPlacy& placa,
                                 const PodatnikListy& podatnik, MiesiacLinii& miesiac,
                                 std::vector<LiniaNaDawnymRoku>& nazwane) {
  const std::string klucz = KluczLinii(linia.Pesel.Text());
  const std::optional<double> rok = miesiac.RokTrzynastki(klucz, placa);
  if (!rok)
    return;
  const double przed = PodstawyPrzedCzescia(*rok, miesiac.Linie(), klucz, kTrzynastki, numer);
  if (InnaPodstawaPodPulapem(kTrzynastki, miesiac.KwotaGRE(), linia, przed))
    nazwane.push_back(Nazwana(lista, kTrzynastki, linia));
  else if (InneKosztyIUlga(
               KosztyIUlgaLinii(linia),
               miesiac.KosztyIUlgaTeraz(kTrzynastki, linia, numer, placa, KosztyIUlgaLinii(linia))))
    nazwane.push_back(Nazwana(lista, kTrzynastki, linia, PowodNazwania::kKosztyMiesiaca));
  else if (miesiac.PodatekSprawdzany() &&
           InnyPodatekLinii(kTrzynastki, linia, KosztyIUlgaLinii(linia), placa, podatnik,
                            miesiac.Stawki()))
    nazwane.push_back(Nazwana(lista, kTrzynastki, linia, PowodNazwania::kPodatek));
}

// The 13th-salary lines of `platne` dated in the month that would be computed
// now after bases that give them another part of the yearly ceiling's room,
// into `nazwane`. A line of a month whose card is not made and cannot be
// computed ahead of it, or whose card was written without the year, is not
// named: nothing tells what it would take.
void DodajTrzynastkiNaDawnymRoku(const ListaOkna& lista,
                                 const std::vector<const RekordListyDodatkowej*>& platne,
                                 MiesiacLinii& miesiac, PlacePodatnikow& podatnicy,
                                 std::vector<LiniaNaDawnymRoku>& nazwane) {
  std::map<std::string, std::size_t> numery;  // the person's 13th lines of the month so far
  for (const RekordListyDodatkowej* linia : platne) {
    if (!TrzynastkaWOkresie(*linia, miesiac.Okres()))
      continue;
    const std::string klucz = KluczLinii(linia->Pesel.Text());
    const std::size_t numer = numery[klucz]++;
    if (const RekordPlacy* placa = podatnicy.Placa(*linia))
      DodajTrzynastkeNaDawnymRoku(lista, *linia, numer, *placa, podatnicy.Podatnik(*linia), miesiac,
                                  nazwane);
    miesiac.PoLinii(kTrzynastki, *linia, KosztyIUlgaLinii(*linia));
  }
}

// The paying lines of the list's month of the kinds before a kind in the
// month's order (a jubilee award before a holiday benefit too), read once from
// the list's files as they stand (a file the month lacks: none), with the
// costs and relief each took (an hours line's beside its file): for the bases
// a printout's check of that kind comes after, and for the relief each
// person's last of them left.
class LiniePrzed {
 public:
  LiniePrzed(const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj)
      : okres_(okres) {
    for (const RodzajListyDodatkowej kolejny :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki, kTrzynastki,
          RodzajListyDodatkowej::kJubileusze}) {
      if (kolejny >= rodzaj)
        break;
      const std::string sciezka = SciezkaListyDodatkowej(kolejny, lista, okres);
      std::optional<KosztyIUlgaGodzin> godzin;
      if (kolejny == RodzajListyDodatkowej::kGodziny)
        godzin.emplace(sciezka);
      NumeracjaLiniiOsob numery;
      for (const RekordListyDodatkowej& linia : CzytajListeDodatkowaJesliJest(sciezka)) {
        const std::size_t numer = numery.Nastepny(linia);
        if (LiniaWyplacaWOkresie(kolejny, linia, okres))
          linie_.push_back(
              {kolejny, linia, godzin ? godzin->Linii(linia, numer) : KosztyIUlgaLinii(linia)});
      }
    }
  }

  // Their bases in the month's room under the ceiling.
  LinieMiesiaca Podstawy() const {
    LinieMiesiaca podstawy(okres_);
    for (const Linia& l : linie_) {
      if (l.rodzaj == RodzajListyDodatkowej::kGodziny)
        podstawy.godziny.Dodaj(l.linia);
      else if (l.rodzaj == RodzajListyDodatkowej::kDodatki)
        podstawy.dodatki.Dodaj(l.linia);
      else if (l.rodzaj == kTrzynastki)
        podstawy.trzynastki.Dodaj(l.linia);
    }
    return podstawy;
  }

  // The relief each of them left into `miesiac`, in their order.
  void UlgaDo(MiesiacLinii& miesiac) const {
    for (const Linia& l : linie_)
      miesiac.PoLinii(l.rodzaj, l.linia, l.wziete);
  }

 private:
  struct Linia {
    RodzajListyDodatkowej rodzaj;
    RekordListyDodatkowej linia;
    KosztyIUlga wziete;
  };
  std::string okres_;
  std::vector<Linia> linie_;
};

}  // namespace

std::vector<LiniaNaDawnymRoku> LinieZbioruNaDawnymRoku(const ListaOkna& lista,
                                                       const std::string& okres,
                                                       const LinieMiesiacaListy& linie,
                                                       const StawkiRoku& stawki, RokPlatnika* rok) {
  LinieMiesiaca podstawy(okres);
  podstawy.godziny = PodstawyLiniiOsob(RodzajListyDodatkowej::kGodziny, okres, linie.godziny);
  podstawy.dodatki = PodstawyLiniiOsob(RodzajListyDodatkowej::kDodatki, okres, linie.dodatki);
  if (linie.trzynastki)
    podstawy.trzynastki = PodstawyLiniiOsob(kTrzynastki, okres, *linie.trzynastki);
  MiesiacLinii miesiac(lista, okres, std::move(podstawy), stawki, rok);
  std::vector<LiniaNaDawnymRoku> nazwane;
  PlacePodatnikow podatnicy(lista, rok);
  DodajLinieNaDawnymRoku(lista, RodzajListyDodatkowej::kGodziny, linie.godziny, miesiac, podatnicy,
                         nazwane);
  DodajLinieNaDawnymRoku(lista, RodzajListyDodatkowej::kDodatki, linie.dodatki, miesiac, podatnicy,
                         nazwane);
  if (linie.trzynastki)
    DodajTrzynastkiNaDawnymRoku(lista, PlatneTrzynastki(*linie.trzynastki), miesiac, podatnicy,
                                nazwane);
  return nazwane;
}

std::string OpisLiniiNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie) {
  const std::pair<PowodNazwania, const char*> powody[] = {
      {PowodNazwania::kRok, kPowodyZmiany},
      {PowodNazwania::kKosztyMiesiaca, kPowodyKosztow},
      {PowodNazwania::kPodatek, kPowodyPodatku}};
  std::string opis;
  for (const auto& [powod, tekst] : powody) {
    const std::string nazwy = NazwyLinii(linie, powod);
    if (!nazwy.empty())
      opis += (opis.empty() ? "" : "\n") + std::string(tekst) + nazwy;
  }
  return opis;
}

std::vector<LiniaNaDawnymRoku> LinieRodzajuNaDawnymRoku(
    const ListaOkna& lista, const std::string& okres, RodzajListyDodatkowej rodzaj,
    const std::vector<RekordListyDodatkowej>& linie, const StawkiRoku& stawki) {
  std::vector<LiniaNaDawnymRoku> nazwane;
  PlacePodatnikow podatnicy(lista);
  if (rodzaj != kTrzynastki) {
    LiniePrzed przed(lista, okres, rodzaj);
    LinieMiesiaca podstawy = przed.Podstawy();
    if (rodzaj == RodzajListyDodatkowej::kGodziny)
      podstawy.godziny = PodstawyLiniiOsob(rodzaj, okres, linie);
    if (rodzaj == RodzajListyDodatkowej::kDodatki)
      podstawy.dodatki = PodstawyLiniiOsob(rodzaj, okres, linie);
    MiesiacLinii miesiac(lista, okres, std::move(podstawy), stawki);
    miesiac.SprawdzajPodatek();
    przed.UlgaDo(miesiac);
    DodajLinieNaDawnymRoku(lista, rodzaj, linie, miesiac, podatnicy, nazwane);
    return nazwane;
  }
  const std::vector<const RekordListyDodatkowej*> platne = PlatneTrzynastki(linie);
  for (const std::string& okresTrzynastki : MiesiaceTrzynastek(platne, okres)) {
    LiniePrzed przed(lista, okresTrzynastki, kTrzynastki);
    LinieMiesiaca podstawy = przed.Podstawy();
    podstawy.trzynastki = PodstawyLiniiOsob(kTrzynastki, okresTrzynastki, linie);
    MiesiacLinii miesiac(lista, okresTrzynastki, std::move(podstawy), stawki);
    miesiac.SprawdzajPodatek();
    przed.UlgaDo(miesiac);
    DodajTrzynastkiNaDawnymRoku(lista, platne, miesiac, podatnicy, nazwane);
  }
  return nazwane;
}

std::vector<std::string> MiesiaceKartLinii(RodzajListyDodatkowej rodzaj,
                                           const std::vector<RekordListyDodatkowej>& linie,
                                           const std::string& okres) {
  std::set<std::string> miesiace = {okres};
  if (rodzaj == kTrzynastki)
    miesiace.merge(MiesiaceTrzynastek(PlatneTrzynastki(linie), okres));
  return {miesiace.begin(), miesiace.end()};
}

}  // namespace trelvin
