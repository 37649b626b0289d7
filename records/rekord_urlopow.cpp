// The holiday sheet: the order of a block's lines and items, their reading and
// writing, and the two readings of a month that the holiday pay needs.
#include "records/rekord_urlopow.h"

#include <chrono>
#include <cstddef>
#include <tuple>
#include <utility>

#include "common/siatka_roku.h"
#include "common/zmiene.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/plik_rekordow.h"
#include "records/rekord_placy.h"

namespace trelvin {

RekordUrlopow NowyRekordUrlopow(const platform::Variant& nazwisko, const platform::Variant& imie,
                                const platform::Variant& pesel, const platform::Variant& etat) {
  RekordUrlopow rekord;
  rekord.Naglowek.Nazwisko = nazwisko.Text();
  rekord.Naglowek.Imie = imie.Text();
  rekord.Naglowek.Pesel = pesel.Text();
  rekord.Naglowek.Etat = etat;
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
  ZapiszCalyPlik(sciezka, "TYMCZ.dta", [&](platform::RecordWriter& kopia) {
    while (!place.Eof()) {
      const RekordPlacy placa = CzytajRekordPlacy(place);
      ZapiszRekordUrlopow(kopia, NowyRekordUrlopow(placa.Nazwisko, placa.Imie,
                                                   KluczRekorduPlacy(placa, RegulaKlucza::kPelna),
                                                   placa.WskaznikEtatu));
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
      // Another employee's months are passed over unread.
      for (std::size_t m = 0; m < std::tuple_size_v<decltype(RekordUrlopow::Miesiace)>; ++m)
        PominMiesiacUrlopow(plik);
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

void PrzepiszUrlopy(const std::string& sciezka, const std::function<void(RekordUrlopow&)>& zmiana) {
  Przepisanie<RekordUrlopow> przepisanie;
  przepisanie.naRekord = [&](RekordUrlopow& rekord, int) {
    zmiana(rekord);
    return Los::kZapisz;
  };
  PrzepiszPlik<RekordUrlopow>(sciezka, SciezkaObok(sciezka, "TYMCZ.dta"), &CzytajRekordUrlopow,
                              &ZapiszRekordUrlopow, przepisanie);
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
  const NaglowekUrlopow& n = rekord.Naglowek;
  plik.Write(n.Nazwisko, n.Imie, n.Pesel, n.Etat, n.Przenies, n.UrlopNalezny, n.Pole07, n.Pole08,
             n.RozliczajWLiscie);
  for (const MiesiacUrlopow& miesiac : rekord.Miesiace) {
    plik.Write(miesiac.NazwaMiesiaca, miesiac.UrlopowaStawka);
    for (const DzienUrlopow& dzien : miesiac.Dni)
      plik.Write(dzien.NrDnia, dzien.Wpis);
  }
}

std::vector<RekordUrlopow> CzytajUrlopy(const std::string& sciezka) {
  platform::RecordReader plik(sciezka);
  std::vector<RekordUrlopow> rekordy;
  while (!plik.Eof())
    rekordy.push_back(CzytajRekordUrlopow(plik));
  return rekordy;
}

bool JestUrlopem(const platform::Variant& wpis) {
  const std::string pierwszy = platform::Left(wpis.Text(), 1);
  return pierwszy == "U" || pierwszy == "u";
}

double GodzinyUrlopu(const std::string& wpis) {
  return platform::Val(platform::Right(wpis, 1));
}

double StawkaUrlopowa(const MiesiacUrlopow& miesiac) {
  return platform::Val(PrzecinekNaKropke(miesiac.UrlopowaStawka.Text()));
}

}  // namespace trelvin
