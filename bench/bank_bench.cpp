// The transfer list of two lists of 1,000 and 2,000 employees in all: the build
// from the card files and from the additional-payments lists, the window's load,
// sort and save, the printout and the home-banking and diskette files, as the
// user presses the window's buttons, on a printer that only counts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bank/frm_do_banku.h"
#include "bench/atrapy.h"
#include "bench/folder_danych.h"
#include "bench/pomiary.h"
#include "bench/rozmiary.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"

namespace {

namespace fs = std::filesystem;
using namespace trelvin;

// Shared by every card and every additional line, so the records differ by person and amount, not
// by account.
constexpr char kKonto[] = "12102012340000000000001234";

RekordListy ListaZestawu(const std::string& skrot, const std::string& zestaw) {
  RekordListy r;
  PolaZWpisu(r, "Lista " + skrot, skrot, "a", zestaw);
  r.NumerRekordu = NumerListyTekst(1);
  return r;
}

// Values vary by index in short cycles. For i = 705 the ROR amount is 2000 + 5 = 2005, the house
// number is 105 + 1 = 106, the flat is "4" because 705 divides by 3, and there is no benefit
// because it does not divide by 9. The + 1 keeps house numbers in 1 to 200, never 0.
RekordKarty KartaBanku(int i) {
  RekordKarty r;
  r.Poczatek = "<Poczatek>";
  r.Nazwisko = bench::kNazwiska[i % 5];
  r.Imie = bench::kImiona[i % 5];
  r.Pesel = bench::Pesel(i);
  r.ROR = 2000 + i % 700;
  r.ZasilkiNaROR = i % 9 == 0 ? 150 : 0;
  r.NumerKontaROR = kKonto;
  r.Kod = "90-001";
  r.Miejscowosc = "Łódź";
  r.Ulica = "Piotrkowska";
  r.NrDomu = std::to_string(i % 200 + 1);
  r.Lokal = i % 3 == 0 ? "4" : "";
  r.DataListy = "15-01-2010";
  r.Status = 1;
  r.Koniec = "<koniec>";
  return r;
}

// Kwota3 runs from 500 to 799, so i = 650 gives 550. It is the numbered amount filled here, and
// BM_BudowaZDodatkow types 3 into txtNrDodatku to match.
RekordListyDodatkowej LiniaDodatkow(int i) {
  RekordListyDodatkowej r;
  r.Nazwisko = bench::kNazwiska[i % 5];
  r.Imie = bench::kImiona[i % 5];
  r.Pesel = bench::Pesel(i);
  r.StawkaPodatku = .18;
  r.KwotaROR = 1.0;
  r.NumerKontaROR = kKonto;
  r.BruttoOd01 = 10000.0;
  r.Kwota3 = 500.0 + i % 300;
  return r;
}

// The benchmarks' data folder with two lists "A" and "B" of set "AB", their card
// files and additional-payments lists of January 2010 and the home folder's
// diskette drive; the window's dialogs answered and its printer counting.
class FolderBanku {
 public:
  // The base folder is made for 0 employees because the records come from the loops below. The
  // symbol and the period are set first: the file paths are built from OkresListy, and the window
  // opens at the end over finished data.
  explicit FolderBanku(int pracownicy) : folder_(0) {
    SymbolZestawu = "AB";
    OkresListy = "1001";
    KontoBankowePlatnika = "11102000000000000000000001";  // the home-banking file's payer
    ZapiszRejestrList({ListaZestawu("A", "A"), ListaZestawu("B", "B")});
    // Half of the employees go to each list: with 1,000, list A gets indexes 0 to 499 and list B
    // 500 to 999, so no index is in both. An odd count would lose its last employee to the integer
    // division.
    const int naListe = pracownicy / 2;
    for (int lista = 0; lista < 2; ++lista) {
      const std::string skrot = lista == 0 ? "A" : "B";
      platform::RecordWriter karty(SciezkaPlikuKart(skrot, OkresListy));
      // The folder has to exist before the writer on the next line opens a file in it.
      fs::create_directories(platform::LinuxPath(FolderPlatnika() + "\\Dodatki"));
      platform::RecordWriter dodatki(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, skrot, OkresListy));
      for (int i = lista * naListe; i < (lista + 1) * naListe; ++i) {
        ZapiszRekordKarty(karty, KartaBanku(i));
        ZapiszRekordListyDodatkowej(dodatki, LiniaDodatkow(i));
      }
    }
    // The previous home folder is kept before it is replaced, so that the destructor can put it
    // back.
    poprzedniDom_ = platform::HomeFolder();
    platform::SetHomeFolder(platform::LinuxPath(SciezkaDanych));
    fs::create_directories(platform::LinuxPath(SciezkaDanych) / "A");
    poprzedniDialog_ = platform::SetDialogHost(&uzytkownik_);
    poprzedniaDrukarka_ = platform::SetPrinterBackend(&drukarka_);
    frmDoBanku.Show();
    frmDoBanku->txtNrUnikatowy.Type("1020");
  }
  ~FolderBanku() {
    frmDoBanku.Unload();
    platform::SetPrinterBackend(poprzedniaDrukarka_);
    platform::SetDialogHost(poprzedniDialog_);
    platform::SetHomeFolder(poprzedniDom_);
  }
  FolderBanku(const FolderBanku&) = delete;
  FolderBanku& operator=(const FolderBanku&) = delete;

 private:
  // Declared first, so it is built before the other members and destroyed after them.
  bench::FolderPlacowy folder_;
  bench::PotwierdzajacyUzytkownik uzytkownik_;
  bench::LiczacaDrukarka drukarka_;
  fs::path poprzedniDom_;
  platform::DialogHost* poprzedniDialog_ = nullptr;
  platform::PrinterBackend* poprzedniaDrukarka_ = nullptr;
};

void BM_BudowaZKart(benchmark::State& state) {
  FolderBanku folder(static_cast<int>(state.range(0)));
  for (auto _ : state)
    frmDoBanku->CmdUtworzRor.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BudowaZKart)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_BudowaZDodatkow(benchmark::State& state) {
  FolderBanku folder(static_cast<int>(state.range(0)));
  // The source and the payment number are chosen once, outside the loop; each pass then only
  // repeats the build.
  frmDoBanku->CmbWybierzListe.ClickItem(2);
  frmDoBanku->txtNrDodatku.Type("3");
  for (auto _ : state)
    frmDoBanku->CmdUtworzRor.Click();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BudowaZDodatkow)->Apply(bench::TysiacIDwaTysiacePracownikow);

// Each of the window's grid steps, and the files made from the list, on a list
// built once.
template <class Krok>
void NaZbudowanejLiscie(benchmark::State& state, Krok krok) {
  // The folder and the build lie outside the loop, so only `krok` is timed. The steps capture
  // nothing, as they reach the window through the global frmDoBanku.
  FolderBanku folder(static_cast<int>(state.range(0)));
  frmDoBanku->CmdUtworzRor.Click();
  for (auto _ : state)
    krok();
  state.SetComplexityN(state.range(0));
}

void BM_Wczytanie(benchmark::State& state) {
  NaZbudowanejLiscie(state, [] { frmDoBanku->cmdPrzegladaj.Click(); });
}
BENCHMARK(BM_Wczytanie)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_Sortowanie(benchmark::State& state) {
  NaZbudowanejLiscie(state, [] {
    // Reloading before each sort gives it the file's order again rather than rows it has already
    // sorted. The time therefore includes one load; compare with BM_Wczytanie to see the sort's
    // share.
    frmDoBanku->cmdPrzegladaj.Click();
    frmDoBanku->cmdSort.Click();
  });
}
BENCHMARK(BM_Sortowanie)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_Zapis(benchmark::State& state) {
  // There is no cmdPrzegladaj first: the save works on what the build, and then each earlier save,
  // left in the window.
  NaZbudowanejLiscie(state, [] { frmDoBanku->cmdZapiszPosortowany.Click(); });
}
BENCHMARK(BM_Zapis)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_Wydruk(benchmark::State& state) {
  // The counting printer draws nothing, so the time is the program's own layout work. Its text
  // widths are plain arithmetic: 20 characters at size 10 measure 12 * 10 * 20 = 2400 of a page
  // 11906 wide.
  NaZbudowanejLiscie(state, [] { frmDoBanku->cmdDrukujROR.Click(); });
}
BENCHMARK(BM_Wydruk)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_HomeNet(benchmark::State& state) {
  NaZbudowanejLiscie(state, [] { frmDoBanku->cmdDohomenet.Click(); });
}
BENCHMARK(BM_HomeNet)->Apply(bench::TysiacIDwaTysiacePracownikow);

void BM_Dyskietka(benchmark::State& state) {
  // Depends on the folder "A" that FolderBanku creates under the replaced home folder.
  NaZbudowanejLiscie(state, [] { frmDoBanku->CmdNaDyskietke.Click(); });
}
BENCHMARK(BM_Dyskietka)->Apply(bench::TysiacIDwaTysiacePracownikow);

}  // namespace

int main(int argc, char** argv) {
  return trelvin::bench::UruchomPomiary(argc, argv);
}
