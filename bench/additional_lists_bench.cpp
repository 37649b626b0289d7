// The additional lists over one list of 1,000 and 2,000 employees: the creation
// of the month's hours list from the pay and person files, and one hours
// computation of an employee in the middle of a full hours list, through the
// payroll list window's page as the user presses its button; the 13th-salary base
// of the last employee over a year of card files and the four lists of each month.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "additional_lists/podstawa_trzynastki.h"
#include "additional_lists/zakladki_list.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"
#include "shell/okna_programu.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

std::string PeselListy(int i) {
  return std::to_string(80010100000LL + i);
}

// A temporary data folder with the payer "ORVETA", its list "B" with a person
// and a pay record for each employee, and the rates of 2009.
class FolderListy {
 public:
  explicit FolderListy(int pracownicy) {
    sciezka_ = bench::NowyFolderTymczasowy();
    stan = {};
    // The payroll list window makes its pages through what the program's start registers.
    ZarejestrujOknaProgramu();
    for (const char* folder : {"ORVETA/person", "ORVETA/bazy", "ORVETA/Godziny", "ORVETA/Dodatki",
                               "ORVETA/Urlopy", "ORVETA/Jubileu", "ORVETA/karta"})
      fs::create_directories(sciezka_ / folder);
    SciezkaDanych = sciezka_.string();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-03-2009";
    RekordStawek stawki;
    stawki.Rok = "2009";
    stawki.Stawka1 = "18";
    fs::create_directories(sciezka_ / "dane");
    ZalozPlikStawek(SciezkaPlikuStawek(), stawki);
    RekordListy lista;
    PolaZWpisu(lista, "Administracja", "B", "a", "A");
    lista.NumerRekordu = NumerListyTekst(1);
    ZapiszRejestrList({lista});
    NazwaListy = "Administracja";
    std::vector<RekordOsoby> osoby;
    std::vector<RekordPlacy> place;
    for (int i = 0; i < pracownicy; ++i) {
      RekordOsoby osoba = RekordZastepczyOsoby();
      osoba.Nazwisko = "KOWALSKI";
      osoba.Imie = "JAN";
      osoba.Pesel = PeselListy(i);
      osoba.KodUbezpieczenia = "011000";
      osoba.StatusAktywnosci = 1;
      osoba.NumerOsoby = i + 1;
      osoba.Grupa = "n";
      osoba.Etat = "  1  1";
      osoby.push_back(osoba);
      RekordPlacy placa = NowyRekordPlacy();
      placa.Nazwisko = osoba.Nazwisko;
      placa.Imie = osoba.Imie;
      placa.Pesel = osoba.Pesel;
      placa.KodUbezpieczenia = osoba.KodUbezpieczenia;
      placa.Obywatelstwo = "POLSKIE";
      placa.Zasadnicza = 3000;
      place.push_back(placa);
    }
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
  }
  ~FolderListy() {
    frmlista.Unload();
    stan = {};
    std::error_code bezBledu;
    fs::remove_all(sciezka_, bezBledu);
  }
  FolderListy(const FolderListy&) = delete;
  FolderListy& operator=(const FolderListy&) = delete;

 private:
  fs::path sciezka_;
};

void BM_ZakladanieListyGodzin(benchmark::State& state) {
  FolderListy folder(static_cast<int>(state.range(0)));
  const std::string sciezka =
      SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, WybranyPracownik());
  const StawkiRoku stawki = StawkiRokuFolderu(RokListy());
  for (auto _ : state)
    UtworzListeDodatkowa(RodzajListyDodatkowej::kGodziny, sciezka, SciezkaPlikuPlac(),
                         SciezkaPlikuOsob(), stawki);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZakladanieListyGodzin)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_WyliczenieGodzin(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderListy folder(pracownicy);
  UtworzListeDodatkowa(RodzajListyDodatkowej::kGodziny,
                       SciezkaListyOkresu(RodzajListyDodatkowej::kGodziny, WybranyPracownik()),
                       SciezkaPlikuPlac(), SciezkaPlikuOsob(), StawkiRokuFolderu(RokListy()));
  frmlista.Show();
  frmlista->lstlista.ClickItem(pracownicy / 2);
  StronaGodzin& godziny = ZakladkiListy().godziny;
  godziny.txtIl2.SetText("10");
  for (auto _ : state)
    godziny.CmdWyliczG.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WyliczenieGodzin)->Apply(bench::TysiacIDwaTysiacePracownikow);

// The twelve card files of 2009 and, for every month, the four lists the base
// adds, each with a line for every employee.
void ZapiszRokPlac(int pracownicy) {
  const StawkiRoku stawki = StawkiRokuFolderu(RokListy());
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const std::string okres =
        std::string("09") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
    platform::RecordWriter karty(SciezkaPlikuKart(okres));
    for (int i = 0; i < pracownicy; ++i) {
      RekordKarty karta;
      karta.Poczatek = "<Poczatek>";
      karta.Nazwisko = "KOWALSKI";
      karta.Imie = "JAN";
      karta.Pesel = PeselListy(i);
      karta.Obywatelstwo = "POLSKIE";
      karta.PodstawaZUS = 3000;
      karta.Koniec = "<koniec>";
      ZapiszRekordKarty(karty, karta);
    }
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kUrlopy, RodzajListyDodatkowej::kJubileusze})
      UtworzListeDodatkowa(rodzaj, SciezkaListyDodatkowej(rodzaj, SkrotListy, okres),
                           SciezkaPlikuPlac(), SciezkaPlikuOsob(), stawki);
  }
}

void BM_PodstawaTrzynastki(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderListy folder(pracownicy);
  ZapiszRokPlac(pracownicy);
  std::optional<double> podstawa;
  for (auto _ : state)
    podstawa = PodstawaTrzynastki(AktualnaLista(), "09", PeselListy(pracownicy - 1));
  if (podstawa != 12 * 3000.0)
    state.SkipWithError("the base missed a month");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PodstawaTrzynastki)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
