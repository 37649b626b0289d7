// The sick-leave window over lists of 1,000 and 2,000 employees: opening it for
// the last employee of the list and saving a period, each rewriting the pay
// file, and building that employee's history over the twelve card files of the
// list year, the employee last in each.
#include <benchmark/benchmark.h>

#include <string>

#include "absences/frm_chorobowe.h"
#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"

namespace {

using namespace trelvin;

// The list's folder with the last employee chosen on the employee card.
class FolderChorobowego : public bench::FolderPlacowy {
 public:
  explicit FolderChorobowego(int pracownicy) : FolderPlacowy(pracownicy) {
    const int ostatni = pracownicy - 1;
    IdWybranejOsoby = bench::Pesel(ostatni);
    NazwiskoWybranejOsoby = bench::kNazwiska[ostatni % 5];
    ImieWybranejOsoby = bench::kImiona[ostatni % 5];
  }
  ~FolderChorobowego() { frmChorobowe.Unload(); }
  FolderChorobowego(const FolderChorobowego&) = delete;
  FolderChorobowego& operator=(const FolderChorobowego&) = delete;

  // The twelve card files of 2010, every employee with a sick period of the
  // payer and one of the insurer.
  void DodajKartyRoku(int pracownicy) const {
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const std::string okres =
          std::string("10") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      platform::RecordWriter plik(SciezkaPlikuKart(okres));
      for (int i = 0; i < pracownicy; ++i)
        ZapiszRekordKarty(plik, Karta(i));
    }
  }

 private:
  static RekordKarty Karta(int i) {
    RekordKarty k;
    k.Poczatek = "<Poczatek>";
    k.Nazwisko = bench::kNazwiska[i % 5];
    k.Imie = bench::kImiona[i % 5];
    k.Pesel = bench::Pesel(i);
    k.KodUbezpieczenia = "011000";
    k.Obywatelstwo = "POLSKIE";
    k.Liczbadni1 = 3;
    k.OkresOd1 = "04012010";
    k.OkresDo1 = "06012010";
    k.KodPrzerwy1 = "331";
    k.KwotaCh1 = 240.5;
    k.Liczbadni2 = 5;
    k.OkresOd2 = "11012010";
    k.OkresDo2 = "15012010";
    k.KodPrzerwy2 = "313";
    k.KwotaCh2 = 400.0;
    k.DataListy = "15-01-2010";
    k.Etat = "  1  1";
    k.Status = 1;
    k.Koniec = "<koniec>";
    return k;
  }
};

void BM_OtwarcieChorobowego(benchmark::State& state) {
  FolderChorobowego folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state) {
    frmChorobowe.Unload();
    frmChorobowe.Show();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OtwarcieChorobowego)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_ZapisChorobowego(benchmark::State& state) {
  FolderChorobowego folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  frmChorobowe.Show();
  frmChorobowe->txtLiczbadni2.SetText("3");
  frmChorobowe->txtSredniaCH2.SetText("120,5");
  for (auto _ : state)
    frmChorobowe->cmdZapiszZmiany.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZapisChorobowego)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_HistoriaChorobowego(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderChorobowego folder(pracownicy);
  folder.DodajKartyRoku(pracownicy);
  bench::Odpowiedzi odpowiedzi;
  frmChorobowe.Show();
  for (auto _ : state)
    frmChorobowe->cmdHistoriachorobowego.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HistoriaChorobowego)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
