// The printout of the contribution set, "Zestawienie podstaw i składek do ZUS":
// a line per person with the base, the insured person's contributions worked
// out from the year's rates and the health base and contribution, the totals
// and the common footer. It reads the set file, so only saved corrections show.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/miesiac_okna.h"
#include "common/zmiene.h"
#include "payroll/skladki_rcp.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/stawki_roku.h"
#include "social_insurance/frm_rcp.h"

namespace trelvin {
namespace {

// The steps of the printout, as a failure names them.
constexpr int kKrokNaglowka = 1;
constexpr int kKrokOtwarcia = 3;
constexpr int kKrokOsob = 4;
constexpr int kKrokZakonczenia = 5;

constexpr char kTytulWydruku[] = "Zestawienie podstaw i składek do ZUS";

const char kPodwojnaRCP[] =
    "|===|====================================|===========|==========|==========|==========|"
    "===========|==========|";
const char kPojedynczaRCP[] =
    "|---|------------------------------------|-----------|----------|----------|----------|"
    "-----------|----------|";
const char kNaglowekRCP[] =
    "|Lp.| Nazwisko i imie                    |Postawa ZUS|Skł.Emeryt|Skł.Rentow|Skł.Chorob|"
    "PodstawaZdr|Skł.Zdrowo|";

// The six amounts of a line, in the order printed: base, pension, disability and
// sickness contributions, health base, health contribution.
using KwotyLinii = std::array<double, 6>;

// The insured person's contributions and health base as the settlement file
// declares them.
KwotyLinii KwotyOsoby(const RekordRCP& r, const WartosciStawek& stawki) {
  const SkladkiRCP s = SkladkiOsobyRCP(r, stawki);
  return {s.podstawa,  s.emerytalnaUbezpieczonego,    s.rentowaUbezpieczonego,
          s.chorobowa, PodstawaZdrowotnaZgloszona(r), KwotaRCP(r.SkladkaZdrowotna)};
}

// The line: the given start, then the amounts whole, each in a cell of at least
// its column's width, closed by "|".
std::string LiniaKwot(const std::string& poczatek, const KwotyLinii& k) {
  std::string linia = poczatek + "|";
  for (std::size_t i = 0; i < k.size(); ++i)
    linia += FormatujKwoteCala(k[i], i == 0 || i == 4 ? 11 : 10) + "|";
  return linia;
}

// The ordinal as FormatujLiczbe3 writes it in its column of 3, a wider one
// whole, so that its column widens rather than losing a digit. The names keep
// their places and are cut to them.
std::string PoczatekOsoby(const RekordRCP& r) {
  const std::string lp = WyrownajDoPrawejCale(platform::FormatNumber(r.Lp.Number(), "#"), 3);
  return "|" + lp + "| " + platform::PadRight(r.Nazwisko, 20) + " " +
         platform::PadRight(r.Imie, 14);
}

// The set file's people and their totals, read whole before the table is
// printed so that every line takes the widest amount's columns; the payer's
// disability rate is of the set's year, whose rates are `stawki`.
TabelaZSuma CzytajTabele(const MiesiacOkna& miesiac, const StawkiRoku& stawki, int& krok) {
  krok = kKrokOtwarcia;
  platform::RecordReader plik(SciezkaZbioruRCP(miesiac.Okres()));
  krok = kKrokOsob;
  TabelaZSuma t{.podwojna = kPodwojnaRCP, .pojedyncza = kPojedynczaRCP, .tytuly = kNaglowekRCP};
  KwotyLinii sumy{};
  while (!plik.Eof()) {
    const RekordRCP r = CzytajRekordRCP(plik);
    const KwotyLinii kwoty = KwotyOsoby(r, stawki);
    t.pozycje.push_back(LiniaKwot(PoczatekOsoby(r), kwoty));
    for (std::size_t i = 0; i < sumy.size(); ++i)
      sumy[i] = BezResztyBinarnej(sumy[i] + kwoty[i]);
  }
  t.razem = LiniaKwot("|   | Razem                              ", sumy);
  t.Poszerz();
  return t;
}

void DrukujZbior(platform::PrintSurface& wydruk, const MiesiacOkna& miesiac,
                 const StawkiRoku& stawki, int& krok) {
  krok = kKrokNaglowka;
  wydruk.Print();
  UstawCzcionkeWydruku(wydruk);
  DrukujWiersz(wydruk, MarginesWydruku, {"  " + std::string(kTytulWydruku)});
  wydruk.Print();

  const TabelaZSuma t = CzytajTabele(miesiac, stawki, krok);
  DrukujWiersze(wydruk, MarginesWydruku, {t.podwojna, t.tytuly, t.podwojna});
  for (const std::string& osoba : t.pozycje)
    DrukujWiersze(wydruk, MarginesWydruku, {t.pojedyncza, osoba});
  krok = kKrokZakonczenia;
  DrukujWiersze(wydruk, MarginesWydruku, {t.podwojna, t.razem, t.podwojna});
  wydruk.Print();
  DrukujKoncowke(wydruk, miesiac.dataListy);
  wydruk.EndDoc();
}

}  // namespace

// A set not built yet is reported; that and any failure end the document, so
// that nothing of it joins the next printout. A year the rates file holds no
// record of is refused before anything is printed, and a set made from files
// changed since is printed only on the user's Tak, as every output of the
// month's cards asks.
void FrmRCP::CmdDrukujRCA_Click() {
  if (!PlatnikOknaWybrany(miesiac_, Caption()))
    return;
  const std::optional<StawkiRoku> stawki = StawkiRokuDoKroku(miesiac_.Rok());
  if (!stawki || !PrzyjacZmiany(CoZmienionoOdWykonania(WykonanyZbior(miesiac_)),
                                CelPytania::kWydruk, miesiac_.dataListy, kTytulWydruku))
    return;
  platform::PrintSurface& wydruk = platform::Printer;
  int krok = kKrokNaglowka;
  try {
    DrukujZbior(wydruk, miesiac_, *stawki, krok);
  } catch (const platform::RuntimeError& e) {
    ZakonczPrzerwanyWydruk(wydruk);
    if (BrakPliku(e.Number()) && krok == kKrokOtwarcia) {
      platform::MsgBox("Zestawienie to można wykonać tylko po wykonaniu zestawu RCP do ZUS !",
                       platform::mb::kYesNo + platform::mb::kInformation,
                       "Podgląd i aktualizacja i drukowanie zbioru RCP do ZUS !");
    } else if (!PokazBladDrukarki(e.Number())) {
      PokazBladWLinii(e.Number(), krok);
    }
  }
}

}  // namespace trelvin
