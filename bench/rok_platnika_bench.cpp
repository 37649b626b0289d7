// A payer of three lists B, C and D in one contribution set "A", each of as
// many employees, a third of list B's also on list C and another third on
// list D, with an hours and an additional-payments line for every employee of
// every list in every month, walked as a user walks the year: each month
// zeroed, its lines written, its cards made on every list, the payroll lists
// printed and the set built. Then, in January and in December, one press of:
// the card run of the first list and of the last, the set's build, the set's
// summary, the month card editor's save (January's, and June's in December)
// as loaded and with a box changed, PIT-11's "Pobierz" and the annual card's
// printout of one person, and PIT-4's "Pobierz z kartotek", every question
// confirmed.
//
// The walked folders are kept, when TRELVIN_BENCH_ROK names a folder, under it
// (one folder "rok-<employees>-<month>" each), so that a later run takes them
// as they are: run once as it is to make them, then under
//   valgrind --tool=callgrind --collect-atstart=no <benchmark> --benchmark_filter=...
// where only the press is counted (CALLGRIND_TOGGLE_COLLECT).
//
// Instructions of one press (callgrind, Release build, the walked folders
// each version made itself), at 5ce94a9 and on this version. Each card keeps
// what it came after on the payer's other lists (beside it, "<list><rrmm>.inn"):
// while those files hold, a check of an earlier card reads nothing of the other
// lists' months, and a month's run takes the bases the month before's card
// holds with that month's files alone. What is left is the files' fingerprints
// (every month's files are fingerprinted once per action). A card made while
// another list's pay records still lacked the typed earlier pay (the first
// months of the walk) keeps the earlier pay it read, and holds once the
// zeroing types the same figures. The set build and the summary take one
// reading of the year for all their checks. The set build costs more than at
// 5ce94a9 already in January: it parts each stored line's contributions by
// the chain for the set's records.
//
// | press | people, month | 5ce94a9 | now | now / 5ce94a9 |
// |---|---|---|---|---|
// | card run, first list (B) | 1000, Jan | 952 M | 794 M | 0,83 |
// | card run, first list (B) | 1000, Dec | 1 110 M | 945 M | 0,85 |
// | card run, first list (B) | 2000, Jan | 1 907 M | 1 583 M | 0,83 |
// | card run, first list (B) | 2000, Dec | 2 215 M | 1 872 M | 0,85 |
// | card run, last list (D) | 1000, Jan | 952 M | 876 M | 0,92 |
// | card run, last list (D) | 1000, Dec | 1 110 M | 946 M | 0,85 |
// | card run, last list (D) | 2000, Jan | 1 907 M | 1 747 M | 0,92 |
// | card run, last list (D) | 2000, Dec | 2 216 M | 1 877 M | 0,85 |
// | set build | 1000, Jan | 1 554 M | 2 172 M | 1,40 |
// | set build | 1000, Dec | 2 033 M | 2 184 M | 1,07 |
// | set build | 2000, Jan | 3 122 M | 4 358 M | 1,40 |
// | set build | 2000, Dec | 4 063 M | 4 371 M | 1,08 |
// | set summary | 1000, Jan | 295 M | 594 M | 2,01 |
// | set summary | 1000, Dec | 614 M | 450 M | 0,73 |
// | set summary | 2000, Jan | 586 M | 1 178 M | 2,01 |
// | set summary | 2000, Dec | 1 205 M | 883 M | 0,73 |
// | card editor save (Jan / June) | 1000, Jan | 195 M | 283 M | 1,45 |
// | card editor save (Jan / June) | 1000, Dec | 437 M | 281 M | 0,64 |
// | card editor save (Jan / June) | 2000, Jan | 389 M | 554 M | 1,42 |
// | card editor save (Jan / June) | 2000, Dec | 859 M | 549 M | 0,64 |
//
// | press | Dec/Jan 1000 (5ce94a9, now) | Dec/Jan 2000 | 2000/1000 Dec (5ce94a9, now) |
// |---|---|---|---|
// | card run, first list (B) | 1,17, 1,19 | 1,16, 1,18 | 2,00, 1,98 |
// | card run, last list (D) | 1,17, 1,08 | 1,16, 1,07 | 2,00, 1,98 |
// | set build | 1,31, 1,01 | 1,30, 1,00 | 2,00, 2,00 |
// | set summary | 2,08, 0,76 | 2,06, 0,75 | 1,96, 1,96 |
// | card editor save (Jan / June) | 2,24, 0,99 | 2,21, 0,99 | 1,97, 1,95 |
//
// The outputs that ask before they read the year's cards, at 1 000 people in
// December, instructions of one press at 9fcf30d3 and now. Each output's
// question read every list's year afresh for each of the twelve months it
// checked; it now reads it once for all of them, and one person's output
// checks only her own cards and lines. A save's check of the later months
// reads each month and the pay file once. What is left of the person's
// outputs is the one reading of the payer's year that her lines' check takes
// (every month's files of every list): still many times what these presses
// cost before their outputs asked at all.
//
// | press | 9fcf30d3 | now | now / 9fcf30d3 |
// |---|---|---|---|
// | PIT-11 "Pobierz", one person | 9 810 M | 2 834 M | 0,29 |
// | the annual card's printout, one person | 10 267 M | 3 292 M | 0,32 |
// | PIT-4 "Pobierz z kartotek" | 1 989 M | 1 070 M | 0,54 |
// | card editor save, June's box changed | 3 963 M | 1 323 M | 0,33 |
// | card editor save, as loaded | 281 M | 281 M | 1,00 |
// | card run, first list (B) | 976 M | 976 M | 1,00 |
// | set build | 2 247 M | 2 249 M | 1,00 |

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/utworz_kartoteke.h"
#include "payroll/zerowanie.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/progress_bar.h"
#include "platform/record_file.h"
#include "printing/lista_plac.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_rcp.h"
#include "social_insurance/frm_do_zus.h"
#include "summaries/frm_zborka_l.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;
using namespace trelvin::bench;

const char* const kListy[] = {"B", "C", "D"};

// The employees of the list `numer` (0 for B): B holds 0 to n - 1; C the
// first third of them and others of its own; D the second third and others.
std::vector<int> OsobyListy(int numer, int pracownicy) {
  std::vector<int> osoby;
  const int trzecia = pracownicy / 3;
  for (int i = 0; i < pracownicy; ++i) {
    if (numer == 0)
      osoby.push_back(i);
    else if (i < trzecia)
      osoby.push_back((numer - 1) * trzecia + i);
    else
      osoby.push_back(numer * pracownicy + i);
  }
  return osoby;
}

std::string Mm(int miesiac) {
  return (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

// Points the shared names at the list and the month, as choosing them does.
void WybierzListe(const std::string& skrot, int miesiac) {
  SkrotListy = skrot;
  DataListy = "15-" + Mm(miesiac) + "-2010";
  OkresListy = "10" + Mm(miesiac);
  SciezkaPlac = SciezkaPlikuPlac();
  SciezkaOsob = SciezkaPlikuOsob();
}

// The label and the progress bar of the payroll list window the zeroing reports to.
class OknoListy : public platform::Form {
 public:
  OknoListy() : Form("frmlista") {}
  platform::Label Label{*this, "Label91"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

RekordListyDodatkowej LiniaMiesiaca(int i) {
  RekordListyDodatkowej l;
  l.Nazwisko = kNazwiska[i % 5];
  l.Imie = kImiona[i % 5];
  l.Pesel = Pesel(i);
  l.KodUbezpieczenia = i % 50 == 7 ? "051000" : "011000";
  const double brutto = 100 + i % 300;
  l.Brutto = brutto;
  l.Podstawa = 2500 + i % 700;
  l.PodstawaZdrowotna = brutto * 0.8629;
  l.SkladkaZdrowotna = 10;
  l.StawkaPodatku = .18;
  l.Kwota1 = brutto;
  l.Godziny1 = "000";
  return l;
}

// The hours and additional-payments lines of the list's month, one for each
// of its employees.
void ZapiszLinie(const std::string& skrot, int miesiac, const std::vector<int>& osoby) {
  for (RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kGodziny, RodzajListyDodatkowej::kDodatki}) {
    const std::string sciezka = SciezkaListyDodatkowej(rodzaj, skrot, "10" + Mm(miesiac));
    fs::create_directories(platform::LinuxPath(sciezka).parent_path());
    platform::RecordWriter plik(sciezka);
    for (int i : osoby)
      ZapiszRekordListyDodatkowej(plik, LiniaMiesiaca(i));
  }
}

// The lists C and D beside list B of the benchmarks' folder, with their person,
// pay and holiday files, and the registry of the three in the set "A".
void DodajListy(int pracownicy) {
  fs::create_directories(platform::LinuxPath(FolderPlatnika() + "\\zus"));
  std::vector<RekordListy> rejestr;
  for (int numer = 0; numer < 3; ++numer) {
    RekordListy r;
    r.NazwaListy = std::string("Lista ") + kListy[numer];
    r.SkrotListy = kListy[numer];
    r.Zestaw = "A";
    r.ZestawZUS = "A";
    rejestr.push_back(r);
    if (numer == 0)
      continue;
    WybierzListe(kListy[numer], 1);
    ZapiszPlikiListy(SciezkaPlikuUrlopow(kListy[numer], "2010"), OsobyListy(numer, pracownicy));
  }
  ZapiszRejestrList(rejestr);
}

// Builds the set "A" of the month, with the 13th salaries, as the transfer
// window's button does.
void ZbudujZbior() {
  frmDoZUS->txtZestawZUS.SetText("A");
  frmDoZUS->chkDolaczTrzynastke.SetValue(1);
  frmDoZUS->CmdPolacz.Click();
}

// The year walked from January to `doMiesiaca`: each month of each list
// zeroed (from February), its lines written and its cards made; then the
// month's payroll lists printed and its set built.
void PrzejdzRok(int pracownicy, int doMiesiaca) {
  OknoListy okno;
  for (int miesiac = 1; miesiac <= doMiesiaca; ++miesiac) {
    for (int numer = 0; numer < 3; ++numer) {
      WybierzListe(kListy[numer], miesiac);
      if (miesiac > 1)
        Zerowanie(WybranyPracownik(), okno.Label, okno.ProgressBar1);
      ZapiszLinie(kListy[numer], miesiac, OsobyListy(numer, pracownicy));
      UtworzKartoteke(WybranyPracownik());
    }
  }
  SymbolZestawu = "A";
  for (const char* skrot : kListy) {
    WybierzListe(skrot, doMiesiaca);
    DrukujListePlacPoPytaniu(AktualnaLista());
  }
  ZbudujZbior();
  frmDoZUS.Unload();
}

// A copy of the year walked to `miesiac` of `pracownicy` employees, the shared
// names pointing at it, the windows' printer and user replaced while it lives.
class RokTrzechList {
 public:
  RokTrzechList(int pracownicy, int miesiac) : pracownicy_(pracownicy) {
    poprzedniaDrukarka_ = platform::SetPrinterBackend(&drukarka_);
    const char* zachowane = std::getenv("TRELVIN_BENCH_ROK");
    const fs::path wzor = zachowane ? fs::path(zachowane) / ("rok-" + std::to_string(pracownicy) +
                                                             "-" + std::to_string(miesiac))
                                    : fs::path();
    folder_.emplace(pracownicy);
    if (wzor.empty() || !fs::exists(wzor)) {
      DodajListy(pracownicy);
      PrzejdzRok(pracownicy, miesiac);
      if (!wzor.empty())
        fs::copy(SciezkaDanych, wzor, fs::copy_options::recursive);
    } else {
      fs::remove_all(SciezkaDanych);
      fs::copy(wzor, SciezkaDanych, fs::copy_options::recursive);
      ZapiszUstawieniaFolderu();
    }
    SymbolZestawu = "A";
    WybierzListe("B", miesiac);
    if (!fs::exists(platform::LinuxPath(SciezkaZbioruRCP("10" + Mm(miesiac)))))
      throw std::runtime_error("the walked year has no contribution set");
  }
  ~RokTrzechList() {
    frmPit11.Unload();
    frmPit4.Unload();
    frmKartotekaRoczna.Unload();
    FrmZborkaL.Unload();
    frmDoZUS.Unload();
    frmEdycjaKartoteki.Unload();
    platform::SetPrinterBackend(poprzedniaDrukarka_);
  }
  RokTrzechList(const RokTrzechList&) = delete;
  RokTrzechList& operator=(const RokTrzechList&) = delete;

  int Pracownicy() const { return pracownicy_; }

 private:
  int pracownicy_;
  Odpowiedzi odpowiedzi_;
  LiczacaDrukarka drukarka_;
  platform::PrinterBackend* poprzedniaDrukarka_ = nullptr;
  std::optional<FolderPlacowy> folder_;
};

// Runs `nacisnij` once per iteration, only it counted by callgrind.
template <class Nacisnij>
void Zmierz(benchmark::State& state, Nacisnij nacisnij) {
  for (auto _ : state) {
    CALLGRIND_TOGGLE_COLLECT;
    nacisnij();
    CALLGRIND_TOGGLE_COLLECT;
  }
}

void BM_KartotekaPierwszejListy(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WybierzListe("B", static_cast<int>(state.range(1)));
  Zmierz(state, [] { UtworzKartoteke(WybranyPracownik()); });
}

void BM_KartotekaOstatniejListy(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WybierzListe("D", static_cast<int>(state.range(1)));
  Zmierz(state, [] { UtworzKartoteke(WybranyPracownik()); });
}

void BM_BudowaZbioru(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Zmierz(state, [] { ZbudujZbior(); });
}

void BM_ZbiorkaZestawu(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Zmierz(state, [] { FrmZborkaL->cmdDrukuj.Click(); });
}

// The month card editor of list B: January's month in January, June's in
// December, its month loaded, then saved.
void BM_ZapisEdycjiKartoteki(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WybierzListe("B", state.range(1) == 1 ? 1 : 6);
  IdWybranejOsoby = Pesel(0);
  frmEdycjaKartoteki.Show();
  frmEdycjaKartoteki->cmdPobierz.Click();
  Zmierz(state, [] { frmEdycjaKartoteki->cmdZapisz.Click(); });
}

// The same save with June's gross and contribution base typed as 9 000
// (January's in January), so that the later months' cards are checked.
void BM_ZapisZmianyEdycjiKartoteki(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WybierzListe("B", state.range(1) == 1 ? 1 : 6);
  IdWybranejOsoby = Pesel(0);
  frmEdycjaKartoteki.Show();
  frmEdycjaKartoteki->cmdPobierz.Click();
  frmEdycjaKartoteki->txtBrutto.SetText("9000");
  frmEdycjaKartoteki->txtPodstawaZUS.SetText("9000");
  Zmierz(state, [] { frmEdycjaKartoteki->cmdZapisz.Click(); });
}

// The first employee of list B, who is on list C too, chosen.
void WybierzPierwszego(int miesiac) {
  WybierzListe("B", miesiac);
  RodzajPlatnika = "PU";
  IdWybranejOsoby = Pesel(0);
  NazwiskoWybranejOsoby = kNazwiska[0];
  ImieWybranejOsoby = kImiona[0];
}

// PIT-11's "Pobierz" of one person: the question of the year's cards of her
// list, then her year gathered.
void BM_Pit11JednejOsoby(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WybierzPierwszego(static_cast<int>(state.range(1)));
  frmPit11.Show();
  Zmierz(state, [] { frmPit11->cmdPobierz.Click(); });
  if (frmPit11->txtRazemPlaca.Text().empty() || frmPit11->txtRazemPlaca.Text() == "0")
    state.SkipWithError("the employee's year was not gathered");
}

// PIT-4's "Pobierz z kartotek" of the set's month.
void BM_Pit4(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Zmierz(state, [] { frmPit4->CmdWyliczPIT4.Click(); });
  if (frmPit4->TxtIlosc1.Text() == "0")
    state.SkipWithError("no employee was counted");
}

// The annual card's printout of one person of list B.
void BM_WydrukKartotekiRocznej(benchmark::State& state) {
  RokTrzechList rok(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WybierzPierwszego(static_cast<int>(state.range(1)));
  frmKartotekaRoczna.Show();
  Zmierz(state, [] { frmKartotekaRoczna->CmdDrukowanie.Click(); });
}

void RozmiaryIMiesiace(benchmark::internal::Benchmark* b) {
  b->ArgNames({"pracownicy", "miesiac"})
      ->ArgsProduct({{1000, 2000}, {1, 12}})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_KartotekaPierwszejListy)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_KartotekaOstatniejListy)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_BudowaZbioru)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_ZbiorkaZestawu)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_ZapisEdycjiKartoteki)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_ZapisZmianyEdycjiKartoteki)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_Pit11JednejOsoby)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_Pit4)->Apply(RozmiaryIMiesiace);
BENCHMARK(BM_WydrukKartotekiRocznej)->Apply(RozmiaryIMiesiace);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
