// The holiday sheet: the order of a block's lines and items, their reading and
// writing. The readings of an entry and a month that the holiday pay needs are
// in rekord_urlopow_wpisy.cpp.
#include "records/rekord_urlopow.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "common/siatka_roku.h"
#include "platform/files.h"
#include "records/plik_rekordow.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

// The writing of a block's lines, into the file or into a text made once.
template <class Plik>
void ZapiszNaglowek(Plik& plik, const NaglowekUrlopow& n) {
  plik.Write(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Przenies, n.UrlopNalezny, n.Pole07, n.Pole08,
             n.RozliczajWLiscie);
}

template <class Plik>
void ZapiszMiesiace(Plik& plik, const std::array<MiesiacUrlopow, 12>& miesiace) {
  for (const MiesiacUrlopow& miesiac : miesiace) {
    plik.Write(miesiac.NazwaMiesiaca, miesiac.UrlopowaStawka);
    for (const DzienUrlopow& dzien : miesiac.Dni)
      plik.Write(dzien.NrDnia, dzien.Wpis);
  }
}

template <class Plik>
void ZapiszBlok(Plik& plik, const RekordUrlopow& rekord) {
  ZapiszNaglowek(plik, rekord.Naglowek);
  ZapiszMiesiace(plik, rekord.Miesiace);
}

NaglowekUrlopow NowyNaglowek(const platform::Variant& nazwisko, const platform::Variant& imie,
                             const platform::Variant& pesel, const platform::Variant& etat) {
  NaglowekUrlopow n;
  n.Nazwisko = nazwisko.Text();
  n.Imie = imie.Text();
  n.Pesel = pesel.Text();
  n.Etat = etat;
  return n;
}

void PominMiesiace(platform::RecordReader& plik) {
  for (std::size_t m = 0; m < std::tuple_size_v<decltype(RekordUrlopow::Miesiace)>; ++m)
    PominMiesiacUrlopow(plik);
}

}  // namespace

RekordUrlopow NowyRekordUrlopow(const platform::Variant& nazwisko, const platform::Variant& imie,
                                const platform::Variant& pesel, const platform::Variant& etat) {
  RekordUrlopow rekord;
  rekord.Naglowek = NowyNaglowek(nazwisko, imie, pesel, etat);
  for (int m = 0; m < 12; ++m) {
    rekord.Miesiace[m].NazwaMiesiaca = kNazwyMiesiecyRoku[m];
    for (int d = 0; d < 31; ++d) {
      rekord.Miesiace[m].Dni[d].NrDnia = d + 1;
      rekord.Miesiace[m].Dni[d].Wpis = "";
    }
  }
  return rekord;
}

RekordUrlopow DopisanyRekordUrlopow(const std::string& nazwisko, const std::string& imie,
                                    const std::string& klucz, const std::string& etat, int rok) {
  RekordUrlopow rekord = NowyRekordUrlopow(nazwisko, imie, klucz, etat);
  NaglowekUrlopow& n = rekord.Naglowek;
  n.Przenies = "";
  n.UrlopNalezny = "";
  n.Pole08 = 0;
  n.RozliczajWLiscie = "";
  for (int m = 0; m < 12; ++m) {
    rekord.Miesiace[m].UrlopowaStawka = "";
    for (int d = 0; d < 31; ++d) {
      if (RodzajDnia(rok, m + 1, d + 1) == RodzajDniaRoku::kBrak)
        rekord.Miesiace[m].Dni[d].Wpis = "X";
    }
  }
  return rekord;
}

void UtworzPlikUrlopow(const std::string& sciezka, const std::string& sciezkaPlac) {
  platform::RecordReader place(sciezkaPlac);
  // The months of every new block are the same text, made once.
  const std::string miesiace =
      TekstLinii(&ZapiszMiesiace<platform::RecordText>, NowyRekordUrlopow("", "", "", "").Miesiace);
  ZapiszCalyPlik(sciezka, "TYMCZ.dta", [&](platform::RecordWriter& kopia) {
    while (!place.Eof()) {
      const RekordPlacy placa = CzytajRekordPlacy(place);
      ZapiszNaglowek(
          kopia, NowyNaglowek(placa.Nazwisko, placa.Imie,
                              KluczRekorduPlacy(placa, RegulaKlucza::kPelna), placa.WskaznikEtatu));
      kopia.Print(miesiace);
    }
  });
}

void DopiszRekordUrlopow(const std::string& sciezka, const RekordUrlopow& rekord) {
  platform::AppendWhole(sciezka,
                        [&](platform::RecordWriter& plik) { ZapiszRekordUrlopow(plik, rekord); });
}

std::optional<RekordUrlopow> ZnajdzRekordUrlopow(const std::string& sciezka,
                                                 const std::string& klucz) {
  platform::RecordReader plik(sciezka);
  while (!plik.Eof()) {
    // The header first: a whole block is made only for the employee's.
    NaglowekUrlopow naglowek = CzytajNaglowekUrlopow(plik);
    if (naglowek.Pesel.Text() != klucz) {
      PominMiesiace(plik);  // another employee's months, passed over unread
      continue;
    }
    RekordUrlopow rekord;
    rekord.Naglowek = std::move(naglowek);
    for (MiesiacUrlopow& miesiac : rekord.Miesiace)
      miesiac = CzytajMiesiacUrlopow(plik);
    return rekord;
  }
  return std::nullopt;
}

void PrzepiszUrlopy(const std::string& sciezka, const std::string& klucz,
                    const ZmianaUrlopow& zmiana) {
  platform::RecordReader plik(sciezka);
  std::vector<Poprawka> poprawki;
  while (!plik.Eof()) {
    const std::size_t poczatek = plik.Position();
    NaglowekUrlopow naglowek = CzytajNaglowekUrlopow(plik);
    const std::size_t poNaglowku = plik.Position();
    PominMiesiace(plik);
    const bool blokKlucza = naglowek.Pesel.Text() == klucz;
    if (blokKlucza || (plik.Eof() && !plik.EndsWithLineEnd())) {
      const std::size_t koniec = plik.Position();
      plik.MoveTo(poczatek);
      RekordUrlopow rekord = CzytajRekordUrlopow(plik);
      if (blokKlucza && zmiana.blok)
        zmiana.blok(rekord);
      else if (!blokKlucza && zmiana.naglowek)
        zmiana.naglowek(rekord.Naglowek);
      poprawki.push_back({poczatek, koniec, TekstLinii(&ZapiszBlok<platform::RecordText>, rekord)});
    } else if (zmiana.naglowek && zmiana.naglowek(naglowek)) {
      poprawki.push_back(
          {poczatek, poNaglowku, TekstLinii(&ZapiszNaglowek<platform::RecordText>, naglowek)});
    }
  }
  ZapiszZPoprawkami(sciezka, SciezkaObok(sciezka, "TYMCZ.dta"), plik, poprawki);
}

NaglowekUrlopow CzytajNaglowekUrlopow(platform::RecordReader& plik) {
  NaglowekUrlopow n;
  plik.Input(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Przenies, n.UrlopNalezny, n.Pole07, n.Pole08,
             n.RozliczajWLiscie);
  return n;
}

MiesiacUrlopow CzytajMiesiacUrlopow(platform::RecordReader& plik) {
  MiesiacUrlopow miesiac;
  plik.Input(miesiac.NazwaMiesiaca, miesiac.UrlopowaStawka);
  for (DzienUrlopow& dzien : miesiac.Dni)
    plik.Input(dzien.NrDnia, dzien.Wpis);
  return miesiac;
}

void PominMiesiacUrlopow(platform::RecordReader& plik) {
  constexpr int kPozycjeMiesiaca =
      2 + 2 * static_cast<int>(std::tuple_size_v<decltype(MiesiacUrlopow::Dni)>);
  plik.SkipItems(kPozycjeMiesiaca);
}

RekordUrlopow CzytajRekordUrlopow(platform::RecordReader& plik) {
  RekordUrlopow rekord;
  rekord.Naglowek = CzytajNaglowekUrlopow(plik);
  for (MiesiacUrlopow& miesiac : rekord.Miesiace)
    miesiac = CzytajMiesiacUrlopow(plik);
  return rekord;
}

void ZapiszRekordUrlopow(platform::RecordWriter& plik, const RekordUrlopow& rekord) {
  ZapiszBlok(plik, rekord);
}

std::vector<RekordUrlopow> CzytajUrlopy(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordUrlopow> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordUrlopow(plik));
  return rekordy;
}

}  // namespace trelvin
