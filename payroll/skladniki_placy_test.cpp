// Tests of the seniority stage and of the pay components stage: the years and
// percent from the hire date, the scaling by the working time, the reduction
// for the days not worked and the gross pay, computed from the records' values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "platform/variant.h"

namespace {

using namespace trelvin;

// Checks two calculation stages apart from the rest: each test fills the input records, builds the
// working values from them, runs one stage and reads back what it left. The seniority tests hand
// over dates, a group and the variant switch, and read the years and the percent. The component
// tests do not run the earlier stages, so UstawCzerwiec and the tests write the values those would
// leave, such as the percent, the absence days or the sick pay. The expected day reductions count
// in thirtieths, also where the calendar month has 28, 29 or 31 days.
struct PrzypadekStazu {
  const char* zatrudnienie;
  const char* dataListy;
  const char* grupa;
  int lata, procent;
};

// The years are the difference of the calendar years, less one until the anniversary month counts;
// a hire after the 1st makes that month count too late. So 15-06-2000 against 20-06-2008 gives 8 -
// 1 = 7, although the 15th has passed. Three years give 3 percent in group "n" and 0 in group "a",
// and 25 years stop at 20 percent.
TEST(WyliczStazTest, YearsAndPercentFromTheHireDate) {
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
    // A new record for each case, so no field of one case reaches the next.
    DaneWyliczenia dane;
    dane.placa.DataZatrudnienia = p.zatrudnienie;
    dane.dataListy = p.dataListy;
    dane.osoba.Grupa = p.grupa;
    Wyliczenie w(dane);
    WyliczStaz(w);
    // A date that makes no sense is not refused here: the empty one counts from year 0 and gives
    // 2008, the later one gives 2008 - 2010 - 1 = -3. Only the percent falls to 0, so the years
    // alone do not tell that the hire date is usable.
    EXPECT_EQ(w.LataPracy, p.lata);
    EXPECT_EQ(w.ProcentStazowy, p.procent);
    EXPECT_FALSE(w.StazBezProgow);
    EXPECT_EQ(w.sekcja, 7);
  }
}

// Group "a" is chosen because its threshold would otherwise give 0 for the 2 years of the first
// case. The last two cases share one hire date, so the flag alone makes the difference between 25
// and the cap of 20.
TEST(WyliczStazTest, ThePayerOfTheVariantCountsEveryYearWithoutThresholdOrCap) {
  const struct {
    const char* zatrudnienie;
    bool bezProgow;
    int procent;
  } przypadki[] = {
      {"01-01-2006", true, 2},
      {"01-01-1983", true, 25},
      {"01-01-1983", false, 20},  // a payer without the variant
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.zatrudnienie) + (p.bezProgow ? " bez progów" : ""));
    DaneWyliczenia dane;
    dane.dataListy = "15-03-2008";
    dane.osoba.Grupa = "a";
    dane.placa.DataZatrudnienia = p.zatrudnienie;
    dane.stazBezProgow = p.bezProgow;
    Wyliczenie w(dane);
    WyliczStaz(w);
    EXPECT_EQ(w.StazBezProgow, p.bezProgow);
    EXPECT_EQ(w.ProcentStazowy, p.procent);
  }
}

// Stage 10 of a full-time employee of group "a" in June 2008 with no absence;
// each test changes what its case needs in `dane` before the stage's working
// values are made, and in the working values after.
class SkladnikiPlacyTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so changes to `dane` end with the test.
  // Inside a test's loop they carry over to the next case, which is why each loop sets again the
  // fields its cases vary.
  void SetUp() override {
    dane.dataListy = "20-06-2008";
    dane.osoba.Grupa = "a";
  }

  // What the stages before stage 10 leave for June 2008: the year's minimum pay,
  // the month's days and full time.
  static void UstawCzerwiec(Wyliczenie& w) {
    // The variant's seniority allowance is taken from this amount: 10 percent of it is the 112.6
    // expected further down.
    w.stawki.MinBrutto = 1126;
    w.RokListy = 2008;
    // Two-digit text with its leading zero, in step with the month in `dataListy`; a test of
    // another month has to change both.
    w.MiesiacListy = "06";
    w.DniMiesiaca = 30;
    w.WskaznikEtatu = 1;
  }

  DaneWyliczenia dane;
};

// `dniPrzed` goes into DniNieprzepracowane and `dniPo` is expected in the same field afterwards,
// because the stage rewrites it for a month wholly away: both 31 of 31 days and 28 of 28 become
// 30.
struct PrzypadekDni {
  const char* opis;
  const char* zatrudnienie;
  const char* koniec;
  const char* dataListy;
  int dniMiesiaca;
  int dniPrzed, dniPo;
  double zasadnicza;
};

// June 2008 has 168 working hours, no holiday; November 2026 160, 1 and 11
// November holidays; February 2009 160. Sick days take 100 of 3 000 a day,
// the hours outside the employment 3 000 / the month's hours an hour.
TEST_F(SkladnikiPlacyTest, AHireOrAnEndInTheListMonthIsPaidByTheMonthsWorkingHours) {
  // Days away and hours outside the employment are both taken off, and the result stops at 0.
  // Hired on 10-06-2008 with 2 sick days: 3000 - 200 - 48 * 3000 / 168 = 1942.86. Hired on the
  // 20th with 15 days: 3000 - 1500 - 112 * 3000 / 168 would be -500, so 0 is expected. An end on
  // 01-07-2008 leaves 8 of July's 184 hours, 130.43.
  const std::vector<PrzypadekDni> przypadki = {
      {"hired on the 1st", "01-06-2008", "", "20-06-2008", 30, 2, 2, 2800},
      {"hired on Monday the 2nd after a free Sunday", "02-11-2026", "", "20-11-2026", 30, 0, 0,
       3000},
      {"hired on the 10th with 2 sick days: 48 hours before", "10-06-2008", "", "20-06-2008", 30, 2,
       2, 1942.86},
      {"hired on Wednesday the 18th: 88 hours before", "18-11-2026", "", "20-11-2026", 30, 0, 0,
       1350},
      {"hired on the last working day: 152 hours before", "30-11-2026", "", "20-11-2026", 30, 0, 0,
       150},
      {"hired on the 20th with 15 days", "20-06-2008", "", "20-06-2008", 30, 15, 15, 0},
      {"hired a year before", "10-06-2007", "", "20-06-2008", 30, 2, 2, 2800},
      {"ends on the 15th: 88 hours after", "01-01-2000", "15-06-2008", "20-06-2008", 30, 0, 0,
       1428.57},
      {"ends on the 20th: 48 hours after", "01-01-2000", "20-06-2008", "20-06-2008", 30, 0, 0,
       2142.86},
      {"ends on the 20th after 4 days", "01-01-2000", "20-06-2008", "20-06-2008", 30, 4, 4,
       1742.86},
      {"ends on the 1st", "01-01-2000", "01-07-2008", "20-07-2008", 31, 0, 0, 130.43},
      {"ends on the 31st", "01-01-2000", "31-07-2008", "20-07-2008", 31, 0, 0, 3000},
      {"ends next month", "01-01-2000", "20-07-2008", "20-06-2008", 30, 0, 0, 3000},
      {"end date 0", "01-01-2000", "0", "20-06-2008", 30, 0, 0, 3000},
      {"31 days in a 31-day month", "01-01-2000", "", "20-07-2008", 31, 31, 30, 0},
      {"February of 28 absence days", "01-01-2000", "", "20-02-2009", 28, 28, 30, 0},
      {"February, hired on the 15th: 80 hours before", "15-02-2009", "", "20-02-2009", 28, 0, 0,
       1500},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    dane.placa.DataZatrudnienia = p.zatrudnienie;
    dane.placa.DataZatrudnieniaDO = p.koniec;
    dane.placa.Zasadnicza = 3000;
    dane.dataListy = p.dataListy;
    Wyliczenie w(dane);
    UstawCzerwiec(w);
    // The year and month are cut from the DD-MM-YYYY text by position, "20-11-2026" giving 2026
    // and "11", so that the working values replace the June ones and agree with the list date.
    w.RokListy = std::stoi(std::string(p.dataListy).substr(6, 4));
    w.MiesiacListy = std::string(p.dataListy).substr(3, 2);
    w.DniMiesiaca = p.dniMiesiaca;
    w.DniNieprzepracowane = p.dniPrzed;
    WyliczSkladnikiPlacy(w);
    EXPECT_EQ(w.DniNieprzepracowane, p.dniPo);
    // The base pay at the working time stays whole; only the month's amount carries the reduction.
    EXPECT_DOUBLE_EQ(w.ZasadniczaEtatu, 3000);
    EXPECT_DOUBLE_EQ(w.wyniki.ZasadniczaMiesiaca, p.zasadnicza);
  }
}

struct PrzypadekZasadniczej {
  double wskaznik;
  int dni;
  double etatu, miesiaca;
};

// Scaling and rounding come first, the reduction second: 3000 * 0.75 = 2250, and 7 days away leave
// 2250 * 23 / 30 = 1725.
TEST_F(SkladnikiPlacyTest, BasePayScaledByTheWorkingTimeAndReduced) {
  const std::vector<PrzypadekZasadniczej> przypadki = {
      {0.5, 0, 1500, 1500},      {0.5, 6, 1500, 1200},
      {0, 0, 3000, 3000},  // no index: the base pay unscaled
      {0.75, 7, 2250, 1725},     {1, 1, 3000, 2900},
      {0.333333, 0, 1000, 1000},  // 999.999 rounded after scaling
  };
  dane.placa.Zasadnicza = 3000;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wskaznik);
    SCOPED_TRACE(p.dni);
    Wyliczenie w(dane);
    UstawCzerwiec(w);
    w.WskaznikEtatu = p.wskaznik;
    w.DniNieprzepracowane = p.dni;
    WyliczSkladnikiPlacy(w);
    EXPECT_DOUBLE_EQ(w.ZasadniczaEtatu, p.etatu);
    EXPECT_DOUBLE_EQ(w.wyniki.ZasadniczaMiesiaca, p.miesiaca);
  }
}

// The fractions are multiplied by the scaled base pay, not by the 4000 of the record: the bonus is
// 0.1 * 2000 = 200, and 3 days away leave 200 * 27 / 30 = 180.
TEST_F(SkladnikiPlacyTest, FractionsBecomeAmountsOfTheBasePayForTheWorkingTime) {
  dane.placa.Zasadnicza = 4000;
  dane.placa.Premia = 0.1;
  dane.placa.Motywacyjny = 0.05;
  dane.placa.Mieszkaniowy = 0.02;
  dane.placa.Wiejski = 0.1;
  dane.placa.Trudnosciowy = 0.15;
  Wyliczenie w(dane);
  UstawCzerwiec(w);
  w.WskaznikEtatu = 0.5;  // ZasadniczaEtatu 2000
  w.DniNieprzepracowane = 3;
  WyliczSkladnikiPlacy(w);

  EXPECT_DOUBLE_EQ(w.skladniki.Premia, 200);
  EXPECT_DOUBLE_EQ(w.wyniki.PremiaMiesiaca, 180);
  EXPECT_DOUBLE_EQ(w.skladniki.Motywacyjny, 100);
  EXPECT_DOUBLE_EQ(w.wyniki.MotywacyjnyMiesiaca, 90);
  EXPECT_DOUBLE_EQ(w.skladniki.Mieszkaniowy, 40);
  EXPECT_DOUBLE_EQ(w.wyniki.MieszkaniowyMiesiaca, 40);  // not reduced
  // The reduced housing allowance is kept beside the month's unreduced one, 40 * 27 / 30 = 36, so
  // the two fields must not be swapped.
  EXPECT_DOUBLE_EQ(w.MieszkaniowyPomniejszony, 36);
  EXPECT_DOUBLE_EQ(w.skladniki.Wiejski, 200);
  EXPECT_DOUBLE_EQ(w.wyniki.WiejskiMiesiaca, 200);  // not reduced
  EXPECT_DOUBLE_EQ(w.WiejskiPomniejszony, 180);
  EXPECT_DOUBLE_EQ(w.placa.Trudnosciowy, 0.15);  // the fraction stays in the pay record
  EXPECT_DOUBLE_EQ(w.wyniki.TrudnosciowyMiesiaca, 270);
  // The full month takes the base pay at the working time, 2000, and the
  // hardship allowance as its amount, 300.
  EXPECT_DOUBLE_EQ(w.wyniki.BruttoBezChorobowego, 2000 + 200 + 100 + 40 + 200 + 300);
}

// The stage gives both figures: the month's allowance stays 0.1 * 2000 = 200, while the reduced
// one takes 15 of 30 days off.
TEST_F(SkladnikiPlacyTest, RuralAllowanceIsNotReducedForHalfAMonthAway) {
  dane.placa.Zasadnicza = 2000;
  dane.placa.Wiejski = 0.1;
  Wyliczenie w(dane);
  UstawCzerwiec(w);
  w.DniNieprzepracowane = 15;
  WyliczSkladnikiPlacy(w);
  EXPECT_DOUBLE_EQ(w.wyniki.WiejskiMiesiaca, 200);
  EXPECT_DOUBLE_EQ(w.WiejskiPomniejszony, 100);
}

TEST_F(SkladnikiPlacyTest, AmountsAreReducedAndRoundedToGrosze) {
  // A reference into the fixture's record, so the assignments below reach `dane`; they have to
  // come before `w` is made from it.
  RekordPlacy& p = dane.placa;
  p.Zasadnicza = 2000;
  p.Funkcyjny = 400;
  p.Specjalny = 123.4;
  p.Specjalistyczny = 99.99;
  p.Inny = 50;
  p.Wychowawczy = 80;
  p.Trudnosciowy = 150.555;
  p.Ekwiwalent = 12.345;
  p.Nocny = 35.204;
  p.Wyrownania = 10.5;
  p.Szkodliwy = 7.777;
  Wyliczenie w(dane);
  UstawCzerwiec(w);
  w.DniNieprzepracowane = 7;  // 23/30 of a month
  WyliczSkladnikiPlacy(w);

  // 400 * 23 / 30 = 306.667. EXPECT_DOUBLE_EQ allows a difference of only a few units in the last
  // place, so an unrounded amount would fail here.
  EXPECT_DOUBLE_EQ(w.wyniki.FunkcyjnyMiesiaca, 306.67);
  EXPECT_DOUBLE_EQ(w.wyniki.SpecjalnyMiesiaca, 94.61);        // 94.6067
  EXPECT_DOUBLE_EQ(w.wyniki.SpecjalistycznyMiesiaca, 76.66);  // 76.659
  EXPECT_DOUBLE_EQ(w.wyniki.InnyMiesiaca, 38.33);
  EXPECT_DOUBLE_EQ(w.wyniki.WychowawczyMiesiaca, 61.33);
  EXPECT_DOUBLE_EQ(w.wyniki.TrudnosciowyMiesiaca, 115.43);  // 115.4293
  EXPECT_DOUBLE_EQ(w.wyniki.EkwiwalentMiesiaca, 12.34);     // not reduced
  EXPECT_DOUBLE_EQ(w.wyniki.NocnyMiesiaca, 35.204);         // neither reduced nor rounded
  EXPECT_DOUBLE_EQ(w.wyniki.WyrownaniaMiesiaca, 10.5);
  EXPECT_DOUBLE_EQ(w.wyniki.SzkodliwyMiesiaca, 7.777);
  // The pay items keep the hardship amount and the cash equivalent rounded to
  // grosze, and the full month takes them so: 2969.771.
  EXPECT_DOUBLE_EQ(w.skladniki.Trudnosciowy, 150.56);
  // The half goes to the even grosz: 12.345 becomes 12.34, while 150.555 above becomes 150.56.
  EXPECT_DOUBLE_EQ(w.skladniki.Ekwiwalent, 12.34);
  EXPECT_DOUBLE_EQ(w.wyniki.BruttoBezChorobowego, 2969.77);
}

// `bezDodatku` chooses the source of the allowance: with "1" it is the record's `stazowyRekordu`,
// while with 0, empty or unset it is computed from the percent. `miesiaca` is the month's
// allowance and `pomniejszony` the separate figure reduced by all days away.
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

// The two reductions follow one another and are not summed: 300 * 24 / 30 = 240 for 6 days of code
// 311, then 240 * 27 / 30 = 216 for 3 unpaid days. The other figure takes all 9 days at once, 300
// * 21 / 30 = 210. With 31 days of code 311 the result stops at 0. In group "p", 2 days are 16
// hours at 20, and 10 percent of that 320 leaves 300 - 32 = 268, then 268 * 28 / 30 = 250.13.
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
    dane.osoba.Grupa = p.grupa;
    dane.placa.Zasadnicza = 3000;
    dane.placa.StawkaP = 20;
    dane.placa.Stazowy = p.stazowyRekordu;
    dane.placa.BezDodatkuStazowego = p.bezDodatku;
    Wyliczenie w(dane);
    UstawCzerwiec(w);
    w.ProcentStazowy = 10;
    w.StazBezProgow = p.bezProgow;
    w.DniNieprzepracowane = p.dni;
    w.DniKlasyB = p.dniKlasyB;
    w.DniBezplatne = p.dniBezplatne;
    WyliczSkladnikiPlacy(w);
    EXPECT_DOUBLE_EQ(w.wyniki.StazowyMiesiaca, p.miesiaca);
    // The pay item takes the month's amount after its reductions, unlike the bonus, whose item
    // keeps the full-month figure.
    EXPECT_DOUBLE_EQ(w.skladniki.Stazowy, p.miesiaca);
    EXPECT_DOUBLE_EQ(w.StazowyPomniejszony, p.pomniejszony);
  }
}

// All 29 days away must count as a whole month: a plain 29 thirtieths would leave 100 of the base
// pay of 3000.
TEST_F(SkladnikiPlacyTest, AFebruaryNotWorkedLeavesOnlyTheUnreducedComponents) {
  dane.dataListy = "20-02-2008";
  RekordPlacy& p = dane.placa;
  p.Zasadnicza = 3000;
  p.Funkcyjny = 300;
  p.Premia = 0.1;
  p.Motywacyjny = 150;
  p.Specjalny = 60;
  p.Specjalistyczny = 90;
  p.Inny = 30;
  p.Wychowawczy = 120;
  p.Trudnosciowy = 240;
  p.Wiejski = 90;
  p.Mieszkaniowy = 45;
  Wyliczenie w(dane);
  UstawCzerwiec(w);
  w.MiesiacListy = "02";
  w.DniMiesiaca = 29;
  w.DniNieprzepracowane = 29;
  w.ProcentStazowy = 10;
  WyliczSkladnikiPlacy(w);

  const WynikiPlacy& r = w.wyniki;
  for (double skladnik : {r.ZasadniczaMiesiaca, r.FunkcyjnyMiesiaca, r.PremiaMiesiaca,
                          r.SpecjalnyMiesiaca, r.InnyMiesiaca, r.MotywacyjnyMiesiaca,
                          r.SpecjalistycznyMiesiaca, r.WychowawczyMiesiaca, r.TrudnosciowyMiesiaca})
    EXPECT_DOUBLE_EQ(skladnik, 0);
  EXPECT_DOUBLE_EQ(w.StazowyPomniejszony, 0);
  // Whole because neither DniKlasyB nor DniBezplatne is set: days away alone do not lower it.
  EXPECT_DOUBLE_EQ(r.StazowyMiesiaca, 300);
  EXPECT_DOUBLE_EQ(r.WiejskiMiesiaca, 90);
  EXPECT_DOUBLE_EQ(r.MieszkaniowyMiesiaca, 45);
  // Just the three unreduced allowances: 300 + 90 + 45.
  EXPECT_DOUBLE_EQ(r.Brutto, 435);
  // The number the stage leaves in `sekcja` when it is done; the seniority stage leaves 7.
  EXPECT_EQ(w.sekcja, 11);
}

TEST_F(SkladnikiPlacyTest, GrossPayOfAMonthWithSickAndHolidayPay) {
  dane.placa.Zasadnicza = 3000;
  dane.placa.Funkcyjny = 400;
  dane.placa.Premia = 0.2;
  dane.placa.Nocny = 35.2;
  Wyliczenie w(dane);
  UstawCzerwiec(w);
  // Sick and holiday pay are inputs here: the stage adds them to the gross pay, so they have to be
  // in place before it runs.
  w.wyniki.Chorobowe = 280.5;
  w.wyniki.Urlopowe = 150;
  w.ProcentStazowy = 10;
  w.DniNieprzepracowane = 5;
  WyliczSkladnikiPlacy(w);

  EXPECT_DOUBLE_EQ(w.wyniki.ZasadniczaMiesiaca, 2500);
  EXPECT_DOUBLE_EQ(w.wyniki.FunkcyjnyMiesiaca, 333.33);
  EXPECT_DOUBLE_EQ(w.wyniki.StazowyMiesiaca, 300);
  // The full bonus is 0.2 * 3000 = 600, and 5 days away leave 25 / 30 of it.
  EXPECT_DOUBLE_EQ(w.wyniki.PremiaMiesiaca, 500);
  // 2500 + 333.33 + 300 + 500 + 35.20 + 280.50 + 150
  EXPECT_DOUBLE_EQ(w.wyniki.Brutto, 4099.03);
  // 3000 + 400 + 300 + 600 + 35.20: the full month without sick or holiday pay
  EXPECT_DOUBLE_EQ(w.wyniki.BruttoBezChorobowego, 4335.2);
  EXPECT_EQ(w.GodzinyNieobecnosci, 0);
}

// Each day away counts as 8 hours, so 3 days give 24. The capital "P" stands for the same group as
// the "p" of the seniority cases.
TEST_F(SkladnikiPlacyTest, HoursAwayOnlyInGroupP) {
  const struct {
    const char* grupa;
    int godziny;
  } przypadki[] = {{"P", 24}, {"a", 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.grupa);
    dane.osoba.Grupa = p.grupa;
    Wyliczenie w(dane);
    UstawCzerwiec(w);
    w.DniNieprzepracowane = 3;
    WyliczSkladnikiPlacy(w);
    EXPECT_EQ(w.GodzinyNieobecnosci, p.godziny);
  }
}

}  // namespace
