// The tax summary of a set (deduction summary kind 6) over one list of 1,000 and
// 2,000 employees with a card record each and their records in the month's
// hours and additional-payments lists and the year's 13th-salary list, from the
// printer question to the ended document. The printer keeps nothing but counts
// the lines and documents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "printing/zestawienie_potracen.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

const char* const kNazwiska[] = {"KOWALSKI", "NOWAK", "WÓJCIK", "ŻÓŁKIEWSKA", "DĄBROWSKI"};
const char* const kImiona[] = {"JAN", "MAŁGORZATA", "PIOTR", "ANNA", "KRZYSZTOF"};

std::string Pesel(int i) {
  return std::to_string(75031500000LL + i);
}

RekordKarty Karta(int i) {
  RekordKarty r;
  r.Poczatek = "<Poczatek>";
  r.Nazwisko = kNazwiska[i % 5];
  r.Imie = kImiona[i % 5];
  r.Pesel = Pesel(i);
  r.KodUbezpieczenia = "011000";
  r.Zasadnicza = 2500 + i % 700;
  r.PodatekNetto = 180 + i % 90;
  r.Obywatelstwo = "POLSKIE";
  r.Grupa = "a";
  r.DataListy = "15-03-2009";
  r.Etat = "  1  1";
  r.Status = 1;
  r.Koniec = "<koniec>";
  return r;
}

RekordListyDodatkowej LiniaListy(int i) {
  RekordListyDodatkowej r;
  r.Nazwisko = kNazwiska[i % 5];
  r.Imie = kImiona[i % 5];
  r.Pesel = Pesel(i);
  r.KodUbezpieczenia = "011000";
  r.Podstawa = 2500;
  r.Brutto = 900 + i % 300;
  r.Podatek = 40 + i % 30;
  r.Kwota1 = 350 + i % 100;
  r.Kwota3 = 120;
  r.Pole32 = i % 4 == 0 ? "15-12-2008" : "15-03-2009";
  return r;
}

// A temporary data folder with one payer "ORVETA", its list "B" of the set "A"
// and the list's card file and additional lists of March 2009 for the given
// number of employees; the shared variables as the main window leaves them.
class FolderZestawu {
 public:
  explicit FolderZestawu(int pracownicy) {
    sciezka_ = bench::NowyFolderTymczasowy();
    for (const char* folder :
         {"ORVETA/karta", "ORVETA/Godziny", "ORVETA/Dodatki", "ORVETA/Trzynastki"})
      fs::create_directories(sciezka_ / folder);
    SciezkaDanych = sciezka_.string();
    SkrotPlatnika = "ORVETA";
    DataListy = "15-03-2009";
    MarginesWydruku = "   ";
    bench::ZapiszPlikStawek(2009, 2009);

    bench::ZapiszUstawieniaFolderu();

    RekordListy lista;
    PolaZWpisu(lista, "Administracja", "B", "a", "A");
    lista.NumerRekordu = NumerListyTekst(1);
    ZapiszRejestrList({lista});

    platform::RecordWriter karty(SciezkaPlikuKart("B", "0903"));
    for (int i = 0; i < pracownicy; ++i)
      ZapiszRekordKarty(karty, Karta(i));
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki,
          RodzajListyDodatkowej::kTrzynastki}) {
      platform::RecordWriter plik(SciezkaListyDodatkowej(rodzaj, "B", "0903"));
      for (int i = 0; i < pracownicy; ++i)
        ZapiszRekordListyDodatkowej(plik, LiniaListy(i));
    }
  }
  ~FolderZestawu() {
    std::error_code bezBledu;
    fs::remove_all(sciezka_, bezBledu);
  }
  FolderZestawu(const FolderZestawu&) = delete;
  FolderZestawu& operator=(const FolderZestawu&) = delete;

 private:
  fs::path sciezka_;
};

void BM_ZestawieniePodatkow(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderZestawu folder(pracownicy);
  bench::PotwierdzajacyUzytkownik uzytkownik;
  platform::DialogHost* poprzedniDialog = platform::SetDialogHost(&uzytkownik);
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  for (auto _ : state)
    DrukujZestawieniePotracen(6);
  platform::SetPrinterBackend(poprzedniaDrukarka);
  platform::SetDialogHost(poprzedniDialog);
  // Every employee has tax, so each gets a separator and a line.
  if (drukarka.dokumenty != state.iterations() ||
      drukarka.teksty < 2L * pracownicy * static_cast<long>(state.iterations()))
    state.SkipWithError("the summary did not print every employee");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_ZestawieniePodatkow)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
