// Page III driven as a user does: the opening that shows the employee's record,
// the save that keeps page II's fields, the messages of a failed opening and a
// failed save, and the buttons.
#include "employees/frm_kadry_iii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employees/frm_kadry_ii.h"
#include "employees/frm_kadry_iv.h"
#include "employees/strony_kadr_fixture.h"
#include "platform/dialogs.h"

namespace {

using namespace trelvin;
using trelvin_test::Kadry;
using trelvin_test::kBrakPracownika;
namespace mb = platform::mb;

// Works page III against personnel files prepared by each test and checks both the boxes and the
// file afterwards. Several tests set it beside page II, which writes to the same records: each
// page must keep the other's fields, and only page II may add a missing employee. The others cover
// damaged files, unmatched saves and the way on to page IV. Kowalska is the employee unless
// Wybierz picks another.
class FrmKadryIIITest : public trelvin_test::StronyKadr {};

TEST_F(FrmKadryIIITest, OpeningShowsTheFirstRecordOfTheEmployee) {
  RekordKadr rekord = Kadry(kKowalska);
  rekord.KursySzkolenia5 = "kurs kierowników wycieczek 12-05-2015";
  rekord.BHP1Termin = "14-03-2027";
  rekord.BadaniaLekarskie2Termin = "01-06-2026";
  rekord.DataWojska = "1990";
  // Same key, different course: the copy stands later in the file, so its text in the box would
  // mean that the opening had read past the first match.
  RekordKadr drugi = rekord;
  drugi.KursySzkolenia5 = "drugi rekord";
  ZapiszKadry({Kadry(kSzewczenko), rekord, drugi});
  frmKadryIII.Show();
  EXPECT_EQ(frmKadryIII->Caption(),
            "KOWALSKA ANNA - NAUCZ      Nauczyciele    Pesel = 85123101234");
  EXPECT_EQ(frmKadryIII->TxtKursySzkolenia5.Text(), "kurs kierowników wycieczek 12-05-2015");
  EXPECT_EQ(frmKadryIII->TxtBHP1Termin.Text(), "14-03-2027");
  EXPECT_EQ(frmKadryIII->TxtBadaniaLekarskie2Termin.Text(), "01-06-2026");
  EXPECT_EQ(frmKadryIII->txtDataWojska.Text(), "1990");
}

// In the same situation page II would append Kowalska; page III shows empty boxes and leaves the
// file byte for byte.
TEST_F(FrmKadryIIITest, AnEmployeeWithoutARecordSeesEmptyBoxesAndNothingIsWritten) {
  ZapiszKadry({Kadry(kNowak)});
  const std::string przed = Zawartosc();
  frmKadryIII.Show();
  EXPECT_EQ(frmKadryIII->TxtKursySzkolenia1.Text(), "");
  EXPECT_EQ(Zawartosc(), przed);
}

// Nowak has two records with one key, placed around Kowalska's. Opening shows the first, but a
// save on either page must change both.
TEST_F(FrmKadryIIITest, PagesTwoAndThreeKeepEachOthersFieldsAndEveryMatchIsChanged) {
  RekordKadr rekord = Kadry(kNowak);
  rekord.Pole67 = "x";
  rekord.Pole68 = "x";
  rekord.Pole74 = "x";
  rekord.Pole73 = "x";
  rekord.Koniec = "<Koniec>";
  rekord.JezykObcyI = "angielski - biegle";
  ZapiszKadry({rekord, Kadry(kKowalska), rekord});
  Wybierz(kNowak, "90010112345");

  frmKadryIII.Show();
  EXPECT_EQ(frmKadryIII->txtJezykObcyI.Text(), "angielski - biegle");
  frmKadryIII->TxtKursySzkolenia1.Type("kurs BHP 2020");
  frmKadryIII->TxtBHP2.Type("okresowe 10-01-2024");
  frmKadryIII->txtJezykObcyIII.Type("rosyjski - podstawowy");
  frmKadryIII->cmdZapiszZmiany3.Click();
  // Page II opens after page III has saved, so its own save has to carry the new courses and
  // languages through.
  frmKadryII.Show();
  EXPECT_EQ(frmKadryII->txtObywatelstwo.Text(), "POLSKIE");
  frmKadryII->TxtTytulZawodowy.Type("mgr fizyki");
  frmKadryII->CmdZapiszII.Click();
  // Page III was still open, so it is unloaded to make the next Show read what both saves left in
  // the file.
  frmKadryIII.Unload();
  frmKadryIII.Show();
  EXPECT_EQ(frmKadryIII->TxtBHP2.Text(), "okresowe 10-01-2024");

  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  // Nowak's two records. Page III empties Pole67 and Pole68, both pages empty Pole74, and neither
  // touches Pole73, so its "x" survives.
  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rekordy[i].KursySzkolenia1, "kurs BHP 2020");
    EXPECT_EQ(rekordy[i].JezykObcyIII, "rosyjski - podstawowy");
    EXPECT_EQ(rekordy[i].TytulZawodowy, "mgr fizyki");
    EXPECT_EQ(rekordy[i].Pole67, "");
    EXPECT_EQ(rekordy[i].Pole68, "");
    EXPECT_EQ(rekordy[i].Pole74, "");
    EXPECT_EQ(rekordy[i].Pole73, "x");
  }
  EXPECT_EQ(rekordy[1].KursySzkolenia1, "");
}

// Page II would rewrite this marker in lower case; page III must return it exactly as read.
TEST_F(FrmKadryIIITest, SaveKeepsTheEndMarkerAsRead) {
  RekordKadr rekord = Kadry(kKowalska);
  rekord.Koniec = "<Koniec>";
  ZapiszKadry({rekord});
  frmKadryIII.Show();
  frmKadryIII->TxtBHP3.Type("stanowiskowe");
  frmKadryIII->cmdZapiszZmiany3.Click();
  EXPECT_EQ(Rekordy()[0].Koniec, "<Koniec>");
  EXPECT_EQ(Rekordy()[0].BHP3, "stanowiskowe");
}

// Kowalska stands last, so the search for her runs into the cut end. Unlike page II, this page
// reports the failure, and it stays open afterwards.
TEST_F(FrmKadryIIITest, ATruncatedFileShowsTheErrorAndEndsTheOpening) {
  ZapiszKadry({Kadry(kNowak), Kadry(kKowalska)});
  UtnijOstatniaLinie();
  dialogi_.Answer(platform::answer::kOk);
  frmKadryIII.Show();
  // The opening's message says "lini" and the save's says "linii"; the texts are compared exactly,
  // so the two spellings must stay apart.
  EXPECT_EQ(dialogi_.Prompts(), std::vector<std::string>{" Błąd nr 62 w lini 1"});
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kOkOnly);
  EXPECT_EQ(dialogi_.Shown()[0].title, "Trelvin");
  EXPECT_TRUE(frmKadryIII.IsLoaded());
}

// Two failures on one open page: first the employee has gone from the file, then the file is cut
// as well. In the second case the reading error is reported instead of the missing employee.
TEST_F(FrmKadryIIITest, FailedOrUnmatchedSavesShowTheirMessageAndLeaveTheFile) {
  ZapiszKadry({Kadry(kKowalska)});
  frmKadryIII.Show();
  ZapiszKadry({Kadry(kNowak)});
  const std::string przed = Zawartosc();
  dialogi_.Answer(platform::answer::kOk);
  frmKadryIII->cmdZapiszZmiany3.Click();
  // Shown() keeps the earlier messages, so the newest one is taken from the end.
  EXPECT_EQ(dialogi_.Shown().back().prompt, kBrakPracownika);
  EXPECT_EQ(dialogi_.Shown().back().title, "Błąd zapisu");
  EXPECT_EQ(Zawartosc(), przed);

  UtnijOstatniaLinie();
  const std::string uciety = Zawartosc();
  dialogi_.Answer(platform::answer::kOk);
  frmKadryIII->cmdZapiszZmiany3.Click();
  EXPECT_EQ(dialogi_.Shown().back().prompt, " Błąd nr 62 w linii 1");
  EXPECT_EQ(Zawartosc(), uciety);
}

// Page IV reads the same employee's record on its own and stays open when page III is closed.
TEST_F(FrmKadryIIITest, ForwardOpensPageFourAndReturnClosesOnlyThisPage) {
  RekordKadr rekord = Kadry(kKowalska);
  rekord.StanCywilny = "mężatka";
  ZapiszKadry({rekord});
  frmKadryIII.Show();
  frmKadryIII->Command3.Click();
  ASSERT_TRUE(frmKadryIV.IsLoaded());
  EXPECT_EQ(frmKadryIV->txtStanCywilny.Text(), "mężatka");
  frmKadryIII->Command1.Click();
  EXPECT_FALSE(frmKadryIII.IsLoaded());
  EXPECT_TRUE(frmKadryIV.IsLoaded());
}

}  // namespace
