// The PIT-4 summary's first row gathered over two lists of the set with 1,000 and
// 2,000 employees in all: each list with its card file and its hours,
// additional-payments, 13th-salary, holiday-benefit and jubilee lists of the
// month, as the user presses "&Pobierz z kartotek". The PIT-11 year of the last
// employee of a list of 1,000 and of 2,000 over twelve months of card files and lists, and the
// year's first save of the PIT-11 year file for 1,000 and 2,000 employees.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_pit11.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

constexpr const char* kListyZestawu[] = {"B", "C"};

RekordKarty KartaPit4(int i) {
  RekordKarty k;
  k.Poczatek = "<Poczatek>";
  k.Nazwisko = bench::kNazwiska[i % 5];
  k.Imie = bench::kImiona[i % 5];
  k.Pesel = bench::Pesel(i);
  k.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  k.PodstawaZdrowotna = 2700 + i % 300;
  k.KasaChorych = 209.25;
  k.SkladkaZDRI = 33.75;
  k.PodatekNetto = 231;
  k.Etat = "  1  1";
  k.Status = i % 40 == 3 ? 2 : 1;
  k.DataListy = DataListy;
  k.Koniec = "<koniec>";
  return k;
}

RekordListyDodatkowej LiniaPit4(int i) {
  RekordListyDodatkowej l;
  l.Nazwisko = bench::kNazwiska[i % 5];
  l.Imie = bench::kImiona[i % 5];
  l.Pesel = bench::Pesel(i);
  l.KodUbezpieczenia = "011000";
  l.Podstawa = 800.0;
  l.Brutto = 400.0 + i % 100;
  l.SkladkaZdrowotna = 27.12;
  l.SkladkaZDRI = 4.37;
  l.Podatek = 31.0;
  l.Pole32 = DataListy;
  l.Kwota1 = 300.0;
  l.Kwota6 = 150.0;
  return l;
}

void ZapiszPlik(const std::string& sciezka, int pracownicy, bool karty) {
  fs::create_directories(platform::LinuxPath(sciezka).parent_path());
  platform::RecordWriter plik(sciezka);
  for (int i = 0; i < pracownicy; ++i) {
    if (karty)
      ZapiszRekordKarty(plik, KartaPit4(i));
    else
      ZapiszRekordListyDodatkowej(plik, LiniaPit4(i));
  }
}

// The registry of the two lists of set "A" and each list's six files of the month.
void ZapiszListyZestawu(int pracownicy) {
  std::vector<RekordListy> rejestr;
  for (const char* skrot : kListyZestawu) {
    RekordListy lista;
    lista.NazwaListy = std::string("Lista ") + skrot;
    lista.SkrotListy = skrot;
    lista.Zestaw = "A";
    rejestr.push_back(lista);
    ZapiszPlik(SciezkaPlikuKart(skrot, OkresListy), pracownicy / 2, true);
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kUrlopy,
          RodzajListyDodatkowej::kJubileusze})
      ZapiszPlik(SciezkaListyDodatkowej(rodzaj, skrot, OkresListy), pracownicy / 2, false);
  }
  ZapiszRejestrList(rejestr);
}

void BM_PobraniePit4(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  bench::FolderPlacowy folder(pracownicy / 2);
  bench::Odpowiedzi odpowiedzi;
  SymbolZestawu = "A";
  OkresListy = "1001";
  ZapiszListyZestawu(pracownicy);
  for (auto _ : state)
    frmPit4->CmdWyliczPIT4.Click();
  if (frmPit4->TxtIlosc1.Text() == "0")
    state.SkipWithError("no employee was counted");
  frmPit4.Unload();
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_PobraniePit4)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The twelve months of list B: each month's card file and its hours,
// additional-payments, holiday-benefit and jubilee lists.
void ZapiszRokListy(int pracownicy) {
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    const std::string okres =
        std::string("10") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
    ZapiszPlik(SciezkaPlikuKart("B", okres), pracownicy, true);
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kUrlopy, RodzajListyDodatkowej::kJubileusze})
      ZapiszPlik(SciezkaListyDodatkowej(rodzaj, "B", okres), pracownicy, false);
  }
  ZapiszPlik(SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "B", "1012"), pracownicy,
             false);
}

// The last employee of the list chosen; the folder holds the rates of 2010.
void WybierzOstatniego(int pracownicy) {
  RodzajPlatnika = "PU";
  IdWybranejOsoby = bench::Pesel(pracownicy - 1);
  NazwiskoWybranejOsoby = bench::kNazwiska[(pracownicy - 1) % 5];
  ImieWybranejOsoby = bench::kImiona[(pracownicy - 1) % 5];
}

void BM_RokPit11(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  bench::FolderPlacowy folder(pracownicy);
  bench::Odpowiedzi odpowiedzi;
  ZapiszRokListy(pracownicy);
  WybierzOstatniego(pracownicy);
  frmPit11.Show();
  for (auto _ : state)
    frmPit11->cmdPobierz.Click();
  if (frmPit11->txtRazemSkladkiZDRi.Text() == "0")
    state.SkipWithError("the employee's cards were not found");
  frmPit11.Unload();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RokPit11)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_PierwszyZapisPit11(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  bench::FolderPlacowy folder(pracownicy);
  bench::Odpowiedzi odpowiedzi;
  WybierzOstatniego(pracownicy);
  frmPit11.Show();
  frmPit11->txtRazemPlaca.SetText("45000");
  const fs::path rok = platform::LinuxPath(SciezkaPlikuPit11());
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(rok);
    state.ResumeTiming();
    frmPit11->cmdZapisz.Click();
  }
  if (!fs::exists(rok))
    state.SkipWithError("the year file was not made");
  frmPit11.Unload();
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_PierwszyZapisPit11)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
