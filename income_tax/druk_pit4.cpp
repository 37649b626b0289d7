// The PIT-4 printout, line by line as the form's boxes need them.
#include "income_tax/druk_pit4.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/teksty.h"
#include "common/zmiene.h"
#include "income_tax/druk_formularza.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"

namespace trelvin {
namespace {

constexpr double kRozmiar = 12;

enum KrokPit4 { kIdentyfikacja = 1, kAdres, kZestawienie, kPodpis };

bool OsobaFizyczna() {
  return platform::Left(RodzajPlatnika, 1) == "F";
}

// Lines 1 to 32: the tax id, the month and year, the tax office, the kind of
// payer and the name.
void DrukujIdentyfikacje(platform::PrintSurface& w, const std::string& dataListy) {
  const std::string& M = MarginesWydruku;
  LiniaFormularza(w, kRozmiar);
  PusteLinie(w, 3, 8);
  LiniaFormularza(w, kRozmiar, M + platform::Space(3) + RozstrzelTekst(NipPlatnika));
  PusteLinie(w, 7, 7);
  LiniaFormularza(w, kRozmiar,
                  platform::Space(29) + RozstrzelTekst(platform::Mid(dataListy, 4, 2)) +
                      platform::Space(8) + RozstrzelTekst(platform::Right(dataListy, 4)));
  LiniaFormularza(w, RozmiarDlaDrukarki("L", 10, kRozmiar));
  PustaLiniaDlaDrukarki(w, "A", 5, kRozmiar);
  PusteLinie(w, 7, kRozmiar);
  LiniaFormularza(w, kRozmiar, M + platform::Space(36) + UrzadSkarbowyPlatnika);
  PusteLinie(w, 4, kRozmiar);
  PustaLiniaDlaDrukarki(w, "A", 4, kRozmiar);
  LiniaFormularza(w, kRozmiar, M + platform::Space(OsobaFizyczna() ? 50 : 14) + "XX");
  PusteLinie(w, 2, kRozmiar);
  const std::string nazwa =
      OsobaFizyczna() ? NazwiskoPlatnika + " " + ImiePlatnika + " " + DataUrodzeniaPlatnika
                      : NazwaPlatnika + " " + NazwiskoPlatnika;
  LiniaFormularza(w, kRozmiar, M + platform::Space(5) + nazwa);
}

// Lines 33 to 47: the address, each field in its box.
void DrukujAdres(platform::PrintSurface& w) {
  const std::string& M = MarginesWydruku;
  PusteLinie(w, 4, 8);
  LiniaFormularza(
      w, kRozmiar,
      M + "     P O L S K A       " + WojewodztwoPlatnika + platform::Space(18) + PowiatPlatnika);
  LiniaFormularza(w, kRozmiar);
  LiniaFormularza(w, kRozmiar,
                  M + platform::Space(5) + GminaPlatnika + platform::Space(14) +
                      platform::PadRight(UlicaPlatnika, 30) + platform::Space(6) +
                      platform::PadRight(NumerDomuPlatnika, 8) + platform::Space(3) +
                      LokalPlatnika);
  LiniaFormularza(w, kRozmiar);
  LiniaFormularza(w, kRozmiar,
                  M + platform::Space(5) + platform::PadRight(MiejscowoscPlatnika, 20) +
                      platform::Space(24) + platform::PadRight(KodPocztowyPlatnika, 6) +
                      platform::Space(10) + PocztaPlatnika);
  PusteLinie(w, 5, kRozmiar);
  LiniaFormularza(w, 8);
}

// The amount of a totals box with a decimal comma and two decimals, whole; an
// empty box stays empty.
std::string KwotaPola(const std::string& pole) {
  const std::string tekst = platform::Trim(pole);
  return tekst.empty() ? tekst : FormatujKwoteCala(platform::Val(PrzecinekNaKropke(tekst)), 0);
}

// The bar between the two health columns of the totals table, counted from 0.
constexpr std::size_t kKreskaZdrowotnych = 3;

// The totals table's rulings, its two title rows and its values, each column as
// wide as its widest cell (PoszerzKolumny); the health title keeps spanning its
// two columns, and so does the ruling above it.
struct TabelaPit4 {
  std::string scalona;
  std::string tytulGorny = "| Liczba     |Suma brutto | Składka zdrowotna |Zaliczka na|";
  std::string tytulDolny = "| pracowników|  wypłat    |Pobrana  |Odliczona|  podatek  |";
  std::string podwojna = "|============|============|=========|=========|===========|";
  std::string pojedyncza = "|------------|------------|---------|---------|-----------|";
  std::string wartosci;

  explicit TabelaPit4(const RazemPit4& razem)
      : wartosci("|" + platform::Trim(razem.ilosc) + "|" + KwotaPola(razem.suma) + "|" +
                 KwotaPola(razem.pobrana) + "|" + KwotaPola(razem.odliczona) + "|" +
                 KwotaPola(razem.zaliczka) + "|") {
    const std::vector<std::size_t> przed = PozycjeKresek(tytulDolny);
    PoszerzKolumny({{&tytulDolny, Dopelnienie::kTytul},
                    {&podwojna, Dopelnienie::kLinia},
                    {&pojedyncza, Dopelnienie::kLinia},
                    {&wartosci, Dopelnienie::kWartosc}});
    const std::vector<std::size_t> po = PozycjeKresek(tytulDolny);
    tytulGorny = PoszerzRozpietyWiersz(tytulGorny, przed, po);
    scalona = podwojna;
    scalona[po[kKreskaZdrowotnych]] = '=';
  }
};

// Lines 48 to 56: the table with the window's totals row, every amount whole
// with a decimal comma; a column widens with an amount wider than it.
void DrukujZestawienie(platform::PrintSurface& w, const RazemPit4& razem,
                       const std::string& dataListy) {
  const std::string& M = MarginesWydruku;
  const TabelaPit4 t(razem);
  LiniaFormularza(w, 14,
                  M + " Zestawienie zaliczek do PiT-4 za miesiąc " + platform::Right(dataListy, 7));
  LiniaFormularza(w, 14);
  for (const std::string* linia : {&t.scalona, &t.tytulGorny, &t.tytulDolny, &t.podwojna,
                                   &t.pojedyncza, &t.wartosci, &t.podwojna})
    LiniaFormularza(w, kRozmiar, M + *linia);
}

// Lines 57 to 63: who prepared it, and the list date.
void DrukujPodpis(platform::PrintSurface& w, const std::string& dataListy) {
  const std::string& M = MarginesWydruku;
  PusteLinie(w, 3, kRozmiar);
  LiniaFormularza(w, kRozmiar,
                  M + " Wykonał  " + platform::PadRight(ImieAdministratora, 20) + "  " +
                      NazwiskoAdministratora);
  LiniaFormularza(w, kRozmiar);
  LiniaFormularza(w, kRozmiar, M + " ....................................." + dataListy);
  LiniaFormularza(w, kRozmiar);
}

}  // namespace

void DrukujPit4(platform::PrintSurface& wydruk, const RazemPit4& razem,
                const std::string& dataListy) {
  int krok = kIdentyfikacja;
  try {
    wydruk.SetDocumentName("PIT-4 " + SkrotPlatnika + " " + platform::Mid(dataListy, 4, 2) + " " +
                           platform::Right(dataListy, 4));
    UstawCzcionkeFormularza(wydruk, kRozmiar);
    DrukujIdentyfikacje(wydruk, dataListy);
    krok = kAdres;
    DrukujAdres(wydruk);
    krok = kZestawienie;
    DrukujZestawienie(wydruk, razem, dataListy);
    krok = kPodpis;
    DrukujPodpis(wydruk, dataListy);
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladWLinii(e.Number(), krok);
  }
}

}  // namespace trelvin
