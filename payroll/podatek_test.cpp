// Tests of the health contribution and income-tax stages: the costs and bases,
// the split of the health contribution, the tax scale and its brackets, the
// monthly and investment reliefs, the health part limited by the tax, and the
// age rules with the under-26 relief.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "platform/dialogs.h"
#include "records/rekord_placy.h"

namespace {

using namespace trelvin;

// The rates of 2009: a scale of 18, 32 and 40 % above 10 000 and 20 000 zł, a
// commuter's costs of 139.06 zł, an owner's health base of 3554.93 zł, health
// 9 % of which 1.25 % is not deducted from the tax.
StawkiRoku StawkiRoku2009() {
  StawkiRoku s;
  s.Stawka1 = "18";
  s.Stawka2 = "32";
  s.Stawka3 = "40";
  s.ProgI = "10000";
  s.ProgII = "20000";
  s.PRKu = 139.06;
  s.KwPodstZDRwlasciciela = 3554.93;
  s.rekord.Kasach = 9;
  s.rekord.StZDI = 1.25;
  return s;
}

// A March 2009 list of an employee of group "n" born in 1970, insured under
// code "011000" with the health contribution on.
class PodatekTest : public testing::Test {
 protected:
  void SetUp() override {
    dane.dataListy = "15-03-2009";
    dane.osoba.Nazwisko = "KOWALSKI";
    dane.osoba.Imie = "Jan";
    dane.osoba.DataUrodzenia = "12-05-1970";
    dane.osoba.Grupa = "n";
    dane.placa.Zdrowotna = 1;
    dane.placa.KodUbezpieczenia = "011000";
  }

  // A calculation of the records as they stand, with what the stages before the
  // tax stages leave: the year's rates, the list month and the birth date.
  Wyliczenie& Rozpocznij() {
    Wyliczenie& w = wyliczenie_.emplace(dane);
    w.stawki = StawkiRoku2009();
    w.MiesiacListy = dane.dataListy.substr(3, 2);
    w.skladniki.DataUrodzenia = dane.osoba.DataUrodzenia;
    return w;
  }

  // What stage 12 leaves for a tax base, an income of the year and a health
  // base, before stage 14 runs.
  static void PoPodstawach(Wyliczenie& w, double podstawa, double dochodRoku,
                           double podstawaZdrowotna) {
    w.wyniki.PodstawaPodatku = podstawa;
    w.BruttoOdPoczatkuRoku = dochodRoku;
    w.wyniki.PodstawaZdrowotna = podstawaZdrowotna;
    w.wyniki.KasaChorych = podstawaZdrowotna * 0.09;
  }

  DaneWyliczenia dane;

 private:
  std::optional<Wyliczenie> wyliczenie_;
};

TEST_F(PodatekTest, CostsFollowThePayRecord) {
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
      {"no pay with some work days", 111.25, "", 0, 29, 0},
      {"kept on the list unpaid", 111.25, "", 0, 0, 0},
      {"a commuter kept on the list unpaid", 111.25, "1", 0, 0, 0},
      {"a fraction, the pay taken back by a correction", 0.5, "", 0, 0, 0},
      {"sick pay alone is pay", 111.25, "", 812.4, 20, 111.25},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    dane.placa.KosztyUzyskania = p.koszty;
    dane.placa.Dojezdzajacy = p.dojezdzajacy;
    Wyliczenie& w = Rozpocznij();
    w.wyniki.ZasadniczaMiesiaca = 4000;
    w.SkladkiPracownika = 548.4;
    w.wyniki.Brutto = p.brutto;
    w.DniChoroby = p.dniChoroby;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(w.wyniki.KosztyUzyskaniaMiesiaca, p.oczekiwane);
  }
}

TEST_F(PodatekTest, TaxBaseIsRoundedToWholeZlotyAndNeverNegative) {
  struct Przypadek {
    double zasadnicza;
    double koszty;
    double oczekiwana;
  };
  for (const Przypadek& p :
       {Przypadek{2500.49, 0, 2500}, Przypadek{2500.5, 0, 2501}, Przypadek{100, 111.25, 0}}) {
    SCOPED_TRACE(p.zasadnicza);
    dane.placa.KosztyUzyskania = p.koszty;
    Wyliczenie& w = Rozpocznij();
    w.wyniki.ZasadniczaMiesiaca = p.zasadnicza;
    w.wyniki.Brutto = p.zasadnicza;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaPodatku, p.oczekiwana);
  }
}

// The tax base takes the month's allowances as paid; the health base takes the
// seniority allowance reduced for all absence days.
TEST_F(PodatekTest, BasesAddTheMonthsPaySickPayAndHolidayPay) {
  dane.placa.KosztyUzyskania = 111.25;
  Wyliczenie& w = Rozpocznij();
  w.wyniki.ZasadniczaMiesiaca = 3000;
  w.wyniki.FunkcyjnyMiesiaca = 200;
  w.wyniki.StazowyMiesiaca = 300;
  w.StazowyPomniejszony = 270;
  w.wyniki.PremiaMiesiaca = 150.5;
  w.wyniki.WiejskiMiesiaca = 100;
  w.WiejskiPomniejszony = 90;
  w.wyniki.MieszkaniowyMiesiaca = 50;
  w.MieszkaniowyPomniejszony = 45;
  w.wyniki.EkwiwalentMiesiaca = 10.25;
  w.wyniki.NocnyMiesiaca = 5;
  w.wyniki.Urlopowe = 120.4;
  w.SumaChorobowego = 410.3;
  w.SkladkiPracownika = 511.27;
  w.wyniki.Brutto = 4346.45;  // the pay, the sick pay and the holiday pay
  WyliczPodstawyPodatku(w);
  // 3000 + 200 + 300 + 150.5 + 100 + 50 + 10.25 + 5 + 410.3 - 111.25 - 511.27 + 120.4
  EXPECT_DOUBLE_EQ(w.wyniki.PodstawaPodatku, 3724);
  // 3000 + 200 + 270 + 150.5 + 5 + 50 + 100 + 410.3 - 511.27 + 10.25 + 120.4
  EXPECT_DOUBLE_EQ(w.wyniki.PodstawaZdrowotna, 3805.18);
  EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, 342.47);  // 342.4662 cut to 342.466
  EXPECT_DOUBLE_EQ(w.wyniki.StawkaZdrowotna, 9);
  EXPECT_DOUBLE_EQ(w.wyniki.StawkaZdrowotnaIndywidualna, 1.25);
  EXPECT_EQ(w.sekcja, 14);
}

// Health contributions are cut to thousandths and a 5 there goes up, decided on
// the decimal product of base and rate.
TEST_F(PodatekTest, HealthContributionRoundsHalfUp) {
  struct Przypadek {
    double podstawa;
    double calosc;        // 9 %
    double nieodliczana;  // 1.25 %
  };
  for (const Przypadek& p : {Przypadek{1000.5, 90.05, 12.51}, Przypadek{1000.4, 90.04, 12.51},
                             Przypadek{1000.39, 90.04, 12.5}}) {
    SCOPED_TRACE(p.podstawa);
    Wyliczenie& w = Rozpocznij();
    w.wyniki.ZasadniczaMiesiaca = p.podstawa;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, p.calosc);
    w.wyniki.PodstawaPodatku = 3000;
    w.BruttoOdPoczatkuRoku = 8000;
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, p.nieodliczana);
    EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, p.calosc - p.nieodliczana);
  }
}

TEST_F(PodatekTest, OwnersHealthBaseIsTheFixedBase) {
  for (const char* kod : {"051000", "059000"}) {
    SCOPED_TRACE(kod);
    dane.placa.KodUbezpieczenia = kod;
    Wyliczenie& w = Rozpocznij();
    w.wyniki.ZasadniczaMiesiaca = 8000;
    WyliczPodstawyPodatku(w);
    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaZdrowotna, 3554.93);
    EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, 319.94);  // 319.9437, the whole contribution
  }
}

// Income of the year equal to a limit stays in the lower bracket; the top
// bracket records its own rate.
TEST_F(PodatekTest, ScaleBracketIsChosenByTheIncomeOfTheYear) {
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
    dane.placa.RozliczenieWspolne = p.wspolne;
    Wyliczenie& w = Rozpocznij();
    PoPodstawach(w, p.podstawa, p.dochod, 0);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.DochodOdPoczatkuRoku, p.dochod);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, p.podatek);
    EXPECT_DOUBLE_EQ(w.wyniki.StawkaPMiesiaca, p.stawka);
  }
}

// A year typed with two rates and one limit: above the limit the second rate
// applies without end.
TEST_F(PodatekTest, YearOfTwoRatesTaxesTheIncomeAboveTheLimitAtTheSecondRate) {
  struct Przypadek {
    double dochod;
    double podatek;
    double stawka;
  };
  for (const Przypadek& p :
       {Przypadek{8000, 540, 0.18}, Przypadek{11000, 680, 0.32}, Przypadek{500000, 960, 0.32}}) {
    SCOPED_TRACE(p.dochod);
    Wyliczenie& w = Rozpocznij();
    w.stawki.Stawka3 = "";
    w.stawki.ProgII = "";
    PoPodstawach(w, 3000, p.dochod, 0);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, p.podatek);
    EXPECT_DOUBLE_EQ(w.wyniki.StawkaPMiesiaca, p.stawka);
  }
}

TEST_F(PodatekTest, IncomeOfTheYearTakesContributionsAndCostsOfEveryMonthSoFar) {
  dane.placa.KwotaUlgi = 46.33;
  Wyliczenie& w = Rozpocznij();
  w.stawki.StawkaEmerytalna = 0.0976;
  w.stawki.StawkaRentowa = 0.015;
  w.stawki.StawkaChorobowa = 0.0245;
  w.wyniki.KosztyUzyskaniaMiesiaca = 111.25;
  PoPodstawach(w, 3000, 12000, 0);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.KosztyOdPoczatkuRoku, 333.75);
  EXPECT_DOUBLE_EQ(w.SkladkiOdPoczatkuRoku, 1645.2);
  EXPECT_DOUBLE_EQ(w.DochodOdPoczatkuRoku, 10021.05);
  // 0.18 x 2978.95 + 0.32 x 21.05 = 542.947
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, 496.62);
  EXPECT_DOUBLE_EQ(w.wyniki.StawkaPMiesiaca, 0.32);
}

TEST_F(PodatekTest, IncomeOfTheYearComputedEqualToTheLimitStaysInTheLowerBracket) {
  Wyliczenie& w = Rozpocznij();
  w.stawki.StawkaEmerytalna = 0.0976;
  w.stawki.StawkaRentowa = 0.015;
  w.stawki.StawkaChorobowa = 0.0245;
  w.stawki.ProgI = "10021.05";
  w.wyniki.KosztyUzyskaniaMiesiaca = 111.25;
  PoPodstawach(w, 3000, 12000, 0);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, 540);
  EXPECT_DOUBLE_EQ(w.wyniki.StawkaPMiesiaca, 0.18);
}

TEST_F(PodatekTest, ReliefAndDeductedHealthPartLowerTheTax) {
  dane.placa.KwotaUlgi = 46.33;
  Wyliczenie& w = Rozpocznij();
  PoPodstawach(w, 3000, 8000, 3000);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.wyniki.UlgaZastosowana, 46.33);
  EXPECT_DOUBLE_EQ(w.wyniki.UlgaNiewykorzystana, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, 493.67);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, 37.5);
  EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, 232.5);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 261);  // 261.17
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekKasa, 493.5);
  EXPECT_DOUBLE_EQ(w.skladniki.KwotaUlgi, 46.33);
  EXPECT_EQ(w.sekcja, 1622);
}

TEST_F(PodatekTest, HealthContributionNeverExceedsTheTax) {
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
    dane.placa.KwotaUlgi = p.ulga;
    Wyliczenie& w = Rozpocznij();
    PoPodstawach(w, p.podstawa, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, p.kasa);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, p.zdri);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(w.wyniki.UlgaZastosowana, p.zastosowana);
    EXPECT_DOUBLE_EQ(w.wyniki.UlgaNiewykorzystana, p.niewykorzystana);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, p.brutto);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekKasa, p.netto + p.kasa);
  }
}

// Field 30 names the percent of the 9 % health rate not deducted from the tax:
// 1.25 until 2021, none of it (0) in older records, all of it (9) since 2022.
// Only the part deducted from the tax is limited by the tax; a contribution
// none of which is deducted is paid whole, however small the tax.
TEST_F(PodatekTest, HealthPartNotDeductedFollowsField30) {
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
    dane.placa.KwotaUlgi = p.ulga;
    Wyliczenie& w = Rozpocznij();
    w.stawki.rekord.StZDI = p.pole30;
    PoPodstawach(w, p.podstawa, 8000, p.podstawaZdrowotna);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, p.kasa);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, p.zdri);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekKasa, p.netto + p.kasa);
  }
}

TEST_F(PodatekTest, MonthWithoutTaxKeepsTheWholeReliefUnusedAndPaysNoHealth) {
  dane.placa.KwotaUlgi = 46.33;
  Wyliczenie& w = Rozpocznij();
  PoPodstawach(w, 0, 8000, 1200);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.wyniki.UlgaZastosowana, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.UlgaNiewykorzystana, 46.33);
  EXPECT_DOUBLE_EQ(w.skladniki.KwotaUlgi, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.StawkaPMiesiaca, 0.18);
}

TEST_F(PodatekTest, WithoutHealthSwitchTheTaxIsNotLowered) {
  dane.placa.Zdrowotna = 0;
  dane.placa.KwotaUlgi = 46.33;
  Wyliczenie& w = Rozpocznij();
  PoPodstawach(w, 3000, 8000, 3000);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 494);  // 493.67
}

// The investment relief comes off the tax after the health part, only for an
// employee with the monthly relief; the month records what it took.
TEST_F(PodatekTest, InvestmentReliefLowersTheTaxAfterHealth) {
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
    dane.placa.UlgaInwestycyjna = p.inwestycyjna;
    dane.placa.KwotaUlgi = p.ulga;
    Wyliczenie& w = Rozpocznij();
    PoPodstawach(w, 3000, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(w.wyniki.UlgaInwestycyjnaMiesiaca, p.wykorzystana);
  }
}

// From August 2019 no tax is withheld from an employee under 26 at the list
// date, counted in calendar years, pay of the 26th birthday itself included,
// except in group "w".
TEST_F(PodatekTest, EmployeeUnder26PaysNoTaxFromAugust2019) {
  struct Przypadek {
    const char* dataListy;
    const char* urodzenie;
    const char* grupa;
    double netto;
  };
  const Przypadek przypadki[] = {
      {"15-09-2019", "20-09-1993", "n", 0},    // five days before the 26th birthday
      {"15-09-2019", "15-09-1993", "n", 0},    // the 26th birthday itself, still exempt
      {"16-09-2019", "15-09-1993", "n", 261},  // the day after it
      {"09-09-2019", "12-09-1993", "n", 0},    // 9493 days, over 26 x 365 of them
      {"01-08-2019", "20-09-1993", "n", 0},    // the first month
      {"15-07-2019", "20-09-1993", "n", 261},  // before August 2019
      {"15-09-2019", "20-09-1993", "w", 261}, {"15-09-2019", "20-09-1993", "W", 261},
      {"15-01-2021", "02-01-2000", "p", 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.dataListy << " " << p.urodzenie << " " << p.grupa);
    dane.dataListy = p.dataListy;
    dane.osoba.DataUrodzenia = p.urodzenie;
    dane.osoba.Grupa = p.grupa;
    dane.placa.KwotaUlgi = 46.33;
    Wyliczenie& w = Rozpocznij();
    PoPodstawach(w, 3000, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, p.netto);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekKasa, p.netto + 232.5);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, 493.67);
    EXPECT_DOUBLE_EQ(w.wyniki.KasaChorych, 232.5);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, 37.5);
    EXPECT_TRUE(w.wynik.komunikaty.empty());
  }
}

TEST_F(PodatekTest, TaxClearedForAnEmployeeUnder26UsesNoInvestmentRelief) {
  dane.dataListy = "15-09-2019";
  dane.osoba.DataUrodzenia = "20-09-1993";
  dane.placa.UlgaInwestycyjna = 100;
  dane.placa.KwotaUlgi = 46.33;
  Wyliczenie& w = Rozpocznij();
  PoPodstawach(w, 3000, 8000, 3000);
  WyliczPodatek(w);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.UlgaInwestycyjnaMiesiaca, 0);
}

// The age the fund bases read: whole calendar years and the part of the year
// of age begun.
TEST_F(PodatekTest, AgeIsCalendarAgeAtTheListDate) {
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
    dane.dataListy = p.dataListy;
    dane.osoba.DataUrodzenia = p.urodzenie;
    Wyliczenie& w = Rozpocznij();
    PoPodstawach(w, 3000, 8000, 3000);
    WyliczPodatek(w);
    EXPECT_DOUBLE_EQ(w.WiekPracownika, p.wiek);
    EXPECT_FALSE(w.WiekNieznany);
    EXPECT_TRUE(w.wynik.komunikaty.empty());
  }
}

// An unreadable birth date is reported; the tax is then computed without the
// age rules, so no under-26 relief.
TEST_F(PodatekTest, UnreadableBirthDateIsReportedAndTheTaxIsWithheld) {
  for (const char* urodzenie : {"", "31-02-1995", "1995", "brak"}) {
    SCOPED_TRACE(urodzenie);
    dane.dataListy = "15-09-2019";
    dane.osoba.Nazwisko = "NOWAK";
    dane.osoba.Imie = "Anna";
    dane.osoba.DataUrodzenia = urodzenie;
    dane.placa.KwotaUlgi = 46.33;
    Wyliczenie& w = Rozpocznij();
    w.wyniki.PodstawaPodatku = 3000;
    w.BruttoOdPoczatkuRoku = 8000;
    w.wyniki.PodstawaZdrowotna = 3000;
    w.wyniki.KasaChorych = 270;
    WyliczPodatek(w);
    ASSERT_EQ(w.wynik.komunikaty.size(), 1u);
    EXPECT_EQ(w.wynik.komunikaty[0].tekst,
              " Błąd daty urodzenia pracownika NOWAK Anna jest nieprawidłowa wpisz dd-mm-rrrr");
    EXPECT_EQ(w.wynik.komunikaty[0].tytul, " Data Urodzenia");
    EXPECT_EQ(w.wynik.komunikaty[0].styl, platform::mb::kCritical);
    EXPECT_TRUE(w.WiekNieznany);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 261);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekKasa, 493.5);
  }
}

}  // namespace
