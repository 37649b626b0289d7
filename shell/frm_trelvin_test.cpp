// The main window after the start: its menu bar, the list date check and store,
// the calendar, the clock, the captions of "&Zbiorówki ", the items that open the
// other windows and the end of the program when the window closes.
#include "shell/frm_trelvin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bank/frm_do_banku.h"
#include "business_trips/frm_delegacje.h"
#include "common/global_state.h"
#include "income_tax/frm_dane_do_pit4r.h"
#include "income_tax/frm_pit4.h"
#include "pay_settings/frm_podatki.h"
#include "pay_settings/frm_taryfikator.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "records/stawki_roku.h"
#include "shell/frm_instalacja.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_obsluga.h"
#include "shell/frm_splash.h"
#include "shell/frm_start.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "summaries/frm_zborka_l.h"
#include "testkit/full_disk.h"
#include "testkit/program_fixture.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;
using std::chrono::year;

class FrmTrelvinOkno : public FrmTrelvinTest {
 protected:
  void SetUp() override {
    PrzygotujDane();
    Uruchom();
  }
};

TEST_F(FrmTrelvinOkno, TheMenuBarHoldsTheMenusInTheirOrder) {
  std::vector<std::string> menu;
  for (const platform::Menu* gorne : platform::MenuBar(*frmTrelvin))
    menu.push_back(gorne->Caption() + " (" + std::to_string(gorne->Items().size()) + ")");
  EXPECT_EQ(menu, (std::vector<std::string>{"&Wybór grupy (0)", "&Zbiorówki  (14)",
                                            "&Instalacyjne (6)", "Wy&druki  (3)", "&Otoczenie (6)",
                                            "&Delegacje (0)", "&Archiwum (1)", "Ka&Lkulator (0)",
                                            "&Notatnik (0)", "&Pomoc (0)"}));
}

// The list date keeps its form (ten characters, the day, month and year in
// their places, any separators) and must be a day of the calendar. A refused
// date leaves the settings file byte for byte, the date in force and the
// field as typed.
TEST_F(FrmTrelvinOkno, TheListDateIsADayOfTheCalendarInItsForm) {
  const std::string zlaPostac = " Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr |Trelvin|0";
  const std::string brakDnia =
      "Błędna data w polu Data listy (wpisz dzień, który jest w kalendarzu, jako "
      "dd-mm-rrrr)|Błąd|48";
  struct Przypadek {
    std::string wpisana;
    const char* zapisana;  // nullptr: refused
    const char* okres;
    std::string komunikat;
  };
  const Przypadek przypadki[] = {
      {"01-12-2010", "01-12-2010", "1012", ""},
      {" 15-03-2009", "15-03-2009", "0903", ""},  // trimmed before the check and the store
      {"29-02-2008", "29-02-2008", "0802", ""},
      {"15/03/2009", "15/03/2009", "0903", ""},  // the separators are not tested
      {"31-02-2009", nullptr, "", brakDnia},
      {"29-02-2009", nullptr, "", brakDnia},
      {"31-04-2009", nullptr, "", brakDnia},
      {"15-03-20ab", nullptr, "", brakDnia},
      {"15-3-2009 ", nullptr, "", zlaPostac},
      {"15-03-09", nullptr, "", zlaPostac},
      {"00-03-2009", nullptr, "", zlaPostac},
      {"32-03-2009", nullptr, "", zlaPostac},
      {"15-13-2009", nullptr, "", zlaPostac},
      {"15-00-2009", nullptr, "", zlaPostac},
      {"ab-03-2009", nullptr, "", zlaPostac},
      {"12zł50", nullptr, "", zlaPostac},
      {"1.200,50", nullptr, "", zlaPostac},
      {"abc", nullptr, "", zlaPostac},
      {std::string(300, '1'), nullptr, "", zlaPostac},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wpisana);
    PrzygotujDane();
    ZapiszStawki(folder_.Text(), {RekordRoku("2008"), RekordRoku("2009"), RekordRoku("2010")});
    DataListy = "15-03-2009";
    OkresListy.clear();
    const std::string przed = folder_.ReadFile("instalka.dat");
    if (p.zapisana == nullptr)
      dialogi_.Answer(answer::kOk);

    frmTrelvin->txtDataListyS.SetText(p.wpisana);
    frmTrelvin->cmdPotwierdz.Click();

    if (p.zapisana == nullptr) {
      EXPECT_EQ(folder_.ReadFile("instalka.dat"), przed);
      EXPECT_EQ(OstatniDialog(), p.komunikat);
    } else {
      EXPECT_EQ(folder_.ReadFile("instalka.dat"), Ustawienia("", folder_.Text(), p.zapisana));
    }
    EXPECT_EQ(DataListy, p.zapisana != nullptr ? p.zapisana : "15-03-2009");
    EXPECT_EQ(OkresListy, p.okres);
    EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), p.wpisana);
  }
}

// Whichever way the user accepts a date, the field shows it in its usual
// colour, it is in force (the shared date, the list period and the settings
// file) and the calendar selects it, even when the calendar highlighted another
// day before. Enter and a click close the calendar; the button leaves it as it
// was.
TEST_F(FrmTrelvinOkno, TheAcceptedDateIsShownInForceAndInTheCalendar) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> akcja;
    bool kalendarzUkryty;
  };
  const Przypadek przypadki[] = {
      {"Enter after the typed date",
       [] {
         WpiszDateListy("13-12-2026");
         frmTrelvin->MonthView1.SetValue(year(2026) / std::chrono::December / 31);
         frmTrelvin->txtDataListyS.PressKey(platform::vbKeyReturn);
       },
       true},
      {"the accept button after the typed date",
       [] {
         WpiszDateListy("13-12-2026");
         frmTrelvin->cmdPotwierdz.Click();
       },
       false},
      {"a day clicked in the calendar, then the accept button",
       [] {
         frmTrelvin->txtDataListyS.Click();
         frmTrelvin->MonthView1.ClickDate(year(2026) / std::chrono::December / 13);
         frmTrelvin->cmdPotwierdz.Click();
       },
       true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    PrzygotujDane();
    ZapiszStawki(folder_.Text(), {RekordRoku("2009"), RekordRoku("2026")});
    DataListy = "15-03-2009";
    frmTrelvin->MonthView1.SetValue(year(2009) / std::chrono::March / 15);

    p.akcja();

    EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "13-12-2026");
    EXPECT_EQ(DataListy, "13-12-2026");
    EXPECT_EQ(OkresListy, "2612");
    EXPECT_EQ(folder_.ReadFile("instalka.dat"), Ustawienia("", folder_.Text(), "13-12-2026"));
    EXPECT_EQ(frmTrelvin->MonthView1.Value(), year(2026) / std::chrono::December / 13);
    EXPECT_NE(frmTrelvin->MonthView1.Visible(), p.kalendarzUkryty);
    EXPECT_EQ(frmTrelvin->txtDataListyS.ForeColor(), platform::color::kWindowText);
  }
}

// The accepted date's year's administrator is named from its acceptance. A
// date of a year the rates file has no record of is accepted with the words
// that name the year and the way to add it; no other year's administrator is
// put in force.
TEST_F(FrmTrelvinOkno, AnAcceptedDateNamesItsYearsAdministrator) {
  ZapiszStawki(folder_.Text(), {RekordRoku("2009"), RekordRoku("2010", "Ewa", "Nowak")});
  struct Przypadek {
    std::string data;
    std::string administrator;
    std::string komunikat;  // what the acceptance says, if anything
  };
  for (const Przypadek& p :
       {Przypadek{"31-03-2010", "Ewa Nowak", ""}, Przypadek{"31-03-2009", "Anna Kowalska", ""},
        Przypadek{"31-03-2011", "Anna Kowalska",
                  TrescBrakuStawekRoku("2011") + "|Brak stawek roku 2011|48"}}) {
    SCOPED_TRACE(p.data);
    const std::size_t przed = dialogi_.Shown().size();
    if (!p.komunikat.empty())
      dialogi_.Answer(answer::kOk);
    WpiszDateListy(p.data);
    frmTrelvin->cmdPotwierdz.Click();
    EXPECT_EQ(DataListy, p.data);
    EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), p.administrator);
    if (p.komunikat.empty()) {
      EXPECT_EQ(dialogi_.Shown().size(), przed);
    } else {
      ASSERT_EQ(dialogi_.Shown().size(), przed + 1);
      EXPECT_EQ(OstatniDialog(), p.komunikat);
    }
  }
}

// A day clicked in the calendar only fills the field, in red: the date in
// force, the list period and the settings file stay as they were, and a window
// opened meanwhile works on the date in force, until "&Akceptacja Daty".
TEST_F(FrmTrelvinOkno, AClickedDayIsNotInForceUntilAccepted) {
  ZapiszStawki(folder_.Text(), {RekordRoku("2009"), RekordRoku("2026")});
  const std::string przed = folder_.ReadFile("instalka.dat");
  const std::string okresPrzed = OkresListy;
  frmTrelvin->txtDataListyS.Click();
  frmTrelvin->MonthView1.ClickDate(year(2026) / std::chrono::December / 13);

  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "13-12-2026");
  EXPECT_EQ(frmTrelvin->txtDataListyS.ForeColor(), platform::color::kRed);
  EXPECT_FALSE(frmTrelvin->MonthView1.Visible());
  EXPECT_EQ(DataListy, "15-03-2009");
  EXPECT_EQ(OkresListy, okresPrzed);
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), przed);
  frmTrelvin->stawki.Click();
  EXPECT_EQ(frmPodatki->Label18.Caption(), "Stawki obowiązujące na 2009 rok");

  frmTrelvin->cmdPotwierdz.Click();
  EXPECT_EQ(DataListy, "13-12-2026");
  EXPECT_EQ(OkresListy, "2612");
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), Ustawienia("", folder_.Text(), "13-12-2026"));
  EXPECT_EQ(frmTrelvin->txtDataListyS.ForeColor(), platform::color::kWindowText);
}

// Typing marks the field as well, and typing the date in force back unmarks it.
TEST_F(FrmTrelvinOkno, TheFieldIsRedWhileItDiffersFromTheDateInForce) {
  WpiszDateListy("01-04-2009");
  EXPECT_EQ(frmTrelvin->txtDataListyS.ForeColor(), platform::color::kRed);

  WpiszDateListy("15-03-2009");
  EXPECT_EQ(frmTrelvin->txtDataListyS.ForeColor(), platform::color::kWindowText);
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), Ustawienia("", folder_.Text()));
}

TEST_F(FrmTrelvinOkno, AClickedDayLeavesTheFocusOnTheAcceptButton) {
  frmTrelvin->txtDataListyS.Click();

  frmTrelvin->MonthView1.ClickDate(year(2009) / std::chrono::April / 30);

  EXPECT_TRUE(frmTrelvin->cmdPotwierdz.HasFocus());
}

TEST_F(FrmTrelvinOkno, EnterOnAWronglyTypedDateKeepsItForCorrectionAndChangesNothingInForce) {
  WpiszDateListy("13-13-2026");

  dialogi_.Answer(answer::kOk);
  frmTrelvin->txtDataListyS.PressKey(platform::vbKeyReturn);

  EXPECT_EQ(OstatniDialog(), " Źle wpisana data listy - popraw wg. wzoru :dd-mm-rrrr |Trelvin|0");
  EXPECT_EQ(frmTrelvin->txtDataListyS.Text(), "13-13-2026");
  EXPECT_EQ(DataListy, "15-03-2009");
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), Ustawienia("", folder_.Text()));
}

// A date the full disk keeps out of the settings is said with the file left
// unwritten; it stays in the field, nothing changes in force and no error
// escapes the window.
TEST_F(FrmTrelvinOkno, ADateTheFullDiskKeepsOutOfTheSettingsIsSaidAndNotInForce) {
  const std::string przed = folder_.ReadFile("instalka.dat");
  const std::string okresPrzed = OkresListy;
  const std::string pokazane = testkit::TextOnFullDisk(20, [&] {
    WpiszDateListy("13-12-2026");
    dialogi_.Answer(answer::kOk);
    frmTrelvin->cmdPotwierdz.Click();
    return OstatniDialog() + "|" + frmTrelvin->txtDataListyS.Text() + "|" + DataListy + "|" +
           (OkresListy == okresPrzed ? "period kept" : OkresListy);
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd nr 75 - data listy nie została zapisana",
                                               folder_.Path() / "instalka.dat") +
                          "|Błąd zapisu daty listy|16|13-12-2026|15-03-2009|period kept");
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), przed);
}

// The calendar opens on the date the field shows, not on the day it last held.
TEST_F(FrmTrelvinOkno, TheCalendarOpensOnTheFieldsDate) {
  frmTrelvin->MonthView1.SetValue(year(2026) / std::chrono::December / 31);

  frmTrelvin->txtDataListyS.Click();

  EXPECT_TRUE(frmTrelvin->MonthView1.Visible());
  EXPECT_EQ(frmTrelvin->MonthView1.Value(), year(2009) / std::chrono::March / 15);
}

TEST_F(FrmTrelvinOkno, TheClockShowsTheTimeEachSecond) {
  EXPECT_EQ(frmTrelvin->tmCzas.Interval(), 1000);
  zegar_.Set(platform::At(year(2009) / std::chrono::March / 15, 14, 30, 5));

  frmTrelvin->tmCzas.Tick();

  EXPECT_EQ(frmTrelvin->lbGodzina.Caption(), "14:30:05");
}

TEST_F(FrmTrelvinOkno, OpeningZbiorowkiRenewsThreeCaptions) {
  SymbolZestawu = "B";
  ZestawZUS = "AB";

  frmTrelvin->mnuGlobalne.Click();

  EXPECT_EQ(frmTrelvin->mnuWyborList.Caption(), "&Wybór zestawu do przetwarzania - aktualnie = B");
  EXPECT_EQ(frmTrelvin->mnuDoZUS.Caption(), "&Do ZUS-przeniesienie do Płatnika  z zestawów AB");
  EXPECT_EQ(frmTrelvin->ZbiorkaL.Caption(), "&Zbiorówka list płac z zestawu B");
}

TEST_F(FrmTrelvinOkno, ItemsOfBuiltWindowsShowThem) {
  // Payer ABC has its folder, where the registry window makes its first registry.
  folder_.WriteFile("ABC\\.keep", "");
  struct Przypadek {
    platform::Menu FrmTrelvin::*pozycja;
    const char* podpis;
    std::function<bool()> pokazane;
  };
  const Przypadek przypadki[] = {
      {&FrmTrelvin::Platnik, "&Dane Płatnika", [] { return Pokazane(frmMojaFirma); }},
      {&FrmTrelvin::instalacjalist, "&Instalacja list płac",
       [] { return Pokazane(frmInstalacja); }},
      {&FrmTrelvin::start, "Instalacja &kontrolek", [] { return Pokazane(frmStart); }},
      {&FrmTrelvin::obsluga, "&Administrator", [] { return Pokazane(frmObsluga); }},
      {&FrmTrelvin::pomoc, "&Pomoc", [] { return Pokazane(frmSplash); }},
      {&FrmTrelvin::mnuBanki, "Do &Banków", [] { return Pokazane(frmDoBanku); }},
  };
  for (const Przypadek& p : przypadki) {
    platform::Menu& pozycja = (*frmTrelvin).*p.pozycja;
    SCOPED_TRACE(p.podpis);
    ASSERT_EQ(pozycja.Caption(), p.podpis);
    EXPECT_FALSE(p.pokazane());

    pozycja.Click();

    EXPECT_TRUE(p.pokazane());
  }
  EXPECT_TRUE(frmTrelvin->Visible());
}

// Without a chosen payer every path of a payer's file would lead into the data
// folder itself: the items of the windows on those files say so, as the list
// chooser does, and open nothing.
TEST_F(FrmTrelvinOkno, ItemsOfThePayersWindowsWaitForAChosenPayer) {
  SkrotPlatnika.clear();
  struct Przypadek {
    platform::Menu FrmTrelvin::*pozycja;
    std::function<bool()> zaladowane;
  };
  const Przypadek przypadki[] = {
      {&FrmTrelvin::instalacjalist, [] { return frmInstalacja.IsLoaded(); }},
      {&FrmTrelvin::ZbiorkaL, [] { return FrmZborkaL.IsLoaded(); }},
      {&FrmTrelvin::mnuPit4, [] { return frmPit4.IsLoaded(); }},
      {&FrmTrelvin::Pit4Roczny, [] { return frmDaneDoPIT4R.IsLoaded(); }},
      {&FrmTrelvin::mnuDoZUS, [] { return frmDoZUS.IsLoaded(); }},
      {&FrmTrelvin::mnuSkladkiZUS, [] { return frmRCP.IsLoaded() || frmDoZUS.IsLoaded(); }},
      {&FrmTrelvin::mnuBanki, [] { return frmDoBanku.IsLoaded(); }},
      {&FrmTrelvin::mnuDelegacje, [] { return frmDelegacje.IsLoaded(); }},
  };
  testkit::ScriptedDialogs dialogi;
  for (const Przypadek& p : przypadki) {
    platform::Menu& pozycja = (*frmTrelvin).*p.pozycja;
    SCOPED_TRACE(pozycja.Caption());
    if (p.pozycja == &FrmTrelvin::mnuDelegacje)
      dialogi.Answer(platform::answer::kYes);
    dialogi.Answer(platform::answer::kOk);
    pozycja.Click();
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Nie wybrano Płatnika ! Wybierz >Instalacyjne >Dane Płatnika! ");
    EXPECT_EQ(dialogi.Shown().back().title, "Brak danych Płatnika");
    EXPECT_FALSE(p.zaladowane());
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "instal.dat"));
}

// The transfer window opens beside the main window; the contribution set's grid
// asks first, and for a month without a set leaves the transfer window loaded,
// unseen.
TEST_F(FrmTrelvinOkno, SocialInsuranceItemsOpenTheTransferAndTheGrid) {
  frmTrelvin->mnuDoZUS.Click();
  EXPECT_TRUE(Pokazane(frmDoZUS));
  frmDoZUS.Unload();

  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(platform::answer::kNo)
      .Answer(platform::answer::kYes)
      .Answer(platform::answer::kOk);
  frmTrelvin->mnuSkladkiZUS.Click();
  EXPECT_FALSE(frmRCP.IsLoaded());
  frmTrelvin->mnuSkladkiZUS.Click();

  EXPECT_EQ(dialogi.Prompts(), (std::vector<std::string>{
                                   "Zestawienie to można wykonać po wykonaniu zestawu RCP do ZUS !",
                                   "Zestawienie to można wykonać po wykonaniu zestawu RCP do ZUS !",
                                   "Brak wykonanego przeniesienia do ZUS"}));
  EXPECT_EQ(dialogi.Shown()[0].title, "Podgląd i aktualizacja i drukowanie zbioru RCP do ZUS !");
  EXPECT_FALSE(frmRCP.IsLoaded());
  ASSERT_TRUE(frmDoZUS.IsLoaded());
  EXPECT_FALSE(frmDoZUS->Visible());
}

TEST_F(FrmTrelvinOkno, AnAdministratorSaveRenewsTheAdministratorLabel) {
  ASSERT_EQ(frmTrelvin->lbAdministrator.Caption(), "Anna Kowalska");
  frmTrelvin->obsluga.Click();
  frmObsluga->txtImieA.SetText("Grażyna");
  frmObsluga->txtNazwiskoA.SetText("Zielińska");

  frmObsluga->cmdZapiszZmiany.Click();

  EXPECT_EQ(frmTrelvin->lbAdministrator.Caption(), "Grażyna Zielińska");
}

TEST_F(FrmTrelvinOkno, StawkiAndTaryfikatorOpenTheRatesAndPayScaleWindows) {
  frmTrelvin->stawki.Click();
  ASSERT_TRUE(frmPodatki.IsLoaded());
  EXPECT_TRUE(frmPodatki->Visible());
  EXPECT_EQ(frmPodatki->Label18.Caption(), "Stawki obowiązujące na 2009 rok");

  frmTrelvin->Taryfikator.Click();
  ASSERT_TRUE(frmTaryfikator.IsLoaded());
  EXPECT_TRUE(frmTaryfikator->Visible());
}

TEST_F(FrmTrelvinOkno, ThePit4ItemsShowTheMonthAndYearWindowsBesideTheMainWindow) {
  frmTrelvin->mnuPit4.Click();
  ASSERT_TRUE(frmPit4.IsLoaded());
  EXPECT_TRUE(frmPit4->Visible());
  EXPECT_EQ(frmPit4->txtDataPIT4.Text(), DataListy);

  frmTrelvin->Pit4Roczny.Click();
  ASSERT_TRUE(frmDaneDoPIT4R.IsLoaded());
  EXPECT_TRUE(frmDaneDoPIT4R->Visible());
  EXPECT_TRUE(frmTrelvin->Visible());
}

TEST_F(FrmTrelvinOkno, ClosingTheWindowUnloadsThePayerWindowAndEndsTheProgram) {
  for (const bool przycisk : {true, false}) {
    SCOPED_TRACE(przycisk);
    testkit::ResetState();
    Uruchom();
    ASSERT_TRUE(frmMojaFirma.IsLoaded());
    ZapisKonca host;

    if (przycisk)
      frmTrelvin->cmdKoniec.Click();
    else
      frmTrelvin->Close();

    EXPECT_EQ(host.konce, 1);
    EXPECT_FALSE(frmTrelvin.IsLoaded());
    EXPECT_FALSE(frmMojaFirma.IsLoaded());
    EXPECT_FALSE(UruchomProgram());
  }
}

}  // namespace
