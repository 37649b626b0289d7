// The five value rows and the separator of one month of the annual card
// printout, column by column under the heading's name rows, and their addition
// into the year sums.
#include "annual_cards/wiersze_miesiaca.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// One amount cell of a row: its value, the formatter's width, and the two
// variants of its zero test and zero text.
struct Komorka {
  double wartosc = 0;
  int szerokosc = 0;
  bool kreskaZLewej = false;
  bool tylkoDodatnia = false;  // 0 and negative values print the zero text
};

std::string TekstKomorki(const Komorka& k) {
  const double pokazana = k.tylkoDodatnia && k.wartosc < 0 ? 0 : k.wartosc;
  return KomorkaKwoty(platform::Variant(pokazana), k.szerokosc, k.kreskaZLewej);
}

// Columns 2 to 14 of the five rows.
std::array<std::vector<Komorka>, 5> KomorkiMiesiaca(const WartosciMiesiaca& w) {
  const RekordKarty& k = w.karta;
  return {{
      {{k.ChoroboweZUS + k.ZasilekMacierzynski, 8},
       {k.Zasadnicza, 9},
       {k.Stazowy, 8},
       {k.Wychowawczy, 7},
       {k.PodstawaPodatku, 9},
       {k.SkladkaEmerytalna, 9, true},
       {k.KZPRata, 8},
       {k.Potracenie1, 8},
       {k.PodatekBrutto, 8},
       {w.PoPotraceniach, 9},
       {w.NettoMiesiaca, 10},
       {w.BruttoGodzin, 9},
       {w.KwotaDodatkow, 9}},
      {{k.Chorobowe, 8},
       {k.Funkcyjny, 9},
       {k.Wiejski, 8},
       {k.Trudnosciowy, 7},
       {k.PodstawaZdrowotna, 9},
       {k.SkladkaRentowa, 9, true},
       {k.KZPSkladka, 8},
       {k.Potracenie2, 8},
       {k.KasaChorych, 8},
       {LiczbaPola(k.Pielegnacyjny), 9},
       {k.Potracenie3, 10},
       {w.SkladkiGodzin, 9},
       {w.SkladkiDodatkow, 9}},
      {{k.Urlopowe, 8},
       {k.Inny, 9},
       {k.Specjalny + k.Specjalistyczny, 8},
       {k.Mieszkaniowy, 7},
       {k.PodstawaZUS, 9},
       {k.SkladkaChorobowa, 9, true},
       {k.ZFMRata, 8},
       {k.PotraceniaInne, 8},
       {k.SkladkaZDRI, 8, false, true},
       {LiczbaPola(k.Rodzinny), 9},
       {k.ROR, 10},
       {w.ZdrowotnaGodzin, 9},
       {w.ZdrowotnaDodatkow, 9}},
      {{k.PodatekOdZasilkow, 8},
       {k.Premia, 9},
       {k.Motywacyjny, 8},
       {k.Ekwiwalent, 7},
       {k.Brutto, 9},
       {w.SkladkiPracownika, 9, true},
       {k.PZU, 8},
       {0, 8},
       {k.PodatekNetto, 8},
       {LiczbaPola(k.ZasilekZUS), 9},
       {k.DoWyplaty, 10},
       {w.PodatekGodzin, 9},
       {w.PodatekDodatkow, 9}},
      {{0, 0},
       {k.Wyrownania, 9},
       {k.Szkodliwy, 8},
       {k.Nocny, 7},
       {k.KwotaUlgi, 9},
       {w.KosztyMiesiaca, 9, true},
       {k.ZwiazekZawodowy, 8, true},
       {k.Solidarnosc, 8},
       {w.RazemPotracenia, 8},
       {LiczbaPola(k.ZWychowawczy), 9},
       {k.SkladkaWypadkowa, 10},
       {w.ZdrowotnaZDIGodzin, 9},
       {w.ZdrowotnaZDIDodatkow, 9}},
  }};
}

// Column 1 of rows 1 and 2: an absence code and its days.
std::string KodIDni(const std::string& kod, double dni) {
  return "|" + (dni > 0 ? kod : std::string(3, ' ')) + KomorkaDni(dni);
}

// Columns 1 and 2 of row 5: the working-time fraction and the daily rate, shown
// only in a month with sick or holiday days.
std::string EtatIStawka(const WartosciMiesiaca& w) {
  const std::string licznik = platform::Left(w.karta.Etat + "   ", 3);
  const std::string mianownik = platform::Right("   " + w.karta.Etat, 3);
  const bool saDni = w.DniChoroboweInne + w.DniChorobowe331 + w.karta.UrlopDni > 0;
  return "|" + licznik + mianownik + "|" +
         (saDni ? FormatujKwoteCala(platform::Variant(w.karta.StawkaDziennaChorobowa), 8)
                : std::string("      - "));
}

double UlamekEtatu(const std::string& etat) {
  const double mianownik = platform::Val(platform::Right("   " + etat, 3));
  return mianownik > 0 ? platform::Val(platform::Left(etat + "   ", 3)) / mianownik : 0;
}

// The widths of the amount columns 2 to 14, the same in every row.
constexpr std::array<int, 13> kSzerokosci = {8, 9, 8, 7, 9, 9, 8, 8, 8, 9, 10, 9, 9};

// A year's day sum in the six places after the bar: left-aligned in its two
// places after four blanks; a longer text takes the blanks before it.
std::string PoleDniRoku(double dni) {
  return dni > 0 ? platform::Right(std::string(6, ' ') + platform::Format(dni, "!@@"), 6)
                 : std::string(6, ' ');
}

std::string PoleEtatowRoku(double etaty) {
  return platform::Left(platform::Str(etaty) + std::string(6, ' '), 6);
}

}  // namespace

std::vector<std::string> WierszeSumyRoku(const SumyRoku& sumy) {
  std::vector<std::string> wiersze;
  for (int r = 1; r <= 5; ++r) {
    std::string w = "|" + (r < 5 ? PoleDniRoku(sumy.SumaRoku[r][1])
                                 : PoleEtatowRoku(sumy.SumaEtatow) + "|Razem   ");
    for (int c = r < 5 ? 2 : 3; c <= 14; ++c)
      w += TekstKomorki({sumy.SumaRoku[r][c], kSzerokosci[c - 2], c == 7, r == 3 && c == 10});
    wiersze.push_back(w + "|");
  }
  return wiersze;
}

std::vector<std::string> WierszeMiesiaca(const WartosciMiesiaca& w, SumyRoku& sumy) {
  if (w.LiczbaZnalezionych == 0)
    return {};
  const std::array<double, 4> dni = {w.DniChoroboweInne, w.DniChorobowe331,
                                     static_cast<double>(w.karta.UrlopDni), w.DniNieobecnosci};
  const std::array<std::string, 5> poczatki = {KodIDni(w.KodChorobowyInny, w.DniChoroboweInne),
                                               KodIDni(w.KodChorobowy331, w.DniChorobowe331),
                                               "|   " + KomorkaDni(dni[2]),
                                               "|   " + KomorkaDni(dni[3]), EtatIStawka(w)};
  const auto komorki = KomorkiMiesiaca(w);
  std::vector<std::string> wiersze;
  for (int r = 0; r < 5; ++r) {
    std::string wiersz = poczatki[r];
    for (std::size_t c = r == 4 ? 1 : 0; c < komorki[r].size(); ++c) {
      wiersz += TekstKomorki(komorki[r][c]);
      sumy.SumaRoku[r + 1][c + 2] += komorki[r][c].wartosc;
    }
    if (r < 4)
      sumy.SumaRoku[r + 1][1] += dni[r];
    wiersze.push_back(wiersz + "|");
  }
  sumy.SumaEtatow += UlamekEtatu(w.karta.Etat);
  return wiersze;
}

std::string SeparatorMiesiaca(int miesiac, std::size_t dodatek) {
  return "|" + std::string(116 + dodatek, '-') + "  " + TekstMiesiaca(miesiac) + "-|";
}

}  // namespace trelvin
