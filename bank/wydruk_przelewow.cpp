// The transfer list printout.
#include "bank/wydruk_przelewow.h"

#include <vector>

#include "bank/budowa_przelewow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/rekord_przelewu.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr char kSeparator[] =
    "|====|====================================|==========|==========================|";
constexpr char kNaglowekKolumn[] =
    "|Lp. |Nazwisko i imie                     | Kwota    | Numer konta ROR          |";

constexpr int kKrokOdczytu = 1;
constexpr int kKrokNaglowka = 2;
constexpr int kKrokLinii = 3;
constexpr int kKrokZakonczenia = 4;

// Page 1 holds 31 lines; every later page begins at a line number that is a
// multiple of 32, so that a long list stays a table of pages of equal length.
bool ZaczynaStrone(int lp) {
  return lp >= 32 && lp % 32 == 0;
}

class WydrukPrzelewow {
 public:
  explicit WydrukPrzelewow(platform::PrintSurface& wydruk) : wydruk_(wydruk) {}

  void Naglowek(const std::string& rodzajListy, const std::string& nazwaBanku) {
    wydruk_.SetFontName("Courier New");
    wydruk_.SetFontSize(10);
    Linia(" Wykaz potrąceń na ROR z " + rodzajListy);
    Linia("   Płatnik " + SkrotPlatnika + " zestaw " + SymbolZestawu + " " + nazwaBanku);
    GlowaTabeli();
  }

  void Przelew(const RekordPrzelewu& r) {
    razem_ += r.Kwota;
    if (ZaczynaStrone(r.Lp))
      NowaStrona();
    Linia("| " + FormatujLiczbe3(r.Lp) + "| " + r.Nazwisko + " " + r.Imie + "|" +
          FormatujKwote10(r.Kwota) + "|" + platform::PadRight(r.NumerKonta, 26) + "|");
  }

  void Zakonczenie() {
    Linia(kSeparator);
    Linia("|    | Razem                              |" + FormatujKwote10(razem_) +
          "|          X               |");
    Linia(kSeparator);
    wydruk_.Print();
    wydruk_.Print();
    Linia(" Data: " + DataListy + platform::Space(25) + "Sporzadził ..................");
    wydruk_.EndDoc();
  }

 private:
  void Linia(const std::string& tekst) { DrukujWiersz(wydruk_, MarginesWydruku, {tekst}); }

  void GlowaTabeli() {
    Linia(kSeparator);
    Linia(kNaglowekKolumn);
    Linia(kSeparator);
  }

  void NowaStrona() {
    ++strona_;
    Linia(kSeparator);
    Linia("  Przeniesienie na strone " + LiczbaGola(strona_));
    wydruk_.NewPage();
    wydruk_.Print();
    Linia("                              strona " + LiczbaGola(strona_));
    GlowaTabeli();
  }

  platform::PrintSurface& wydruk_;
  double razem_ = 0;
  int strona_ = 1;
};

}  // namespace

void DrukujPrzelewy(const std::string& rodzajListy, const std::string& nazwaBanku) {
  if (!UstalZestawIOkres())
    return;
  platform::PrintSurface& wydruk = platform::Printer;
  int krok = kKrokOdczytu;
  try {
    std::vector<RekordPrzelewu> przelewy;
    try {
      przelewy = CzytajPrzelewy(SciezkaPrzelewow());
    } catch (const platform::RuntimeError& e) {
      if (!BrakPliku(e.Number()))
        throw;
      platform::MsgBox("Wykonaj zbiór ROR za okres " + OkresListy, mb::kInformation,
                       TytulZestawieniaROR(nazwaBanku));
      return;
    }
    WydrukPrzelewow wydrukPrzelewow(wydruk);
    krok = kKrokNaglowka;
    wydrukPrzelewow.Naglowek(rodzajListy, nazwaBanku);
    krok = kKrokLinii;
    for (const RekordPrzelewu& przelew : przelewy)
      wydrukPrzelewow.Przelew(przelew);
    krok = kKrokZakonczenia;
    wydrukPrzelewow.Zakonczenie();
  } catch (const platform::RuntimeError& e) {
    if (krok > kKrokOdczytu)
      ZakonczPrzerwanyWydruk(wydruk);
    PokazBladWLinii(e.Number(), krok);
  }
}

}  // namespace trelvin
