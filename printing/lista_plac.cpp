// The payroll list printout and the pay slips: the run over the card file, the
// page and slip breaks, the end of the list and the failures.
#include "printing/lista_plac.h"

#include <algorithm>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/warianty.h"
#include "payroll/frm_lista.h"
#include "payroll/pasek_postepu.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/sumy_listy.h"
#include "printing/wartosci_osoby.h"
#include "printing/wiersze_listy_plac.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/rekord_karty.h"
#include "records/rekord_sum_listy.h"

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
  explicit DrukListy(platform::PrintSurface& wydruk)
      : wydruk_(wydruk),
        rodzaj_(DrukPaskow == 1 ? RodzajListy::kPaski : RodzajListy::kLista),
        wychowa_(WariantPlatnika(kWariantWychowawstwo, NipPlatnika)) {}

  void Drukuj() {
    wydruk_.SetFontBold(true);
    NumerStrony = 1;
    if (rodzaj_ == RodzajListy::kLista)
      DrukujNaglowekListy();
    const std::string liniaOsoby = "|" + platform::String(132, "-") + "|";
    Pasek pasek;
    krok_ = kKartoteka;
    SprawdzCzescSciezki(ZwyklaNazwa(SkrotPlatnika) && ZwyklaNazwa(SkrotListy) &&
                        ZwyklaNazwa(OkresListy));
    platform::RecordReader plik(SciezkaPlikuKart(OkresListy));
    krok_ = kOsoby;
    SumyListy sumy = NoweSumyListy(OdmianaListy::kWydruk);
    std::string grupaOstatniej;  // the group of the last card read decides the Labour Fund
    int nastepnaStronaPaskow = kPaskowNaStronie;
    for (int lp = 1; !plik.Eof(); ++lp) {
      RekordKarty karta = CzytajKarteMiesiaca(plik);
      grupaOstatniej = karta.Grupa;
      pasek.Ustaw(lp);
      if (rodzaj_ == RodzajListy::kPaski)
        DrukujNaglowekListy();
      const WartosciOsoby wartosci = WyliczWartosciOsoby(karta, OdmianaListy::kWydruk);
      DrukujOsobe(lp, karta, wartosci, liniaOsoby);
      if (rodzaj_ == RodzajListy::kPaski) {
        if (lp == nastepnaStronaPaskow) {
          wydruk_.NewPage();
          nastepnaStronaPaskow += kPaskowNaStronie;
        }
      } else {
        DodajDoSum(sumy, karta, wartosci);
        if (lp % kOsobNaStronie == 0 && LiczbaWierszy >= lp)
          PrzeniesNaNastepnaStrone(lp);
      }
    }
    if (rodzaj_ == RodzajListy::kPaski) {
      wydruk_.EndDoc();
      return;
    }
    krok_ = kPodsumowanie;
    WyliczSkladkiZakladu(sumy, grupaOstatniej);
    DrukujPodsumowanieListy(wydruk_, MarginesWydruku, sumy);
    DrukujKoncowke(wydruk_);
    wydruk_.EndDoc();
    plik.Close();
    krok_ = kSumy;
    ZapiszPlikSumListy(SciezkaPlikuSum(OkresListy), sumy.rekord);
  }

  int Krok() const { return krok_; }

 private:
  void DrukujNaglowekListy() {
    if (NumerStrony == 0)
      NumerStrony = 1;
    const int liczbaStron = LiczbaOsob < kOsobNaStronie ? 1 : (LiczbaOsob + 12) / kOsobNaStronie;
    const std::vector<std::string> naglowek = NaglowekListy(rodzaj_, wychowa_);
    LiniaPodwojna = naglowek.front();
    MarginesWydruku = " ";
    wydruk_.SetFontName("Courier New");
    wydruk_.SetFontBold(true);
    if (rodzaj_ == RodzajListy::kLista)
      DrukujWiersz(wydruk_, MarginesWydruku, {WierszStrony(NumerStrony, liczbaStron)});
    DrukujWiersze(wydruk_, MarginesWydruku, naglowek);
  }

  // The employee's lines and the separator under them.
  void DrukujOsobe(int lp, const RekordKarty& karta, const WartosciOsoby& wartosci,
                   const std::string& liniaOsoby) {
    DrukujWiersze(wydruk_, MarginesWydruku, WierszeOsoby(rodzaj_, lp, karta, wartosci, DataListy));
    DrukujWiersz(wydruk_, MarginesWydruku, {liniaOsoby});
  }

  void PrzeniesNaNastepnaStrone(int lp) {
    ++NumerStrony;
    wydruk_.Print();
    // The carry-over after the 65th employee has always had one blank less.
    DrukujWiersz(
        wydruk_, MarginesWydruku,
        {lp == 5 * kOsobNaStronie ? " Przeniesienie na strone " : "   Przeniesienie na strone ",
         LiczbaGola(NumerStrony)});
    wydruk_.NewPage();
    DrukujNaglowekListy();
  }

  platform::PrintSurface& wydruk_;
  const RodzajListy rodzaj_;
  const bool wychowa_;
  int krok_ = kNaglowek;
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

}  // namespace

void DrukujListePlac() {
  platform::PrintSurface& wydruk = platform::Printer;
  DrukListy druk(wydruk);
  try {
    druk.Drukuj();
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladListy(e.Number(), druk.Krok());
  }
}

void DrukujListePlacPoPytaniu() {
  DrukujPoPytaniu(kTytulListyPlac, [](platform::PrintSurface&) { DrukujListePlac(); });
}

void DrukujPaskiPoPytaniu() {
  if (!SprawdzDrukarke())
    return;
  DrukPaskow = 1;
  try {
    platform::Printer.SetDocumentName("Paski wypłat " + SkrotPlatnika + " " + SkrotListy + " " +
                                      platform::Right(OkresListy, 2) + " " +
                                      platform::Right(DataListy, 4));
    platform::Printer.Print();
    UstawCzcionkeWydruku(platform::Printer);
    DrukujListePlac();
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(platform::Printer);
    PokazBladListy(e.Number(), kNaglowek);
  }
  DrukPaskow = 0;
}

}  // namespace trelvin
