// The social-insurance transfer over two lists of 500 and of 1,000 employees
// each, half of them on both lists, with hours, additional-payments and
// 13th-salary lines: the build of the month's set with its merge, the grid's
// loading and the set's printout, as the user presses the buttons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

RekordKarty KartaZus(int i) {
  RekordKarty k;
  k.Poczatek = "<Poczatek>";
  k.Nazwisko = bench::kNazwiska[i % 5];
  k.Imie = bench::kImiona[i % 5];
  k.Pesel = bench::Pesel(i);
  k.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  k.Obywatelstwo = "POLSKIE";
  k.PodstawaZUS = 2500 + i % 700;
  k.PodstawaZdrowotna = k.PodstawaZUS * 0.8629;
  k.SkladkaZDRI = 30;
  k.KasaChorych = 200;
  k.PodatekBrutto = 300;
  k.PodstawaFP = k.PodstawaZUS;
  k.PodstawaFGSP = k.PodstawaZUS;
  k.Etat = i % 4 == 3 ? "  1  2" : "  1  1";
  k.Status = 1;
  k.FlagaEmerytalna = 1;
  k.Koniec = "<koniec>";
  return k;
}

RekordListyDodatkowej LiniaZus(int i, double brutto) {
  RekordListyDodatkowej l;
  l.Nazwisko = bench::kNazwiska[i % 5];
  l.Imie = bench::kImiona[i % 5];
  l.Pesel = bench::Pesel(i);
  l.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  l.Brutto = brutto;
  l.PodstawaZdrowotna = brutto * 0.8629;
  l.SkladkaZdrowotna = 10;
  l.SkladkaZDRI = 2;
  l.StawkaPodatku = .18;
  l.Kwota1 = brutto;
  l.Godziny1 = "000";
  l.Kwota7 = 50.0;
  l.Godziny7 = "010";
  return l;
}

// The payer's two lists B and C of the set "A": list B holds employees 0 to
// n - 1, list C the second half of them and as many others, each with a card
// record, an hours, an additional-payments and a 13th-salary line.
class FolderZus {
 public:
  explicit FolderZus(int pracownicy) : dane_(1) {
    fs::create_directories(platform::LinuxPath(FolderPlatnika() + "\\zus"));
    RekordListy b;
    b.NazwaListy = "Lista B";
    b.SkrotListy = "B";
    b.Zestaw = "A";
    b.ZestawZUS = "A";
    RekordListy c = b;
    c.NazwaListy = "Lista C";
    c.SkrotListy = "C";
    ZapiszRejestrList({b, c});
    std::vector<int> listaB;
    std::vector<int> listaC;
    for (int i = 0; i < pracownicy; ++i) {
      listaB.push_back(i);
      listaC.push_back(i < pracownicy / 2 ? pracownicy / 2 + i : pracownicy + i);
    }
    ZapiszListe("B", listaB);
    ZapiszListe("C", listaC);
  }

 private:
  static void ZapiszListe(const std::string& skrot, const std::vector<int>& osoby) {
    const std::string okres = "1001";
    const std::string karty = SciezkaPlikuKart(skrot, okres);
    fs::create_directories(platform::LinuxPath(karty).parent_path());
    platform::RecordWriter plikKart(karty);
    for (int i : osoby)
      ZapiszRekordKarty(plikKart, KartaZus(i));
    plikKart.Close();
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki}) {
      const std::string sciezka = SciezkaListyDodatkowej(rodzaj, skrot, okres);
      fs::create_directories(platform::LinuxPath(sciezka).parent_path());
      platform::RecordWriter plik(sciezka);
      for (int i : osoby)
        ZapiszRekordListyDodatkowej(plik, LiniaZus(i, 100 + i % 300));
    }
  }

  bench::FolderPlacowy dane_;
};

// Builds the set once, as the window's button does, confirming the question.
void Zbuduj() {
  frmDoZUS->txtZestawZUS.SetText("A");
  frmDoZUS->chkDolaczTrzynastke.SetValue(1);
  frmDoZUS->CmdPolacz.Click();
}

void BM_BudowaZbioruRCP(benchmark::State& state) {
  FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state)
    Zbuduj();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BudowaZbioruRCP)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_WczytanieSiatkiRCP(benchmark::State& state) {
  FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  Zbuduj();
  for (auto _ : state) {
    frmRCP.Unload();
    frmRCP.Get();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WczytanieSiatkiRCP)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_WydrukZbioruRCP(benchmark::State& state) {
  FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  Zbuduj();
  frmRCP.Get();
  for (auto _ : state)
    frmRCP->CmdDrukujRCA.Click();
  platform::SetPrinterBackend(poprzedniaDrukarka);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WydrukZbioruRCP)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
