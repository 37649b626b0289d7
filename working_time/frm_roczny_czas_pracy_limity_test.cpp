// The annual window's group operation and fill by limits: the limits and
// public holidays put into every block, and the employee's year filled with
// the day's hours by the block's fraction or with the day's mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/rekord_osoby.h"
#include "testkit/rekordy_testowe.h"
#include "working_time/czas_pracy_fixture.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

// Each test writes blocks to a year file, opens the annual window, queues the dialog answers and
// then clicks a button, because an answer must be waiting before the click that asks for it. The
// result is checked twice, in the file read back and in the grid, whose rows 1 to 12 are months,
// row 13 the year's sum, columns 1 to 31 days and 32 onwards the value columns. The window is one
// shared object, so a test that opens it again for another case unloads it first.
class LimityRoczneTest : public CzasPracyTest {
 protected:
  // Two answers because one click asks twice: the confirmation before the work, then the message
  // with its result or its failure.
  void Potwierdz() { dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk); }
  // The text is queued first, since the click itself opens the input box that takes it.
  void WpiszWSiatke(int wiersz, int kolumna, const std::string& odpowiedz) {
    dialogi.Type(odpowiedz);
    frmRocznyCzasPracy->MSFlexGrid1.ClickCell(wiersz, kolumna);
  }
  // Reads the open window's grid, so the window must have been shown before.
  static std::string Komorka(int wiersz, int kolumna) {
    return frmRocznyCzasPracy->MSFlexGrid1.TextMatrix(wiersz, kolumna);
  }
};

// March 2024: the 6th a Wednesday, the 2nd a Saturday.
TEST_F(LimityRoczneTest, GroupGetsTheSameLimitsAndKeepsEveryStoredHoliday) {
  RekordCzasuPracy zielinska = Blok("ZIELIŃSKA", kPeselZielinskiej);
  // The 7th carries a stored holiday mark in both blocks, while the 8th has its "S" in the hours
  // item of this block alone.
  Dzien(zielinska, 3, 7).Swieto = "S";
  Dzien(zielinska, 3, 8).Gp = "S";
  RekordCzasuPracy polowa = Blok("KOWAL", kPeselKowala, "  1  2");
  Dzien(polowa, 3, 7).Swieto = "S";
  ZapiszBloki({polowa, zielinska});
  PokazRocznyCzasPracy();
  // "0" empties the cell of the 7th, so the grid no longer shows the holiday when the limits are
  // applied; the marks stored in the blocks must survive that.
  WpiszWSiatke(3, 7, "0");
  // The grid has to recognise the small letter as well, as the 6th is expected to be marked "S"
  // below.
  WpiszWSiatke(3, 6, "s");
  WpiszWSiatke(3, 34, "19");
  Potwierdz();
  frmRocznyCzasPracy->CmdLimity.Click();
  // Dialogs 0 to 2 are the three cell entries, so the confirmation is number 3 and the result
  // number 4.
  EXPECT_EQ(dialogi.Shown()[3].title, "Wrowadzanie limitów i świąt do grupy pracowników ");
  EXPECT_EQ(dialogi.Shown()[4].prompt, " Zapisano do zbioru czasu pracy ");
  const std::vector<RekordCzasuPracy> bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
  for (const RekordCzasuPracy& blok : bloki) {
    const MiesiacCzasuPracy& marzec = blok.Miesiace[2];
    EXPECT_EQ(marzec.LimitDni.Text(), "19");
    // 160 is 20 days of 8 hours, March's 21 weekdays less one holiday. Typing 19 changed the day
    // limit alone; hours worked out from it would be 152. The half-time block gets the same
    // figures, as the limits are not scaled by the fraction.
    EXPECT_EQ(marzec.LimitGod.Text(), "160");
    // January was never edited, yet its computed 23 days are stored too: the operation writes the
    // limits of every month.
    EXPECT_EQ(blok.Miesiace[0].LimitDni.Text(), "23");
    EXPECT_EQ(marzec.Dni[5].Swieto.Text(), "S");
    EXPECT_EQ(marzec.Dni[6].Swieto.Text(), "S");
    EXPECT_EQ(marzec.Dni[7].Swieto.Text(), "S");
    // Dni counts from 0, so this is the 4th, a plain Monday that must stay unmarked.
    EXPECT_EQ(marzec.Dni[3].Swieto.Text(), "");
  }
}

TEST_F(LimityRoczneTest, FillPutsTheDaysHoursByFractionOrTheDaysMark) {
  struct Przypadek {
    std::string etat, godziny;
  };
  // The day's hours are the fraction of 8: 1/2 gives 4 and 1/4 gives 2. Full time is tried with
  // and without the slash, and both spellings must give 8.
  for (const Przypadek& p : {Przypadek{"  1  2", "4"}, Przypadek{"  1  4", "2"},
                             Przypadek{"  1/  1", "8"}, Przypadek{"  1  1", "8"}}) {
    ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej, p.etat)});
    PokazRocznyCzasPracy();
    Potwierdz();
    frmRocznyCzasPracy->cmdGodzinyRoczne.Click();
    EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0].Miesiace[2].Dni[3].Gp.Text(), p.godziny)
        << p.etat;
    EXPECT_EQ(Komorka(3, 4), p.godziny);
    // Without this the next fraction would meet the window still open on the previous file.
    frmRocznyCzasPracy.Unload();
  }
}

// A 3/4-timer hired on Wednesday 13 March 2024: the year's fill gives her
// working days from the hire on 6 hours and leaves those before it empty.
TEST_F(LimityRoczneTest, FillGivesAFractionsHoursFromTheHireOnAndNothingBefore) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej, "  3  4")});
  RekordOsoby zielinska = testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 1);
  // The fill takes the fraction from the block's header, not from this record; the person file is
  // needed here for the hire date.
  zielinska.Etat = "  3  4";
  zielinska.DataZatrudnienia = "13-03-2024";
  ZapiszOsoby({zielinska});
  PokazRocznyCzasPracy();
  Potwierdz();
  frmRocznyCzasPracy->cmdGodzinyRoczne.Click();

  const RekordCzasuPracy blok = CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0];
  // The days listed are all weekdays, so an empty one can only come from the hire date and not
  // from a weekend. From the 13th on, 3/4 of 8 gives 6.
  const struct {
    int miesiac, dzien;
    const char* godziny;
  } dni[] = {{1, 2, ""}, {2, 1, ""}, {3, 12, ""}, {3, 13, "6"}, {3, 15, "6"}, {4, 2, "6"}};
  for (const auto& d : dni) {
    SCOPED_TRACE(std::to_string(d.dzien) + "." + std::to_string(d.miesiac));
    EXPECT_EQ(blok.Miesiace[d.miesiac - 1].Dni[d.dzien - 1].Gp.Text(), d.godziny);
    EXPECT_EQ(Komorka(d.miesiac, d.dzien), d.godziny);
  }
}

TEST_F(LimityRoczneTest, FillMarksHolidaysSicknessAndEmptiesWeekends) {
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  // One day for each branch of the fill. The 6th has hours of sickness instead of the letter and
  // must still come out as "C".
  Dzien(blok, 3, 4).GUr = "U8";
  Dzien(blok, 3, 5).GCh = "C";
  Dzien(blok, 3, 6).GCh = "8";
  Dzien(blok, 3, 7).GN = "2";
  Dzien(blok, 3, 8).Swieto = "S";
  // Hours already stored on a weekend are erased, because the fill writes an empty value there.
  Dzien(blok, 3, 2).Gp = "8";  // Saturday
  Dzien(blok, 3, 3).Gp = "5";  // Sunday
  // Overtime on an ordinary working day: the fill replaces the hours-worked item and must leave
  // this one alone.
  Dzien(blok, 3, 11).G50 = "2";
  ZapiszBloki({Blok("KOWAL", kPeselKowala), blok});
  const std::vector<std::string> przed = Linie();
  PokazRocznyCzasPracy();
  Potwierdz();
  frmRocznyCzasPracy->cmdGodzinyRoczne.Click();
  EXPECT_EQ(dialogi.Shown()[0].title,
            "Wrowadzanie rocznych godzin wg. limitów dla wybranego pracownika ");
  const MiesiacCzasuPracy marzec = CzytajCzasPracy(SciezkaPlikuCzasuPracy())[1].Miesiace[2];
  const std::vector<std::pair<int, std::string>> dni = {{2, ""},  {3, ""},  {4, "U8"}, {5, "C"},
                                                        {6, "C"}, {7, "N"}, {8, "S"},  {11, "8"}};
  for (const auto& [d, gp] : dni) {
    EXPECT_EQ(marzec.Dni[static_cast<std::size_t>(d - 1)].Gp.Text(), gp) << d;
    EXPECT_EQ(Komorka(3, d), gp) << d;
  }
  EXPECT_EQ(marzec.Dni[10].G50.Text(), "2");
  EXPECT_EQ(marzec.Dni[3].GUr.Text(), "U8");
  // March: 21 weekdays, one a public holiday, one U8, one N, two C.
  EXPECT_EQ(Komorka(3, 32), "16");
  // 16 days of 8 hours. Marks such as "U8" add nothing, since Val stops at the letter and returns
  // 0.
  EXPECT_EQ(Komorka(3, 33), "128");
  EXPECT_EQ(Komorka(3, 34), "20");
  EXPECT_EQ(marzec.LimitDni.Text(), "20");
  // 30 February, a day the calendar lacks, is stored as "X" and not left empty.
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[1].Miesiace[1].Dni[29].Gp.Text(), "X");
  const std::vector<std::string> po = Linie();
  // A block takes 385 lines, a header and 12 months of 32 lines each (the month's own and 31
  // days), so this range is the other employee's whole block.
  for (std::size_t i = 0; i < 385; ++i)
    EXPECT_EQ(po[i], przed[i]) << i;
}

// The day limit stored is the "LimitDni" column, at the first fill and at the
// second, not the days-worked column.
TEST_F(LimityRoczneTest, FillStoresTheDayLimitColumnEachTime) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazRocznyCzasPracy();
  // 18 differs from both the computed limit and the 21 days worked, so a mix-up of the two columns
  // would show.
  WpiszWSiatke(3, 34, "18");
  Potwierdz();
  frmRocznyCzasPracy->cmdGodzinyRoczne.Click();
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0].Miesiace[2].LimitDni.Text(), "18");
  EXPECT_EQ(Komorka(3, 32), "21");
  // 2024 has 262 weekdays and no holiday is marked here, which gives 262 times 8, or 2096 hours.
  EXPECT_EQ(Komorka(13, 32), "262");
  EXPECT_EQ(Komorka(13, 33), "2096");
  // The second fill starts from a grid whose days-worked column now holds 21, the value that must
  // not reach the limit.
  Potwierdz();
  frmRocznyCzasPracy->cmdGodzinyRoczne.Click();
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0].Miesiace[2].LimitDni.Text(), "18");
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0].Miesiace[0].LimitDni.Text(), "23");
}

TEST_F(LimityRoczneTest, FillWithoutTheEmployeesBlockChangesNothing) {
  ZapiszBloki({Blok("KOWAL", kPeselKowala)});
  const std::string przed = Plik();
  PokazRocznyCzasPracy();
  Potwierdz();
  frmRocznyCzasPracy->cmdGodzinyRoczne.Click();
  EXPECT_EQ(Plik(), przed);
  EXPECT_EQ(dialogi.Shown().back().prompt, "Brak pracownika w zbiorze rozliczenia czasu pracy ");
  // The sums are written only after a successful save, so they stay empty, and no day is filled
  // either.
  EXPECT_EQ(Komorka(13, 32), "");
  EXPECT_EQ(Komorka(3, 4), "");
}

// A year file that cannot be read stops the fill: the message says why and
// names the file, which stays as it was, and the grid shows no counts.
TEST_F(LimityRoczneTest, AFillThatCannotReadTheYearFileSaysWhyNamingIt) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazRocznyCzasPracy();
  // The file is cut after the window has loaded it, so the opening succeeds and the fill is the
  // first to meet the missing end.
  const std::string obciety = Plik().substr(0, 2000);
  folder.WriteFile(PlikWzgledny(), obciety);
  // The second answer closes the error message here, as no result message follows a failed fill.
  Potwierdz();
  frmRocznyCzasPracy->cmdGodzinyRoczne.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Godziny roczne nie zostały zapisane: plik kończy się przed końcem danych (błąd nr "
            "62), plik " +
                platform::LinuxPath(SciezkaPlikuCzasuPracy()).string() + ".");
  EXPECT_EQ(dialogi.Shown().back().style, platform::mb::kCritical);
  EXPECT_EQ(Plik(), obciety);
  EXPECT_EQ(Komorka(13, 32), "");
}

}  // namespace
}  // namespace trelvin
