// The jubilee-award and holiday-benefit lists printed: one procedure, the two
// kinds differing in title and message only. The table's lines are built first
// and widened together, so an amount wider than its column is printed whole.
#include "additional_lists/listy_podatkowe.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/strona.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr const char* kPodwojna =
    "|=====|=================================|=========|=========|=========|=========|=========|"
    "==========================|";
constexpr const char* kPojedyncza =
    "|-----|---------------------------------|---------|---------|---------|---------|---------|"
    "--------------------------|";
constexpr const char* kTytuly =
    "| Lp. | Imie        i    Nazwisko       |Podstawa |Podatek  |Netto    |ROR      |DoWypłaty|"
    "Podpis lub numer konta    |";

struct RodzajWydruku {
  const char* tytul;
  const char* brakPliku;
};

RodzajWydruku Rodzaj(RodzajListyDodatkowej rodzaj) {
  if (rodzaj == RodzajListyDodatkowej::kJubileusze)
    return {" Nagrody Jubileuszowe ", "Brak zbioru nagród jubileuszowych !"};
  return {" Świadczenia urlopowe", "Brak zbioru swiadczen urlopowych !"};
}

// A stored amount's cell: dashes only for an item left empty, so a stored 0
// prints as 0,00.
std::string KomorkaPozycji(const platform::Variant& pozycja) {
  const bool pusta = pozycja.IsEmpty() ||
                     (pozycja.Kind() == platform::VariantKind::kText && pozycja.Text().empty());
  return pusta ? "|       - " : "|" + FormatujKwote9(pozycja);
}

struct Sumy {
  double podstawa = 0, podatek = 0, netto = 0, naKonto = 0, doWyplaty = 0;
};

// The printed table, empty: its rulings and titles.
TabelaZSuma PustaTabela() {
  return {.podwojna = kPodwojna, .pojedyncza = kPojedyncza, .tytuly = kTytuly};
}

bool NaKonto(const RekordListyDodatkowej& l) {
  return l.NaKontoROR.Text() == "1";
}

// The account column is as wide as the longest account number paid to, so that
// a number written with its blanks is printed whole and left-aligned.
std::size_t SzerokoscKonta(const std::vector<RekordListyDodatkowej>& linie) {
  std::size_t szerokosc = 26;
  for (const RekordListyDodatkowej& l : linie)
    if (NaKonto(l))
      szerokosc = std::max(szerokosc, platform::Len(l.NumerKontaROR.Text()));
  return szerokosc;
}

std::string LiniaPozycji(int numer, const RekordListyDodatkowej& l, std::size_t szerokoscKonta,
                         Sumy& sumy) {
  const double netto = LiczbaPola(l.Podstawa) - LiczbaPola(l.Podatek);
  const std::string konto = NaKonto(l) ? l.NumerKontaROR.Text() : "";
  sumy.podstawa += LiczbaPola(l.Podstawa);
  sumy.podatek += LiczbaPola(l.Podatek);
  sumy.netto += netto;
  sumy.naKonto += LiczbaPola(l.KwotaROR);
  sumy.doWyplaty += LiczbaPola(l.DoWyplaty);
  return "| " + WyrownajDoPrawejCale(std::to_string(numer), 3) + " | " +
         platform::PadRight(l.Imie.Text(), 15) + " " + platform::PadRight(l.Nazwisko.Text(), 15) +
         " " + KomorkaPozycji(l.Podstawa) + KomorkaPozycji(l.Podatek) + KomorkaKwoty(netto, 9) +
         KomorkaPozycji(l.KwotaROR) + KomorkaPozycji(l.DoWyplaty) + "|" +
         platform::PadRight(konto, szerokoscKonta) + "|";
}

std::string LiniaSum(const Sumy& sumy) {
  return "|  X  | Razem                           " + KomorkaKwoty(sumy.podstawa, 9) +
         KomorkaKwoty(sumy.podatek, 9) + KomorkaKwoty(BezResztyBinarnej(sumy.netto), 9) +
         KomorkaKwoty(sumy.naKonto, 9) + KomorkaKwoty(sumy.doWyplaty, 9) +
         "|            X             |";
}

// The list's lines with a base and their totals, the columns widened together
// so that an amount wider than its column is printed whole under its title.
TabelaZSuma CzytajTabele(platform::RecordReader& plik) {
  std::vector<RekordListyDodatkowej> linie;
  while (!plik.Eof()) {
    RekordListyDodatkowej linia = CzytajRekordListyDodatkowej(plik);
    if (LiczbaPola(linia.Podstawa) != 0)
      linie.push_back(std::move(linia));
  }
  const std::size_t szerokoscKonta = SzerokoscKonta(linie);
  TabelaZSuma tabela = PustaTabela();
  Sumy sumy;
  int numer = 0;
  for (const RekordListyDodatkowej& linia : linie)
    tabela.pozycje.push_back(LiniaPozycji(++numer, linia, szerokoscKonta, sumy));
  tabela.razem = LiniaSum(sumy);
  tabela.Poszerz();
  return tabela;
}

void DrukujTytuly(platform::PrintSurface& wydruk, const TabelaZSuma& t) {
  LiniaPodwojna = t.podwojna;
  DrukujWiersze(wydruk, MarginesWydruku, {t.podwojna, t.tytuly, t.podwojna});
}

void DrukujTabele(platform::PrintSurface& wydruk, const TabelaZSuma& t,
                  const std::string& dataListy) {
  DrukujTytuly(wydruk, t);
  for (const std::string& pozycja : t.pozycje)
    DrukujWiersze(wydruk, MarginesWydruku, {pozycja, t.pojedyncza});
  DrukujWiersze(wydruk, MarginesWydruku, {t.podwojna, t.razem, t.podwojna});
  DrukujKoncowke(wydruk, dataListy);
  wydruk.EndDoc();
}

}  // namespace

void DrukujListePodatkowa(RodzajListyDodatkowej rodzaj, const ListaOkna& lista) {
  if (!DrukarkaGotowa()) {
    platform::MsgBox("Zrezygnowałeś z drukowania !", mb::kOkOnly + mb::kInformation, "Rezygnacja");
    return;
  }
  const std::string okres = UstalDate(lista.Okres());
  const RodzajWydruku opis = Rodzaj(rodzaj);
  // The year's rates read before the first line, so that a refused year
  // leaves no document behind.
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return;
  platform::DefaultPrinter& wydruk = platform::Printer;
  std::string sciezka;
  try {
    sciezka = SciezkaListyDodatkowej(rodzaj, lista, okres);
    DrukujPoczatek(wydruk, lista, opis.tytul, okres);
    std::optional<platform::RecordReader> plik = OtworzJesliJest(sciezka);
    if (!plik) {
      DrukujTytuly(wydruk, PustaTabela());
      ZakonczPrzerwanyWydruk(wydruk);
      platform::MsgBox(opis.brakPliku, mb::kOkOnly + mb::kInformation, "Rezygnacja");
      return;
    }
    // A line that took the month's costs and relief out of turn is named.
    if (!DrukowacLinie(lista, okres, rodzaj, CzytajListeDodatkowa(sciezka), *stawki,
                       platform::Trim(opis.tytul))) {
      wydruk.KillDoc();
      return;
    }
    DrukujTabele(wydruk, CzytajTabele(*plik), lista.dataListy);
  } catch (const platform::RuntimeError& blad) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladPliku(blad.Number(), kListaNiewydrukowana, sciezka);
  }
}

}  // namespace trelvin
