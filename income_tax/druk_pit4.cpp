// The PIT-4 printout, line by line as the form's boxes need them.
#include "income_tax/druk_pit4.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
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
void DrukujIdentyfikacje(platform::PrintSurface& w) {
  const std::string& M = MarginesWydruku;
  LiniaFormularza(w, kRozmiar);
  PusteLinie(w, 3, 8);
  LiniaFormularza(w, kRozmiar, M + platform::Space(3) + RozstrzelTekst(NipPlatnika));
  PusteLinie(w, 7, 7);
  LiniaFormularza(w, kRozmiar,
                  platform::Space(29) + RozstrzelTekst(platform::Mid(DataListy, 4, 2)) +
                      platform::Space(8) + RozstrzelTekst(platform::Right(DataListy, 4)));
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

// The totals table's five columns, each as wide as its heading or its value.
class TabelaPit4 {
 public:
  explicit TabelaPit4(const RazemPit4& razem)
      : wartosci_{platform::Trim(razem.ilosc), KwotaPola(razem.suma), KwotaPola(razem.pobrana),
                  KwotaPola(razem.odliczona), KwotaPola(razem.zaliczka)} {
    for (std::size_t i = 0; i < kKolumn; ++i)
      szerokosci_[i] = std::max(szerokosci_[i], platform::Len(wartosci_[i]));
  }

  // A ruling; `scalona` joins the two health columns under their common title.
  std::string Linia(const std::string& znak, bool scalona = false) const {
    std::string linia = "|";
    for (std::size_t i = 0; i < kKolumn; ++i)
      linia += platform::String(szerokosci_[i], znak) + (scalona && i == 2 ? znak : "|");
    return linia;
  }

  std::string TytulGorny() const {
    return "|" + platform::PadRight(" Liczba", szerokosci_[0]) + "|" +
           platform::PadRight("Suma brutto", szerokosci_[1]) + "|" +
           platform::PadRight(" Składka zdrowotna", szerokosci_[2] + 1 + szerokosci_[3]) + "|" +
           platform::PadRight("Zaliczka na", szerokosci_[4]) + "|";
  }

  std::string TytulDolny() const {
    return Wiersz({" pracowników", "  wypłat", "Pobrana", "Odliczona", "  podatek"}, false);
  }

  std::string Wartosci() const { return Wiersz(wartosci_, true); }

 private:
  static constexpr std::size_t kKolumn = 5;

  std::string Wiersz(const std::array<std::string, kKolumn>& komorki, bool doPrawej) const {
    std::string wiersz = "|";
    for (std::size_t i = 0; i < kKolumn; ++i)
      wiersz += (doPrawej ? platform::PadLeft(komorki[i], szerokosci_[i])
                          : platform::PadRight(komorki[i], szerokosci_[i])) +
                "|";
    return wiersz;
  }

  std::array<std::string, kKolumn> wartosci_;
  std::array<std::size_t, kKolumn> szerokosci_{12, 12, 9, 9, 11};
};

// Lines 48 to 56: the table with the window's totals row, every amount whole
// with a decimal comma; a column widens with an amount wider than it.
void DrukujZestawienie(platform::PrintSurface& w, const RazemPit4& razem) {
  const std::string& M = MarginesWydruku;
  const TabelaPit4 t(razem);
  LiniaFormularza(w, 14,
                  M + " Zestawienie zaliczek do PiT-4 za miesiąc " + platform::Right(DataListy, 7));
  LiniaFormularza(w, 14);
  LiniaFormularza(w, kRozmiar, M + t.Linia("=", true));
  LiniaFormularza(w, kRozmiar, M + t.TytulGorny());
  LiniaFormularza(w, kRozmiar, M + t.TytulDolny());
  LiniaFormularza(w, kRozmiar, M + t.Linia("="));
  LiniaFormularza(w, kRozmiar, M + t.Linia("-"));
  LiniaFormularza(w, kRozmiar, M + t.Wartosci());
  LiniaFormularza(w, kRozmiar, M + t.Linia("="));
}

// Lines 57 to 63: who prepared it, and the list date.
void DrukujPodpis(platform::PrintSurface& w) {
  const std::string& M = MarginesWydruku;
  PusteLinie(w, 3, kRozmiar);
  LiniaFormularza(w, kRozmiar,
                  M + " Wykonał  " + platform::PadRight(ImieAdministratora, 20) + "  " +
                      NazwiskoAdministratora);
  LiniaFormularza(w, kRozmiar);
  LiniaFormularza(w, kRozmiar, M + " ....................................." + DataListy);
  LiniaFormularza(w, kRozmiar);
}

}  // namespace

void DrukujPit4(platform::PrintSurface& wydruk, const RazemPit4& razem) {
  int krok = kIdentyfikacja;
  try {
    UstawCzcionkeFormularza(wydruk, kRozmiar);
    DrukujIdentyfikacje(wydruk);
    krok = kAdres;
    DrukujAdres(wydruk);
    krok = kZestawienie;
    DrukujZestawienie(wydruk, razem);
    krok = kPodpis;
    DrukujPodpis(wydruk);
    wydruk.EndDoc();
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    PokazBladWLinii(e.Number(), krok);
  }
}

}  // namespace trelvin
