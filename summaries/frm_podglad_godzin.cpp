// The hours list window: its controls, the preview filled when a list gets the
// focus, the printout of the list with its sums file, the pay slips and closing.
#include "summaries/frm_podglad_godzin.h"

#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "payroll/podatnicy_listy.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "summaries/lista_godzin.h"
#include "summaries/strony_list.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The lists' sizes in twips: 135 characters of the 9-point fixed-pitch font.
constexpr double kSzerokoscList = 17000;
constexpr double kWysokoscNaglowka = 800;
constexpr double kWysokoscListy = 5200;
constexpr long kJasnozolty = 0xC0FFFF;  // red 255, green 255, blue 192

// A slip: ruling, three titles, ruling, three lines, ruling; twelve slips a page.
constexpr UkladPaskow kUkladPaskow{.liniePaska = 9, .naStronie = 12};

std::string SciezkaGodzin(const ListaOkna& lista, const std::string& okres) {
  return SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, lista.skrotListy, okres);
}

// The list's hours list of the period, or nothing after the message that it is
// missing.
std::optional<std::vector<RekordListyDodatkowej>> LinieGodzinLubKomunikat(
    const ListaOkna& lista, const std::string& okres) {
  try {
    return CzytajListeDodatkowa(SciezkaGodzin(lista, okres));
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number()))
      throw;
  }
  platform::MsgBox("Nie ma założoneg zbioru godzin !", mb::kOkOnly + mb::kInformation,
                   "Brak zbioru");
  return std::nullopt;
}

}  // namespace

FrmPodgladGodzin::FrmPodgladGodzin() : Form("frmPodgladGodzin") {
  for (platform::ListBox* lista : {&lstNaglowekG, &lstListaG}) {
    lista->SetFontName("Courier New");
    lista->SetFontSize(9);
  }
  lstNaglowekG.SetBackColor(kJasnozolty);
  lstNaglowekG.Move(0, 0, kSzerokoscList, kWysokoscNaglowka);
  lstListaG.Move(0, 0, kSzerokoscList, kWysokoscListy);
  cmdDrukujPaskiG.SetCaption("Drukuj &Paski");
  cmdDrukujListeG.SetCaption("&Drukuj Listę");
  cmdKoniec.SetCaption("&Koniec");

  AddRow({&lstNaglowekG});
  AddRow({&lstListaG});
  AddRow({&cmdDrukujPaskiG, &cmdDrukujListeG, &cmdKoniec});

  lstNaglowekG.GotFocus.Connect([this] { lstNaglowekG_GotFocus(); });
  lstListaG.GotFocus.Connect([this] { lstListaG_GotFocus(); });
  cmdDrukujPaskiG.Click.Connect([this] { cmdDrukujPaskiG_Click(); });
  cmdDrukujListeG.Click.Connect([this] { cmdDrukujListeG_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// The header list is first in the tab order: the titles stand there at once.
// The window works on the list its opener hands on, else the current one.
void FrmPodgladGodzin::Form_Load() {
  lista_ = PracownikDoWczytania();
  Show();
  SetCaption("Godziny nadliczbowe " + lista_.opisListy);
  lstListaG.Clear();
  lstNaglowekG_GotFocus();
}

// The titles are those of the list below, widened with its widest amounts.
void FrmPodgladGodzin::lstNaglowekG_GotFocus() {
  lstNaglowekG.Clear();
  for (const std::string& tytul : NaglowekPodgladu().tytuly)
    lstNaglowekG.AddItem(tytul);
}

// Filled afresh at each focus, so it never holds two copies. A missing or
// damaged list leaves it empty: a message from a focus event would take the
// focus and give it back. The month is worked at its own year's rates; without
// them the list stays empty too.
void FrmPodgladGodzin::lstListaG_GotFocus() {
  lstListaG.Clear();
  LiniaPodwojna = kLiniaPodwojnaGodzin;
  try {
    const StawkiRoku stawki = StawkiRokuFolderu(RokOkresu(lista_.Okres()));
    const ListaGodzin lista =
        ZbudujListeGodzin(CzytajListeDodatkowa(SciezkaGodzin(lista_, lista_.Okres())), lista_, "",
                          stawki, MiesiacFunduszuPracy::Wczytaj(lista_, lista_.Okres(), stawki));
    for (const std::string& wiersz : WierszePodgladuGodzin(lista))
      lstListaG.AddItem(wiersz);
  } catch (const platform::RuntimeError&) {
    lstListaG.Clear();
  }
}

// The month asked is the printout's own: its heading, its list and its sums
// file. A list without any employee's hours writes its sums empty, so that the
// set summary no longer adds what it held before. The month is worked at its
// own year's rates; without them nothing is printed.
void FrmPodgladGodzin::cmdDrukujListeG_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()) || !SprawdzDrukarkeLubRezygnuj())
    return;
  const std::string okres = UstalDate(lista_.Okres());
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return;
  platform::DefaultPrinter& wydruk = platform::Printer;
  int krok = 1;
  try {
    DrukujPoczatek(wydruk, lista_, " godziny nadliczbowe ", okres);
    krok = 2;
    const std::optional<std::vector<RekordListyDodatkowej>> linie =
        LinieGodzinLubKomunikat(lista_, okres);
    if (!linie) {
      DrukujNaglowekGodzin(wydruk, NaglowekGodzin{});
      wydruk.EndDoc();
      return;
    }
    if (!DrukowacLinie(lista_, okres, RodzajListyDodatkowej::kGodziny, *linie, *stawki,
                       Caption())) {
      wydruk.KillDoc();
      return;
    }
    const ListaGodzin lista =
        ZbudujListeGodzin(*linie, lista_, SciezkaPlikuSumGodzin(lista_.skrotListy, okres), *stawki,
                          MiesiacFunduszuPracy::Wczytaj(lista_, okres, *stawki));
    LiniaPodwojna = lista.naglowek.podwojna;
    DrukujNaglowekGodzin(wydruk, lista.naglowek);
    krok = 3;
    DrukujOsobyListy(wydruk, lista.osoby, lista.naglowek.pojedyncza,
                     [&](platform::PrintSurface& w) { DrukujNaglowekGodzin(w, lista.naglowek); });
    krok = 4;
    DrukujWiersz(wydruk, MarginesWydruku, {lista.naglowek.podwojna});
    DrukujWiersze(wydruk, MarginesWydruku, {lista.razem.begin(), lista.razem.end()});
    DrukujWiersz(wydruk, MarginesWydruku, {lista.naglowek.podwojna});
    DrukujWiersze(wydruk, MarginesWydruku, lista.skladkiZakladu);
    wydruk.Print();
    DrukujKoncowke(wydruk, lista_.dataListy);
    wydruk.EndDoc();
    krok = 5;
    const std::string sciezkaSum = SciezkaPlikuSumGodzin(lista_.skrotListy, okres);
    ZapiszSumyZeZrodlem(sciezkaSum, SciezkaGodzin(lista_, okres),
                        [&] { ZapiszPlikSumGodzin(sciezkaSum, lista.sumy); });
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(platform::Printer, e.Number(), krok);
  }
}

// The slips of the month asked follow one another; a slip that would not fit
// whole on the rest of the page begins the next one. The month is worked at
// its own year's rates; without them nothing is printed.
void FrmPodgladGodzin::cmdDrukujPaskiG_Click() {
  if (!PlatnikOknaWybrany(lista_, Caption()) || !SprawdzDrukarkeLubRezygnuj())
    return;
  const std::string okres = UstalDate(lista_.Okres());
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(RokOkresu(okres));
  if (!stawki)
    return;
  platform::DefaultPrinter& wydruk = platform::Printer;
  int krok = 1;
  try {
    DrukujPoczatek(wydruk, lista_, " godziny nadliczbowe - paski ", okres);
    LiniaPodwojna = kLiniaPodwojnaGodzin;
    krok = 2;
    const std::optional<std::vector<RekordListyDodatkowej>> linie =
        LinieGodzinLubKomunikat(lista_, okres);
    if (!linie) {
      wydruk.EndDoc();
      return;
    }
    if (!DrukowacLinie(lista_, okres, RodzajListyDodatkowej::kGodziny, *linie, *stawki,
                       Caption())) {
      wydruk.KillDoc();
      return;
    }
    krok = 3;
    const PodatnicyListy podatnicy(lista_);
    int numer = 0;
    for (const RekordListyDodatkowej& linia : *linie) {
      if (LiczbaPola(linia.Brutto) == 0)
        continue;
      ++numer;
      std::array<std::string, 3> pasek =
          LinieOsobyGodzin(numer, linia, podatnicy.Linii(linia, lista_.dataListy), *stawki);
      const NaglowekGodzin naglowek = NaglowekPaskaGodzin(pasek);
      DrukujPasek(wydruk, kUkladPaskow, numer, [&] {
        DrukujNaglowekGodzin(wydruk, naglowek);
        DrukujWiersze(wydruk, MarginesWydruku, {pasek.begin(), pasek.end()});
        DrukujWiersz(wydruk, MarginesWydruku, {naglowek.podwojna});
      });
    }
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(platform::Printer, e.Number(), krok);
  }
}

void FrmPodgladGodzin::cmdKoniec_Click() {
  Unload();
}

void FrmPodgladGodzin::DrukujNaglowekGodzin(platform::PrintSurface& wydruk,
                                            const NaglowekGodzin& naglowek) {
  DrukujWiersz(wydruk, MarginesWydruku, {naglowek.podwojna});
  for (const std::string& tytul : naglowek.tytuly)
    DrukujWiersz(wydruk, MarginesWydruku, {tytul});
  DrukujWiersz(wydruk, MarginesWydruku, {naglowek.podwojna});
}

// At the month's own year's rates, as the list below is worked.
NaglowekGodzin FrmPodgladGodzin::NaglowekPodgladu() const {
  try {
    return ZbudujListeGodzin(CzytajListeDodatkowa(SciezkaGodzin(lista_, lista_.Okres())), lista_,
                             "", StawkiRokuFolderu(RokOkresu(lista_.Okres())))
        .naglowek;
  } catch (const platform::RuntimeError&) {
    return NaglowekGodzin{};
  }
}

void PokazPodgladGodzin(const PracownikOkna& dla) {
  if (frmPodgladGodzin.IsLoaded() && !TaSamaLista(frmPodgladGodzin->Lista(), dla))
    frmPodgladGodzin.Unload();
  OtworzDlaPracownika(dla, [] { frmPodgladGodzin.Get(); });
}

}  // namespace trelvin
