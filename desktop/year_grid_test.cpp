// The working-time year grid as drawn: the window's buttons under it widen none
// of its columns, so the day columns are alike and all 31 days are in view.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>

#include <cstdlib>
#include <string>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "desktop/desktop_fixture.h"
#include "platform/record_file.h"
#include "records/rekord_czasu_pracy.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace desktop {
namespace {

// Puts one payer, one pay list and one employee into the global state, writes a working-time
// record for that employee, then shows the real form and measures its grid. SetUp runs before the
// test body, so the globals and the record are in place by the time the form is shown.
class YearGrid : public DesktopTest {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder_.Text();
    trelvin::SkrotPlatnika = "ORVETA";
    trelvin::SkrotListy = "PROD";
    trelvin::DataListy = "15-03-2024";
    trelvin::NazwiskoWybranejOsoby = "ZIELIŃSKA";
    trelvin::ImieWybranejOsoby = "EWA";
    trelvin::IdWybranejOsoby = "80010112345";
    folder_.WriteFile("ORVETA\\godziny\\.keep", "");
    platform::RecordWriter plik(trelvin::SciezkaPlikuCzasuPracy());
    trelvin::ZapiszRekordCzasuPracy(
        plik, trelvin::NowyRekordCzasuPracy("ZIELIŃSKA", "EWA", "80010112345", "  1/  1"));
  }
  void TearDown() override {
    // The base fixture closes down first, while the globals still hold the values set in SetUp.
    DesktopTest::TearDown();
    testkit::ResetState();
  }

  testkit::DataFolder folder_;
};

TEST_F(YearGrid, TheDayColumnsAreAlikeAndAll31AreInView) {
  trelvin::frmRocznyCzasPracy.Show();
  // The widths are read after three passes of the event loop, so that posted show and layout
  // events are handled first.
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  if (const char* folder = std::getenv("TRELVIN_SCREENSHOTS"))
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) +
                                                         "/siatka_roku.png");
  const auto& siatka = Widget<QTableWidget>(trelvin::frmRocznyCzasPracy->MSFlexGrid1);
  // Column numbers equal day numbers here; column 0 is not compared, and the streamed day names
  // the column that differs.
  for (int dzien = 2; dzien <= 31; ++dzien)
    EXPECT_EQ(siatka.columnWidth(dzien), siatka.columnWidth(1)) << dzien;
  EXPECT_LE(siatka.columnWidth(1), 30);
  // The right edge of day 31 is its left position plus its width: at position 900 and width 30 the
  // viewport must be at least 930 wide.
  EXPECT_LE(siatka.columnViewportPosition(31) + siatka.columnWidth(31), siatka.viewport()->width());
}

}  // namespace
}  // namespace desktop
