// Tests of the health contribution and income-tax stages: the costs and bases,
// the split of the health contribution, the tax scale and its brackets, the
// monthly and investment reliefs, the health part limited by the tax, and the
// age rules with the under-26 relief.
#include <gtest/gtest.h>

#include <string>

#include "common/global_state.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "platform/dialogs.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;

// A March 2009 list with a scale of 18, 32 and 40 % above 10 000 and 20 000 zł,
// health 9 % of which 1.25 % is not deducted from the tax, and an employee of
// group "n" born in 1970.
class Podatek : public testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    Stawka1 = "18";
    Stawka2 = "32";
    Stawka3 = "40";
    ProgI = "10000";
    ProgII = "20000";
    PRKu = 139.06;
    KwPodstZDRwlasciciela = 3554.93;
    w.StawkaKasyProcent = 9;
    w.StawkaZDIProcent = 1.25;
    DataListy = "15-03-2009";
    w.MiesiacListy = "03";
    Nazwisko = "KOWALSKI";
    Imie = "Jan";
    DataUrodzenia = "12-05-1970";
    Grupa = "n";
    FlagaZdrowotna = 1;
    PlacaWyliczenia.KodUbezpieczenia = "011000";
  }

  // The state stage 12 leaves for a tax base, an income of the year and a
  // health base, before stage 14 runs.
  void PoPodstawach(double podstawa, double dochodRoku, double podstawaZdrowotna) {
    PodstawaPodatku = podstawa;
    w.BruttoOdPoczatkuRoku = dochodRoku;
    PodstawaZdrowotna = podstawaZdrowotna;
    KasaChorych = podstawaZdrowotna * 0.09;
  }

  Wyliczenie w;
};

TEST_F(Podatek, CostsFollowThePayRecord) {
  struct Przypadek {
    const char* opis;
    double koszty;
    const char* dojezdzajacy;
    double brutto;
    int dniChoroby;
    double oczekiwane;
  };
  const Przypadek przypadki[] = {
      {"a fraction of base pay less contributions", 0.5, "", 4000, 0, 1725.8},
      {"an amount", 111.25, "", 4000, 0, 111.25},
      {"a commuter", 111.25, "1", 4000, 0, 139.06},
      {"a commuter without costs", 0, "1", 4000, 0, 0},
      {"a month of sickness without pay", 111.25, "", 0, 30, 0},
      {"a commuter's month of sickness without pay", 111.25, "1", 0, 31, 0},
      {"no pay with some work days", 111.25, "", 0, 29, 111.25},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    KosztyUzyskania = p.koszty;
    PlacaWyliczenia.Dojezdzajacy = p.dojezdzajacy;
    ZasadniczaMiesiaca = 4000;
    w.SkladkiPracownika = 548.4;
    Brutto = p.brutto;
    w.DniChoroby = p.dniChoroby;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(KosztyUzyskaniaMiesiaca, p.oczekiwane);
  }
}

TEST_F(Podatek, TaxBaseIsRoundedToWholeZlotyAndNeverNegative) {
  struct Przypadek {
    double zasadnicza;
    double koszty;
    double oczekiwana;
  };
  for (const Przypadek& p :
       {Przypadek{2500.49, 0, 2500}, Przypadek{2500.5, 0, 2501}, Przypadek{100, 111.25, 0}}) {
    SCOPED_TRACE(p.zasadnicza);
    ZasadniczaMiesiaca = p.zasadnicza;
    KosztyUzyskania = p.koszty;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(PodstawaPodatku, p.oczekiwana);
  }
}

// The tax base takes the month's allowances as paid; the health base takes the
// seniority allowance reduced for all absence days.
TEST_F(Podatek, BasesAddTheMonthsPaySickPayAndHolidayPay) {
  ZasadniczaMiesiaca = 3000;
  FunkcyjnyMiesiaca = 200;
  StazowyMiesiaca = 300;
  w.StazowyPomniejszony = 270;
  PremiaMiesiaca = 150.5;
  WiejskiMiesiaca = 100;
  w.WiejskiPomniejszony = 90;
  MieszkaniowyMiesiaca = 50;
  w.MieszkaniowyPomniejszony = 45;
  EkwiwalentMiesiaca = 10.25;
  NocnyMiesiaca = 5;
  Urlopowe = 120.4;
  w.SumaChorobowego = 410.3;
  w.SkladkiPracownika = 511.27;
  KosztyUzyskania = 111.25;
  WyliczPodstawyPodatku(w);
  // 3000 + 200 + 300 + 150.5 + 100 + 50 + 10.25 + 5 + 410.3 - 111.25 - 511.27 + 120.4
  EXPECT_DOUBLE_EQ(PodstawaPodatku, 3724);
  // 3000 + 200 + 270 + 150.5 + 5 + 50 + 100 + 410.3 - 511.27 + 10.25 + 120.4
  EXPECT_DOUBLE_EQ(PodstawaZdrowotna, 3805.18);
  EXPECT_DOUBLE_EQ(KasaChorych, 342.47);  // 342.4662 cut to 342.466
  EXPECT_DOUBLE_EQ(StawkaZdrowotna, 9);
  EXPECT_DOUBLE_EQ(StawkaZdrowotnaIndywidualna, 1.25);
  EXPECT_EQ(w.sekcja, 14);
}

// Health contributions are cut to thousandths and a 5 there goes up, decided on
// the decimal product of base and rate.
TEST_F(Podatek, HealthContributionRoundsHalfUp) {
  struct Przypadek {
    double podstawa;
    double calosc;        // 9 %
    double nieodliczana;  // 1.25 %
  };
  for (const Przypadek& p : {Przypadek{1000.5, 90.05, 12.51}, Przypadek{1000.4, 90.04, 12.51},
                             Przypadek{1000.39, 90.04, 12.5}}) {
    SCOPED_TRACE(p.podstawa);
    ZasadniczaMiesiaca = p.podstawa;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(KasaChorych, p.calosc);
    PodstawaPodatku = 3000;
    w.BruttoOdPoczatkuRoku = 8000;
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, p.nieodliczana);
    EXPECT_DOUBLE_EQ(KasaChorych, p.calosc - p.nieodliczana);
  }
}

TEST_F(Podatek, OwnersHealthBaseIsTheFixedBase) {
  for (const char* kod : {"051000", "059000"}) {
    SCOPED_TRACE(kod);
    PlacaWyliczenia.KodUbezpieczenia = kod;
    ZasadniczaMiesiaca = 8000;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(PodstawaZdrowotna, 3554.93);
    EXPECT_DOUBLE_EQ(KasaChorych, 319.94);  // 319.9437, the whole contribution
  }
}

// Income of the year equal to a limit stays in the lower bracket; the top
// bracket records its own rate.
TEST_F(Podatek, ScaleBracketIsChosenByTheIncomeOfTheYear) {
  struct Przypadek {
    double dochod;
    double podstawa;
    const char* wspolne;
    double podatek;
    double stawka;
  };
  const Przypadek przypadki[] = {
      {8000, 3000, "", 540, 0.18},   {10000, 3000, "", 540, 0.18},  {11000, 3000, "", 680, 0.32},
      {12000, 1000, "", 320, 0.32},  {20000, 3000, "", 960, 0.32},  {21000, 3000, "", 1040, 0.40},
      {30000, 3000, "", 1200, 0.40}, {30000, 3000, "1", 540, 0.18}, {11000, 2501, "", 590.18, 0.32},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.dochod << " " << p.podstawa << " " << p.wspolne);
    PoPodstawach(p.podstawa, p.dochod, 0);
    PlacaWyliczenia.RozliczenieWspolne = p.wspolne;
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.DochodOdPoczatkuRoku, p.dochod);
    EXPECT_DOUBLE_EQ(PodatekBrutto, p.podatek);
    EXPECT_DOUBLE_EQ(StawkaPMiesiaca, p.stawka);
  }
}

// A year typed with two rates and one limit: above the limit the second rate
// applies without end.
TEST_F(Podatek, YearOfTwoRatesTaxesTheIncomeAboveTheLimitAtTheSecondRate) {
  Stawka3 = "";
  ProgII = "";
  struct Przypadek {
    double dochod;
    double podatek;
    double stawka;
  };
  for (const Przypadek& p :
       {Przypadek{8000, 540, 0.18}, Przypadek{11000, 680, 0.32}, Przypadek{500000, 960, 0.32}}) {
    SCOPED_TRACE(p.dochod);
    PoPodstawach(3000, p.dochod, 0);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(PodatekBrutto, p.podatek);
    EXPECT_DOUBLE_EQ(StawkaPMiesiaca, p.stawka);
  }
}

TEST_F(Podatek, IncomeOfTheYearTakesContributionsAndCostsOfEveryMonthSoFar) {
  StawkaEmerytalna = 0.0976;
  StawkaRentowa = 0.015;
  StawkaChorobowa = 0.0245;
  KosztyUzyskaniaMiesiaca = 111.25;
  KwotaUlgi = 46.33;
  PoPodstawach(3000, 12000, 0);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.KosztyOdPoczatkuRoku, 333.75);
  EXPECT_DOUBLE_EQ(w.SkladkiOdPoczatkuRoku, 1645.2);
  EXPECT_DOUBLE_EQ(w.DochodOdPoczatkuRoku, 10021.05);
  // 0.18 x 2978.95 + 0.32 x 21.05 = 542.947
  EXPECT_DOUBLE_EQ(PodatekBrutto, 496.62);
  EXPECT_DOUBLE_EQ(StawkaPMiesiaca, 0.32);
}

TEST_F(Podatek, IncomeOfTheYearComputedEqualToTheLimitStaysInTheLowerBracket) {
  StawkaEmerytalna = 0.0976;
  StawkaRentowa = 0.015;
  StawkaChorobowa = 0.0245;
  KosztyUzyskaniaMiesiaca = 111.25;
  ProgI = "10021.05";
  PoPodstawach(3000, 12000, 0);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(PodatekBrutto, 540);
  EXPECT_DOUBLE_EQ(StawkaPMiesiaca, 0.18);
}

TEST_F(Podatek, ReliefAndDeductedHealthPartLowerTheTax) {
  KwotaUlgi = 46.33;
  PoPodstawach(3000, 8000, 3000);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(UlgaZastosowana, 46.33);
  EXPECT_DOUBLE_EQ(UlgaNiewykorzystana, 0);
  EXPECT_DOUBLE_EQ(PodatekBrutto, 493.67);
  EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, 37.5);
  EXPECT_DOUBLE_EQ(KasaChorych, 232.5);
  EXPECT_DOUBLE_EQ(PodatekNetto, 261);  // 261.17
  EXPECT_DOUBLE_EQ(PodatekKasa, 493.5);
  EXPECT_DOUBLE_EQ(KwotaUlgi, 46.33);
  EXPECT_EQ(w.sekcja, 1622);
}

TEST_F(Podatek, HealthContributionNeverExceedsTheTax) {
  struct Przypadek {
    const char* opis;
    double podstawa;
    double ulga;
    double kasa;
    double zdri;
    double netto;
    double zastosowana;
    double niewykorzystana;
    double brutto;
  };
  const Przypadek przypadki[] = {
      {"tax after relief 100 below the deducted part", 3000, 440, 100, 0, 0, 440, 0, 100},
      {"tax 20 above the deducted part", 3000, 287.5, 232.5, 20, 20, 287.5, 0, 252.5},
      {"relief greater than the tax", 100, 46.33, 0, 0, 0, 18, 28.33, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    KwotaUlgi = p.ulga;
    PoPodstawach(p.podstawa, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(KasaChorych, p.kasa);
    EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, p.zdri);
    EXPECT_DOUBLE_EQ(PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(UlgaZastosowana, p.zastosowana);
    EXPECT_DOUBLE_EQ(UlgaNiewykorzystana, p.niewykorzystana);
    EXPECT_DOUBLE_EQ(PodatekBrutto, p.brutto);
    EXPECT_DOUBLE_EQ(PodatekKasa, p.netto + p.kasa);
  }
}

// Field 30 names the percent of the 9 % health rate not deducted from the tax:
// 1.25 until 2021, none of it (0) in older records, all of it (9) since 2022.
// Only the part deducted from the tax is limited by the tax; a contribution
// none of which is deducted is paid whole, however small the tax.
TEST_F(Podatek, HealthPartNotDeductedFollowsField30) {
  struct Przypadek {
    const char* opis;
    double pole30;
    double podstawa;
    double ulga;
    double podstawaZdrowotna;
    double kasa;
    double zdri;
    double netto;
  };
  const Przypadek przypadki[] = {
      {"1.25: 37.50 off the pay, 232.50 off the tax", 1.25, 3000, 46.33, 3000, 232.5, 37.5, 261},
      {"1.25: a tax of 100 cuts the contribution to it", 1.25, 3000, 440, 3000, 100, 0, 0},
      {"0: all 270 off the tax", 0, 3000, 46.33, 3000, 270, 0, 224},
      {"0: a tax of 100 cuts the contribution to it", 0, 3000, 440, 3000, 100, 0, 0},
      {"9: all 270 off the pay, the tax stays", 9, 3000, 46.33, 3000, 0, 270, 494},
      {"9: part time, a tax of 36 below the relief", 9, 200, 46.33, 1000, 0, 90, 0},
      {"9: a month without tax", 9, 0, 46.33, 1000, 0, 90, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    w.StawkaZDIProcent = p.pole30;
    KwotaUlgi = p.ulga;
    PoPodstawach(p.podstawa, 8000, p.podstawaZdrowotna);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(KasaChorych, p.kasa);
    EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, p.zdri);
    EXPECT_DOUBLE_EQ(PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(PodatekKasa, p.netto + p.kasa);
  }
}

TEST_F(Podatek, MonthWithoutTaxKeepsTheWholeReliefUnusedAndPaysNoHealth) {
  KwotaUlgi = 46.33;
  PoPodstawach(0, 8000, 1200);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(UlgaZastosowana, 0);
  EXPECT_DOUBLE_EQ(UlgaNiewykorzystana, 46.33);
  EXPECT_DOUBLE_EQ(KwotaUlgi, 0);
  EXPECT_DOUBLE_EQ(PodatekBrutto, 0);
  EXPECT_DOUBLE_EQ(KasaChorych, 0);
  EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, 0);
  EXPECT_DOUBLE_EQ(PodatekNetto, 0);
  EXPECT_DOUBLE_EQ(StawkaPMiesiaca, 0.18);
}

TEST_F(Podatek, WithoutHealthSwitchTheTaxIsNotLowered) {
  FlagaZdrowotna = 0;
  KwotaUlgi = 46.33;
  PoPodstawach(3000, 8000, 3000);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(KasaChorych, 0);
  EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, 0);
  EXPECT_DOUBLE_EQ(PodatekNetto, 494);  // 493.67
}

// The investment relief comes off the tax after the health part, only for an
// employee with the monthly relief; the month records what it took.
TEST_F(Podatek, InvestmentReliefLowersTheTaxAfterHealth) {
  struct Przypadek {
    double inwestycyjna;
    double ulga;
    double netto;
    double wykorzystana;
  };
  const Przypadek przypadki[] = {
      {300, 46.33, 0, 261}, {261, 46.33, 0, 261}, {100, 46.33, 161, 100},
      {0, 46.33, 261, 0},   {100, 0, 308, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.inwestycyjna << " " << p.ulga);
    UlgaInwestycyjna = p.inwestycyjna;
    KwotaUlgi = p.ulga;
    PoPodstawach(3000, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(UlgaInwestycyjnaMiesiaca, p.wykorzystana);
  }
}

// From August 2019 no tax is withheld from an employee under 26 at the list
// date, counted in calendar years, except in group "w".
TEST_F(Podatek, EmployeeUnder26PaysNoTaxFromAugust2019) {
  struct Przypadek {
    const char* dataListy;
    const char* urodzenie;
    const char* grupa;
    double netto;
  };
  const Przypadek przypadki[] = {
      {"15-09-2019", "20-09-1993", "n", 0},    // five days before the 26th birthday
      {"15-09-2019", "15-09-1993", "n", 261},  // the 26th birthday itself
      {"09-09-2019", "12-09-1993", "n", 0},    // 9493 days, over 26 x 365 of them
      {"01-08-2019", "20-09-1993", "n", 0},    // the first month
      {"15-07-2019", "20-09-1993", "n", 261},  // before August 2019
      {"15-09-2019", "20-09-1993", "w", 261}, {"15-09-2019", "20-09-1993", "W", 261},
      {"15-01-2021", "02-01-2000", "p", 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.dataListy << " " << p.urodzenie << " " << p.grupa);
    DataListy = p.dataListy;
    w.MiesiacListy = std::string(p.dataListy).substr(3, 2);
    DataUrodzenia = p.urodzenie;
    Grupa = p.grupa;
    KwotaUlgi = 46.33;
    PoPodstawach(3000, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(PodatekKasa, p.netto + 232.5);
    EXPECT_DOUBLE_EQ(PodatekBrutto, 493.67);
    EXPECT_DOUBLE_EQ(KasaChorych, 232.5);
    EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, 37.5);
  }
}

TEST_F(Podatek, TaxClearedForAnEmployeeUnder26UsesNoInvestmentRelief) {
  DataListy = "15-09-2019";
  w.MiesiacListy = "09";
  DataUrodzenia = "20-09-1993";
  UlgaInwestycyjna = 100;
  KwotaUlgi = 46.33;
  PoPodstawach(3000, 8000, 3000);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(PodatekNetto, 0);
  EXPECT_DOUBLE_EQ(UlgaInwestycyjnaMiesiaca, 0);
}

// The age the fund bases read: whole calendar years and the part of the year
// of age begun.
TEST_F(Podatek, AgeIsCalendarAgeAtTheListDate) {
  struct Przypadek {
    const char* dataListy;
    const char* urodzenie;
    double wiek;
  };
  const Przypadek przypadki[] = {
      {"15-03-2009", "15-03-1953", 56},
      {"15-03-2009", "15-09-1990", 18 + 181.0 / 365},
      {"15-09-2019", "20-09-1993", 25 + 360.0 / 365},
      {"28-02-2009", "29-02-1952", 57},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.dataListy << " " << p.urodzenie);
    DataListy = p.dataListy;
    DataUrodzenia = p.urodzenie;
    PoPodstawach(3000, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.WiekPracownika, p.wiek);
    EXPECT_FALSE(w.WiekNieznany);
  }
}

// An unreadable birth date is reported; the tax is then computed without the
// age rules, so no under-26 relief.
TEST_F(Podatek, UnreadableBirthDateIsReportedAndTheTaxIsWithheld) {
  for (const char* urodzenie : {"", "31-02-1995", "1995", "brak"}) {
    SCOPED_TRACE(urodzenie);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk);
    Wyliczenie wyliczenie;
    wyliczenie.StawkaKasyProcent = 9;
    wyliczenie.StawkaZDIProcent = 1.25;
    wyliczenie.MiesiacListy = "09";
    DataListy = "15-09-2019";
    DataUrodzenia = urodzenie;
    Nazwisko = "NOWAK";
    Imie = "Anna";
    KwotaUlgi = 46.33;
    PodstawaPodatku = 3000;
    wyliczenie.BruttoOdPoczatkuRoku = 8000;
    PodstawaZdrowotna = 3000;
    KasaChorych = 270;
    WyliczPodatek(wyliczenie);
    ASSERT_EQ(dialogi.Shown().size(), 1u);
    EXPECT_EQ(dialogi.Shown()[0].prompt,
              " Błąd daty urodzenia pracownika NOWAK Anna jest nieprawidłowa wpisz dd-mm-rrrr");
    EXPECT_EQ(dialogi.Shown()[0].title, " Data Urodzenia");
    EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kCritical);
    EXPECT_TRUE(wyliczenie.WiekNieznany);
    EXPECT_DOUBLE_EQ(PodatekNetto, 261);
    EXPECT_DOUBLE_EQ(PodatekKasa, 493.5);
  }
}

}  // namespace
