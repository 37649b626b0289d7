// The runs over a whole payroll list: the card file of 1,000 and 2,000 active
// employees from the Yes to the written file, in January and in December with the
// year's eleven earlier months computed and zeroed, and the month-start zeroing and the
// calibration of the 1,000-employee list, over the benchmarks' data folder.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "payroll/kalibracja.h"
#include "payroll/utworz_kartoteke.h"
#include "payroll/zerowanie.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/progress_bar.h"

namespace {

using namespace trelvin;
using namespace trelvin::bench;

// The label and the progress bar of the payroll list window that the zeroing
// and the calibration report to.
class OknoListy : public platform::Form {
 public:
  OknoListy() : Form("frmlista") {}
  platform::Label Label{*this, "Label91"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

// Runs `przebieg` over the list of the benchmark's size, each time from the pay
// file as built; the run must leave "Wykonane !" on the label.
template <class Przebieg>
void ZmierzPrzebiegListy(benchmark::State& state, Przebieg przebieg) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderPlacowy folder(pracownicy);
  Odpowiedzi odpowiedzi;
  OknoListy okno;
  for (auto _ : state) {
    state.PauseTiming();
    folder.OdnowPlikPlac();
    okno.Label.SetCaption("");
    state.ResumeTiming();
    przebieg(okno);
  }
  if (okno.Label.Caption() != "Wykonane !")
    state.SkipWithError("the run did not finish");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}

void BM_UtworzKartoteke(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderPlacowy folder(pracownicy);
  Odpowiedzi odpowiedzi;
  for (auto _ : state)
    UtworzKartoteke(WybranyPracownik());
  if (LiczbaOsob != pracownicy)
    state.SkipWithError("the card file does not hold every employee");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_UtworzKartoteke)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// December's card file after the year walked as a user walks it: each month
// from February on zeroed, then its card file made.
void BM_UtworzKartotekeGrudnia(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderPlacowy folder(pracownicy);
  Odpowiedzi odpowiedzi;
  OknoListy okno;
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    DataListy = "15-" + std::string(miesiac < 10 ? "0" : "") + std::to_string(miesiac) + "-2010";
    if (miesiac > 1)
      Zerowanie(WybranyPracownik(), okno.Label, okno.ProgressBar1);
    if (miesiac < 12)
      UtworzKartoteke(WybranyPracownik());
  }
  if (okno.Label.Caption() != "Wykonane !")
    state.SkipWithError("the zeroing for December did not finish");
  for (auto _ : state)
    UtworzKartoteke(WybranyPracownik());
  if (LiczbaOsob != pracownicy)
    state.SkipWithError("the card file does not hold every employee");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_UtworzKartotekeGrudnia)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_Zerowanie(benchmark::State& state) {
  ZmierzPrzebiegListy(
      state, [](OknoListy& okno) { Zerowanie(WybranyPracownik(), okno.Label, okno.ProgressBar1); });
}
BENCHMARK(BM_Zerowanie)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_KalibracjaBazy(benchmark::State& state) {
  ZmierzPrzebiegListy(state, [](OknoListy& okno) {
    KalibracjaBazy(WybranyPracownik(), okno.Label, okno.ProgressBar1);
  });
}
BENCHMARK(BM_KalibracjaBazy)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
