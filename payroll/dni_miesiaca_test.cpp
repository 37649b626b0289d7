// The day counts of the month and the working-time index, computed from the
// records' values.
#include <gtest/gtest.h>

#include <string>

#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "testkit/rekordy_testowe.h"

namespace {

using namespace trelvin;

// Step 5 and stage 7, given the pay record, the person's working time and the
// holiday days.
class DniMiesiacaTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so changes to dane don't reach the next test.
  // Within one test the rows share it, so each loop overwrites every field its rows vary.
  void SetUp() override {
    dane.dataListy = "15-03-2009";
    dane.placa = testkit::Placa("KOWALSKA", "ANNA", "85031512345", 1);
    // Two fields of three characters, numerator then denominator: 1/1 gives an index of 1 and no
    // message.
    dane.osoba.Etat = "  1  1";
  }

  DaneWyliczenia dane;
};

// The leap-year rows cover the century rule: 2000 has 29 days in February, 2100 has 28. The base
// is 30 days whatever the month's length, except under codes such as 051000 and 051100, where a
// 31-day month counts 31. Even there February 2009 stays at 30, and 050000 keeps 30 in March.
TEST_F(DniMiesiacaTest, DaysOfTheMonthAndBaseDays) {
  const struct {
    std::string data;
    std::string kod;
    int rok;
    // Text with its leading zero, "02" and not 2.
    std::string miesiac;
    int dniMiesiaca;
    int dniPodstawy;
  } przypadki[] = {
      {"15-02-2008", "011000", 2008, "02", 29, 30}, {"29-02-2012", "011000", 2012, "02", 29, 30},
      {"15-02-2010", "011000", 2010, "02", 28, 30}, {"15-02-2100", "011000", 2100, "02", 28, 30},
      {"15-02-2000", "011000", 2000, "02", 29, 30}, {"31-03-2009", "011000", 2009, "03", 31, 30},
      {"30-04-2009", "011000", 2009, "04", 30, 30}, {"31-03-2009", "051000", 2009, "03", 31, 31},
      {"31-12-2009", "051100", 2009, "12", 31, 31}, {"30-04-2009", "051000", 2009, "04", 30, 30},
      {"28-02-2009", "051000", 2009, "02", 28, 30}, {"31-03-2009", "050000", 2009, "03", 31, 30},
  };
  for (const auto& p : przypadki) {
    dane.dataListy = p.data;
    dane.placa.KodUbezpieczenia = p.kod;
    // A new calculation for each row, so no result of the row before can satisfy the checks.
    Wyliczenie w(dane);
    PoliczDniMiesiaca(w);
    EXPECT_EQ(w.RokListy, p.rok) << p.data;
    EXPECT_EQ(w.MiesiacListy, p.miesiac) << p.data;
    EXPECT_EQ(w.DniMiesiaca, p.dniMiesiaca) << p.data;
    EXPECT_EQ(w.DniPodstawy, p.dniPodstawy) << p.data << " " << p.kod;
  }
}

// Sick days are summed before rounding: 2.5 + 0.5 gives 3, where rounding each part first would
// give 2 + 0. A half goes to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
TEST_F(DniMiesiacaTest, SickDaysRoundHalfToEvenAndAddUpWithUnpaidAndHolidayDays) {
  const struct {
    double chorobowe[4];
    double bezplatne[3];
    int urlop;
    int dniChoroby;
    // Unpaid days keep their fraction; only the total of days not worked is whole: 2 + 1.5 + 1 =
    // 4.5 gives 4, and 2 + 2.5 + 1 = 5.5 gives 6.
    double dniBezplatne;
    int nieprzepracowane;
  } przypadki[] = {
      {{2.5, .5, 0, 0}, {0, 0, 0}, 0, 3, 0, 3},  {{2.5, 0, 0, 0}, {0, 0, 0}, 0, 2, 0, 2},
      {{3.5, 0, 0, 0}, {0, 0, 0}, 0, 4, 0, 4},   {{1, 2, 3, 4}, {1, 2, 3}, 5, 10, 6, 21},
      {{2, 0, 0, 0}, {1.5, 0, 0}, 1, 2, 1.5, 4}, {{2, 0, 0, 0}, {2.5, 0, 0}, 1, 2, 2.5, 6},
  };
  for (const auto& p : przypadki) {
    dane.placa.Liczbadni1 = p.chorobowe[0];
    dane.placa.Liczbadni2 = p.chorobowe[1];
    dane.placa.Liczbadni3 = p.chorobowe[2];
    dane.placa.Liczbadni4 = p.chorobowe[3];
    dane.placa.BZP1dni = p.bezplatne[0];
    dane.placa.BZP2dni = p.bezplatne[1];
    dane.placa.BZP3dni = p.bezplatne[2];
    Wyliczenie w(dane);
    // Holiday days are an input here, so they must be set before the count runs.
    w.wyniki.UrlopDni = p.urlop;
    PoliczDniMiesiaca(w);
    EXPECT_EQ(w.DniChoroby, p.dniChoroby);
    EXPECT_EQ(w.DniBezplatne, p.dniBezplatne);
    EXPECT_EQ(w.DniNieprzepracowane, p.nieprzepracowane);
  }
}

// An empty fraction or 0/0 means full time, 0/1 gives 0, and 1/0 leaves the index already set,
// without a message.
TEST_F(DniMiesiacaTest, WorkingTimeIndexFromTheFraction) {
  const struct {
    std::string etat;
    double wskaznik;
  } przypadki[] = {
      {"  1  2", .5}, {"", 1},         {"  0  0", 1},       {"  1  0", .75},
      {"  0  1", 0},  {"  3  4", .75}, {"  1  3", 1.0 / 3}, {"  1  1", 1},
  };
  for (const auto& p : przypadki) {
    dane.osoba.Etat = p.etat;
    Wyliczenie w(dane);
    w.WskaznikEtatu = .75;  // the pay record's index
    PoliczDniMiesiaca(w);
    EXPECT_DOUBLE_EQ(w.WskaznikEtatu, p.wskaznik) << "'" << p.etat << "'";
    EXPECT_TRUE(w.wynik.komunikaty.empty()) << "'" << p.etat << "'";
  }
}

// A fraction an earlier version stored from a typed "0,5", "1,75" or "1234"
// is not paid by a piece of it (full time, or 234 times the base): the pay
// record's index stands and the user is told to mend the card.
TEST_F(DniMiesiacaTest, AWorkingTimeThatDoesNotReadKeepsThePayIndexAndIsReported) {
  dane.osoba.Nazwisko = "KOWALSKA";
  dane.osoba.Imie = "ANNA";
  // "  2  1" reads as numbers but exceeds full time, so it is refused like the others.
  for (const std::string etat : {"0,5  1", ",75  1", "234  1", "  2  1"}) {
    dane.osoba.Etat = etat;
    Wyliczenie w(dane);
    w.WskaznikEtatu = .5;  // the pay record's index
    PoliczDniMiesiaca(w);
    EXPECT_DOUBLE_EQ(w.WskaznikEtatu, .5) << "'" << etat << "'";
    // ASSERT stops the test here, as the next checks index the first message.
    ASSERT_EQ(w.wynik.komunikaty.size(), 1u);
    EXPECT_EQ(w.wynik.komunikaty[0].tekst,
              "Błędny etat pracownika KOWALSKA ANNA: \"" + etat +
                  "\". Płacę wyliczono ze wskaźnikiem etatu z płac. Popraw Etat na karcie "
                  "pracownika.");
    EXPECT_EQ(w.wynik.komunikaty[0].tytul, " Etat");
  }
}

// The cap is the base, not a fixed 30: 31 unpaid days become 30 on a base of 30 but stay 31 on a
// base of 31. Fewer days pass unchanged, fraction included.
TEST_F(DniMiesiacaTest, UnpaidDaysAreCappedAtTheBaseDays) {
  const struct {
    double bezplatne;
    int podstawy;
    double wynik;
  } przypadki[] = {{31, 30, 30}, {30, 30, 30}, {12.5, 30, 12.5}, {31, 31, 31}};
  for (const auto& p : przypadki) {
    Wyliczenie w(dane);
    w.DniBezplatne = p.bezplatne;
    w.DniPodstawy = p.podstawy;
    OgraniczDniBezplatne(w);
    EXPECT_EQ(w.DniBezplatne, p.wynik);
  }
}

}  // namespace
