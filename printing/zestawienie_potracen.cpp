// The deduction summaries: the kinds and their titles, the two table layouts,
// the lines of the lists of a set with their page changes and totals, and the
// income tax of the month's additional lists.
#include "printing/zestawienie_potracen.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "common/zmiene.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/klucz_linii.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/wyplata_miesiaca.h"
#include "records/zestaw_listy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the summary, as its error box numbers them.
enum Krok {
  kKrokPoczatek = 2,
  kKrokUstawienia = 3,
  kKrokTytul = 4,
  kKrokRejestr = 6,
  kKrokKarty = 7,
  kKrokRazem = 8,
  kKrokKoncowka = 9,
};

constexpr int kRodzajKZP = 2;
constexpr int kRodzajPodatku = 6;

// A page holds 45 lines; the first page one less, since numbering starts at 1.
constexpr int kWierszeStrony = 45;

struct RodzajZestawienia {
  int rodzaj;
  const char* tytul;
  double (*kwota)(const RekordKarty&);
};

const RodzajZestawienia kRodzaje[] = {
    {1, " Potracenia składki na Ubezpieczenie", [](const RekordKarty& k) { return k.PZU; }},
    {2, " Potrącenia składki  i raty na KZP ", [](const RekordKarty& k) { return k.KZPSkladka; }},
    {3, " Potrącenia raty ZFM ", [](const RekordKarty& k) { return k.ZFMRata; }},
    {4, " Potrącenia składki na Związek zawodowy",
     [](const RekordKarty& k) { return k.ZwiazekZawodowy; }},
    {5, " Potrącenia składki na Solidarność ", [](const RekordKarty& k) { return k.Solidarnosc; }},
    // The tax the card withheld, its benefits' tax included, as PIT-4 declares it.
    {6, " Podatek netto ",
     [](const RekordKarty& k) { return k.PodatekNetto + PodatekZasilkow(WyplataKarty(k)); }},
    {9, " Potrącenia inne ", [](const RekordKarty& k) { return k.PotraceniaInne; }},
};

const RodzajZestawienia* ZnajdzRodzaj(int rodzaj) {
  for (const RodzajZestawienia& r : kRodzaje) {
    if (r.rodzaj == rodzaj)
      return &r;
  }
  return nullptr;
}

// The fixed lines of a table: the standard one of a single amount, or the KZP
// one with the instalment, the KZP total and the account number.
struct Uklad {
  const char* regula;
  const char* tytuly;
  const char* oddzielenie;
  const char* razem;  // the start of the total line
};

const Uklad kUkladStandardowy = {
    "|===|====================================|==========|",
    "|Lp.| Nazwisko i imie                    | Kwota    |",
    "|---|------------------------------------|----------|",
    "|   | Razem                              |",
};

const Uklad kUkladKZP = {
    "|===|====================================|==========|==========|==========|"
    "==================================|",
    "|Lp.| Nazwisko i imie                    |Kwota Skła|Kwota Raty| Razem KZP|"
    " Numer konta ROR                  |",
    "|---|------------------------------------|----------|----------|----------|"
    "----------------------------------|",
    "|   | Razem                              |",
};

// The tax of an employee's records in the month's additional lists of one list,
// by surname and key as a line holds it, so that a card's whole key finds them;
// of the year's 13th salaries those computed in the month (TrzynastkaWOkresie).
class PodatkiListDodatkowych {
 public:
  explicit PodatkiListDodatkowych(const std::string& skrotListy) {
    using R = RodzajListyDodatkowej;
    Dodaj(skrotListy, R::kGodziny,
          [](const RekordListyDodatkowej& r) { return r.Podatek.Number(); });
    Dodaj(skrotListy, R::kDodatki,
          [](const RekordListyDodatkowej& r) { return r.Podatek.Number(); });
    Dodaj(skrotListy, R::kTrzynastki, [](const RekordListyDodatkowej& r) {
      return TrzynastkaWOkresie(r, OkresListy) ? r.Podatek.Number() : 0.0;
    });
    Dodaj(skrotListy, R::kUrlopy,
          [](const RekordListyDodatkowej& r) { return r.Podatek.Number(); });
    Dodaj(skrotListy, R::kJubileusze,
          [](const RekordListyDodatkowej& r) { return r.Podatek.Number(); });
  }

  double Podatek(const RekordKarty& karta) const {
    const auto znaleziony = podatki_.find({karta.Nazwisko, KluczLinii(karta.Pesel.Text())});
    return znaleziony == podatki_.end() ? 0 : znaleziony->second;
  }

 private:
  // A list that is missing adds nothing.
  template <class PodatekRekordu>
  void Dodaj(const std::string& skrotListy, RodzajListyDodatkowej rodzaj, PodatekRekordu podatek) {
    std::vector<RekordListyDodatkowej> rekordy;
    try {
      rekordy = CzytajListeDodatkowa(SciezkaListyDodatkowej(rodzaj, skrotListy, OkresListy));
    } catch (const platform::RuntimeError& e) {
      if (BrakPliku(e.Number()))
        return;
      throw;
    }
    for (const RekordListyDodatkowej& r : rekordy)
      podatki_[{r.Nazwisko.Text(), KluczLinii(r.Pesel.Text())}] += podatek(r);
  }

  std::map<std::pair<std::string, std::string>, double> podatki_;
};

// The table of the kind's layout before any line: its rulings, its titles and
// the start of its total line.
TabelaZSuma PustaTabela(const RodzajZestawienia& rodzaj) {
  const Uklad& uklad = rodzaj.rodzaj == kRodzajKZP ? kUkladKZP : kUkladStandardowy;
  return {.podwojna = uklad.regula,
          .pojedyncza = uklad.oddzielenie,
          .tytuly = uklad.tytuly,
          .razem = uklad.razem};
}

// One summary in print: its lines over the lists and their totals, printed
// once every list is read, so that a column widens in every line to an amount
// wider than it.
class Zestawienie {
 public:
  Zestawienie(platform::PrintSurface& wydruk, const RodzajZestawienia& rodzaj)
      : wydruk_(wydruk), rodzaj_(rodzaj), tabela_(PustaTabela(rodzaj)) {}

  void DrukujTytul() { DrukujWiersz(wydruk_, MarginesWydruku, {"   ", rodzaj_.tytul}); }

  // The lines of one list; false when the user ends the summary at a missing
  // card file.
  bool CzytajListe(const RekordListy& lista) {
    const std::string skrot = SkrotPliku(lista);
    std::optional<platform::RecordReader> karty =
        ZwyklaNazwa(skrot) ? OtworzJesliJest(SciezkaPlikuKart(skrot, OkresListy)) : std::nullopt;
    if (!karty)
      return PominietaLista(lista);
    std::optional<PodatkiListDodatkowych> podatki;
    if (rodzaj_.rodzaj == kRodzajPodatku)
      podatki.emplace(skrot);
    while (!karty->Eof()) {
      const RekordKarty karta = CzytajRekordKarty(*karty);
      double kwota = rodzaj_.kwota(karta);
      if (podatki)
        kwota = BezResztyBinarnej(kwota + podatki->Podatek(karta));
      DodajOsobe(karta, kwota);
    }
    return true;
  }

  // The table of the lines read, under its heading, then the totals between
  // ruled lines.
  void DrukujZRazem() {
    std::string& razem = tabela_.razem;
    razem += FormatujKwote10(suma_) + "|";
    if (rodzaj_.rodzaj == kRodzajKZP)
      razem += FormatujKwote10(sumaRat_) + "|" + FormatujKwote10(sumaKZP_) +
               "|                  X               |";
    tabela_.Poszerz();
    DrukujOsoby();
    DrukujWiersze(wydruk_, MarginesWydruku, {tabela_.podwojna, razem, tabela_.podwojna});
  }

  // The table of the lines read so far, without totals, for a summary the
  // user ended.
  void DrukujBezRazem() {
    tabela_.razem.clear();
    tabela_.Poszerz();
    DrukujOsoby();
  }

 private:
  // Asks whether to go on without the list; true on OK.
  static bool PominietaLista(const RekordListy& lista) {
    if (platform::MsgBox("Nie znaleziono zbioru kartotecznego dla " + lista.NazwaListy,
                         mb::kOkCancel + mb::kQuestion, "Ostrzezenie! ") != platform::answer::kOk)
      return false;
    platform::MsgBox(" Zestaw bedzie bez danych w tej liscie ", mb::kOkOnly + mb::kExclamation);
    return true;
  }

  void DodajOsobe(const RekordKarty& karta, double kwota) {
    const double rata = rodzaj_.rodzaj == kRodzajKZP ? karta.KZPRata : 0;
    if (kwota == 0 && rata == 0)
      return;
    suma_ += kwota;
    std::string linia = "|" + FormatujLiczbe3(static_cast<int>(tabela_.pozycje.size()) + 1) + "| " +
                        platform::PadRight(karta.Nazwisko, 20) + " " +
                        platform::PadRight(karta.Imie, 14) + "|" + FormatujKwote10(kwota) + "|";
    if (rodzaj_.rodzaj == kRodzajKZP) {
      const double razemKZP = rata + kwota;
      sumaRat_ += rata;
      sumaKZP_ += razemKZP;
      linia += FormatujKwote10(rata) + "|" + FormatujKwote10(razemKZP) + "|" +
               platform::PadRight(karta.NumerKontaROR, 34) + "|";
    }
    tabela_.pozycje.push_back(linia);
  }

  // The heading, then each line after the light ruled line; the page changes
  // before every 45th line.
  void DrukujOsoby() {
    DrukujGloweTabeli();
    for (std::size_t i = 0; i < tabela_.pozycje.size(); ++i) {
      if ((i + 1) % kWierszeStrony == 0)
        ZmienStrone();
      DrukujWiersze(wydruk_, MarginesWydruku, {tabela_.pojedyncza, tabela_.pozycje[i]});
    }
  }

  // Closes the table on the old page with the carry-over line and opens it on
  // the new one under the page number.
  void ZmienStrone() {
    ++strona_;
    DrukujWiersz(wydruk_, MarginesWydruku, {tabela_.podwojna});
    wydruk_.Print();
    wydruk_.Print(" Przeniesienie na strone " + LiczbaGola(strona_));
    wydruk_.NewPage();
    wydruk_.Print("                                       Strona " + LiczbaGola(strona_));
    DrukujGloweTabeli();
  }

  void DrukujGloweTabeli() {
    DrukujWiersze(wydruk_, MarginesWydruku, {tabela_.podwojna, tabela_.tytuly, tabela_.podwojna});
  }

  platform::PrintSurface& wydruk_;
  const RodzajZestawienia& rodzaj_;
  TabelaZSuma tabela_;  // the total line's amounts are added at the end
  int strona_ = 1;
  double suma_ = 0;
  double sumaRat_ = 0;
  double sumaKZP_ = 0;
};

}  // namespace

void DrukujZestawieniePotracen(int Rodzaj) {
  const RodzajZestawienia* rodzaj = ZnajdzRodzaj(Rodzaj);
  if (rodzaj == nullptr || !SprawdzDrukarke())
    return;
  platform::DefaultPrinter& wydruk = platform::Printer;
  const ListaOkna biezaca = AktualnaLista();
  int krok = kKrokPoczatek;
  try {
    DrukujPoczatek(wydruk, biezaca, rodzaj->tytul);
    krok = kKrokUstawienia;
    WczytajUstawienia(SciezkaDanych);
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && DataZCyfr(DataListy) &&
                        ZwyklaNazwa(OkresListy));
    krok = kKrokTytul;
    Zestawienie zestawienie(wydruk, *rodzaj);
    zestawienie.DrukujTytul();
    krok = kKrokRejestr;
    const std::vector<RekordListy> listy = ListyZestawu(NalezyDoBiezacegoZestawu);
    std::vector<std::string> skroty;
    for (const RekordListy& lista : listy)
      skroty.push_back(SkrotPliku(lista));
    if (!KartyListPotwierdzone(biezaca, skroty, platform::Trim(rodzaj->tytul))) {
      wydruk.KillDoc();
      return;
    }
    krok = kKrokKarty;
    for (const RekordListy& lista : listy) {
      if (!zestawienie.CzytajListe(lista)) {
        zestawienie.DrukujBezRazem();
        ZakonczPrzerwanyWydruk(wydruk);
        return;
      }
    }
    krok = kKrokRazem;
    zestawienie.DrukujZRazem();
    krok = kKrokKoncowka;
    DrukujKoncowke(wydruk, biezaca.dataListy);
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(wydruk, e.Number(), krok);
  }
}

}  // namespace trelvin
