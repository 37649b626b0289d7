// The annual card over a list of 1,000 and 2,000 employees: opening the window
// over the twelve card files of the year with the chosen employee last in each,
// emptying a month in a card file of 1,000 records, loading and saving a month
// in the month card editor over 1,000 and 2,000 records, as the user presses the
// buttons, and printing the card over the year's card, list and holiday files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_urlopow.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

std::string PeselKarty(int i) {
  return std::to_string(80010100000LL + i);
}

RekordKarty KartaPracownika(int i) {
  RekordKarty k;
  k.Poczatek = "<Poczatek>";
  k.Nazwisko = "KOWALSKI";
  k.Imie = "JAN";
  k.Pesel = PeselKarty(i);
  k.KodUbezpieczenia = "011000";
  k.Obywatelstwo = "POLSKIE";
  k.Zasadnicza = 3000;
  k.Brutto = 3000;
  k.PodstawaZUS = 3000;
  k.SkladkaEmerytalna = 292.8;
  k.PodatekNetto = 250;
  k.DoWyplaty = 2100;
  k.Etat = "  1  1";
  k.Status = 1;
  k.Koniec = "<koniec>";
  return k;
}

void ZapiszListe(RodzajListyDodatkowej rodzaj, const std::string& okres, int pracownicy) {
  const std::string sciezka = SciezkaListyDodatkowej(rodzaj, SkrotListy, okres);
  fs::create_directories(platform::LinuxPath(sciezka).parent_path());
  platform::RecordWriter plik(sciezka);
  for (int i = 0; i < pracownicy; ++i) {
    RekordListyDodatkowej linia;
    linia.Pesel = PeselKarty(i);
    linia.Brutto = 400.0;
    linia.Kwota1 = 400.0;
    linia.StawkaPodatku = 0.12;
    ZapiszRekordListyDodatkowej(plik, linia);
  }
}

// A temporary data folder with the payer "ORVETA" and the twelve card files of
// 2025 of its list "B", the chosen employee the last of each.
class FolderKart {
 public:
  explicit FolderKart(int pracownicy) {
    sciezka_ = bench::NowyFolderTymczasowy();
    stan = {};
    fs::create_directories(sciezka_ / "ORVETA" / "karta");
    SciezkaDanych = sciezka_.string();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-06-2025";
    IdWybranejOsoby = PeselKarty(pracownicy - 1);
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const std::string mm = (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      platform::RecordWriter plik(SciezkaPlikuKart("25" + mm));
      for (int i = 0; i < pracownicy; ++i)
        ZapiszRekordKarty(plik, KartaPracownika(i));
    }
  }
  // Adds the year's hours, additional-payments, holiday-benefit and jubilee
  // lists, the 13th-salary list and the holiday file, the employee last in each.
  void DodajListyIUrlopy(int pracownicy) const {
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const std::string okres =
          std::string("25") + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      for (RodzajListyDodatkowej rodzaj :
           {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
            RodzajListyDodatkowej::kUrlopy, RodzajListyDodatkowej::kJubileusze})
        ZapiszListe(rodzaj, okres, pracownicy);
    }
    ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "2512", pracownicy);
    platform::RecordWriter urlopy(SciezkaPlikuUrlopow());
    for (int i = 0; i < pracownicy; ++i) {
      RekordUrlopow blok;
      blok.Naglowek.Pesel = PeselKarty(i);
      blok.Miesiace[2].Dni[3].Wpis = std::string("U8");
      ZapiszRekordUrlopow(urlopy, blok);
    }
  }
  ~FolderKart() {
    frmKartotekaRoczna.Unload();
    frmEdycjaKartoteki.Unload();
    stan = {};
    std::error_code bezBledu;
    fs::remove_all(sciezka_, bezBledu);
  }
  FolderKart(const FolderKart&) = delete;
  FolderKart& operator=(const FolderKart&) = delete;

 private:
  fs::path sciezka_;
};

void BM_OtwarcieKartotekiRocznej(benchmark::State& state) {
  FolderKart folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    frmKartotekaRoczna.Unload();
    frmKartotekaRoczna.Show();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OtwarcieKartotekiRocznej)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_UsuniecieMiesiaca(benchmark::State& state) {
  // The deletion asks first; the answers outlive the folder, whose end closes
  // the window.
  bench::Odpowiedzi odpowiedzi;
  FolderKart folder(static_cast<int>(state.range(0)));
  frmKartotekaRoczna.Show();
  frmKartotekaRoczna->MSFlexGrid1.ClickCell(1, 1);
  for (auto _ : state)
    frmKartotekaRoczna->cmdUsun1Kartoteke.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UsuniecieMiesiaca)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_WczytanieMiesiacaWEdycji(benchmark::State& state) {
  FolderKart folder(static_cast<int>(state.range(0)));
  frmEdycjaKartoteki.Show();
  for (auto _ : state)
    frmEdycjaKartoteki->cmdPobierz.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WczytanieMiesiacaWEdycji)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_ZapisMiesiacaZEdycji(benchmark::State& state) {
  FolderKart folder(static_cast<int>(state.range(0)));
  frmEdycjaKartoteki.Show();
  frmEdycjaKartoteki->cmdPobierz.Click();
  for (auto _ : state)
    frmEdycjaKartoteki->cmdZapisz.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ZapisMiesiacaZEdycji)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_WydrukKartoteki(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderKart folder(pracownicy);
  folder.DodajListyIUrlopy(pracownicy);
  bench::PotwierdzajacyUzytkownik uzytkownik;
  bench::LiczacaDrukarka drukarka;
  platform::DialogHost* poprzedniDialog = platform::SetDialogHost(&uzytkownik);
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  frmKartotekaRoczna.Show();
  for (auto _ : state)
    frmKartotekaRoczna->CmdDrukowanie.Click();
  platform::SetPrinterBackend(poprzedniaDrukarka);
  platform::SetDialogHost(poprzedniDialog);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WydrukKartoteki)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
