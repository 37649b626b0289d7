// The personnel printouts over five lists of 200 and of 400 employees: the
// printouts window's load, the employee list and the attendance sheet on a
// printer that only counts, and the Word documents window's load for the last
// employee of the last list, which reads his three files to their ends; the
// pay letter of the RTF editor for the last employee of a long pay file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "documents/dane_k.h"
#include "documents/frm_dokument_word.h"
#include "documents/frm_druki_kadr.h"
#include "documents/frm_rtf_edycja.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_listy.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

const std::vector<std::string> kListy = {"B", "C", "D", "E", "F"};

// The benchmarks' payer with five lists of the same employees: the person file
// of list B copied for the others, and the last list's pay and personnel files
// for the documents window, with its defaults file.
class FolderKadrowy {
 public:
  explicit FolderKadrowy(int naListe) : folder_(naListe) {
    std::vector<RekordListy> rejestr;
    for (const std::string& skrot : kListy) {
      RekordListy lista;
      lista.NazwaListy = "Lista " + skrot;
      lista.SkrotListy = skrot;
      lista.NumerRekordu = NumerListyTekst(static_cast<int>(rejestr.size()) + 1);
      rejestr.push_back(lista);
      if (skrot != "B")
        fs::copy_file(platform::LinuxPath(SciezkaPlikuOsob("B")),
                      platform::LinuxPath(FolderPlatnika() + "\\person\\" + skrot + ".per"));
    }
    ZapiszRejestrList(rejestr);
    fs::copy_file(platform::LinuxPath(SciezkaPlikuPlac("B")),
                  platform::LinuxPath(FolderPlatnika() + "\\bazy\\F.dta"));
    platform::RecordWriter kadry(FolderPlatnika() + "\\person\\F.kdr");
    for (int i = 0; i < naListe; ++i) {
      RekordKadr r;
      r.Pesel = bench::Pesel(i);
      r.Stanowisko = "referent";
      ZapiszRekordKadr(kadry, r);
    }
    kadry.Close();
    ZapiszDaneK(SciezkaDanychK(), {.SkrotPlatnika = SkrotPlatnika, .Kierownik = "Jan Kowalski"});
    ostatni_ = bench::Osoba(naListe - 1);
  }

  // The last employee of the last list as the printouts window hands him on.
  void WybierzOstatniego() const {
    NazwiskoWybranejOsoby = ostatni_.Nazwisko;
    ImieWybranejOsoby = ostatni_.Imie;
    IdWybranejOsoby = ostatni_.Pesel;
    SkrotListy = "F";
    ListaWybranejOsoby = "F.per";
  }

 private:
  bench::FolderPlacowy folder_;
  RekordOsoby ostatni_;
};

void BM_OtwarcieDrukowKadrowych(benchmark::State& state) {
  FolderKadrowy folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    frmDrukiKadr.Show();
    benchmark::DoNotOptimize(frmDrukiKadr->lstListaW.ListCount());
    frmDrukiKadr.Unload();
  }
  state.SetComplexityN(state.range(0) * 5);
}
BENCHMARK(BM_OtwarcieDrukowKadrowych)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void DrukujZOkna(benchmark::State& state, platform::CommandButton FrmDrukiKadr::*przycisk) {
  FolderKadrowy folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzednia = platform::SetPrinterBackend(&drukarka);
  frmDrukiKadr.Show();
  for (auto _ : state)
    ((*frmDrukiKadr).*przycisk).Click();
  frmDrukiKadr.Unload();
  platform::SetPrinterBackend(poprzednia);
  state.counters["strony"] =
      static_cast<double>(drukarka.strony) / static_cast<double>(state.iterations());
  state.SetComplexityN(state.range(0) * 5);
}

void BM_ListaPracownikow(benchmark::State& state) {
  DrukujZOkna(state, &FrmDrukiKadr::CmdDrukujListeO);
}
BENCHMARK(BM_ListaPracownikow)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_ListaObecnosci(benchmark::State& state) {
  DrukujZOkna(state, &FrmDrukiKadr::cmdListaObecnosci);
}
BENCHMARK(BM_ListaObecnosci)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_OtwarcieDokumentuWord(benchmark::State& state) {
  FolderKadrowy folder(static_cast<int>(state.range(0)));
  folder.WybierzOstatniego();
  for (auto _ : state) {
    frmDokumentWord.Show();
    benchmark::DoNotOptimize(frmDokumentWord->txtPlaca.Text());
    frmDokumentWord.Unload();
  }
  state.SetComplexityN(state.range(0) * 5);
}
BENCHMARK(BM_OtwarcieDokumentuWord)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The pay letter for the last employee of a pay file of 1,000 and 2,000
// records: the editor's load types it, finds his record at the file's end,
// stores the letter file, reads it back and fills it in.
void BM_PismoAngaz(benchmark::State& state) {
  FolderKadrowy folder(static_cast<int>(state.range(0)));
  fs::create_directories(platform::LinuxPath(FolderPlatnika() + "\\Dokumenty"));
  folder.WybierzOstatniego();
  bench::Odpowiedzi odpowiedzi;
  frmDokumentWord->txtPlaca.SetText("2500");
  frmDokumentWord->txtFunkcyjny.SetText("300");
  frmDokumentWord->cmbWyborDokumentu.SetText("Angaż");
  for (auto _ : state) {
    benchmark::DoNotOptimize(frmRTFEdycja->rtfDokument.Text());
    frmRTFEdycja.Unload();
  }
  frmDokumentWord.Unload();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PismoAngaz)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
