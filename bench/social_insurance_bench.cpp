// The social-insurance transfer over two lists of 500 and of 1,000 employees
// each (the set's build also of 2,000), half of them on both lists, with hours,
// additional-payments and 13th-salary lines: the build of the month's set with
// its merge, the grid's loading and the set's printout, as the user presses the
// buttons; and the settlement file of a set of 1,000 and 2,000 persons and the
// registration file of a list as long.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/folder_zus.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "records/rekord_rcp.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/frm_zua.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

void BM_BudowaZbioruRCP(benchmark::State& state) {
  bench::FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state)
    bench::ZbudujZbiorRCP();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BudowaZbioruRCP)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_WczytanieSiatkiRCP(benchmark::State& state) {
  bench::FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  bench::ZbudujZbiorRCP();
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
  bench::FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  bench::ZbudujZbiorRCP();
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

// A set record: every fifth person with a sick period and an unpaid one, every
// seventh with child-care benefit, every tenth insured for health alone.
RekordRCP OsobaZestawu(int i) {
  RekordRCP r;
  r.Lp = std::to_string(i + 1);
  r.Nazwisko = bench::kNazwiska[i % 5];
  r.Imie = bench::kImiona[i % 5];
  r.Pesel = bench::Pesel(i);
  r.KodUbezpieczenia = "011000";
  r.Etat = "  1  1";
  r.Obywatelstwo = "POLSKIE";
  const bool tylkoZdrowotna = i % 10 == 9;
  const double podstawa = tylkoZdrowotna ? 0 : 2500 + i % 700;
  r.PodstawaZUS = podstawa;
  r.PodstawaChorobowa = podstawa;
  r.PodstawaZdrowotna = tylkoZdrowotna ? 1000 : podstawa * 0.8629;
  r.SkladkaZdrowotna = tylkoZdrowotna ? 90 : 200;
  r.PodstawaFP = podstawa;
  r.PodstawaFGSP = podstawa;
  r.FlagaEmerytalna = r.FlagaRentowa = r.FlagaChorobowa = r.FlagaWypadkowa = tylkoZdrowotna ? 0 : 1;
  r.FlagaZdrowotna = 1;
  if (i % 5 == 0) {
    r.KodPrzerwy1 = "331";
    r.OkresOd1 = "0501";
    r.OkresDo1 = "0901";
    r.Liczbadni1 = 5;
    r.KwotaCh1 = 400;
    r.BZP1Kod = "111";
    r.BZP1dni = 2;
  }
  if (i % 7 == 0)
    r.ZWychowawczy = 1200;
  return r;
}

// The month's set of as many persons in the payer's zus folder, with a template.
void ZapiszZestawKEDU(int osoby) {
  const std::string zus = FolderPlatnika() + "\\zus";
  fs::create_directories(platform::LinuxPath(zus));
  platform::RecordWriter zbior(zus + "\\rcp1001.dta");
  for (int i = 0; i < osoby; ++i)
    ZapiszRekordRCP(zbior, OsobaZestawu(i));
  zbior.Close();
  platform::RecordWriter wzorzec(zus + "\\wzorc.kdu");
  for (int linia = 1; linia <= 142; ++linia)
    wzorzec.PrintLine("0000000000");
  for (const char* linia : {"<ZUSRCA.DP>", "<ZUSRCA>", "</ZUSRCA>", "<stopka.DP>", "</stopka.DP>",
                            "</ZUSRCA.DP>", "<stopka.KEDU>", "</stopka.KEDU>", "</KEDU>"})
    wzorzec.PrintLine(linia);
}

void BM_PelnyZestawKEDU(benchmark::State& state) {
  bench::FolderPlacowy dane(1);
  ZapiszZestawKEDU(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  frmDoZUS->txtZestawZUS.SetText("A");
  for (auto _ : state)
    frmDoZUS->CmdWykonajRCA.Click();
  frmDoZUS.Unload();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PelnyZestawKEDU)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_PlikZUA(benchmark::State& state) {
  bench::FolderPlacowy dane(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state)
    FrmZUA->CmdZUA.Click();
  FrmZUA.Unload();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlikZUA)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
