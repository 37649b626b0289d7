// The banknote breakdown: the amounts to pay in cash written to the
// breakdown file, each broken into notes and coins digit by digit, and the
// printed counts and values.
#include "printing/nominaly_banknotow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "printing/wartosci_osoby.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_karty.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The steps of the two, as their error boxes number them.
enum Krok {
  kKrokOdczyt = 1,
  kKrokSciezki = 2,
  kKrokKartoteka = 3,
  kKrokZapis = 4,
  kKrokDruk = 5,
};

// The face values, one counter each; there is no note above 200 zł.
enum Nominal { k200, k100, k50, k20, k10, k5, k2, k1, k50gr, k20gr, k10gr, k5gr, k2gr, k1gr };
constexpr std::array<double, 14> kWartosci = {200, 100, 50, 20, 10,  5,   2,
                                              1,   .5,  .2, .1, .05, .02, .01};
using Liczniki = std::array<double, kWartosci.size()>;

std::string TytulPytania(const ListaOkna& lista) {
  return "Wykonanie specyfikacji banknotów i bilonu " + lista.dataListy;
}

void UsunSpecyfikacje(const ListaOkna& lista) {
  if (platform::FileExists(SciezkaSpecyfikacjiBanknotow(lista)))
    platform::Kill(SciezkaSpecyfikacjiBanknotow(lista));
}

// The cash amounts of the month's card records above 0 (GotowkaKarty: the pay
// and the benefits paid beside it), as the file holds them;
// nothing when there is no card file.
std::optional<std::vector<std::string>> KwotyDoWyplaty(const ListaOkna& lista,
                                                       const std::string& okres) {
  std::optional<platform::RecordReader> karty = OtworzJesliJest(SciezkaPlikuKart(lista, okres));
  if (!karty)
    return std::nullopt;
  std::vector<std::string> kwoty;
  while (!karty->Eof()) {
    const RekordKarty karta = CzytajRekordKarty(*karty);
    if (GotowkaKarty(karta) > 0)
      kwoty.push_back(FormatujKwote9(GotowkaKarty(karta)));
  }
  return kwoty;
}

// Splits a digit into the fewest pieces of five, two and one units.
void Rozloz(int cyfra, Nominal piec, Nominal dwa, Nominal jeden, Liczniki& liczniki) {
  if (cyfra >= 5) {
    ++liczniki[piec];
    cyfra -= 5;
  }
  liczniki[dwa] += cyfra / 2;
  liczniki[jeden] += cyfra % 2;
}

// The digit at a position of the amount, counted from 1; -1 for a blank, 0 for
// any other character, which counts nothing.
int Cyfra(const std::string& kwota, std::size_t pozycja) {
  const std::string znak = platform::Mid(kwota, pozycja, 1);
  if (znak == " ")
    return -1;
  return znak.size() == 1 && znak[0] >= '0' && znak[0] <= '9' ? znak[0] - '0' : 0;
}

// Counts the notes and coins of one amount from its last digit on; a blank
// where the grosze, złoty, tens or hundreds stand ends the amount. The decimal
// separator stands third from the end. Each thousand is five 200 zł notes, ten
// thousand fifty of them, and so on for every digit of the thousands.
void DodajKwote(const std::string& tekst, Liczniki& liczniki) {
  const std::string kwota = WyrownajDoPrawejCale(tekst, 9);
  const std::size_t koniec = platform::Len(kwota);
  const struct {
    std::size_t odKonca;
    Nominal piec, dwa, jeden;
  } rozklady[] = {
      {0, k5gr, k2gr, k1gr}, {1, k50gr, k20gr, k10gr}, {3, k5, k2, k1}, {4, k50, k20, k10}};
  for (const auto& r : rozklady) {
    const int cyfra = Cyfra(kwota, koniec - r.odKonca);
    if (cyfra < 0)
      return;
    Rozloz(cyfra, r.piec, r.dwa, r.jeden, liczniki);
  }
  const int setki = Cyfra(kwota, koniec - 5);
  if (setki < 0)
    return;
  liczniki[k200] += setki / 2;
  liczniki[k100] += setki % 2;
  double banknoty = 5;
  for (std::size_t pozycja = koniec - 6; pozycja >= 1; --pozycja, banknoty *= 10)
    liczniki[k200] += banknoty * std::max(Cyfra(kwota, pozycja), 0);
}

Liczniki PoliczSpecyfikacje(const ListaOkna& lista) {
  Liczniki liczniki{};
  platform::RecordReader plik(SciezkaSpecyfikacjiBanknotow(lista));
  while (!plik.Eof())
    DodajKwote(plik.Text(), liczniki);
  return liczniki;
}

// The widths of every cell's count and of its value: 8, or the widest of them
// printed whole, the same in every cell so that the cells stay one above the
// other.
struct Szerokosci {
  std::size_t ilosc = 8;
  std::size_t kwota = 8;
};

Szerokosci SzerokosciKomorek(const Liczniki& liczniki) {
  Szerokosci s;
  for (std::size_t i = 0; i < liczniki.size(); ++i) {
    s.ilosc = std::max(s.ilosc, platform::Len(FormatujKwote8(liczniki[i])));
    s.kwota = std::max(s.kwota, platform::Len(FormatujKwote8(liczniki[i] * kWartosci[i])));
  }
  return s;
}

// A cell: the label, the unit, the count and its value, 25 characters when
// both fit in 8.
std::string Komorka(Nominal nominal, const Liczniki& liczniki, const Szerokosci& s) {
  static const char* const kEtykiety[] = {"!200", "!100", "! 50", "! 20", "! 10", "!  5", "!  2",
                                          "!  1", "! 50", "! 20", "! 10", "!  5", "!  2", "!  1"};
  const char* jednostka = nominal < k50gr ? "zł *" : "gr *";
  return std::string(kEtykiety[nominal]) + jednostka +
         FormatujKwoteCala(liczniki[nominal], s.ilosc) + "=" +
         FormatujKwoteCala(liczniki[nominal] * kWartosci[nominal], s.kwota);
}

// The title names the month and the year of `okres` ("0812" gives "12.2008").
void DrukujLiczniki(platform::PrintSurface& wydruk, const Liczniki& liczniki,
                    const ListaOkna& lista, const std::string& okres) {
  const std::string tytul = "     Specyfikacja banknotow i bilonu za miesiac " +
                            platform::Right(okres, 2) + ".20" + platform::Left(okres, 2) +
                            " do list" + "y" + " plac NR." + lista.numerListy + " z " +
                            lista.dataListy;
  double razem = 0;
  for (std::size_t i = 0; i < liczniki.size(); ++i)
    razem += liczniki[i] * kWartosci[i];
  const Szerokosci s = SzerokosciKomorek(liczniki);
  const auto k = [&](Nominal n) { return Komorka(n, liczniki, s); };
  const std::string tytulKomorki =
      "!Banknot * ilość = kwota " + platform::Space(s.ilosc + s.kwota - 16);

  UstawCzcionkeWydruku(wydruk);
  wydruk.Print();
  wydruk.Print(tytul);
  wydruk.Print(LiniaPodwojna);
  DrukujWiersze(wydruk, MarginesWydruku,
                {tytulKomorki + k(k50) + k(k5) + k(k50gr) + k(k5gr),
                 k(k200) + k(k20) + k(k2) + k(k20gr) + k(k2gr),
                 k(k100) + k(k10) + k(k1) + k(k10gr) + k(k1gr)});
  wydruk.Print(LiniaPodwojna);
  wydruk.Print(platform::Space(92) + "Do wypłaty    R A Z E M  =" + LiczbaGola(razem));
  wydruk.Print();
  wydruk.EndDoc();
}

}  // namespace

void WykonajSpecyfikacjeBanknotow(const ListaOkna& lista, const std::string& okres) {
  if (platform::MsgBox("Czy chcesz wykonać specyfikacje banknotow z tej listy ? OK Założyc",
                       mb::kOkCancel + mb::kQuestion, TytulPytania(lista)) != platform::answer::kOk)
    return;
  int krok = kKrokSciezki;
  try {
    SprawdzCzescSciezki(ZwyklaNazwa(lista.skrotPlatnika) && ZwyklaNazwa(lista.skrotListy) &&
                        ZwyklaNazwa(okres));
    if (!KartyListPotwierdzone(lista, {lista.skrotListy}, {okres}, "Specyfikacja banknotów"))
      return;
    krok = kKrokKartoteka;
    const std::optional<std::vector<std::string>> kwoty = KwotyDoWyplaty(lista, okres);
    if (!kwoty || kwoty->empty()) {
      UsunSpecyfikacje(lista);
      platform::MsgBox(kwoty ? "Nie ma kwot do wypłaty !" : "Po pierwsze wykonaj kartoteke !",
                       kwoty ? mb::kOkOnly : mb::kOkOnly + mb::kExclamation);
      return;
    }
    krok = kKrokZapis;
    ZapiszPlikRekordow<std::string>(
        SciezkaSpecyfikacjiBanknotow(lista),
        SciezkaObok(SciezkaSpecyfikacjiBanknotow(lista), "specyfikacja.tmp"),
        [](platform::RecordWriter& plik, const std::string& kwota) { plik.Write(kwota); }, *kwoty);
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), krok);
    return;
  }
  DrukujSpecyfikacjeBanknotow(lista, okres);
}

void DrukujSpecyfikacjeBanknotow(const ListaOkna& lista, const std::string& okres) {
  Liczniki liczniki;
  try {
    liczniki = PoliczSpecyfikacje(lista);
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokOdczyt);
    return;
  }
  if (platform::MsgBox("Obecnie może być wydrukowana specyfikacja banknotów ! OK Wykonać",
                       mb::kOkCancel + mb::kQuestion, TytulPytania(lista)) != platform::answer::kOk)
    return;
  try {
    DrukujLiczniki(platform::Printer, liczniki, lista, okres);
  } catch (const platform::RuntimeError& e) {
    ZakonczWydrukPoBledzie(platform::Printer, e.Number(), kKrokDruk);
  }
}

}  // namespace trelvin
