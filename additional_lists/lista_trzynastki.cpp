// The 13th-salary list printed in person-file order; the list file is read once
// and its lines found by the employee's key.
#include "additional_lists/lista_trzynastki.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/skladki_zakladu_listy.h"
#include "additional_lists/strona.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/stawki_lancucha.h"
#include "payroll/wyplaty_linii.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "records/trzynastki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr const char* kPodwojna =
    "|========|========|========|========|========|========|========|==========|"
    "==============================================|";
constexpr const char* kPojedyncza =
    "|--------|--------|--------|--------|--------|--------|--------|----------|"
    "----------------------------------------------|";
constexpr const char* kTytul1 =
    "| Nr.Kol.|Trzynast|SklEmer |SklChor |SklZDRi |Podatek |Netto   |ROR       |"
    " Imie          Nazwisko                       |";
constexpr const char* kTytul2 =
    "|Podstawa|PodstZdr|SklRent |RazemSkl|NFZ 7.75|RazemPot|        |Do wyplaty|"
    " Konto lub podpis                             |";

// The printed lines after which the document is ended and the titles printed anew.
constexpr int kPodzialy[] = {24, 48};

struct Wartosci {
  double brutto = 0, emerytalna = 0, rentowa = 0, chorobowa = 0;
  double skladki = 0, podstawaZdrowotna = 0, zdrowotna = 0, zdri = 0, podatek = 0;
  double potracenia = 0, netto = 0, doWyplaty = 0, naKonto = 0;

  void Dodaj(const Wartosci& w) {
    brutto += w.brutto, emerytalna += w.emerytalna, rentowa += w.rentowa;
    chorobowa += w.chorobowa, skladki += w.skladki;
    podstawaZdrowotna += w.podstawaZdrowotna, zdrowotna += w.zdrowotna, zdri += w.zdri;
    podatek += w.podatek, potracenia += w.potracenia, netto += w.netto;
    doWyplaty += w.doWyplaty, naKonto += w.naKonto;
  }
};

// The line's values as its page stored them (ZaplaconaZLinii).
Wartosci Policz(const ZaplaconaLinia& z) {
  const RekordListyDodatkowej& l = z.linia;
  Wartosci w;
  w.brutto = z.brutto;
  w.emerytalna = z.emerytalna;
  w.rentowa = z.rentowa;
  w.chorobowa = z.chorobowa;
  w.skladki = z.skladki;
  w.podstawaZdrowotna = z.podstawaZdrowotna;
  w.zdrowotna = z.skladkaZdrowotna;
  w.zdri = z.skladkaZDRI;
  w.podatek = z.podatek;
  w.potracenia = Grosze(z.skladki + z.skladkaZdrowotna + z.skladkaZDRI + z.podatek);
  w.netto = z.netto;
  w.doWyplaty = w.netto;
  if (l.NaKontoROR.Text() == "1") {
    w.naKonto = w.doWyplaty;
    w.doWyplaty = 0;
  } else {
    w.naKonto = LiczbaPola(l.KwotaROR);
  }
  return w;
}

std::string Komorka(double kwota) {
  return KomorkaKwoty(kwota, 8);
}

// The printed table: rulings, titles, each employee's two lines and the totals,
// widened together so that an amount wider than its column is printed whole
// under its column's title.
struct TabelaTrzynastki {
  std::string podwojna = kPodwojna;
  std::string pojedyncza = kPojedyncza;
  std::array<std::string, 2> tytuly = {kTytul1, kTytul2};
  std::vector<std::array<std::string, 2>> osoby;
  std::array<std::string, 2> sumy;

  void Poszerz() {
    std::vector<WierszTabeli> wiersze = {{&podwojna, Dopelnienie::kLinia},
                                         {&pojedyncza, Dopelnienie::kLinia},
                                         {&tytuly[0], Dopelnienie::kTytul},
                                         {&tytuly[1], Dopelnienie::kTytul}};
    for (auto& osoba : osoby)
      for (std::string& l : osoba)
        wiersze.push_back({&l, Dopelnienie::kWartosc});
    for (std::string& l : sumy)
      wiersze.push_back({&l, Dopelnienie::kWartosc});
    PoszerzKolumny(wiersze);
  }
};

std::array<std::string, 2> LiniePozycji(int numer, const RekordListyDodatkowej& l,
                                        const Wartosci& w) {
  const std::string nr = std::to_string(numer);
  const std::string konto =
      l.NaKontoROR.Text() == "1" && !l.NumerKontaROR.Text().empty()
          ? "|" + platform::Left(l.NumerKontaROR.Text() + platform::Space(43), 46)
          : "|" + platform::Space(46);
  return {"| " + platform::Right(platform::Space(7) + nr, 7) + Komorka(w.brutto) +
              Komorka(w.emerytalna) + Komorka(w.chorobowa) + Komorka(w.zdri) + Komorka(w.podatek) +
              Komorka(w.netto) + KomorkaKwoty(w.naKonto, 10) + "| " +
              platform::PadRight(l.Imie.Text(), 15) + " " +
              platform::PadRight(l.Nazwisko.Text(), 29) + "|",
          "|" + FormatujKwoteCala(l.Kwota1, 8) + Komorka(w.podstawaZdrowotna) + Komorka(w.rentowa) +
              Komorka(w.skladki) + Komorka(w.zdrowotna) + Komorka(w.potracenia) + "|      - " +
              KomorkaKwoty(w.doWyplaty, 10) + konto + "|"};
}

void DrukujTytuly(platform::PrintSurface& wydruk, const TabelaTrzynastki& t,
                  const std::string& linia) {
  DrukujWiersze(wydruk, MarginesWydruku, {linia, t.tytuly[0], t.tytuly[1], linia});
}

void DrukujPodzial(platform::PrintSurface& wydruk, const TabelaTrzynastki& t) {
  wydruk.EndDoc();
  wydruk.Print();
  wydruk.Print();
  DrukujTytuly(wydruk, t, t.pojedyncza);
}

// The employer's contributions by the payroll's rules, employee by employee:
// pension and disability under the yearly ceiling, the Labour Fund and the
// FGŚP by the one rule of the employee's month. The bridging pension's line
// shows 0 on every list, a teachers' list too (SkladkiZakladuListy).
void DrukujSkladkiZakladu(platform::PrintSurface& wydruk, const PodstawaZakladu& baza) {
  // This list's label of the guaranteed-benefits fund is a blank longer.
  DrukujWiersze(wydruk, MarginesWydruku,
                LinieSkladekZakladu(baza, std::string(kEtykietaFGSP) + " "));
}

// The months the lines were computed in, each read once for the rule of the
// funds of the employee's whole month: a month of the list's year at the
// list's rates, a month of another year at that year's, read once.
class MiesiaceFunduszu {
 public:
  MiesiaceFunduszu(const ListaOkna& lista, const StawkiRoku& stawki) : lista_(lista) {
    lata_.emplace(stawki.rok, stawki);
  }

  NaleznoscFunduszy Naleznosc(const RekordListyDodatkowej& l) {
    const std::string data = l.Pole32.Text().empty() ? lista_.dataListy : l.Pole32.Text();
    const std::string okres = OkresDatyListy(data);
    auto miesiac = miesiace_.find(okres);
    if (miesiac == miesiace_.end())
      miesiac =
          miesiace_.emplace(okres, MiesiacFunduszuPracy::Wczytaj(lista_, okres, StawkiLat(okres)))
              .first;
    return miesiac->second.Naleznosc(l.Pesel.Text());
  }

 private:
  const StawkiRoku& StawkiLat(const std::string& okres) {
    const std::string rok = RokOkresu(okres);
    auto stawki = lata_.find(rok);
    if (stawki == lata_.end())
      stawki = lata_.emplace(rok, StawkiRokuFolderu(rok)).first;
    return stawki->second;
  }

  const ListaOkna& lista_;
  std::map<std::string, StawkiRoku> lata_;
  std::map<std::string, MiesiacFunduszuPracy> miesiace_;
};

std::array<std::string, 2> LinieSum(const Wartosci& s) {
  return {"| SUMA   " + Komorka(s.brutto) + Komorka(s.emerytalna) + Komorka(s.chorobowa) +
              Komorka(s.zdri) + Komorka(s.podatek) + Komorka(s.netto) +
              KomorkaKwoty(s.naKonto, 10) + "| Posumowanie listy                            |",
          "|    X   " + Komorka(s.podstawaZdrowotna) + Komorka(s.rentowa) + Komorka(s.skladki) +
              Komorka(s.zdrowotna) + Komorka(s.potracenia) + "|      - " +
              KomorkaKwoty(s.doWyplaty, 10) + "|                                              |"};
}

void DrukujTabeleTrzynastki(platform::PrintSurface& wydruk, const TabelaTrzynastki& t) {
  DrukujTytuly(wydruk, t, t.podwojna);
  int numer = 0;
  for (const auto& osoba : t.osoby) {
    DrukujWiersze(wydruk, MarginesWydruku, {osoba[0], osoba[1], t.pojedyncza});
    ++numer;
    for (int podzial : kPodzialy)
      if (numer == podzial)
        DrukujPodzial(wydruk, t);
  }
  DrukujWiersze(wydruk, MarginesWydruku, {t.podwojna, t.sumy[0], t.sumy[1], t.podwojna});
}

// The lines that have a base, not yet printed, by the key a line holds
// (KluczLinii), those of one key in file order: a person's lines are found
// without going through every line of the list.
class LinieZPodstawa {
 public:
  explicit LinieZPodstawa(std::vector<RekordListyDodatkowej> linie) {
    for (RekordListyDodatkowej& l : linie)
      if (LiczbaPola(l.Kwota1) != 0)
        poKluczu_[KluczLinii(l.Pesel.Text())].push_back(std::move(l));
  }

  // The lines of the key `kluczLinii` (KluczLinii), which are then printed and
  // are no longer there.
  std::vector<RekordListyDodatkowej> Wez(const std::string& kluczLinii) {
    const auto linie = poKluczu_.find(kluczLinii);
    if (linie == poKluczu_.end())
      return {};
    std::vector<RekordListyDodatkowej> wziete = std::move(linie->second);
    poKluczu_.erase(linie);
    return wziete;
  }

 private:
  std::map<std::string, std::vector<RekordListyDodatkowej>> poKluczu_;
};

// The persons in the order of the person file, each key once: a line is
// printed once, under the first person of its key, as two people whose keys
// share the line's 11 characters would otherwise both take it and count it
// twice in the totals.
void DrukujTabele(platform::PrintSurface& wydruk, const IndeksPodatnikow& podatnicy,
                  std::vector<RekordListyDodatkowej> linieListy, const ListaOkna& lista,
                  const StawkiRoku& stawki) {
  const std::string& dataListy = lista.dataListy;
  LinieZPodstawa linie(std::move(linieListy));
  MiesiaceFunduszu miesiace(lista, stawki);
  TabelaTrzynastki tabela;
  Wartosci sumy;
  PodstawaZakladu zakladu{.stawki = stawki};
  int numer = 0;
  for (const std::string& klucz : podatnicy.Klucze()) {
    for (const RekordListyDodatkowej& l : linie.Wez(klucz)) {
      const ZaplaconaLinia z = ZaplaconaZLinii(RodzajListyDodatkowej::kTrzynastki, l,
                                               KosztyIUlgaLinii(l), stawki, podatnicy.Skladki(l));
      const Wartosci w = Policz(z);
      tabela.osoby.push_back(LiniePozycji(++numer, l, w));
      sumy.Dodaj(w);
      zakladu.DodajOsobe(OsobaZakladuTrzynastki(l, w.brutto, z.przelaczniki, miesiace.Naleznosc(l),
                                                stawki.KwotaGRE));
    }
  }
  tabela.sumy = LinieSum(sumy);
  tabela.Poszerz();
  DrukujTabeleTrzynastki(wydruk, tabela);
  DrukujSkladkiZakladu(wydruk, zakladu);
  wydruk.Print();
  DrukujKoncowke(wydruk, dataListy);
  wydruk.EndDoc();
}

}  // namespace

void DrukujListeTrzynastki(const ListaOkna& lista) {
  if (!DrukarkaGotowa()) {
    platform::MsgBox("Zrezygnowałeś z drukowania !", mb::kOkOnly + mb::kInformation, "Rezygnacja");
    return;
  }
  platform::DefaultPrinter& wydruk = platform::Printer;
  // The file being read when a step fails, which the message names.
  std::string plik;
  try {
    // The month asked and its year's rates read before the first line, so
    // that a refused year leaves no document behind.
    const std::string okres = UstalDate(lista.Okres());
    const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
    if (!stawki)
      return;
    DrukujPoczatek(wydruk, lista, " Trzynasta pensja     ");
    plik = lista.sciezkaOsob;
    IndeksPodatnikow podatnicy(plik);
    plik = lista.sciezkaPlac;
    podatnicy.DodajPlikPlac(plik);
    plik = SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, lista, okres);
    // The month's printout lists the 13th salaries of its month, not those
    // the year's file holds of other months, which were paid there.
    std::vector<RekordListyDodatkowej> linie = CzytajListeDodatkowa(plik);
    std::erase_if(
        linie, [&](const RekordListyDodatkowej& l) { return TrzynastkaInnegoMiesiaca(l, okres); });
    // A 13th after the month's card takes the year that card carries: the
    // question names the lines and the cards of their months.
    if (!DrukowacLinie(lista, okres, RodzajListyDodatkowej::kTrzynastki, linie, *stawki,
                       "Trzynasta pensja")) {
      wydruk.KillDoc();
      return;
    }
    DrukujTabele(wydruk, podatnicy, std::move(linie), lista, *stawki);
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladPliku(blad.Number(), kListaNiewydrukowana, plik);
  }
}

}  // namespace trelvin
