// Tests of the seniority stage and of the pay components stage: the years and
// percent from the hire date, the scaling by the working time, the reduction
// for the days not worked and the gross pay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"

namespace trelvin {
namespace {

class WyliczStazTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
  }

  testkit::DataFolder folder;
  Wyliczenie w;
};

struct PrzypadekStazu {
  const char* zatrudnienie;
  const char* dataListy;
  const char* grupa;
  int lata, procent;
};

TEST_F(WyliczStazTest, YearsAndPercentFromTheHireDate) {
  const std::vector<PrzypadekStazu> przypadki = {
      {"15-06-2000", "20-06-2008", "n", 7, 7},  // the hire day after the 1st
      {"15-06-2000", "20-06-2008", "a", 7, 7},
      {"01-06-2000", "20-06-2008", "a", 8, 8},  // hired on the 1st: the year counts
      {"15-07-2000", "20-06-2008", "a", 7, 7},  // the anniversary still to come
      {"01-06-2005", "20-06-2008", "n", 3, 3},
      {"01-06-2005", "20-06-2008", "a", 3, 0},
      {"01-06-2003", "20-06-2008", "a", 5, 5},
      {"01-06-1988", "20-06-2008", "a", 20, 20},
      {"01-01-1983", "15-03-2008", "n", 25, 20},
      {"01-01-1950", "15-03-2008", "a", 58, 0},  // above 50 years
      {"", "15-03-2008", "n", 2008, 0},          // no hire date
      {"01-09-2010", "15-03-2008", "n", -3, 0},  // a hire date after the list
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.zatrudnienie) + " " + p.dataListy + " " + p.grupa);
    PlacaWyliczenia.DataZatrudnienia = p.zatrudnienie;
    DataListy = p.dataListy;
    Grupa = p.grupa;
    WyliczStaz(w);
    EXPECT_EQ(w.LataPracy, p.lata);
    EXPECT_EQ(w.ProcentStazowy, p.procent);
    EXPECT_FALSE(w.StazBezProgow);
    EXPECT_EQ(w.sekcja, 7);
  }
}

TEST_F(WyliczStazTest, ThePayerOfTheVariantCountsEveryYearWithoutThresholdOrCap) {
  folder.WriteFile("dane\\warianty.dat", "\"StazBezProgow\",\"ORVETA\"\r\n");
  DataListy = "15-03-2008";
  Grupa = "a";
  for (const auto& [zatrudnienie, procent] :
       std::vector<std::pair<std::string, int>>{{"01-01-2006", 2}, {"01-01-1983", 25}}) {
    SCOPED_TRACE(zatrudnienie);
    PlacaWyliczenia.DataZatrudnienia = zatrudnienie;
    WyliczStaz(w);
    EXPECT_TRUE(w.StazBezProgow);
    EXPECT_EQ(w.ProcentStazowy, procent);
  }
  SkrotPlatnika = "SZKOLA";
  WyliczStaz(w);
  EXPECT_FALSE(w.StazBezProgow);
  EXPECT_EQ(w.ProcentStazowy, 20);
}

// The stage 10 inputs of a full-time employee of group "a" in June 2008 with
// no absence; each test changes what its case needs.
class SkladnikiPlacyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    DataListy = "20-06-2008";
    Grupa = "a";
    MinBrutto = 1126;
    w.RokListy = 2008;
    w.MiesiacListy = "06";
    w.DniMiesiaca = 30;
    w.WskaznikEtatu = 1;
  }

  Wyliczenie w;
};

struct PrzypadekDni {
  const char* opis;
  const char* zatrudnienie;
  const char* koniec;
  const char* dataListy;
  int dniMiesiaca;
  int dniPrzed, dniPo;
};

TEST_F(SkladnikiPlacyTest, DaysNotWorkedForAHireOrAnEndInTheListMonth) {
  const std::vector<PrzypadekDni> przypadki = {
      {"hired on the 1st", "01-06-2008", "", "20-06-2008", 30, 2, 2},
      {"hired on the 10th with 2 sick days", "10-06-2008", "", "20-06-2008", 30, 2, 11},
      {"hired on the 20th with 15 days", "20-06-2008", "", "20-06-2008", 30, 15, 30},
      {"hired a year before", "10-06-2007", "", "20-06-2008", 30, 2, 2},
      {"ends on the 20th", "01-01-2000", "20-06-2008", "20-06-2008", 30, 0, 10},
      {"ends on the 20th after 4 days", "01-01-2000", "20-06-2008", "20-06-2008", 30, 4, 14},
      {"ends on the 31st", "01-01-2000", "31-07-2008", "20-07-2008", 31, 0, 0},
      {"ends next month", "01-01-2000", "20-07-2008", "20-06-2008", 30, 0, 0},
      {"end date 0", "01-01-2000", "0", "20-06-2008", 30, 0, 0},
      {"31 days in a 31-day month", "01-01-2000", "", "20-07-2008", 31, 31, 30},
      {"February of 28 absence days", "01-01-2000", "", "20-02-2009", 28, 28, 30},
      {"February, hired on the 15th", "15-02-2009", "", "20-02-2009", 28, 14, 30},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    PlacaWyliczenia.DataZatrudnienia = p.zatrudnienie;
    PlacaWyliczenia.DataZatrudnieniaDO = p.koniec;
    DataListy = p.dataListy;
    w.MiesiacListy = std::string(p.dataListy).substr(3, 2);
    w.DniMiesiaca = p.dniMiesiaca;
    w.DniNieprzepracowane = p.dniPrzed;
    Zasadnicza = 3000;
    WyliczSkladnikiPlacy(w);
    EXPECT_EQ(w.DniNieprzepracowane, p.dniPo);
    EXPECT_DOUBLE_EQ(w.ZasadniczaEtatu, 3000);
    EXPECT_DOUBLE_EQ(ZasadniczaMiesiaca, 3000 - 100 * p.dniPo);
  }
}

struct PrzypadekZasadniczej {
  double wskaznik;
  int dni;
  double etatu, miesiaca;
};

TEST_F(SkladnikiPlacyTest, BasePayScaledByTheWorkingTimeAndReduced) {
  const std::vector<PrzypadekZasadniczej> przypadki = {
      {0.5, 0, 1500, 1500},      {0.5, 6, 1500, 1200},
      {0, 0, 3000, 3000},  // no index: the base pay unscaled
      {0.75, 7, 2250, 1725},     {1, 1, 3000, 2900},
      {0.333333, 0, 1000, 1000},  // 999.999 rounded after scaling
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wskaznik);
    SCOPED_TRACE(p.dni);
    Zasadnicza = 3000;
    w.WskaznikEtatu = p.wskaznik;
    w.DniNieprzepracowane = p.dni;
    WyliczSkladnikiPlacy(w);
    EXPECT_DOUBLE_EQ(w.ZasadniczaEtatu, p.etatu);
    EXPECT_DOUBLE_EQ(ZasadniczaMiesiaca, p.miesiaca);
  }
}

TEST_F(SkladnikiPlacyTest, FractionsBecomeAmountsOfTheBasePayForTheWorkingTime) {
  Zasadnicza = 4000;
  w.WskaznikEtatu = 0.5;  // ZasadniczaEtatu 2000
  w.DniNieprzepracowane = 3;
  Premia = 0.1;
  Motywacyjny = 0.05;
  Mieszkaniowy = 0.02;
  Wiejski = 0.1;
  Trudnosciowy = 0.15;
  WyliczSkladnikiPlacy(w);

  EXPECT_DOUBLE_EQ(Premia, 200);
  EXPECT_DOUBLE_EQ(PremiaMiesiaca, 180);
  EXPECT_DOUBLE_EQ(Motywacyjny, 100);
  EXPECT_DOUBLE_EQ(MotywacyjnyMiesiaca, 90);
  EXPECT_DOUBLE_EQ(Mieszkaniowy, 40);
  EXPECT_DOUBLE_EQ(MieszkaniowyMiesiaca, 40);  // not reduced
  EXPECT_DOUBLE_EQ(w.MieszkaniowyPomniejszony, 36);
  EXPECT_DOUBLE_EQ(Wiejski, 200);
  EXPECT_DOUBLE_EQ(WiejskiMiesiaca, 200);  // not reduced
  EXPECT_DOUBLE_EQ(w.WiejskiPomniejszony, 180);
  EXPECT_DOUBLE_EQ(Trudnosciowy, 0.15);  // the fraction stays in the record buffer
  EXPECT_DOUBLE_EQ(TrudnosciowyMiesiaca, 270);
  // The full month takes the hardship allowance as its amount, 300.
  EXPECT_DOUBLE_EQ(BruttoBezChorobowego, 4000 + 200 + 100 + 40 + 200 + 300);
}

TEST_F(SkladnikiPlacyTest, RuralAllowanceIsNotReducedForHalfAMonthAway) {
  Zasadnicza = 2000;
  Wiejski = 0.1;
  w.DniNieprzepracowane = 15;
  WyliczSkladnikiPlacy(w);
  EXPECT_DOUBLE_EQ(WiejskiMiesiaca, 200);
  EXPECT_DOUBLE_EQ(w.WiejskiPomniejszony, 100);
}

TEST_F(SkladnikiPlacyTest, AmountsAreReducedAndRoundedToGrosze) {
  Zasadnicza = 2000;
  Funkcyjny = 400;
  Specjalny = 123.4;
  Specjalistyczny = 99.99;
  Inny = 50;
  Wychowawczy = 80;
  Trudnosciowy = 150.555;
  Ekwiwalent = 12.345;
  Nocny = 35.204;
  Wyrownania = 10.5;
  Szkodliwy = 7.777;
  w.DniNieprzepracowane = 7;  // 23/30 of a month
  WyliczSkladnikiPlacy(w);

  EXPECT_DOUBLE_EQ(FunkcyjnyMiesiaca, 306.67);
  EXPECT_DOUBLE_EQ(SpecjalnyMiesiaca, 94.61);        // 94.6067
  EXPECT_DOUBLE_EQ(SpecjalistycznyMiesiaca, 76.66);  // 76.659
  EXPECT_DOUBLE_EQ(InnyMiesiaca, 38.33);
  EXPECT_DOUBLE_EQ(WychowawczyMiesiaca, 61.33);
  EXPECT_DOUBLE_EQ(Trudnosciowy, 150.56);          // an amount is rounded in place
  EXPECT_DOUBLE_EQ(TrudnosciowyMiesiaca, 115.43);  // 115.4293
  EXPECT_DOUBLE_EQ(Ekwiwalent, 12.34);
  EXPECT_DOUBLE_EQ(EkwiwalentMiesiaca, 12.34);  // not reduced
  EXPECT_DOUBLE_EQ(NocnyMiesiaca, 35.204);      // neither reduced nor rounded
  EXPECT_DOUBLE_EQ(WyrownaniaMiesiaca, 10.5);
  EXPECT_DOUBLE_EQ(SzkodliwyMiesiaca, 7.777);
}

struct PrzypadekStazowego {
  const char* opis;
  const char* grupa;
  platform::Variant bezDodatku;  // pay field 23
  bool bezProgow;
  double stazowyRekordu;
  int dni, dniKlasyB;
  double dniBezplatne;
  double miesiaca, pomniejszony;
};

TEST_F(SkladnikiPlacyTest, SeniorityAllowanceIsReducedOnlyForCode311AndUnpaidDays) {
  const std::vector<PrzypadekStazowego> przypadki = {
      {"computed, full month", "a", "", false, 0, 0, 0, 0, 300, 300},
      {"sick days do not reduce it", "a", platform::Variant{}, false, 0, 5, 0, 0, 300, 250},
      {"switch 0 computes it", "a", 0, false, 555, 0, 0, 0, 300, 300},
      {"code 311 and unpaid days", "a", "", false, 0, 9, 6, 3, 216, 210},
      {"more than 30 days of code 311", "a", "", false, 0, 30, 31, 0, 0, 0},
      {"the record's amount", "a", "1", false, 250, 0, 0, 0, 250, 250},
      {"the record's amount, code 311 and unpaid", "a", "1", false, 300, 9, 6, 3, 216, 210},
      {"group p less the hours away", "p", "", false, 0, 2, 0, 0, 268, 250.13},
      {"variant: from the minimum pay", "a", "", true, 0, 0, 0, 0, 112.6, 112.6},
      {"variant with switch 0: from the base pay", "a", "0", true, 0, 0, 0, 0, 300, 300},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    DataListy = "20-06-2008";
    MinBrutto = 1126;
    Grupa = p.grupa;
    Zasadnicza = 3000;
    StawkaP = 20;
    Stazowy = p.stazowyRekordu;
    PlacaWyliczenia.BezDodatkuStazowego = p.bezDodatku;
    w.ProcentStazowy = 10;
    w.StazBezProgow = p.bezProgow;
    w.DniNieprzepracowane = p.dni;
    w.DniKlasyB = p.dniKlasyB;
    w.DniBezplatne = p.dniBezplatne;
    WyliczSkladnikiPlacy(w);
    EXPECT_DOUBLE_EQ(StazowyMiesiaca, p.miesiaca);
    EXPECT_DOUBLE_EQ(Stazowy, p.miesiaca);
    EXPECT_DOUBLE_EQ(w.StazowyPomniejszony, p.pomniejszony);
  }
}

TEST_F(SkladnikiPlacyTest, AFebruaryNotWorkedLeavesOnlyTheUnreducedComponents) {
  DataListy = "20-02-2008";
  w.MiesiacListy = "02";
  w.DniMiesiaca = 29;
  w.DniNieprzepracowane = 29;
  Zasadnicza = 3000;
  Funkcyjny = 300;
  Premia = 0.1;
  Motywacyjny = 150;
  Specjalny = 60;
  Specjalistyczny = 90;
  Inny = 30;
  Wychowawczy = 120;
  Trudnosciowy = 240;
  Wiejski = 90;
  Mieszkaniowy = 45;
  w.ProcentStazowy = 10;
  WyliczSkladnikiPlacy(w);

  for (double skladnik :
       {ZasadniczaMiesiaca, FunkcyjnyMiesiaca, PremiaMiesiaca, SpecjalnyMiesiaca, InnyMiesiaca,
        MotywacyjnyMiesiaca, SpecjalistycznyMiesiaca, WychowawczyMiesiaca, TrudnosciowyMiesiaca})
    EXPECT_DOUBLE_EQ(skladnik, 0);
  EXPECT_DOUBLE_EQ(w.StazowyPomniejszony, 0);
  EXPECT_DOUBLE_EQ(StazowyMiesiaca, 300);
  EXPECT_DOUBLE_EQ(WiejskiMiesiaca, 90);
  EXPECT_DOUBLE_EQ(MieszkaniowyMiesiaca, 45);
  EXPECT_DOUBLE_EQ(Brutto, 435);
  EXPECT_EQ(w.sekcja, 11);
}

TEST_F(SkladnikiPlacyTest, GrossPayOfAMonthWithSickAndHolidayPay) {
  Zasadnicza = 3000;
  Funkcyjny = 400;
  Premia = 0.2;
  Nocny = 35.2;
  Chorobowe = 280.5;
  Urlopowe = 150;
  w.ProcentStazowy = 10;
  w.DniNieprzepracowane = 5;
  WyliczSkladnikiPlacy(w);

  EXPECT_DOUBLE_EQ(ZasadniczaMiesiaca, 2500);
  EXPECT_DOUBLE_EQ(FunkcyjnyMiesiaca, 333.33);
  EXPECT_DOUBLE_EQ(StazowyMiesiaca, 300);
  EXPECT_DOUBLE_EQ(PremiaMiesiaca, 500);
  // 2500 + 333.33 + 300 + 500 + 35.20 + 280.50 + 150
  EXPECT_DOUBLE_EQ(Brutto, 4099.03);
  // 3000 + 400 + 300 + 600 + 35.20: the full month without sick or holiday pay
  EXPECT_DOUBLE_EQ(BruttoBezChorobowego, 4335.2);
  EXPECT_EQ(w.GodzinyNieobecnosci, 0);
}

TEST_F(SkladnikiPlacyTest, HoursAwayOnlyInGroupP) {
  Grupa = "P";
  w.DniNieprzepracowane = 3;
  WyliczSkladnikiPlacy(w);
  EXPECT_EQ(w.GodzinyNieobecnosci, 24);

  Grupa = "a";
  WyliczSkladnikiPlacy(w);
  EXPECT_EQ(w.GodzinyNieobecnosci, 0);
}

}  // namespace
}  // namespace trelvin
