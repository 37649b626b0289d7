// The printouts of a whole payroll list: the list with its summary and sums file,
// the pay slips, and the on-screen preview with its sums file, for card files of
// 1,000 and 2,000 employees with sick periods, holidays, benefits and bank
// accounts; and the year's 13th-salary list of as many employees. The printer keeps nothing: it
// measures a fixed-pitch font and counts the texts it is given.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "additional_lists/lista_trzynastki.h"
#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "printing/frm_podglad_wydruku.h"
#include "printing/lista_plac.h"
#include "printing/wydruk.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/stawki_roku.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

// Counts the messages a printout shows: a run that shows one has failed.
class LicznikKomunikatow : public bench::BezWyboru {
 public:
  int ShowMessage(const platform::MessageRequest&) override {
    ++komunikaty;
    return odpowiedz;
  }

  int komunikaty = 0;
  int odpowiedz = platform::answer::kOk;  // the button every message is answered with
};

RekordKarty Karta(int i) {
  RekordKarty k;
  k.Poczatek = "<Poczatek>";
  k.Nazwisko = i % 2 ? "ŻÓŁKIEWSKA-DĄBROWSKA" : "KOWALSKI";
  k.Imie = i % 2 ? "MAŁGORZATA" : "JAN";
  k.Pesel = std::to_string(75031500000LL + i);
  k.KodUbezpieczenia = "011000";
  k.Zasadnicza = 3200 + i % 100;
  k.Stazowy = 320;
  k.Premia = 400;
  k.Brutto = 3920.004 + i % 100;
  k.PodstawaPodatku = 3300;
  k.PodstawaZdrowotna = 3380.5;
  k.PodstawaZUS = 3920;
  k.SkladkaEmerytalna = 382.59;
  k.SkladkaRentowa = 58.8;
  k.SkladkaChorobowa = 96.04;
  k.KasaChorych = 262.1;
  k.SkladkaZDRI = 42.27;
  k.PodatekBrutto = 540.2;
  k.PodatekNetto = 278;
  k.KZPRata = i % 3 ? 0 : 150;
  k.ROR = 2500;
  k.NumerKontaROR = "12 1020 1097 0000 7102 0123 4567";
  k.DoWyplaty = 300;
  k.Rodzinny = 48.0;
  if (i % 10 == 0) {
    k.Liczbadni1 = 4;
    k.KodPrzerwy1 = "331";
    k.Chorobowe = 315.2;
    k.StawkaDziennaChorobowa = 98.5;
  }
  if (i % 15 == 0) {
    k.Liczbadni2 = 12;
    k.KodPrzerwy2 = "313";
    k.ChoroboweZUS = 1182;
    k.ZastosStaPOD = 0.18;
  }
  if (i % 7 == 0) {
    k.UrlopDni = 2;
    k.UrlopStawka = 123.45;
  }
  k.Etat = "  1  1";
  k.Grupa = "a";
  k.DataListy = "15-01-2010";
  k.Status = 1;
  k.FlagaEmerytalna = k.FlagaRentowa = k.FlagaChorobowa = k.FlagaWypadkowa = k.FlagaZdrowotna = 1;
  k.PodstawaFP = 3920;
  k.PodstawaFGSP = 3920;
  k.StawkaRentowaPracodawcy = 0.065;
  k.SklRentZP = 254.8;
  k.Koniec = "<koniec>";
  return k;
}

// A temporary data folder with the card file of list "B" for January 2010 and
// the shared variables set as the payroll list window leaves them.
class FolderKartoteki {
 public:
  explicit FolderKartoteki(int pracownicy) {
    sciezka_ = bench::NowyFolderTymczasowy();
    for (const char* folder : {"ORVETA/karta", "ORVETA/Sumy"})
      fs::create_directories(sciezka_ / folder);
    SciezkaDanych = sciezka_.string();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    NumerListy = "1";
    NazwaListy = "Administracja                    ";
    DataListy = "15-01-2010";
    OkresListy = "1001";
    bench::ZapiszPlikStawek(2010, 2010);
    LiczbaOsob = LiczbaWierszy = pracownicy;
    ZapiszUstawienia(SciezkaDanych, UstawieniaWRece());
    platform::RecordWriter karta(SciezkaPlikuKart(OkresListy));
    for (int i = 0; i < pracownicy; ++i)
      ZapiszRekordKarty(karta, Karta(i));
  }
  ~FolderKartoteki() {
    std::error_code bezBledu;
    fs::remove_all(sciezka_, bezBledu);
  }
  FolderKartoteki(const FolderKartoteki&) = delete;
  FolderKartoteki& operator=(const FolderKartoteki&) = delete;

 private:
  fs::path sciezka_;
};

// Prints the list or the slips of the benchmark's size; the run must show no
// message and end one document each time.
void ZmierzWydruk(benchmark::State& state, int drukPaskow) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderKartoteki folder(pracownicy);
  bench::LiczacaDrukarka drukarka;
  LicznikKomunikatow komunikaty;
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  platform::DialogHost* poprzedniGospodarz = platform::SetDialogHost(&komunikaty);
  const StawkiRoku stawki = StawkiRokuFolderu(AktualnaLista().Rok());
  for (auto _ : state) {
    DrukPaskow = drukPaskow;
    if (drukPaskow == 0) {
      DrukujPoczatek(platform::Printer, AktualnaLista(), kTytulListyPlac);
    }
    DrukujListePlac(AktualnaLista(), stawki);
  }
  DrukPaskow = 0;
  platform::SetDialogHost(poprzedniGospodarz);
  platform::SetPrinterBackend(poprzedniaDrukarka);
  if (komunikaty.komunikaty != 0 || drukarka.dokumenty != state.iterations())
    state.SkipWithError("the printout did not finish");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}

void BM_DrukujListePlac(benchmark::State& state) {
  ZmierzWydruk(state, 0);
}
BENCHMARK(BM_DrukujListePlac)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DrukujPaski(benchmark::State& state) {
  ZmierzWydruk(state, 1);
}
BENCHMARK(BM_DrukujPaski)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Builds the preview from the click on "&Przegladaj listę" to its last line,
// each time in a freshly loaded window (its lists only ever grow); the
// period question is answered with the list date's period.
void BM_BudujPodgladListy(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderKartoteki folder(pracownicy);
  LicznikKomunikatow komunikaty;
  platform::DialogHost* poprzedniGospodarz = platform::SetDialogHost(&komunikaty);
  int linie = 0;
  for (auto _ : state) {
    state.PauseTiming();
    frmPodgladWydruku.Unload();
    PokazPodgladWydruku(AktualnaLista());
    state.ResumeTiming();
    frmPodgladWydruku->cmdPrzegladaj.Click();
    linie = frmPodgladWydruku->lstPodlgladListy.ListCount();
  }
  frmPodgladWydruku.Unload();
  platform::SetDialogHost(poprzedniGospodarz);
  if (komunikaty.komunikaty != 0 || linie < 6 * pracownicy)
    state.SkipWithError("the preview did not finish");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_BudujPodgladListy)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The person file of the list and the year's 13th-salary list with a line for
// each employee, in the reverse order, so that every person finds his line
// elsewhere in the file.
void ZapiszTrzynastki(int pracownicy) {
  fs::create_directories(platform::LinuxPath(SciezkaDanych + "\\ORVETA\\Trzynastki"));
  fs::create_directories(platform::LinuxPath(SciezkaDanych + "\\ORVETA\\person"));
  std::vector<RekordOsoby> osoby;
  for (int i = 0; i < pracownicy; ++i) {
    RekordOsoby osoba = RekordZastepczyOsoby();
    osoba.Nazwisko = i % 2 ? "ŻÓŁKIEWSKA-DĄBROWSKA" : "KOWALSKI";
    osoba.Imie = i % 2 ? "MAŁGORZATA" : "JAN";
    osoba.Pesel = std::to_string(75031500000LL + i);
    osoba.Obywatelstwo = "POLSKIE";
    osoba.Grupa = "n";
    osoby.push_back(osoba);
  }
  ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
  platform::RecordWriter lista(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, SkrotListy, OkresListy));
  for (int i = pracownicy - 1; i >= 0; --i) {
    RekordListyDodatkowej l;
    l.Nazwisko = osoby[static_cast<std::size_t>(i)].Nazwisko;
    l.Imie = osoby[static_cast<std::size_t>(i)].Imie;
    l.Pesel = osoby[static_cast<std::size_t>(i)].Pesel;
    l.Brutto = 340.0 + i % 100;
    l.Kwota1 = 4000.0 + i % 100 * 10;
    l.StawkaPodatku = .18;
    l.NaKontoROR = i % 3 ? "1" : "";
    l.NumerKontaROR = "12 1020 1097 0000 7102 0123 4567";
    ZapiszRekordListyDodatkowej(lista, l);
  }
}

// The printout after the printer question (answered yes) and the period question
// (answered empty); the run must show no other message and end every document.
void BM_DrukujListeTrzynastki(benchmark::State& state) {
  const int pracownicy = static_cast<int>(state.range(0));
  FolderKartoteki folder(pracownicy);
  ZapiszTrzynastki(pracownicy);
  bench::LiczacaDrukarka drukarka;
  LicznikKomunikatow komunikaty;
  komunikaty.odpowiedz = platform::answer::kYes;
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  platform::DialogHost* poprzedniGospodarz = platform::SetDialogHost(&komunikaty);
  for (auto _ : state)
    DrukujListeTrzynastki(AktualnaLista());
  platform::SetDialogHost(poprzedniGospodarz);
  platform::SetPrinterBackend(poprzedniaDrukarka);
  if (komunikaty.komunikaty != state.iterations() || drukarka.dokumenty != 3 * state.iterations())
    state.SkipWithError("the printout did not finish");
  state.SetItemsProcessed(state.iterations() * pracownicy);
}
BENCHMARK(BM_DrukujListeTrzynastki)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
