// The trip register over a payer with two lists of 1,000 and 2,000 employees in
// all and as many trips of three legs in the month: opening the window, listing
// one employee's trips, saving a new trip and printing the month's summary, as
// the user does them; the settlement of a trip of 100 legs, and a rate found in
// a sheet of 354 dated rows, as cell texts and picked in the window from a
// year's workbook file. Each runs a fixed number of times: building the data
// folder takes longer than the runs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "business_trips/frm_delegacje.h"
#include "business_trips/kursy_walut.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dates.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "records/licznik_delegacji.h"
#include "records/plik_rekordow.h"
#include "records/rekord_delegacji.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

KomorkiPozycji OdcinekDelegacji(int numer) {
  return {std::to_string(numer),
          "Kalisz",
          "12-01-2010",
          "8,00",
          "Berlin",
          "13-01-2010",
          "20,00",
          "36,00",
          "Niemcy",
          "EUR",
          "41",
          "61,5",
          "4,1234",
          "253,59",
          "1,5"};
}

// The data folder split into lists B and C, the month's trips spread over the
// employees, the allowance table and the numbering file.
class DaneDelegacji {
 public:
  explicit DaneDelegacji(int pracownicy) : folder_(pracownicy / 2) {
    fs::copy_file(platform::LinuxPath(SciezkaPlikuOsob("B")),
                  platform::LinuxPath(FolderPlatnika() + "\\person\\C.per"));
    RekordListy b;
    PolaZWpisu(b, "Administracja", "B", "a", "A");
    RekordListy c;
    PolaZWpisu(c, "Produkcja", "C", "p", "A");
    ZapiszRejestrList({b, c});

    const OkresDelegacji styczen = *OkresZDaty(DataListy);
    ZalozLicznikDelegacji(styczen);
    std::vector<LicznikDelegacji> linie = PoczatkoweLicznikiDelegacji();
    linie[0] = {1, 1, pracownicy, "m"};
    ZapiszPlikRekordow(SciezkaLicznikaDelegacji(styczen), FolderDelegacji() + "\\tymcz",
                       ZapiszLicznikDelegacji, linie);
    platform::RecordWriter diety(SciezkaTabeliDiet());
    diety.Write("Niemcy", "EUR", 41, "0,00");
    diety.Write("Czechy", "CZK", 900, "0,00");
    diety.Close();

    std::vector<RekordOsoby> osoby;
    platform::RecordReader plikOsob(SciezkaPlikuOsob("B"));
    while (!plikOsob.Eof())
      osoby.push_back(CzytajRekordOsoby(plikOsob));
    for (int numer = 1; numer <= pracownicy; ++numer) {
      const RekordOsoby& osoba = osoby[(numer - 1) % osoby.size()];
      NaglowekDelegacji n;
      n.NumerDelegacji = std::to_string(numer);
      n.Nazwisko = osoba.Nazwisko;
      n.Imie = osoba.Imie;
      n.Pesel = osoba.Pesel;
      n.Ryczalt = 10;
      n.Diety = 760.77;
      n.SrodekTransportu = "Pociąg";
      // Written straight, without the durable replace a save makes: only the
      // timed runs need it.
      platform::RecordWriter plik(SciezkaDelegacji(numer, styczen));
      ZapiszNaglowekDelegacji(plik, n);
      for (int odcinek = 1; odcinek <= 3; ++odcinek)
        ZapiszPozycjeDelegacji(plik, PozycjaZKomorek(OdcinekDelegacji(odcinek), odcinek));
    }
  }
  ~DaneDelegacji() {
    frmDelegacje.Unload();
    stan = {};
  }
  DaneDelegacji(const DaneDelegacji&) = delete;
  DaneDelegacji& operator=(const DaneDelegacji&) = delete;

 private:
  bench::FolderPlacowy folder_;
};

void BM_OtwarcieRejestruDelegacji(benchmark::State& state) {
  DaneDelegacji folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state) {
    frmDelegacje.Unload();
    frmDelegacje.Show();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OtwarcieRejestruDelegacji)->Iterations(5)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_DelegacjePracownika(benchmark::State& state) {
  DaneDelegacji folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  frmDelegacje.Show();
  for (auto _ : state)
    frmDelegacje->MSFlexGrid1.ClickCell(7, 1);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DelegacjePracownika)->Iterations(10)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_ZapisNowejDelegacji(benchmark::State& state) {
  DaneDelegacji folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    frmDelegacje->LbNazwisko.SetCaption("KOWALSKI");
    for (int odcinek = 1; odcinek <= 3; ++odcinek) {
      std::string wiersz;
      for (const std::string& komorka : OdcinekDelegacji(odcinek))
        wiersz += (wiersz.empty() ? "" : "\t") + komorka;
      frmDelegacje->MSFlexGrid3.AddItem(wiersz);
    }
    state.ResumeTiming();
    frmDelegacje->cmdZapiszDelegacje.Click();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZapisNowejDelegacji)->Iterations(20)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_ZestawienieDelegacji(benchmark::State& state) {
  DaneDelegacji folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzednia = platform::SetPrinterBackend(&drukarka);
  frmDelegacje.Show();
  for (auto _ : state)
    frmDelegacje->cmdDrukujZestawienie.Click();
  platform::SetPrinterBackend(poprzednia);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZestawienieDelegacji)->Iterations(10)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_RozliczenieDelegacji(benchmark::State& state) {
  DaneDelegacji folder(10);
  bench::Odpowiedzi odpowiedzi;
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzednia = platform::SetPrinterBackend(&drukarka);
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 1);
  for (int odcinek = 1; odcinek <= state.range(0); ++odcinek) {
    std::string wiersz;
    for (const std::string& komorka : OdcinekDelegacji(odcinek))
      wiersz += (wiersz.empty() ? "" : "\t") + komorka;
    frmDelegacje->MSFlexGrid3.AddItem(wiersz);
  }
  for (auto _ : state)
    frmDelegacje->CmdDrukujRozliczenie.Click();
  platform::SetPrinterBackend(poprzednia);
}
BENCHMARK(BM_RozliczenieDelegacji)->Iterations(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The last of 354 dated rows, the departure after them all.
void BM_KursWaluty(benchmark::State& state) {
  const KomorkaArkusza komorka = [](int wiersz, int kolumna) -> std::string {
    if (wiersz < 3 || wiersz > 356)
      return kolumna == 5 ? "1 EUR" : "";
    if (kolumna == 1)
      return platform::Format(platform::DateSerial(2007, 1, wiersz - 2), "yyyy-mm-dd");
    return "4,1234";
  };
  for (auto _ : state)
    benchmark::DoNotOptimize(KursZArkusza(komorka, 14, "EUR", platform::DateSerial(2008, 1, 1)));
}
BENCHMARK(BM_KursWaluty)->Iterations(20)->Unit(benchmark::kMillisecond);

// EUR picked for a departure three days after the last of the year's 354 dated
// rows of 35 currencies (a table ending more than a week before the departure
// is refused): the workbook file read and the rate looked up.
void BM_KursWalutyZZeszytu(benchmark::State& state) {
  // The answers outlive the folder, whose end closes the window typed into.
  bench::Odpowiedzi odpowiedzi;
  DaneDelegacji folder(10);
  fs::copy_file(fs::path(TRELVIN_SOURCE_DIR) / "business_trips/testdata/kursy_roku.xls",
                platform::LinuxPath(FolderDelegacji() + "\\2007ks.xls"));
  frmDelegacje.Show();
  frmDelegacje->txtDataW.SetText("24-12-2007");
  for (auto _ : state)
    frmDelegacje->cmbWaluta.ClickItem(0);
  const std::string kurs = frmDelegacje->txtKursWaluty.Text();
  if (kurs != "4,0355")
    state.SkipWithError(("no rate found: \"" + kurs + "\"").c_str());
}
BENCHMARK(BM_KursWalutyZZeszytu)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
