// The holiday window's editing: a day typed into the grid and the recount, the
// daily rate from the wage calculation and into the grid, and the transfer of
// the holidays into the working-time file.
#include <string>

#include "absences/urlopy_fixture.h"
#include "common/sciezki.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz_wyplate.h"
#include "platform/control.h"
#include "platform/files.h"
#include "records/rekord_czasu_pracy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace urlopy_test {
namespace {

// Helpers for opening Anna's window and typing into its grid. The tests work in March 2005, so row
// 3 of the grid is the list month's.
class EdycjaUrlopowTest : public UrlopyTest {
 protected:
  // Writes Jan's block first and the given block second, then opens the window for whoever is
  // chosen at that moment. A test that wants another employee's window has to call Wybierz before
  // this; a Wybierz afterwards changes the choice in the list and leaves the window with its
  // employee.
  void Otworz(const RekordUrlopow& anna) {
    ZapiszBloki({Blok(kPeselJana, "KOWAL"), anna});
    PokazUrlopy();
  }
  // The answer is queued before the click, because the click handler opens the input box and reads
  // its answer at once.
  void Wpisz(int wiersz, int kolumna, const std::string& odpowiedz) {
    dialogi.Type(odpowiedz);
    Siatka().ClickCell(wiersz, kolumna);
  }
};

// Two days at 123,45 make 2 x 123,45 = 246,9 and 8 + 8 = 16 hours. The days due are 2 carried + 20
// = 22, which leaves 22 - 2 = 20.
TEST_F(EdycjaUrlopowTest, ADayTypedIsUpperCasedShownInBlueAndCounted) {
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  anna.Naglowek.Przenies = "2";
  anna.Naglowek.UrlopNalezny = "20";
  anna.Miesiace[2].UrlopowaStawka = "123,45";
  Otworz(anna);

  Wpisz(3, 2, "u8");
  Wpisz(3, 13, "U8");  // a Sunday

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Wpisz urlop np U8");
  EXPECT_EQ(dialogi.Shown()[0].title, "Wpisanie urlop !3");
  EXPECT_EQ(dialogi.Shown()[0].defaultText, "U8");
  const platform::MSFlexGrid& s = Siatka();
  EXPECT_EQ(s.TextMatrix(3, 2), "U8");
  // The edit sets the text colour alone, so the Sunday keeps its red background under the blue
  // entry.
  EXPECT_EQ(s.Cell(3, 13).backColor, platform::color::kRed);
  EXPECT_EQ(s.Cell(3, 13).foreColor, platform::color::kBlue);
  EXPECT_EQ(s.TextMatrix(3, 33), "2");
  EXPECT_EQ(s.TextMatrix(3, 34), "246,9");
  EXPECT_EQ(s.TextMatrix(3, 35), "16");
  EXPECT_EQ(s.TextMatrix(13, 34), "246,9");
  EXPECT_EQ(Okno().LbDowykorzystania.Caption(), "20");
  EXPECT_EQ(Okno().txtUrlopRazem.Text(), "22");
}

// Two half days are 8 hours, one day's worth at 8 hours a day, yet the recount takes off one for
// each marked day: 26 - 2 = 24.
TEST_F(EdycjaUrlopowTest, AfterAnEditTheDaysLeftCountDaysNotHours) {
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  anna.Naglowek.UrlopNalezny = "26";
  Otworz(anna);

  Wpisz(5, 2, "U4");
  Wpisz(5, 3, "U4");

  EXPECT_EQ(Okno().LbDowykorzystania.Caption(), "24");
  EXPECT_EQ(Siatka().TextMatrix(13, 35), "8");
}

TEST_F(EdycjaUrlopowTest, ZeroClearsADayAndCancelOrTheValueColumnsLeaveIt) {
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  Dzien(anna, 3, 2) = {2, "U8"};
  Dzien(anna, 3, 3) = {3, "U8"};
  Otworz(anna);

  Wpisz(3, 2, "0");
  // A cancelled box gives an empty answer, on which the handler returns before it touches the
  // cell. "0" is the answer that clears.
  dialogi.Cancel();
  Siatka().ClickCell(3, 3);
  // Columns 32 and 0 lie outside the days 1 to 31, so the handler returns before asking. No answer
  // is queued for these two clicks, and the count of dialogs stays at two.
  Siatka().ClickCell(3, 32);
  Siatka().ClickCell(3, 0);

  EXPECT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(Siatka().TextMatrix(3, 2), "");
  EXPECT_EQ(Siatka().TextMatrix(3, 3), "U8");
  EXPECT_EQ(Siatka().TextMatrix(3, 33), "1");
}

// The click handler checks the column but not the row, so row 13 accepts text. The recount runs
// over rows 1 to 12 and leaves that entry out of the year's days.
TEST_F(EdycjaUrlopowTest, TheTotalRowTakesAnAnswerButItIsNeitherCountedNorSaved) {
  Otworz(Blok(kPeselAnny, "NOWAK"));

  Wpisz(13, 4, "U8");
  dialogi.Answer(platform::answer::kOk);
  Okno().cmdZmiany.Click();

  EXPECT_EQ(Siatka().TextMatrix(13, 4), "U8");
  EXPECT_EQ(Siatka().TextMatrix(13, 33), "0");
  // The saved file still holds two blocks of 385 lines, so the entry in the total row added no
  // line of its own.
  EXPECT_EQ(Linie().size(), 2u * 385);
}

TEST_F(EdycjaUrlopowTest, TheRateGoesIntoTheListMonthsRowOnly) {
  Otworz(Blok(kPeselAnny, "NOWAK"));
  Okno().txtUrlopowaStawka.SetText("133,33");

  Okno().CmdWstaw.Click();

  EXPECT_EQ(Siatka().TextMatrix(3, 32), "133,33");
  EXPECT_EQ(Siatka().TextMatrix(4, 32), "");
}

// The daily rate is a thirtieth of the gross base without sick pay, in grosze.
class StawkaUrlopuTest : public EdycjaUrlopowTest,
                         public ::testing::WithParamInterface<std::pair<double, const char*>> {};

// The parameter pairs the base pay of the pay record with the text expected in the rate box.
TEST_P(StawkaUrlopuTest, TheRateIsAThirtiethOfTheGrossBase) {
  const auto [zasadnicza, stawka] = GetParam();
  RekordStawek stawki;
  stawki.Rok = "2005";
  // The command gives up without a rate when no rates are found for the window's year, so a 2005
  // record has to exist.
  testkit::ZapiszStawki(SciezkaDanych, {stawki});
  RekordPlacy placa = testkit::Placa("NOWAK", "Anna", kPeselAnny, 1);
  placa.Zasadnicza = zasadnicza;
  ZapiszPlace({placa});
  folder.WriteFile("ORVETA\\person\\.keep", "");
  ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob,
                 {testkit::Osoba("NOWAK", "Anna", kPeselAnny, 1)});
  Otworz(Blok(kPeselAnny, "NOWAK"));
  // Jan is chosen after Anna's window is open. He has no pay record here, so a calculation that
  // followed the list's choice would end in the message about missing pay data instead of a rate.
  Wybierz(kPeselJana, "KOWAL", "Jan");

  Okno().CmdWyliczkwoteUrlopu.Click();

  EXPECT_EQ(Okno().txtUrlopowaStawka.Text(), stawka);
  // The calculation must also leave the choice in the list as it was.
  EXPECT_EQ(IdWybranejOsoby, kPeselJana);
}

// 900 / 30 is exactly 30, shown without decimals; 100 / 30 = 3.333... is rounded to grosze and
// shows as 3,33.
INSTANTIATE_TEST_SUITE_P(Podstawy, StawkaUrlopuTest,
                         ::testing::Values(std::pair{900.0, "30"}, std::pair{100.0, "3,33"}));

// A part-timer's holiday is paid at the rate of her pay as paid: a pay record
// of 3 000 at half time pays 1 500, so the base is 1 500 and a day 1 500 / 30 =
// 50; two days of holiday leave 1 500 x 28/30 = 1 400 of base pay and 2 x 50 =
// 100 of holiday pay, the month's 1 500. At full time the same days give 3 000
// x 28/30 = 2 800 and 2 x 100 = 200, again the month's pay.
TEST_F(EdycjaUrlopowTest, AHolidayIsPaidAtTheRateOfThePayAsPaid) {
  const struct {
    const char* opis;
    const char* etat;
    const char* podstawa;
    const char* stawka;
    double zasadnicza, urlopowe, brutto;
  } przypadki[] = {
      {"NOWICKA at half time", "  1  2", "1500", "50", 1400, 100, 1500},
      {"NOWAK at full time", "  1  1", "3000", "100", 2800, 200, 3000},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The framework runs SetUp once per test, not once per table row, so the state is reset and
    // SetUp called by hand. Otherwise the second case would start with the first one's window and
    // files.
    testkit::ResetState();
    SetUp();
    RekordStawek stawki;
    stawki.Rok = "2005";
    testkit::ZapiszStawki(SciezkaDanych, {stawki});
    RekordPlacy placa = testkit::Placa("NOWAK", "Anna", kPeselAnny, 1);
    placa.Zasadnicza = 3000;
    ZapiszPlace({placa});
    RekordOsoby osoba = testkit::Osoba("NOWAK", "Anna", kPeselAnny, 1);
    osoba.Etat = p.etat;
    ZapiszOsoby({osoba});
    Otworz(Blok(kPeselAnny, "NOWAK"));

    Okno().CmdWyliczkwoteUrlopu.Click();
    // The rate goes in before the days are typed, because this command does not recount the grid.
    // The recount after each typed day then multiplies by the new rate.
    Okno().CmdWstaw.Click();
    Okno().Option1.SetValue(true);
    Wpisz(3, 2, "U8");
    Wpisz(3, 3, "U8");
    dialogi.Answer(platform::answer::kOk);
    Okno().cmdZmiany.Click();

    EXPECT_EQ(Okno().txtPodstawaBrutto.Text(), p.podstawa);
    EXPECT_EQ(Okno().txtUrlopowaStawka.Text(), p.stawka);
    // The calculation is handed the employee and the yearly rates, not the grid, which is why the
    // typed days are saved first.
    ASSERT_TRUE(WyliczWyplate(Okno().Pracownik(), *StawkiRokuDoKroku("2005")));
    EXPECT_EQ(UrlopDni, 2);
    EXPECT_DOUBLE_EQ(ZasadniczaMiesiaca, p.zasadnicza);
    EXPECT_DOUBLE_EQ(Urlopowe, p.urlopowe);
    EXPECT_DOUBLE_EQ(Brutto, p.brutto);
  }
}

// The pay file exists but holds Jan alone, so the lookup finds nobody. The command returns before
// writing either box, and the 12 typed earlier stays.
TEST_F(EdycjaUrlopowTest, WithoutAPayRecordTheRateIsNotWorkedOut) {
  ZapiszPlace({testkit::Placa("KOWAL", "Jan", kPeselJana, 1)});
  Otworz(Blok(kPeselAnny, "NOWAK"));
  Okno().txtUrlopowaStawka.SetText("12");
  dialogi.Answer(platform::answer::kOk);

  Okno().CmdWyliczkwoteUrlopu.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak danych placowych dla NOWAK Anna");
  EXPECT_EQ(dialogi.Shown()[0].title, "Uzupełnij dane tego pracownika w module Płaca !");
  EXPECT_EQ(Okno().txtUrlopowaStawka.Text(), "12");
}

// Adds a working-time file to the window's tests. The transfer rewrites that file, so the tests
// compare it both as parsed blocks and as raw text.
class PrzeniesienieUrlopowTest : public EdycjaUrlopowTest {
 protected:
  void SetUp() override {
    EdycjaUrlopowTest::SetUp();
    // Writing a placeholder creates the folder that the working-time file is later written into.
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
  }
  static void ZapiszCzasPracy(const std::vector<RekordCzasuPracy>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuCzasuPracy());
    for (const RekordCzasuPracy& blok : bloki)
      ZapiszRekordCzasuPracy(plik, blok);
  }
  std::string CzasPracy() const { return folder.ReadFile("ORVETA\\godziny\\CPB2005.dta"); }
  // Takes month and day counted from 1, as the grid does, while the arrays count from 0: 28 March
  // is Miesiace[2].Dni[27].
  static DzienCzasuPracy& DzienPracy(RekordCzasuPracy& blok, int m, int d) {
    return blok.Miesiace[static_cast<std::size_t>(m - 1)].Dni[static_cast<std::size_t>(d - 1)];
  }
};

// 28 March is a public holiday in the file and U8 in the sheet. The transfer first sets the grid's
// cell to "S", which is no longer a holiday entry, so no U8 reaches the file for that day.
TEST_F(PrzeniesienieUrlopowTest, HolidaysGoIntoTheEmployeesDaysAndPublicHolidaysComeBack) {
  RekordCzasuPracy jan = NowyRekordCzasuPracy("KOWAL", "JAN", kPeselJana, "  1/  1");
  RekordCzasuPracy anna = NowyRekordCzasuPracy("NOWAK", "ANNA", kPeselAnny, "  1/  1");
  DzienPracy(anna, 3, 28).Swieto = "s";
  DzienPracy(anna, 3, 10).GUr = "U8";  // a holiday removed from the sheet since
  DzienPracy(anna, 3, 10).Gp = "8";
  // Planned and worked hours of 8 give the day's hour rule something to reduce: U8 leaves 8 - 8,
  // stored as empty, and U4 leaves 8 - 4 = 4.
  for (int d : {15, 16})
    DzienPracy(anna, 3, d).Gp = DzienPracy(anna, 3, d).lpg = DzienPracy(anna, 3, d).Limit = "8";
  ZapiszCzasPracy({jan, anna});
  RekordUrlopow urlopy = Blok(kPeselAnny, "NOWAK");
  Dzien(urlopy, 3, 15) = {15, "U8"};
  Dzien(urlopy, 3, 16) = {16, "U4"};
  Dzien(urlopy, 3, 28) = {28, "U8"};
  // Capitals are applied to typed answers, not to loaded ones, so this entry counts as a holiday
  // and reaches the file in lower case.
  Dzien(urlopy, 3, 29) = {29, "u4"};
  Otworz(urlopy);
  const std::string przed = CzasPracy();
  // The transfer has to write into the block of the window's employee, Anna, although Jan is now
  // the one chosen.
  Wybierz(kPeselJana, "KOWAL", "Jan");
  dialogi.Answer(platform::answer::kOk);

  Okno().cmdWprowadzUrlopyDoCzasu.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Urlopy wpisane do rozliczenia czasu pracy (Zapisz zmiany)! ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Wpis urlopów i zaznaczenie świąt");
  EXPECT_EQ(Siatka().TextMatrix(3, 28), "S");
  EXPECT_EQ(Siatka().Cell(3, 28).backColor, platform::color::kBlue);
  const auto bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
  ASSERT_EQ(bloki.size(), 2u);
  // Starting from Anna's block as first written means that a day not changed below, such as the
  // 10th or the 28th, must come back with its old entry and hours.
  RekordCzasuPracy oczekiwana = anna;
  DzienPracy(oczekiwana, 3, 29).GUr = "u4";
  // A holiday day of 8 hours leaves no hours worked, one of 4 hours the other 4.
  DzienPracy(oczekiwana, 3, 15).GUr = "U8";
  DzienPracy(oczekiwana, 3, 15).Gp = "";
  DzienPracy(oczekiwana, 3, 16).GUr = "U4";
  DzienPracy(oczekiwana, 3, 16).Gp = "4";
  for (int m = 0; m < 12; ++m) {
    for (int d = 0; d < 31; ++d) {
      EXPECT_EQ(bloki[1].Miesiace[m].Dni[d].GUr, oczekiwana.Miesiace[m].Dni[d].GUr) << m << d;
      EXPECT_EQ(bloki[1].Miesiace[m].Dni[d].Gp, oczekiwana.Miesiace[m].Dni[d].Gp) << m << d;
    }
  }
  // The first block, Jan's, is copied byte for byte.
  EXPECT_EQ(CzasPracy().substr(0, przed.find("NOWAK") - 1),
            przed.substr(0, przed.find("NOWAK") - 1));
  // The annual temporary copy must be gone once the transfer has finished.
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\godziny\\CPTB2005.dta"));
}

// KOVALENKO, a foreigner with a PESEL and a passport, is keyed by her
// passport; her working-time block carries it, or her PESEL in a file made
// before blocks took the key rule. Either way her holidays go into that one
// block.
TEST_F(PrzeniesienieUrlopowTest, AForeignersHolidaysGoIntoHerOneBlockUnderEitherIdentifier) {
  const std::string pesel = "88052512345";
  const std::string paszport = "FX12345678902";
  // The persons file holds both her PESEL and her passport, which lets the key lookup link the
  // window's passport key to a block filed under the PESEL.
  ZapiszOsoby({testkit::Osoba("KOWAL", "JAN", kPeselJana, 1),
               testkit::Cudzoziemiec("KOVALENKO", "OLENA", "UKRAIŃSKIE", pesel, paszport, 2)});
  for (const std::string& kluczBloku : {paszport, pesel}) {
    SCOPED_TRACE(kluczBloku);
    ZapiszCzasPracy({NowyRekordCzasuPracy("KOWAL", "JAN", kPeselJana, "  1/  1"),
                     NowyRekordCzasuPracy("KOVALENKO", "OLENA", kluczBloku, "  1/  1")});
    RekordUrlopow urlopy = Blok(paszport, "KOVALENKO");
    Dzien(urlopy, 3, 15) = {15, "U8"};
    // Chosen before Otworz, so that the window opens for her and not for the fixture's default
    // employee.
    Wybierz(paszport, "KOVALENKO", "OLENA");
    Otworz(urlopy);
    dialogi.Answer(platform::answer::kOk);

    Okno().cmdWprowadzUrlopyDoCzasu.Click();

    // The record of shown dialogs grows over both passes, so the latest one is checked.
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Urlopy wpisane do rozliczenia czasu pracy (Zapisz zmiany)! ");
    const auto bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
    ASSERT_EQ(bloki.size(), 2u);
    EXPECT_EQ(bloki[1].Naglowek.Pesel.Text(), kluczBloku);
    EXPECT_EQ(bloki[1].Miesiace[2].Dni[14].GUr.Text(), "U8");
    // Closed so that the next pass loads the window anew; it is for the same employee and list,
    // which by itself would not close it.
    frmUrlopy.Unload();
  }
}

// The first click finds no working-time file, the second finds one holding Jan's block alone. Each
// ends in its own message, hence two queued answers, and the second must leave the file's bytes
// unchanged.
TEST_F(PrzeniesienieUrlopowTest, AMissingFileOrEmployeeIsToldAndChangesNothing) {
  RekordUrlopow urlopy = Blok(kPeselAnny, "NOWAK");
  Dzien(urlopy, 3, 2) = {2, "U8"};
  Otworz(urlopy);
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);

  Okno().cmdWprowadzUrlopyDoCzasu.Click();
  ZapiszCzasPracy({NowyRekordCzasuPracy("KOWAL", "JAN", kPeselJana, "  1/  1")});
  const std::string przed = CzasPracy();
  Okno().cmdWprowadzUrlopyDoCzasu.Click();

  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak zbioru rozliczenia czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Utwórz zbiór ");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Brak pracownika w zbiorze rozliczenia czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[1].title, "Utwórz zbiór ");
  EXPECT_EQ(CzasPracy(), przed);
}

}  // namespace
}  // namespace urlopy_test
