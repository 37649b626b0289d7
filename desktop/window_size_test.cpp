// The payroll list window keeps its size and its place while the user clicks
// its employees' rows, a row that shows a page of the additional lists among
// them, so the next click lands where the user points; the PIT-11 window fits
// a screen 1280 pixels wide without scrolling sideways; the list's pages, the
// annual card, PIT-11 and the trips show every button on a laptop's screen
// without scrolling. With
// TRELVIN_SCREENSHOTS naming a folder (a run on Xvfb), the screen is kept there
// at each step for a look.
#include <QAbstractButton>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "annual_cards/frm_edycja_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "desktop/desktop_fixture.h"
#include "income_tax/frm_pit11.h"
#include "payroll/frm_lista.h"
#include "payroll/frm_lista_fixture.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace desktop {
namespace {

const char* const kNazwiska[] = {"KOWALSKI",  "NOWAK",    "WIŚNIEWSKA",  "WÓJCIK",
                                 "KOWALCZYK", "KAMIŃSKA", "LEWANDOWSKI", "ZIELIŃSKA"};

// The office staff list of payer ORVETA in March 2009, eight employees with
// their pay records and the rates of 2009, as the list chooser leaves them.
class WindowSize : public DesktopTest {
 protected:
  void SetUp() override {
    using namespace trelvin;
    testkit::ResetState();
    SciezkaDanych = folder_.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "31-03-2009";
    for (const char* podfolder : {"person", "bazy", "Godziny"})
      std::filesystem::create_directories(folder_.Path() / "ORVETA" / podfolder);
    ZapiszRejestrList({Lista("Administracja", "Biuro", "a", "AB", 1)});
    OpisListy = LiniaListy(CzytajRejestrList().at(0));
    NazwaListy = platform::Left(OpisListy, 33);
    SkrotListy = "Biuro";
    testkit::ZapiszStawki(SciezkaDanych, {RekordStawekTestowy("2009", "18")});
    std::vector<RekordPlacy> place;
    for (int i = 0; i < static_cast<int>(std::size(kNazwiska)); ++i) {
      osoby_.push_back(Osoba(kNazwiska[i], "JAN", "8512151234" + std::to_string(i), i + 1));
      osoby_.back().Etat = "  1  1";
      place.push_back(PlacaOsoby(osoby_.back(), i + 1));
    }
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby_);
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, place);
  }
  void TearDown() override {
    DesktopTest::TearDown();
    testkit::ResetState();
  }

  // The month's hours list, holding the line of the employee of row `wiersz`.
  void ZapiszGodziny(int wiersz) const {
    const trelvin::RekordOsoby& osoba = osoby_.at(static_cast<std::size_t>(wiersz));
    testkit::ZapiszListeDodatkowa(
        trelvin::SciezkaListyDodatkowej(trelvin::RodzajListyDodatkowej::kGodziny,
                                        trelvin::SkrotListy, "0903"),
        {trelvin::NowaLiniaOsoby(trelvin::RodzajListyDodatkowej::kGodziny, osoba.Nazwisko,
                                 osoba.Imie, osoba.Pesel, osoba.KodUbezpieczenia,
                                 trelvin::SciezkaPlikuPlac(), trelvin::SciezkaPlikuOsob(),
                                 trelvin::WartosciStawek{})});
  }

  // The user's click on a row of the list, and the window redrawn after it.
  void KliknijWiersz(int wiersz) {
    auto& lista = Widget<QListWidget>(trelvin::frmlista->lstlista);
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {},
                      lista.visualItemRect(lista.item(wiersz)).center());
    for (int przebieg = 0; przebieg < 3; ++przebieg)
      LetEventLoopRun();
  }

  testkit::DataFolder folder_;
  std::vector<trelvin::RekordOsoby> osoby_;
};

TEST_F(WindowSize, ThePayrollListWindowKeepsItsSizeAndPlaceWhenARowIsClicked) {
  trelvin::frmlista->Show();
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  FormWindow& okno = WindowOf(*trelvin::frmlista);
  const QRect miejsce = okno.frameGeometry();
  const auto& wybrane = Widget<QAbstractButton>(trelvin::frmlista->cmdWybrane);
  const QPoint przycisk = wybrane.mapToGlobal(QPoint(0, 0));
  KeepScreenshot("lista_otwarta");

  const struct {
    const char* opis;
    int wiersz;
    bool zGodzinami;  // the month's hours list is there: the row shows its page
  } klikniecia[] = {
      {"the first row", 0, false},
      {"a later row", 6, false},
      {"a row with its hours page", 6, true},
      {"the first row with the hours page", 0, true},
      {"the last row", 7, true},
  };
  for (const auto& k : klikniecia) {
    SCOPED_TRACE(k.opis);
    if (k.zGodzinami)
      ZapiszGodziny(6);

    KliknijWiersz(k.wiersz);

    EXPECT_EQ(trelvin::frmlista->lstlista.ListIndex(), k.wiersz);
    EXPECT_EQ(trelvin::frmlista->Frame1.Visible(), k.zGodzinami);
    EXPECT_EQ(okno.frameGeometry(), miejsce);
    EXPECT_EQ(wybrane.mapToGlobal(QPoint(0, 0)), przycisk);
  }
  KeepScreenshot("lista_po_kliknieciu_z_godzinami");
}

// The screen of an office computer, 1280 pixels wide, less the frame a window
// manager adds (QtWindowHost's room for it).
constexpr int kSzerokoscEkranu = 1280 - 16;

// The window's contents fit its width: nothing is cut at its right edge for a
// sideways scroll to reach.
void ExpectNoSidewaysScroll(const FormWindow& okno) {
  const auto* obszar = qobject_cast<const QScrollArea*>(okno.centralWidget());
  ASSERT_NE(obszar, nullptr);
  EXPECT_EQ(obszar->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(obszar->widget()->sizeHint().width(), obszar->viewport()->width());
}

TEST_F(WindowSize, ThePit11WindowFitsAScreen1280PixelsWideWithoutScrollingSideways) {
  trelvin::IdWybranejOsoby = osoby_[0].Pesel;
  trelvin::NazwiskoWybranejOsoby = osoby_[0].Nazwisko;
  trelvin::ImieWybranejOsoby = osoby_[0].Imie;
  trelvin::PokazPit11();
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  FormWindow& okno = WindowOf(*trelvin::frmPit11);
  KeepScreenshot("pit11");

  EXPECT_LE(okno.frameGeometry().width(), kSzerokoscEkranu);
  ExpectNoSidewaysScroll(okno);
}

// The command buttons of the window, as shown: every one the user may press
// lies in sight without scrolling. Kept as a screenshot under `name`.
void ExpectButtonsInSight(const FormWindow& okno, const char* name) {
  SCOPED_TRACE(name);
  KeepScreenshot(name);
  int widziane = 0;
  for (const QPushButton* przycisk : okno.findChildren<QPushButton*>()) {
    if (!przycisk->isVisible() || !przycisk->isEnabled() || przycisk->text().isEmpty())
      continue;
    ++widziane;
    const QPoint gdzie = przycisk->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(InSightUnscrolled(okno, *przycisk))
        << przycisk->text().toStdString() << " at " << gdzie.x() << "," << gdzie.y();
  }
  EXPECT_GT(widziane, 0);
}

// Each page of the payroll list window as its tab shows it for the chosen
// employee (the month's list made on the first click of its tab), the annual
// card, PIT-11 and the business trips, as the user opens them on a laptop:
// none of them leaves a button below the screen's edge or beside it, and no
// page of the list window scrolls sideways.
TEST_F(WindowSize, TheListsPagesTheAnnualCardPit11AndTripsShowEveryButtonWithoutScrolling) {
  trelvin::IdWybranejOsoby = osoby_[0].Pesel;
  trelvin::NazwiskoWybranejOsoby = osoby_[0].Nazwisko;
  trelvin::ImieWybranejOsoby = osoby_[0].Imie;
  ZapiszGodziny(0);
  trelvin::frmlista->Show();
  KliknijWiersz(0);
  ASSERT_TRUE(trelvin::frmlista->Frame1.Visible());
  ExpectButtonsInSight(WindowOf(*trelvin::frmlista), "lista_godziny");
  ExpectNoSidewaysScroll(WindowOf(*trelvin::frmlista));
  const char* const strony[] = {"lista_dodatki", "lista_trzynastka", "lista_jubileusze",
                                "lista_swiadczenia"};
  for (int zakladka = 2; zakladka <= 5; ++zakladka) {
    dialogs.Answer(platform::answer::kOk);
    trelvin::frmlista->TabStrip1.ClickTab(zakladka);
    for (int przebieg = 0; przebieg < 3; ++przebieg)
      LetEventLoopRun();
    SCOPED_TRACE(strony[zakladka - 2]);
    ExpectButtonsInSight(WindowOf(*trelvin::frmlista), strony[zakladka - 2]);
    ExpectNoSidewaysScroll(WindowOf(*trelvin::frmlista));
  }
  trelvin::frmlista.Unload();

  trelvin::PokazKartotekeRoczna();
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  ExpectButtonsInSight(WindowOf(*trelvin::frmKartotekaRoczna), "kartoteka_roczna");
  trelvin::frmKartotekaRoczna->cmdEdycjaK.Click();
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  ExpectButtonsInSight(WindowOf(*trelvin::frmEdycjaKartoteki), "edycja_kartoteki");
  trelvin::frmEdycjaKartoteki.Unload();
  trelvin::frmKartotekaRoczna.Unload();

  trelvin::PokazPit11();
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  ExpectButtonsInSight(WindowOf(*trelvin::frmPit11), "pit11_przyciski");
  trelvin::frmPit11.Unload();

  // Without the payer's table of foreign allowances the window says so first.
  dialogs.Answer(platform::answer::kOk);
  trelvin::frmDelegacje->Show();
  for (int przebieg = 0; przebieg < 3; ++przebieg)
    LetEventLoopRun();
  ExpectButtonsInSight(WindowOf(*trelvin::frmDelegacje), "delegacje");
}

}  // namespace
}  // namespace desktop
