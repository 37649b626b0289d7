// The working-time windows over a list of 1,000 and 2,000 employees, as the
// user presses the buttons: the monthly window opened without a year file (the
// file made, then the last employee's month shown) and its month save; the
// annual window's loading and the limits applied to the whole list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/rekord_czasu_pracy.h"
#include "working_time/frm_czas_pracy.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace {

using namespace trelvin;

// The list's folder with its "godziny" folder, the last employee chosen.
class FolderCzasuPracy {
 public:
  explicit FolderCzasuPracy(int pracownicy) : folder_(pracownicy) {
    std::filesystem::create_directories(platform::LinuxPath(SciezkaDanych + "\\ORVETA\\godziny"));
    IdWybranejOsoby = bench::Pesel(pracownicy - 1);
    NazwiskoWybranejOsoby = bench::kNazwiska[(pracownicy - 1) % 5];
    ImieWybranejOsoby = bench::kImiona[(pracownicy - 1) % 5];
  }
  ~FolderCzasuPracy() {
    frmCzasPracy.Unload();
    frmRocznyCzasPracy.Unload();
  }
  FolderCzasuPracy(const FolderCzasuPracy&) = delete;
  FolderCzasuPracy& operator=(const FolderCzasuPracy&) = delete;

 private:
  bench::FolderPlacowy folder_;
  bench::Odpowiedzi odpowiedzi_;
};

void BM_OtwarcieMiesiacaBezPliku(benchmark::State& state) {
  FolderCzasuPracy folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    frmCzasPracy.Unload();
    if (platform::FileExists(SciezkaPlikuCzasuPracy()))
      platform::Kill(SciezkaPlikuCzasuPracy());
    state.ResumeTiming();
    frmCzasPracy.Show();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OtwarcieMiesiacaBezPliku)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ZapisMiesiaca(benchmark::State& state) {
  FolderCzasuPracy folder(static_cast<int>(state.range(0)));
  frmCzasPracy.Show();
  frmCzasPracy->cmdWstawG.Click();
  for (auto _ : state)
    frmCzasPracy->cmdZapiszZmiany.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZapisMiesiaca)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_OtwarcieRoku(benchmark::State& state) {
  FolderCzasuPracy folder(static_cast<int>(state.range(0)));
  frmCzasPracy.Show();
  for (auto _ : state) {
    frmRocznyCzasPracy.Unload();
    frmRocznyCzasPracy.Show();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OtwarcieRoku)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LimityGrupy(benchmark::State& state) {
  FolderCzasuPracy folder(static_cast<int>(state.range(0)));
  frmCzasPracy.Show();
  frmRocznyCzasPracy.Show();
  for (auto _ : state)
    frmRocznyCzasPracy->CmdLimity.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LimityGrupy)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
