// Page IV driven as a user does: the opening with its single restart, the save
// of the spouse and the children that changes only this page's fields, the
// messages of a save, and the buttons that close the pages.
#include "employees/frm_kadry_iv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employees/frm_kadry_ii.h"
#include "employees/frm_kadry_iii.h"
#include "employees/strony_kadr_fixture.h"
#include "platform/dialogs.h"

namespace {

using namespace trelvin;
using trelvin_test::Kadry;
using trelvin_test::kBrakPracownika;
namespace mb = platform::mb;

// Adds nothing to the shared fixture; the derived class gives these tests a suite name of their
// own, which TEST_F takes from the class.
class FrmKadryIVTest : public trelvin_test::StronyKadr {};

// Boxes count from 0 and fields from 1, so box 6 must show Dzieci7. Checking both the first and
// the last row catches a mapping shifted by one.
TEST_F(FrmKadryIVTest, ChildrenRowsMapToTheirFieldsTopRowFirst) {
  RekordKadr rekord = Kadry(kKowalska);
  rekord.Dzieci1 = "Zofia";
  rekord.DzieciData1 = "03-04-2012";
  rekord.Dzieci7 = "Antoni";
  rekord.DzieciData7 = "19-11-2020";
  rekord.NazwiskoMalzonka = "KOWALSKI";
  rekord.AdresMalzonka = "Kalisz, ul. Górnośląska 5, tel. 62 765 43 21";
  ZapiszKadry({rekord});
  frmKadryIV.Show();
  EXPECT_EQ(frmKadryIV->txtDzieci(0).Text(), "Zofia");
  EXPECT_EQ(frmKadryIV->txtDzieciData(0).Text(), "03-04-2012");
  EXPECT_EQ(frmKadryIV->txtDzieci(6).Text(), "Antoni");
  EXPECT_EQ(frmKadryIV->txtDzieciData(6).Text(), "19-11-2020");
  EXPECT_EQ(frmKadryIV->txtNazwiskoMalzonka.Text(), "KOWALSKI");
  EXPECT_EQ(frmKadryIV->txtAdresMazonka.Text(), "Kalisz, ul. Górnośląska 5, tel. 62 765 43 21");
}

TEST_F(FrmKadryIVTest, SaveChangesOnlyThisPagesFieldsOfAnEmptyCitizenshipRecord) {
  RekordKadr rekord = Kadry(kNowak);
  // These four fields have no box on this page, so a save that dropped or reset them would show in
  // the file comparison.
  rekord.Pole19 = "x";
  rekord.Pole74 = "x";
  rekord.TytulZawodowy = "mgr inż.";
  rekord.Koniec = "<Koniec>";
  // The edited record stands second, so the save has to find it by employee and leave the first
  // one as it was.
  ZapiszKadry({Kadry(kKowalska), rekord});
  Wybierz(kNowak, "90010112345");
  frmKadryIV.Show();
  frmKadryIV->txtStanCywilny.Type("żonaty");
  frmKadryIV->txtImieMalzonka.Type("Ewa");
  frmKadryIV->txtNazwiskoPanienskieZony.Type("ZIELIŃSKA");
  frmKadryIV->txtDzieci(1).Type("Kacper");
  frmKadryIV->txtDzieciData(1).Type("07-02-2016");
  frmKadryIV->Command2.Click();

  EXPECT_TRUE(dialogi_.Shown().empty());
  RekordKadr oczekiwany = rekord;
  // The one expected change that was not typed: the save itself puts the citizenship into the
  // record.
  oczekiwany.Obywatelstwo = "POLSKIE";
  oczekiwany.StanCywilny = "żonaty";
  oczekiwany.ImieMalzonka = "Ewa";
  oczekiwany.NazwiskoPanienskieZony = "ZIELIŃSKA";
  oczekiwany.Dzieci2 = "Kacper";
  oczekiwany.DzieciData2 = "07-02-2016";
  // Read before the next call overwrites the same file with the expected records; both texts then
  // come from whole files and compare every field.
  const std::string zapisany = Zawartosc();
  ZapiszKadry({Kadry(kKowalska), oczekiwany});
  EXPECT_EQ(zapisany, Zawartosc());
}

TEST_F(FrmKadryIVTest, AFailingOpeningIsStartedOnceMoreThenEnds) {
  ZapiszKadry({Kadry(kNowak), Kadry(kKowalska)});
  UtnijOstatniaLinie();
  // One answer for each of the two readings Form_Load makes.
  dialogi_.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmKadryIV.Show();
  EXPECT_EQ(dialogi_.Prompts(),
            (std::vector<std::string>{" Błąd nr 62 w lini 1", " Błąd nr 62 w lini 1"}));
  EXPECT_TRUE(frmKadryIV.IsLoaded());
}

TEST_F(FrmKadryIVTest, UnmatchedSaveSaysSoAndLeavesTheFile) {
  ZapiszKadry({Kadry(kKowalska)});
  Wybierz(kSzewczenko, "EK7654321");
  frmKadryIV.Show();
  // Taken after the opening, so a difference could come only from the save.
  const std::string przed = Zawartosc();
  dialogi_.Answer(platform::answer::kOk);
  frmKadryIV->Command2.Click();
  // Stops the test here if no message came, since the next lines index the first one.
  ASSERT_EQ(dialogi_.Shown().size(), 1u);
  EXPECT_EQ(dialogi_.Shown()[0].prompt, kBrakPracownika);
  EXPECT_EQ(dialogi_.Shown()[0].style, mb::kOkOnly | mb::kCritical);
  EXPECT_EQ(Zawartosc(), przed);
}

TEST_F(FrmKadryIVTest, ToTheStartClosesAllThreePagesAndReturnOnlyThisOne) {
  ZapiszKadry({Kadry(kKowalska)});
  frmKadryII.Show();
  // The same button names act differently by page: Command2 here opens page III, whose Command3
  // opens page IV.
  frmKadryII->Command2.Click();
  frmKadryIII->Command3.Click();
  frmKadryIV->Command1.Click();
  EXPECT_FALSE(frmKadryIV.IsLoaded());
  EXPECT_TRUE(frmKadryIII.IsLoaded());
  frmKadryIII->Command3.Click();
  // On page IV Command3 unloads this page, then III, then II, going on only while each has really
  // closed.
  frmKadryIV->Command3.Click();
  EXPECT_FALSE(frmKadryIV.IsLoaded());
  EXPECT_FALSE(frmKadryIII.IsLoaded());
  EXPECT_FALSE(frmKadryII.IsLoaded());
}

}  // namespace
