// The holiday, average-base and certificate windows over lists of 1,000 and
// 2,000 employees with card, hours and additional-payment files for every
// month: the holiday window's first opening (the sheet made from the pay file,
// the last employee shown) and its save, the average base and a twelve-month
// certificate fetch for the last employee.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "absences/frm_srednia.h"
#include "absences/frm_urlopy.h"
#include "absences/frm_zaswiadczenia.h"
#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "records/rekord_kadr.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_urlopow.h"

namespace {

using namespace trelvin;

// The list's folder with the last employee chosen, his personnel record, and
// the card, hours and additional-payment files of 2009 for every employee.
class FolderUrlopow : public bench::FolderPlacowy {
 public:
  // The base FolderPlacowy is built first, so its data folder stands before the globals and files
  // here are set. The chosen employee has the highest index, and his names are taken with the same
  // index % 5 as in Karta: with 1,000 employees that is index 999 and name 4, matching the last
  // card written.
  explicit FolderUrlopow(int pracownicy) : FolderPlacowy(pracownicy) {
    const int ostatni = pracownicy - 1;
    IdWybranejOsoby = bench::Pesel(ostatni);
    NazwiskoWybranejOsoby = bench::kNazwiska[ostatni % 5];
    ImieWybranejOsoby = bench::kImiona[ostatni % 5];
    ListaWybranejOsoby = "B";
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      // Year before month, the month padded to two digits: "0901" for January up to "0912" for
      // December.
      const std::string okres =
          std::string("09") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      platform::RecordWriter karty(SciezkaPlikuKart(okres));
      // The month's lines are collected once and written twice, so the hours and the
      // additional-payments list hold identical records in card-file order.
      std::vector<RekordListyDodatkowej> linie;
      for (int i = 0; i < pracownicy; ++i) {
        ZapiszRekordKarty(karty, Karta(i));
        linie.push_back(Linia(i));
      }
      for (auto rodzaj : {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
        const std::string sciezka = SciezkaListyDodatkowej(rodzaj, "B", okres);
        // Paths here separate folders with a backslash, so cutting at the last one leaves the
        // list's folder. It must exist before the writer opens the file, and the check skips MkDir
        // once an earlier month has made it.
        const std::string folder = sciezka.substr(0, sciezka.find_last_of('\\'));
        if (!platform::FolderExists(folder))
          platform::MkDir(folder);
        platform::RecordWriter plik(sciezka);
        for (const auto& linia : linie)
          ZapiszRekordListyDodatkowej(plik, linia);
      }
    }
    // One personnel record is enough, since only the chosen employee is looked up; the card and
    // list files hold everybody.
    platform::RecordWriter kadry(SciezkaPlikuKadr());
    RekordKadr k;
    k.Poczatek = "<Poczatek>";
    k.Pesel = IdWybranejOsoby;
    k.Obywatelstwo = "POLSKIE";
    k.PracaAktualnaOd = "01-01-2001";
    k.Koniec = "<koniec>";
    ZapiszRekordKadr(kadry, k);
  }
  // This body runs before the base's destructor, so the three windows are closed while the base
  // part of the folder still exists.
  ~FolderUrlopow() {
    frmUrlopy.Unload();
    frmSrednia.Unload();
    frmZaswiadczenia.Unload();
  }
  FolderUrlopow(const FolderUrlopow&) = delete;
  FolderUrlopow& operator=(const FolderUrlopow&) = delete;

 private:
  // Amounts are the same for everyone; only the surname and the PESEL depend on the index.
  static RekordKarty Karta(int i) {
    RekordKarty k;
    k.Poczatek = "<Poczatek>";
    k.Nazwisko = bench::kNazwiska[i % 5];
    k.Pesel = bench::Pesel(i);
    k.Obywatelstwo = "POLSKIE";
    k.Brutto = 4200;
    k.Stazowy = 200;
    k.SkladkaEmerytalna = 409.92;
    k.KasaChorych = 326.3;
    k.PodatekNetto = 280;
    k.Koniec = "<koniec>";
    return k;
  }
  static RekordListyDodatkowej Linia(int i) {
    RekordListyDodatkowej l;
    l.Pesel = bench::Pesel(i);
    l.Kwota1 = 150;
    l.Brutto = 150;
    l.StawkaPodatku = .18;
    return l;
  }
};

void BM_PierwszeOtwarcieUrlopow(benchmark::State& state) {
  FolderUrlopow folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state) {
    // Closing the window and deleting the holiday file stay outside the measured time. Without the
    // deletion, later passes would open a sheet that already exists instead of making it from the
    // pay file.
    state.PauseTiming();
    frmUrlopy.Unload();
    platform::Kill(SciezkaPlikuUrlopow());
    state.ResumeTiming();
    frmUrlopy.Show();
  }
  // The employee count is the N against which the benchmark library can fit how the time grows.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PierwszeOtwarcieUrlopow)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_ZapisUrlopow(benchmark::State& state) {
  FolderUrlopow folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  // Opened once before the loop, so making the sheet is not counted and each pass measures the
  // save alone.
  frmUrlopy.Show();
  for (auto _ : state)
    frmUrlopy->cmdZmiany.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZapisUrlopow)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_SredniaDzienna(benchmark::State& state) {
  FolderUrlopow folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  for (auto _ : state) {
    // Each pass computes from a freshly closed window, so nothing the previous click left in it is
    // reused. The closing is inside the measured time.
    frmSrednia.Unload();
    frmSrednia->cmdWylicz.Click();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SredniaDzienna)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_PobranieZaswiadczenia(benchmark::State& state) {
  FolderUrlopow folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  // These fields take the month before the year, the reverse of the file periods: "0109" to "1209"
  // spans the files "0901" to "0912", all twelve months the folder holds.
  frmZaswiadczenia->txtODData.SetText("0109");
  frmZaswiadczenia->txtDoData.SetText("1209");
  for (auto _ : state)
    frmZaswiadczenia->cmdPobierzDane.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PobranieZaswiadczenia)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
