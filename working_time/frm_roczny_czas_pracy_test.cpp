// The annual working-time window: the year's day codes, colours and computed
// limits, cell editing, the save of the limits and changed days, and the
// messages of a missing file or block.
#include "working_time/frm_roczny_czas_pracy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/siatka_roku.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "working_time/czas_pracy_fixture.h"

namespace trelvin {
namespace {

// The tests write a year file, open the annual window and read this grid, then compare it or the
// file's lines with the expected values. The grid belongs to the window, so the reference is good
// only while that window stays loaded, and it is fetched anew after each opening. Row 0 holds the
// headings, rows 1 to 12 the months and row 13 the sums; columns 1 to 31 are days, followed by
// days worked, hours worked, day limit, hour limit and holiday hours. Where a click opens a
// dialog, its answer is queued beforehand.
const platform::MSFlexGrid& SiatkaRoku() {
  return frmRocznyCzasPracy->MSFlexGrid1;
}

using FrmRocznyCzasPracyTest = CzasPracyTest;

TEST_F(FrmRocznyCzasPracyTest, FebruaryHasItsLengthInTheLimit) {
  struct Przypadek {
    std::string dataListy;
    std::string dzien29, limitDni;
  };
  // 29 February 2024 is a Thursday, so it is an empty cell and adds a working day, 21 against the
  // 20 of 2023. In 2023 the same cell is a day that does not exist.
  for (const Przypadek& p :
       {Przypadek{"15-02-2024", "", "21"}, Przypadek{"15-02-2023", "X", "20"}}) {
    DataListy = p.dataListy;
    ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
    PokazRocznyCzasPracy();
    EXPECT_EQ(SiatkaRoku().TextMatrix(2, 29), p.dzien29) << p.dataListy;
    EXPECT_EQ(SiatkaRoku().TextMatrix(2, 30), "X");
    EXPECT_EQ(SiatkaRoku().TextMatrix(2, 31), "X");
    EXPECT_EQ(SiatkaRoku().TextMatrix(2, 34), p.limitDni) << p.dataListy;
    // The next year needs a window loaded afresh from its own file.
    frmRocznyCzasPracy.Unload();
  }
}

// December 2024: 4 Saturdays, 5 Sundays, a public holiday on Wednesday the
// 25th and another on Sunday the 22nd.
TEST_F(FrmRocznyCzasPracyTest, LoadingShowsTheDayCodesAndComputedLimits) {
  DataListy = "15-12-2024";
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  // The small "s" must count as a holiday just like the capital one.
  Dzien(blok, 12, 25).Swieto = "s";
  // A holiday on a Sunday: the cell keeps the Sunday code, and the limit must not be lowered a
  // second time for it.
  Dzien(blok, 12, 22).Swieto = "S";
  Dzien(blok, 12, 2).GUr = "U8";
  Dzien(blok, 12, 3).GUr = "U10";
  // Night hours and worked hours on one day: the cell shows "N", while the 5 hours still go into
  // the sum.
  Dzien(blok, 12, 4).GN = "3";
  Dzien(blok, 12, 4).Gp = "5";
  Dzien(blok, 12, 5).GCh = "C";
  // Sickness in a small letter beside 8 stored hours: the cell shows the hours, but the day is
  // left out of the days and hours worked.
  Dzien(blok, 12, 6).GCh = "c";
  Dzien(blok, 12, 6).Gp = "8";
  // Sickness given as hours leaves the cell empty and is seen by its colour alone.
  Dzien(blok, 12, 9).GCh = "8";
  Dzien(blok, 12, 7).Gp = "8";  // a Saturday
  // A stored limit that must not appear: the window shows the one it computes, 21.
  blok.Miesiace[11].LimitDni = "99";
  ZapiszBloki({blok});
  PokazRocznyCzasPracy();
  EXPECT_EQ(frmRocznyCzasPracy->Caption(),
            " Roczna Ewidencja czasu pracy dla:ZIELIŃSKA EWA 80010112345");
  EXPECT_EQ(frmRocznyCzasPracy->lbData.Caption(), " Rok 2024,12");
  const platform::MSFlexGrid& s = SiatkaRoku();
  // 14 rows are the headings, 12 months and the sum; 37 columns are the month's name, 31 days and
  // five values.
  ASSERT_EQ(s.Rows(), 14);
  ASSERT_EQ(s.Cols(), 37);
  EXPECT_EQ(s.TextMatrix(0, 34), "LimitDni");
  EXPECT_EQ(s.TextMatrix(10, 0), "Październik");
  EXPECT_EQ(s.TextMatrix(13, 0), " Razem   ");
  const std::vector<std::pair<int, std::string>> komorki = {
      {1, "nd"}, {7, "sb"}, {25, "S"}, {22, "nd"}, {2, "U8"}, {3, "U10"},
      {4, "N"},  {5, "C"},  {6, "8"},  {9, ""},    {10, ""}};
  for (const auto& [d, tekst] : komorki)
    EXPECT_EQ(s.TextMatrix(12, d), tekst) << d;
  EXPECT_EQ(s.Cell(12, 1).backColor, platform::color::kRed);
  EXPECT_EQ(s.Cell(12, 7).backColor, platform::color::kGreen);
  EXPECT_EQ(s.Cell(12, 25).backColor, platform::color::kBlue);
  EXPECT_EQ(s.Cell(12, 25).foreColor, platform::color::kWhite);
  EXPECT_EQ(s.Cell(12, 2).backColor, platform::color::kYellow);
  EXPECT_EQ(s.Cell(12, 4).foreColor, platform::color::kRed);
  EXPECT_EQ(s.Cell(12, 5).backColor, kJasnoczerwonyRoku);
  EXPECT_EQ(s.Cell(12, 9).backColor, kCyjanRoku);
  EXPECT_EQ(s.Cell(0, 3).backColor, kJasnoniebieskiRoku);
  // Worked: the 4th (5 hours) and the Saturday (8); the 6th, sick, counts none.
  const std::vector<std::string> sumy = {"2", "13", "21", "168", "8"};
  // The day limit is December's 22 weekdays less the 25th, so 21, and the hour limit is 21 times
  // 8, or 168. The holiday column reads 8, the hours of the "U8".
  for (int c = 32; c <= 36; ++c)
    EXPECT_EQ(s.TextMatrix(12, c), sumy[static_cast<std::size_t>(c - 32)]) << c;
  EXPECT_EQ(s.TextMatrix(1, 34), "23");
  // 2024 has 262 weekdays; the one holiday that falls on a weekday leaves 261, and 261 times 8 is
  // 2088.
  EXPECT_EQ(s.TextMatrix(13, 34), "261");
  EXPECT_EQ(s.TextMatrix(13, 35), "2088");
  EXPECT_EQ(s.TextMatrix(13, 36), "8");
  // Loading leaves the year's hours worked empty; the yearly fill is what writes this cell.
  EXPECT_EQ(s.TextMatrix(13, 33), "");
  EXPECT_EQ(s.Cell(13, 36).backColor, platform::color::kYellow);
}

TEST_F(FrmRocznyCzasPracyTest, TwoBlocksOfOneKeyShowTheLaterAndAddTheirHolidays) {
  // Another employee's block stands between the two, so the search must go on past the first
  // match.
  RekordCzasuPracy pierwszy = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(pierwszy, 3, 4).Gp = "6";
  Dzien(pierwszy, 3, 5).GUr = "U8";
  RekordCzasuPracy drugi = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(drugi, 3, 4).Gp = "7";
  Dzien(drugi, 3, 6).GUr = "U4";
  ZapiszBloki({pierwszy, Blok("KOWAL", kPeselKowala), drugi});
  PokazRocznyCzasPracy();
  EXPECT_EQ(SiatkaRoku().TextMatrix(3, 4), "7");
  // The month shows the later block's 4 hours of holiday, while the year's sum below adds both
  // blocks, 8 and 4, to 12.
  EXPECT_EQ(SiatkaRoku().TextMatrix(3, 36), "4");
  EXPECT_EQ(SiatkaRoku().TextMatrix(13, 36), "12");
}

// A newcomer's payer has no working-time folder or year file yet: the year
// window makes them from the person file at its first opening, as the monthly
// window does, and the limits can be applied at once.
TEST_F(FrmRocznyCzasPracyTest, TheFirstOpeningWithoutAYearFileMakesItAndTheLimitsApply) {
  // Takes away the working-time folder, so neither the year file nor its directory exists when the
  // window opens.
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "godziny");
  ZapiszOsoby({testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 1)});

  PokazRocznyCzasPracy();

  // Making the file is silent: a message here would mean the window had treated the new year as an
  // error.
  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_EQ(SiatkaRoku().TextMatrix(3, 0), "Marzec     ");
  EXPECT_EQ(SiatkaRoku().TextMatrix(3, 34), "21");
  // One person in the person file gives one block.
  ASSERT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy()).size(), 1u);
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmRocznyCzasPracy->CmdLimity.Click();
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt, " Zapisano do zbioru czasu pracy ");
  // The stored 21 is March's computed limit, which shows that the new file can be written to
  // straight away.
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0].Miesiace[2].LimitDni.Text(), "21");
}

// Without the list's person file the year file cannot be made: the message
// names both files and what to do, and the window shows the empty frame.
TEST_F(FrmRocznyCzasPracyTest, MissingPersonFileIsNamedWithWhatToDo) {
  // One answer is enough, since a single message is expected and no question follows it.
  dialogi.Answer(platform::answer::kOk);
  PokazRocznyCzasPracy();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Brak pliku ewidencji czasu pracy " + SciezkaNaDysku(SciezkaPlikuCzasuPracy()) +
                ". Powstaje on z pliku pracowników listy " + SciezkaNaDysku(SciezkaPlikuOsob()) +
                ", którego też brak: wybierz listę płac i zapisz jej pracowników na karcie "
                "pracownika, a potem otwórz ewidencję ponownie.");
  EXPECT_EQ(dialogi.Shown()[0].title, "Brak pliku");
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kCritical);
  EXPECT_EQ(SiatkaRoku().TextMatrix(3, 0), "Marzec     ");
  // The month names are drawn even so, but no limits are computed; compare the "0" shown when the
  // file exists without the employee's block.
  EXPECT_EQ(SiatkaRoku().TextMatrix(13, 34), "");
  // The failed attempt must not leave an empty year file behind, which the next opening would take
  // for a real one.
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuCzasuPracy()));
}

TEST_F(FrmRocznyCzasPracyTest, EditingACellTakesTheAnswerAndSumsTheLimits) {
  struct Przypadek {
    int wiersz, kolumna;
    std::string odpowiedz, komorka;
  };
  // In order: a small letter becomes a capital, hours are taken as typed, "0" empties the cell, an
  // empty answer leaves an empty cell empty, and the last case goes to the day limit.
  const std::vector<Przypadek> przypadki = {
      {3, 4, "s", "S"}, {3, 5, "8", "8"}, {3, 2, "0", ""}, {3, 6, "", ""}, {3, 34, "20", "20"}};
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(blok, 3, 2).Gp = "4";
  ZapiszBloki({blok});
  PokazRocznyCzasPracy();
  for (const Przypadek& p : przypadki) {
    dialogi.Type(p.odpowiedz);
    frmRocznyCzasPracy->MSFlexGrid1.ClickCell(p.wiersz, p.kolumna);
    EXPECT_EQ(SiatkaRoku().TextMatrix(p.wiersz, p.kolumna), p.komorka) << p.kolumna;
  }
  EXPECT_EQ(SiatkaRoku().Cell(3, 4).foreColor, platform::color::kBlue);
  // Lowering March from 21 to 20 takes the year's sum from 262 to 261.
  EXPECT_EQ(SiatkaRoku().TextMatrix(13, 34), "261");
  // No text is queued for this click, because the hours-worked column is not open to editing.
  frmRocznyCzasPracy->MSFlexGrid1.ClickCell(3, 33);
  dialogi.Type("7");
  frmRocznyCzasPracy->MSFlexGrid1.ClickCell(13, 34);
  // The sum row keeps its total: the 7 must not replace it.
  EXPECT_EQ(SiatkaRoku().TextMatrix(13, 34), "261");
  const testkit::ShownDialog& dzien = dialogi.Shown()[0];
  EXPECT_EQ(dzien.prompt, "Wpisz oznaczenie święta ''S'' ");
  EXPECT_EQ(dzien.title, "Wpisanie świąt dni ! miesiąc 3");
  EXPECT_EQ(dzien.defaultText, "S");
  // Dialog 4 belongs to the fifth case, the limit, whose title differs from that of the days.
  EXPECT_EQ(dialogi.Shown()[4].title, "Wpisanie limitu dni ! miesiąc 3");
}

// The save writes the limits shown and only the days the user changed: the
// hours of a Saturday and a holiday's day stay stored.
TEST_F(FrmRocznyCzasPracyTest, SaveWritesTheLimitsAndTheChangedDaysOnly) {
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  // The grid shows the weekend code here and "U8" on the 5th, so writing the cells back as shown
  // would lose the 8 and the 3 hours stored beneath them.
  Dzien(blok, 3, 2).Gp = "8";  // Saturday
  Dzien(blok, 3, 5).GUr = "U8";
  Dzien(blok, 3, 5).Gp = "3";
  ZapiszBloki({Blok("KOWAL", kPeselKowala), blok});
  const std::vector<std::string> przed = Linie();
  PokazRocznyCzasPracy();
  dialogi.Type("s");
  frmRocznyCzasPracy->MSFlexGrid1.ClickCell(3, 6);
  // One answer for the question and one for the result; dialog 0 is the cell entry, hence the
  // numbers 1 and 2 below.
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmRocznyCzasPracy->cmdZmiany.Click();
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Zapisz zmiany wprowadzone do Rocznego czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[1].title, "Czy chcesz zapisać wprowadzane zmiany ?");
  EXPECT_EQ(dialogi.Shown()[2].prompt, " Zapisano do zbioru czasu pracy ");
  EXPECT_EQ(dialogi.Shown()[2].style, platform::mb::kInformation);
  const std::vector<std::string> po = Linie();
  // Day 0 stands for the month's own line, here with the hour limit 168 and the day limit 21. The
  // "S" typed on the 6th does not lower them.
  EXPECT_EQ(po[LiniaDnia(1, 3, 0)], "3,\"168\",\"21\",,,\r");
  EXPECT_EQ(po[LiniaDnia(1, 3, 6)], "6,\"S\",,,,,,,,,,,,\r");
  // February had no edited day, yet its limits are written as well.
  EXPECT_EQ(po[LiniaDnia(1, 2, 0)], "2,\"168\",\"21\",,,\r");
  for (int d : {1, 2, 3, 4, 5, 7})
    EXPECT_EQ(po[LiniaDnia(1, 3, d)], przed[LiniaDnia(1, 3, d)]) << d;
  // The first 385 lines are the other employee's block, a header and 12 times 32 lines, and must
  // stay as they were.
  for (std::size_t i = 0; i < 385; ++i)
    EXPECT_EQ(po[i], przed[i]) << i;
}

TEST_F(FrmRocznyCzasPracyTest, SaveWithoutTheEmployeesBlockLeavesTheFileAndSaysSo) {
  ZapiszBloki({Blok("KOWAL", kPeselKowala)});
  const std::string przed = Plik();
  PokazRocznyCzasPracy();
  // With no block for the employee the limits add up to "0", while the holiday sum stays empty.
  EXPECT_EQ(SiatkaRoku().TextMatrix(13, 34), "0");
  EXPECT_EQ(SiatkaRoku().TextMatrix(13, 36), "");
  // The first click is refused at the question and the second is confirmed, so the file must come
  // through both unchanged.
  dialogi.Cancel();
  frmRocznyCzasPracy->cmdZmiany.Click();
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  frmRocznyCzasPracy->cmdZmiany.Click();
  EXPECT_EQ(Plik(), przed);
  EXPECT_EQ(dialogi.Shown().back().prompt, "Brak pracownika w zbiorze rozliczenia czasu pracy ");
  EXPECT_EQ(dialogi.Shown().back().title, "Utwórz zbiór ");
  EXPECT_EQ(dialogi.Shown().back().style, platform::mb::kInformation);
}

}  // namespace
}  // namespace trelvin
