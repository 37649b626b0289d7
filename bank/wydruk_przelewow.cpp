// The transfer list printout.
#include "bank/wydruk_przelewow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "bank/budowa_przelewow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/numer_konta.h"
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

// The amount column is at least 10 characters wide; its heading and rules
// widen with it when an amount or the total is wider, so that no digit is lost
// and every bar stays under the heading's.
constexpr std::size_t kSzerokoscKwoty = 10;

std::string Separator(std::size_t szerokoscKwoty) {
  return "|====|====================================|" + std::string(szerokoscKwoty, '=') +
         "|==========================|";
}

std::string NaglowekKolumn(std::size_t szerokoscKwoty) {
  return "|Lp. |Nazwisko i imie                     |" +
         platform::PadRight(" Kwota", szerokoscKwoty) + "| Numer konta ROR          |";
}

constexpr int kKrokOdczytu = 1;
constexpr int kKrokNaglowka = 2;
constexpr int kKrokLinii = 3;
constexpr int kKrokZakonczenia = 4;

// Page 1 holds 31 lines; every later page begins at a line number that is a
// multiple of 32, so that a long list stays a table of pages of equal length.
bool ZaczynaStrone(int lp) {
  return lp >= 32 && lp % 32 == 0;
}

// The total of the amounts, each to the grosz, so that it is the sum of the
// printed lines.
double Razem(const std::vector<RekordPrzelewu>& przelewy) {
  double razem = 0;
  for (const RekordPrzelewu& r : przelewy)
    razem = Grosze(razem + r.Kwota);
  return razem;
}

// The width of the amount column: the widest amount or total, at least 10.
std::size_t SzerokoscKwot(const std::vector<RekordPrzelewu>& przelewy, double razem) {
  std::size_t szerokosc = platform::Len(FormatujKwoteCala(razem, kSzerokoscKwoty));
  for (const RekordPrzelewu& r : przelewy)
    szerokosc = std::max(szerokosc, platform::Len(FormatujKwoteCala(r.Kwota, kSzerokoscKwoty)));
  return szerokosc;
}

class WydrukPrzelewow {
 public:
  WydrukPrzelewow(platform::PrintSurface& wydruk, const std::vector<RekordPrzelewu>& przelewy)
      : wydruk_(wydruk),
        razem_(Razem(przelewy)),
        szerokoscKwoty_(SzerokoscKwot(przelewy, razem_)),
        separator_(Separator(szerokoscKwoty_)) {}

  void Naglowek(const std::string& rodzajListy, const std::string& nazwaBanku) {
    wydruk_.SetFontName("Courier New");
    wydruk_.SetFontSize(10);
    Linia(" Wykaz potrąceń na ROR z " + rodzajListy);
    Linia("   Płatnik " + SkrotPlatnika + " zestaw " + SymbolZestawu + " " + nazwaBanku);
    GlowaTabeli();
  }

  void Przelew(const RekordPrzelewu& r) {
    if (ZaczynaStrone(r.Lp))
      NowaStrona();
    Linia("| " + FormatujLiczbe3(r.Lp) + "| " + r.Nazwisko + " " + r.Imie + "|" +
          FormatujKwoteCala(r.Kwota, szerokoscKwoty_) + "|" +
          platform::PadRight(CyfryKonta(r.NumerKonta), 26) + "|");
  }

  void Zakonczenie(const std::string& dataListy) {
    Linia(separator_);
    Linia("|    | Razem                              |" +
          FormatujKwoteCala(razem_, szerokoscKwoty_) + "|          X               |");
    Linia(separator_);
    wydruk_.Print();
    wydruk_.Print();
    Linia(" Data: " + dataListy + platform::Space(25) + "Sporzadził ..................");
    wydruk_.EndDoc();
  }

 private:
  void Linia(const std::string& tekst) { DrukujWiersz(wydruk_, MarginesWydruku, {tekst}); }

  void GlowaTabeli() {
    Linia(separator_);
    Linia(NaglowekKolumn(szerokoscKwoty_));
    Linia(separator_);
  }

  void NowaStrona() {
    ++strona_;
    Linia(separator_);
    Linia("  Przeniesienie na strone " + LiczbaGola(strona_));
    wydruk_.NewPage();
    wydruk_.Print();
    Linia("                              strona " + LiczbaGola(strona_));
    GlowaTabeli();
  }

  platform::PrintSurface& wydruk_;
  const double razem_;
  const std::size_t szerokoscKwoty_;
  const std::string separator_;
  int strona_ = 1;
};

}  // namespace

void DrukujPrzelewy(const std::string& rodzajListy, const std::string& nazwaBanku,
                    const std::string& dataListy) {
  if (!ZestawPrzelewowDozwolony())
    return;
  platform::PrintSurface& wydruk = platform::Printer;
  int krok = kKrokOdczytu;
  try {
    std::vector<RekordPrzelewu> przelewy;
    try {
      przelewy = CzytajPrzelewy(SciezkaPrzelewow(dataListy));
    } catch (const platform::RuntimeError& e) {
      if (!BrakPliku(e.Number()))
        throw;
      platform::MsgBox("Wykonaj zbiór ROR za okres " + OkresDatyListy(dataListy), mb::kInformation,
                       TytulZestawieniaROR(nazwaBanku));
      return;
    }
    WydrukPrzelewow wydrukPrzelewow(wydruk, przelewy);
    krok = kKrokNaglowka;
    wydrukPrzelewow.Naglowek(rodzajListy, nazwaBanku);
    krok = kKrokLinii;
    for (const RekordPrzelewu& przelew : przelewy)
      wydrukPrzelewow.Przelew(przelew);
    krok = kKrokZakonczenia;
    wydrukPrzelewow.Zakonczenie(dataListy);
  } catch (const platform::RuntimeError& e) {
    if (krok > kKrokOdczytu)
      ZakonczPrzerwanyWydruk(wydruk);
    PokazBladWLinii(e.Number(), krok);
  }
}

}  // namespace trelvin
