// The desktop's drawing of what a user's action changed, offscreen: filling a
// shown grid of 100 and 200 rows of 30 columns, changing one cell of the filled
// 200-row grid, and filling a shown list box with 1,000 lines of 130 characters,
// as a printout's preview does. Each action runs as the desktop runs a user's
// click, and the time includes the event loop's painting that follows it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "desktop/form_window.h"
#include "desktop/qt_window_host.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/form_instance.h"
#include "platform/list_box.h"
#include "platform/memory.h"

namespace {

constexpr int kGridCols = 30;

class FrmPomiar : public platform::Form {
 public:
  FrmPomiar() : Form("frmPomiar") {
    grdLista.Move(0, 0, 12000, 5000);
    lstPodglad.Move(0, 0, 12000, 5000);
    lstPodglad.SetFontName("Courier New");
    AddRow({&grdLista});
    AddRow({&lstPodglad});
  }

  platform::MSFlexGrid grdLista{*this, "grdLista"};
  platform::ListBox lstPodglad{*this, "lstPodglad"};
};

platform::FormInstance<FrmPomiar> frmPomiar;

desktop::QtWindowHost* host = nullptr;

// Runs `action` as the desktop runs a user's action on the window, then lets the
// event loop paint what it drew.
template <class Action>
void ActAndPaint(Action action) {
  host->WindowOf(*frmPomiar)->Act(action);
  QCoreApplication::processEvents();
}

// The text of a cell: its row number in the fixed column, an amount beside a name elsewhere.
std::string CellText(int row, int col) {
  return col == 0 ? std::to_string(row) : "KOWALSKI " + std::to_string(row * 100 + col) + ",00";
}

void FillGrid(platform::MSFlexGrid& grid, int rows) {
  grid.SetRows(rows + 1);
  grid.SetCols(kGridCols);
  for (int row = 0; row <= rows; ++row) {
    for (int col = 0; col < kGridCols; ++col)
      grid.SetTextMatrix(row, col, CellText(row, col));
  }
}

void EmptyGrid() {
  ActAndPaint([] {
    frmPomiar->grdLista.Clear();
    frmPomiar->grdLista.SetRows(2);
  });
}

void BM_FillShownGrid(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  frmPomiar.Show();
  for (auto _ : state) {
    state.PauseTiming();
    EmptyGrid();
    state.ResumeTiming();
    ActAndPaint([rows] { FillGrid(frmPomiar->grdLista, rows); });
  }
}
BENCHMARK(BM_FillShownGrid)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChangeOneCellOfAShownGrid(benchmark::State& state) {
  frmPomiar.Show();
  ActAndPaint([] { FillGrid(frmPomiar->grdLista, 200); });
  int change = 0;
  for (auto _ : state) {
    ActAndPaint([&change] { frmPomiar->grdLista.SetTextMatrix(100, 5, std::to_string(++change)); });
  }
}
BENCHMARK(BM_ChangeOneCellOfAShownGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillShownListBox(benchmark::State& state) {
  frmPomiar.Show();
  std::string line(130, '.');
  for (auto _ : state) {
    state.PauseTiming();
    ActAndPaint([] { frmPomiar->lstPodglad.Clear(); });
    state.ResumeTiming();
    ActAndPaint([&line] {
      for (int i = 0; i < 1000; ++i) {
        line.replace(0, 12, "Wiersz " + std::to_string(10000 + i));
        frmPomiar->lstPodglad.AddItem(line);
      }
    });
  }
}
BENCHMARK(BM_FillShownListBox)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  platform::KeepFreedMemory();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  {
    desktop::QtWindowHost windows([] {});
    host = &windows;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    host = nullptr;
  }
  platform::DestroyAllForms();
  return 0;
}
