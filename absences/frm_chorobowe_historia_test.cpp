// The sick-leave window's history of the year: the months with days paid by
// the payer or on behalf of the social insurer, taken from the card files, and
// the year's sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_chorobowe.h"

namespace chorobowe_test {
namespace {

// Writes card files for chosen months, opens the window, presses the history button and reads the
// grid back as text. Files must be in place before Historia() is called, since the press reads
// them. Row 0 holds the headings, months follow in calendar order, and the last row holds the
// year's sums. Sumy() takes the four cells from column 18 on: payer days, payer amount, insurer
// days, insurer amount. Checks on the number of rows come first, so that the later ones read rows
// that exist.
class HistoriaTest : public ChoroboweTest {
 protected:
  void SetUp() override {
    ChoroboweTest::SetUp();
    ZapiszPlace({Nowak()});
  }
  static RekordKarty KartaNowak() {
    return testkit::Karta("NOWAK", "Anna", kPeselNowak, "31-03-2005");
  }
  static void ZapiszMiesiac(const std::string& okres, const std::vector<RekordKarty>& karty) {
    testkit::ZapiszKarty(SciezkaPlikuKart(okres), karty);
  }
  static std::vector<std::string> Wiersz(int wiersz) {
    std::vector<std::string> komorki;
    for (int k = 0; k < Okno().MSFlexGrid9.Cols(); ++k)
      komorki.push_back(Okno().MSFlexGrid9.TextMatrix(wiersz, k));
    return komorki;
  }
  static std::vector<std::string> Sumy(int wiersz) {
    const std::vector<std::string> komorki = Wiersz(wiersz);
    return {komorki.begin() + 18, komorki.end()};
  }
  static void Historia() {
    Otworz();
    Okno().cmdHistoriachorobowego.Click();
  }
};

TEST_F(HistoriaTest, ShowsAMonthOfInsurerPaidSickLeaveWithItsCells) {
  RekordKarty k = KartaNowak();
  k.OkresOd1 = "01032005";
  k.OkresDo1 = "10032005";
  k.KodPrzerwy1 = "313";
  k.Liczbadni1 = 10;
  k.KwotaCh1 = 800.0;
  // Another person's record stands first in the file, so the row can be right only if the record
  // is found by its key and not by its place.
  ZapiszMiesiac("0503", {testkit::Karta("KOWAL", "Jan", kPeselKowal, "31-03-2005"), k});

  Historia();

  // The heading, one month and the sums; the eleven months without a file add nothing.
  ASSERT_EQ(Okno().MSFlexGrid9.Rows(), 3);
  EXPECT_TRUE(Okno().MSFlexGrid9.Visible());
  EXPECT_TRUE(Okno().cmdWylaczHistorie.Visible());
  EXPECT_EQ(Okno().MSFlexGrid9.Cols(), 22);
  EXPECT_EQ(Okno().MSFlexGrid9.TextMatrix(0, 18), "RazemDniPracod");
  EXPECT_EQ(Okno().MSFlexGrid9.ColWidth(0), 1600);
  EXPECT_EQ(Okno().MSFlexGrid9.ColWidth(21), 1500);
  const std::vector<std::string> wiersz = Wiersz(1);
  EXPECT_EQ(std::vector<std::string>(wiersz.begin(), wiersz.begin() + 6),
            (std::vector<std::string>{" Chorobowe ", "31-03-2005", "01032005", "10032005", "313",
                                      "800"}));
  // Code 313 puts the 10 days and 800 on the insurer's side and leaves the payer's two cells at 0.
  EXPECT_EQ(Sumy(1), (std::vector<std::string>{"0", "0", "10", "800"}));
  EXPECT_EQ(Wiersz(2)[0], " SUMA  ");
  EXPECT_EQ(Wiersz(2)[1], " Razem rok");
  EXPECT_EQ(Wiersz(2)[2], "");
  EXPECT_EQ(Sumy(2), (std::vector<std::string>{"0", "0", "10", "800"}));
  EXPECT_EQ(Okno().lbLacznaIloscDni.Caption(), "10");
  // The loop leaves the shared period at December, although the card found was that of March.
  EXPECT_EQ(OkresKarty, "0512");
}

// One month's card with two periods: a code, days and an amount for the first, a code and days for
// the second.
struct Miesiac {
  const char* okres;
  const char* kod1;
  double dni1;
  double kwota1;
  const char* kod2;
  double dni2;
};

TEST_F(HistoriaTest, SplitsTheDaysByCodeAndLeavesOutMonthsPaidByNeither) {
  const Miesiac miesiace[] = {
      {"0501", "331", 5, 250.5, "151", 3},  // 5 payer days, 8 days counted
      {"0502", "151", 4, 0, "", 0},         // no row
      {"0504", "121", 6, 0, "333", 2},      // 2 payer days, 6 insurer days
  };
  for (const Miesiac& m : miesiace) {
    RekordKarty k = KartaNowak();
    k.KodPrzerwy1 = m.kod1;
    k.Liczbadni1 = m.dni1;
    k.KwotaCh1 = m.kwota1;
    // The second code goes into period 3, leaving period 2 empty between them. This also covers
    // the days of the later periods, which are converted to a number on reading.
    k.KodPrzerwy3 = m.kod2;
    k.Liczbadni3 = m.dni2;
    ZapiszMiesiac(m.okres, {k});
  }

  Historia();

  // The heading, January, April and the sums. February has 4 days, but its code is paid by neither
  // side.
  ASSERT_EQ(Okno().MSFlexGrid9.Rows(), 4);
  EXPECT_EQ(Sumy(1), (std::vector<std::string>{"5", "250,5", "0", "0"}));
  EXPECT_EQ(Sumy(2), (std::vector<std::string>{"2", "0", "6", "0"}));
  // Payer days 5 + 2 and insurer days 0 + 6; the 3 days under code 151 are in neither.
  EXPECT_EQ(Sumy(3), (std::vector<std::string>{"7", "250,5", "6", "0"}));
  // January's 5 + 3 and April's 6 + 2 make 16. Unpaid days count here if their month has a row, so
  // February's 4 are left out.
  EXPECT_EQ(Okno().lbLacznaIloscDni.Caption(), "16");
}

TEST_F(HistoriaTest, WithoutCardRecordsShowsOnlyEmptySums) {
  // The month's file exists but holds someone else's record, which must count as no card. The sums
  // are then blank and not 0.
  ZapiszMiesiac("0503", {testkit::Karta("KOWAL", "Jan", kPeselKowal, "31-03-2005")});

  Historia();

  ASSERT_EQ(Okno().MSFlexGrid9.Rows(), 2);
  EXPECT_EQ(Wiersz(1)[0], " SUMA  ");
  EXPECT_EQ(Sumy(1), (std::vector<std::string>{"", "", "", ""}));
}

struct Obcokrajowiec {
  const char* obywatelstwo;
  const char* klucz;
};

// The card carries both a passport and a PESEL number, and the citizenship decides which one the
// key is matched against. Empty text and "0" both lead to PESEL.
TEST_F(HistoriaTest, FindsTheEmployeeByPassportOrByPeselAsTheCitizenshipSays) {
  const Obcokrajowiec przypadki[] = {
      {"UKRAIŃSKIE", "FX998877"}, {"", kPeselNowak}, {"0", kPeselNowak}};
  for (const Obcokrajowiec& p : przypadki) {
    SCOPED_TRACE(p.obywatelstwo);
    testkit::ResetState();
    SetUp();
    // Follows SetUp() so that the person is chosen anew for each row with that row's key.
    WybierzOsobe(p.klucz, "NOWAK", "Anna");
    RekordKarty k = KartaNowak();
    k.Obywatelstwo = p.obywatelstwo;
    k.Paszport = "FX998877";
    k.KodPrzerwy1 = "313";
    k.Liczbadni1 = 3;
    ZapiszMiesiac("0506", {k});

    Historia();

    ASSERT_EQ(Okno().MSFlexGrid9.Rows(), 3);
    EXPECT_EQ(Sumy(1), (std::vector<std::string>{"0", "0", "3", "0"}));
  }
}

TEST_F(HistoriaTest, PressedTwiceShowsTheSameRowsAndHHidesThem) {
  RekordKarty k = KartaNowak();
  k.KodPrzerwy1 = "331";
  k.Liczbadni1 = 2;
  ZapiszMiesiac("0503", {k});
  Historia();

  Okno().cmdHistoriachorobowego.Click();

  // Still the heading, one month and the sums: the second press starts from the heading row again,
  // and the day total is 2, not 4.
  EXPECT_EQ(Okno().MSFlexGrid9.Rows(), 3);
  EXPECT_EQ(Okno().lbLacznaIloscDni.Caption(), "2");
  Okno().cmdWylaczHistorie.Click();
  EXPECT_FALSE(Okno().MSFlexGrid9.Visible());
  EXPECT_FALSE(Okno().cmdWylaczHistorie.Visible());
  // Hiding the grid does not clear it.
  EXPECT_EQ(Okno().MSFlexGrid9.Rows(), 3);
}

TEST_F(HistoriaTest, ReadsOnlyTheTwelveMonthsOfTheListYearAndSkipsDamagedOnes) {
  DataListy = "15-06-2010";
  // The first and last months of 2010 must be read. The months just outside the year and a
  // thirteenth month must not be.
  for (const char* okres : {"0912", "1001", "1012", "1013", "1101"}) {
    RekordKarty k = KartaNowak();
    k.KodPrzerwy1 = "331";
    k.Liczbadni1 = 1;
    ZapiszMiesiac(okres, {k});
  }
  // A May file that breaks off inside its first record. May is skipped and the loop still has to
  // reach December.
  folder.WriteFile("ORVETA\\karta\\B1005.dta", "\"<Poczatek>\"\r\n\"NOWAK\"\r\n");

  Historia();

  // The heading, January, December and the sums, with one payer day from each of the two months.
  EXPECT_EQ(Okno().MSFlexGrid9.Rows(), 4);
  EXPECT_EQ(Sumy(3), (std::vector<std::string>{"2", "0", "0", "0"}));
  EXPECT_EQ(OkresKarty, "1012");
}

}  // namespace
}  // namespace chorobowe_test
