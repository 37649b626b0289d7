// The payroll list printout and the pay slips: the run over the card file, the
// page and slip breaks, the end of the list and the failures.
#include "printing/lista_plac.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/warianty.h"
#include "payroll/frm_lista.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/pasek_postepu.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/sumy_listy.h"
#include "printing/tabela_listy.h"
#include "printing/wartosci_osoby.h"
#include "printing/wiersze_listy_plac.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kOsobNaStronie = 13;
constexpr int kPaskowNaStronie = 5;

// The steps a failure message names.
enum Krok {
  kNaglowek = 1,
  kKartoteka = 2,
  kOsoby = 3,
  kPodsumowanie = 4,
  kSumy = 5,
};

// The progress bar of the payroll list window, moved only while the window is
// loaded: printing never loads it.
class Pasek {
 public:
  Pasek() {
    if (frmlista.IsLoaded())
      PokazPasekListy(frmlista->ProgressBar1);
  }
  ~Pasek() {
    if (frmlista.IsLoaded())
      frmlista->ProgressBar1.SetVisible(false);
  }
  Pasek(const Pasek&) = delete;
  Pasek& operator=(const Pasek&) = delete;

  void Ustaw(int lp) {
    if (frmlista.IsLoaded()) {
      platform::ProgressBar& pasek = frmlista->ProgressBar1;
      pasek.SetValue(std::min<double>(lp, pasek.Max()));
    }
  }
};

class DrukListy {
 public:
  DrukListy(platform::PrintSurface& wydruk, const ListaOkna& lista, const StawkiRoku& stawki)
      : wydruk_(wydruk),
        lista_(lista),
        stawki_(stawki),
        rodzaj_(DrukPaskow == 1 ? RodzajListy::kPaski : RodzajListy::kLista),
        wychowa_(WariantPlatnika(kWariantWychowawstwo, NipPlatnika)) {}

  // The cards are read whole before the printing, so that the list's columns
  // widen to its widest amount on every page; what was read before a failure
  // is printed before the failure is reported.
  void Drukuj() {
    wydruk_.SetFontBold(true);
    NumerStrony = 1;
    Pasek pasek;
    try {
      CzytajKarty(pasek);
    } catch (const platform::RuntimeError&) {
      DrukujOsoby({});
      throw;
    }
    if (rodzaj_ == RodzajListy::kPaski) {
      DrukujOsoby({});
      wydruk_.EndDoc();
      return;
    }
    WyliczSkladkiZakladu(sumy_);
    DrukujOsoby(PodsumowanieListy(sumy_.rekord, PodatekNettoListy(sumy_)));
    krok_ = kPodsumowanie;
    DrukujSkladkiZakladuListy(wydruk_, MarginesWydruku, sumy_);
    DrukujKoncowke(wydruk_, lista_.dataListy, stawki_);
    wydruk_.EndDoc();
    krok_ = kSumy;
    const std::string sciezkaSum = SciezkaPlikuSum(lista_, lista_.Okres());
    ZapiszSumyZeZrodlem(sciezkaSum, SciezkaPlikuKart(lista_, lista_.Okres()),
                        [&] { ZapiszPlikSumListy(sciezkaSum, sumy_.rekord); });
  }

  int Krok() const { return krok_; }

 private:
  // Each card's employee lines and, in list mode, the totals.
  void CzytajKarty(Pasek& pasek) {
    krok_ = kKartoteka;
    SprawdzCzescSciezki(ZwyklaNazwa(lista_.skrotPlatnika) && ZwyklaNazwa(lista_.skrotListy) &&
                        ZwyklaNazwa(lista_.Okres()));
    platform::RecordReader plik(SciezkaPlikuKart(lista_, lista_.Okres()));
    krok_ = kOsoby;
    sumy_.miesiac = MiesiacFunduszuPracy::WczytajListy(lista_, lista_.Okres(), stawki_);
    for (int lp = 1; !plik.Eof(); ++lp) {
      const RekordKarty karta = CzytajRekordKarty(plik);
      pasek.Ustaw(lp);
      const WartosciOsoby wartosci = WyliczWartosciOsoby(karta, OdmianaListy::kWydruk);
      osoby_.push_back(WierszeOsoby(rodzaj_, lp, karta, wartosci, lista_.dataListy));
      if (rodzaj_ == RodzajListy::kLista)
        DodajDoSum(sumy_, karta, wartosci);
    }
  }

  void DrukujOsoby(std::vector<std::string> podsumowanie) {
    if (rodzaj_ == RodzajListy::kLista)
      DrukujListe(std::move(podsumowanie));
    else
      DrukujPaski();
  }

  // The list's pages: the heading, thirteen employees a page with a carry-over
  // line at each page break, and the summary between heavy lines when given.
  // The columns are widened over the whole list, so that every page's heading
  // stands over the same columns.
  void DrukujListe(std::vector<std::string> podsumowanie) {
    TabelaListy tabela{NaglowekListy(rodzaj_, wychowa_), osoby_, std::move(podsumowanie)};
    const std::string liniaOsoby = Poszerz(tabela);
    DrukujNaglowekListy(tabela.naglowek);
    for (std::size_t i = 0; i < tabela.osoby.size(); ++i) {
      DrukujOsobe(tabela.osoby[i], liniaOsoby);
      const int lp = static_cast<int>(i) + 1;
      if (lp % kOsobNaStronie == 0 && LiczbaWierszy >= lp)
        PrzeniesNaNastepnaStrone(lp, tabela.naglowek);
    }
    if (tabela.podsumowanie.empty())
      return;
    DrukujWiersz(wydruk_, MarginesWydruku, {LiniaPodwojna});
    DrukujWiersze(wydruk_, MarginesWydruku, tabela.podsumowanie);
    DrukujWiersz(wydruk_, MarginesWydruku, {LiniaPodwojna});
  }

  // Each employee's slip under its own column titles, widened to its own
  // amounts, five slips a page.
  void DrukujPaski() {
    for (std::size_t i = 0; i < osoby_.size(); ++i) {
      TabelaListy pasek{NaglowekListy(rodzaj_, wychowa_), {osoby_[i]}, {}};
      const std::string liniaOsoby = Poszerz(pasek);
      DrukujNaglowekListy(pasek.naglowek);
      DrukujOsobe(pasek.osoby.front(), liniaOsoby);
      if ((i + 1) % kPaskowNaStronie == 0)
        wydruk_.NewPage();
    }
  }

  // The table's columns widened together; returns the separator under each
  // employee, as wide as the table.
  static std::string Poszerz(TabelaListy& tabela) {
    // The summary of no totals: every column at its own width.
    const std::size_t dodatek = PoszerzTabeleListy(tabela, PodsumowanieListy({}, {})[0]);
    return "|" + platform::String(132 + dodatek, "-") + "|";
  }

  void DrukujNaglowekListy(const std::vector<std::string>& naglowek) {
    if (NumerStrony == 0)
      NumerStrony = 1;
    const int liczbaStron = LiczbaOsob < kOsobNaStronie ? 1 : (LiczbaOsob + 12) / kOsobNaStronie;
    LiniaPodwojna = naglowek.front();
    MarginesWydruku = " ";
    wydruk_.SetFontName("Courier New");
    wydruk_.SetFontBold(true);
    if (rodzaj_ == RodzajListy::kLista)
      DrukujWiersz(wydruk_, MarginesWydruku, {WierszStrony(NumerStrony, liczbaStron)});
    DrukujWiersze(wydruk_, MarginesWydruku, naglowek);
  }

  // The employee's lines and the separator under them.
  void DrukujOsobe(const std::vector<std::string>& wiersze, const std::string& liniaOsoby) {
    DrukujWiersze(wydruk_, MarginesWydruku, wiersze);
    DrukujWiersz(wydruk_, MarginesWydruku, {liniaOsoby});
  }

  void PrzeniesNaNastepnaStrone(int lp, const std::vector<std::string>& naglowek) {
    ++NumerStrony;
    wydruk_.Print();
    // The carry-over after the 65th employee has always had one blank less.
    DrukujWiersz(
        wydruk_, MarginesWydruku,
        {lp == 5 * kOsobNaStronie ? " Przeniesienie na strone " : "   Przeniesienie na strone ",
         LiczbaGola(NumerStrony)});
    wydruk_.NewPage();
    DrukujNaglowekListy(naglowek);
  }

  platform::PrintSurface& wydruk_;
  const ListaOkna lista_;
  const StawkiRoku& stawki_;  // the rates of the list's year, read by the caller
  const RodzajListy rodzaj_;
  const bool wychowa_;
  int krok_ = kNaglowek;
  std::vector<std::vector<std::string>> osoby_;
  SumyListy sumy_ = NoweSumyListy(OdmianaListy::kWydruk, stawki_);
};

void PokazBladListy(int numerBledu, int krok) {
  if (PokazBladDrukarki(numerBledu))
    return;
  if (krok == kKartoteka && BrakPliku(numerBledu)) {
    platform::MsgBox("Po pierwsze wykonaj kartoteke !", mb::kOkOnly + mb::kExclamation);
    return;
  }
  PokazBladWLinii(numerBledu, krok);
}

// A card made on a year changed since is printed only when the user says so.
bool KartaAktualnaLubPotwierdzona(const ListaOkna& lista, const std::string& tytul) {
  return PrzyjacZmiany(CoZmienionoOdWykonania(WykonanaKarta(lista, lista.Okres())),
                       CelPytania::kWydruk, lista.dataListy, tytul);
}

}  // namespace

void DrukujListePlac(const ListaOkna& lista, const StawkiRoku& stawki) {
  platform::PrintSurface& wydruk = platform::Printer;
  DrukListy druk(wydruk, lista, stawki);
  try {
    druk.Drukuj();
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladListy(e.Number(), druk.Krok());
  }
}

void DrukujListePlacPoPytaniu(const ListaOkna& lista) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista.Rok());
  if (!stawki || !KartaAktualnaLubPotwierdzona(lista, "Lista płac"))
    return;
  DrukujPoPytaniu(lista, kTytulListyPlac,
                  [&](platform::PrintSurface&) { DrukujListePlac(lista, *stawki); });
}

void DrukujPaskiPoPytaniu(const ListaOkna& lista) {
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(lista.Rok());
  if (!stawki || !KartaAktualnaLubPotwierdzona(lista, "Paski wypłat") || !DrukarkaGotowa())
    return;
  DrukPaskow = 1;
  try {
    platform::Printer.SetDocumentName("Paski wypłat " + lista.skrotPlatnika + " " +
                                      lista.skrotListy + " " + platform::Right(lista.Okres(), 2) +
                                      " " + lista.Rok());
    platform::Printer.Print();
    UstawCzcionkeWydruku(platform::Printer);
    DrukujListePlac(lista, *stawki);
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    PokazBladListy(e.Number(), kNaglowek);
  }
  DrukPaskow = 0;
}

}  // namespace trelvin
