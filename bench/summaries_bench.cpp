// The hours and additional-payments lists of 1,000 and 2,000 employees: each
// list's printout with its sums file, its preview and its pay slips; and the
// summary of a set's two payroll lists of as many employees each, with their
// lines and the month's contribution set: as the user presses the windows'
// buttons, on a printer that only counts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/folder_zus.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/lista_plac.h"
#include "records/rekord_listy_dodatkowej.h"
#include "social_insurance/frm_do_zus.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

// Answers yes to the printer question and keeps the period; any other message
// means a run that failed.
class Odpowiedzi : public bench::BezWyboru {
 public:
  int ShowMessage(const platform::MessageRequest& prosba) override {
    if (prosba.prompt != "Upewnij się czy drukarka jest gotowa!")
      throw std::runtime_error(prosba.prompt);
    return platform::answer::kYes;
  }
};

RekordListyDodatkowej Linia(int i) {
  RekordListyDodatkowej r;
  r.Nazwisko = "KOWALSKI";
  r.Imie = "JAN";
  r.Pesel = std::to_string(80010100000LL + i);
  r.Podstawa = 3000.0;
  r.Brutto = 500.0;
  r.PodstawaZdrowotna = 431.45;
  r.SkladkaZdrowotna = 33.51;
  r.StawkaPodatku = .18;
  r.Podatek = 40.0;
  r.DoWyplaty = 400.0;
  r.NumerKontaROR = "12 3456 7890";
  r.BruttoOd01 = 10000.0;
  for (platform::Variant* kod : {&r.Godziny1, &r.Godziny2})
    *kod = "000";
  r.Stawka1 = 25.0;
  r.Kwota1 = 250.0;
  r.Kwota2 = 250.0;
  return r;
}

// A data folder with the hours and additional-payments lists of list "B" for
// March 2009, the windows' printer and dialogs replaced while it lives.
class FolderList {
 public:
  explicit FolderList(int pracownicy) {
    sciezka_ = bench::NowyFolderTymczasowy();
    stan = {};
    for (const char* folder : {"ORVETA/Godziny", "ORVETA/Dodatki", "ORVETA/Sumy"})
      fs::create_directories(sciezka_ / folder);
    SciezkaDanych = sciezka_.string();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    DataListy = "15-03-2009";
    OkresListy = "0903";
    MarginesWydruku = "   ";
    bench::ZapiszPlikStawek(2009, 2009);
    std::vector<RekordListyDodatkowej> linie;
    for (int i = 0; i < pracownicy; ++i)
      linie.push_back(Linia(i));
    for (RodzajListyDodatkowej rodzaj :
         {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
      platform::RecordWriter plik(SciezkaListyDodatkowej(rodzaj, "B", "0903"));
      for (const RekordListyDodatkowej& linia : linie)
        ZapiszRekordListyDodatkowej(plik, linia);
    }
    poprzedniaDrukarka_ = platform::SetPrinterBackend(&drukarka_);
    poprzedniGospodarz_ = platform::SetDialogHost(&odpowiedzi_);
  }
  ~FolderList() {
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    platform::SetDialogHost(poprzedniGospodarz_);
    platform::SetPrinterBackend(poprzedniaDrukarka_);
    stan = {};
    std::error_code bezBledu;
    fs::remove_all(sciezka_, bezBledu);
  }
  FolderList(const FolderList&) = delete;
  FolderList& operator=(const FolderList&) = delete;

 private:
  fs::path sciezka_;
  bench::LiczacaDrukarka drukarka_;
  Odpowiedzi odpowiedzi_;
  platform::PrinterBackend* poprzedniaDrukarka_ = nullptr;
  platform::DialogHost* poprzedniGospodarz_ = nullptr;
};

// Runs one button of a window of the folder's lists, the kinds 1 and 2 ticked.
template <class Nacisnij>
void Nacisniecia(benchmark::State& state, Nacisnij nacisnij) {
  FolderList folder(static_cast<int>(state.range(0)));
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  frmDrukujDodatki->chkDodatki(1).SetValue(1);
  for (auto _ : state)
    nacisnij();
  state.SetComplexityN(state.range(0));
}

void BM_WydrukGodzin(benchmark::State& state) {
  Nacisniecia(state, [] { frmPodgladGodzin->cmdDrukujListeG.Click(); });
}
void BM_PodgladGodzin(benchmark::State& state) {
  Nacisniecia(state, [] {
    frmPodgladGodzin->cmdKoniec.SetFocus();
    frmPodgladGodzin->lstListaG.SetFocus();
  });
}
void BM_PaskiGodzin(benchmark::State& state) {
  Nacisniecia(state, [] { frmPodgladGodzin->cmdDrukujPaskiG.Click(); });
}
void BM_WydrukDodatkow(benchmark::State& state) {
  Nacisniecia(state, [] { frmDrukujDodatki->cmdDrukujDodatki.Click(); });
}
void BM_PodgladDodatkow(benchmark::State& state) {
  Nacisniecia(state, [] { frmDrukujDodatki->CmdPodgladDodatki.Click(); });
}
void BM_PaskiDodatkow(benchmark::State& state) {
  Nacisniecia(state, [] { frmDrukujDodatki->cmdPaskiD.Click(); });
}

// The summary of the set "A" of January: its lists B and C printed with their
// sums files and the month's contribution set built, as the user does before;
// then the summary's printout, every question confirmed.
void BM_ZbiorkaList(benchmark::State& state) {
  bench::FolderZus folder(static_cast<int>(state.range(0)));
  bench::Odpowiedzi odpowiedzi;
  bench::LiczacaDrukarka drukarka;
  platform::PrinterBackend* poprzedniaDrukarka = platform::SetPrinterBackend(&drukarka);
  SymbolZestawu = "A";
  OkresListy = "1001";
  for (const char* skrot : {"B", "C"}) {
    SkrotListy = skrot;
    DrukujListePlacPoPytaniu(AktualnaLista());
  }
  bench::ZbudujZbiorRCP();
  const long listy = drukarka.dokumenty;
  for (auto _ : state)
    FrmZborkaL->cmdDrukuj.Click();
  if (drukarka.dokumenty - listy != state.iterations())
    state.SkipWithError("the summary was not printed");
  FrmZborkaL.Unload();
  frmDoZUS.Unload();
  platform::SetPrinterBackend(poprzedniaDrukarka);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_WydrukGodzin)->Apply(bench::TysiacIDwaTysiacePracownikow);
BENCHMARK(BM_PodgladGodzin)->Apply(bench::TysiacIDwaTysiacePracownikow);
BENCHMARK(BM_PaskiGodzin)->Apply(bench::TysiacIDwaTysiacePracownikow);
BENCHMARK(BM_WydrukDodatkow)->Apply(bench::TysiacIDwaTysiacePracownikow);
BENCHMARK(BM_PodgladDodatkow)->Apply(bench::TysiacIDwaTysiacePracownikow);
BENCHMARK(BM_PaskiDodatkow)->Apply(bench::TysiacIDwaTysiacePracownikow);
BENCHMARK(BM_ZbiorkaList)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
