// The sick-leave window's date entry: the first-day calendar filling a period
// within the list month, the last day of sick period 1 recounting its days, its
// own calendar, and Enter taking a calendar's date.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "absences/chorobowe_fixture.h"
#include "absences/frm_chorobowe.h"
#include "platform/keys.h"
#include "platform/programs.h"

namespace chorobowe_test {
namespace {

using namespace std::chrono;

// Drives the date boxes and both calendars of an opened window and compares box texts, focus,
// visibility and messages with what is expected. The list date is set before the window opens,
// because the month it lies in is the one periods are cut to. Dialog answers are queued ahead of
// the step that raises the message, since the message comes up inside that step. Table tests
// rebuild the state for each row and use a dialog script of their own. A count with a leading
// blank, such as " 5", shows that the recount of period 1 wrote it; "5" comes from the first-day
// calendar.
constexpr const char* kKomunikatMiesiaca = " Ustaw ręcznie datę Do i ilość dni!";
constexpr const char* kZlyPoczatek = " Data poczatkowa posiada zły format ddmmrrrr ";
constexpr const char* kZlyKoniec = " Data Koncowa posiada zły format ddmmrrrr ";

class DatyTest : public ChoroboweTest {
 protected:
  void OtworzNaDzien(const std::string& dataListy) {
    DataListy = dataListy;
    ZapiszPlace({Nowak()});
    Otworz();
  }
  // Takes the period number from 1 to 7, in the order the window's own arrays use: the four sick
  // periods first, then the three txtBZP ones. Koniec and Dni must keep the same order, or a case
  // would compare boxes of different periods. There is no range check.
  platform::TextBox& Poczatek(int okres) {
    platform::TextBox* pola[] = {&Okno().txtokresOd1, &Okno().txtokresod2, &Okno().txtokresOd3,
                                 &Okno().txtokresOd4, &Okno().txtBZP1Od,   &Okno().txtBZP2Od,
                                 &Okno().txtBZP3Od};
    return *pola[okres - 1];
  }
  platform::TextBox& Koniec(int okres) {
    platform::TextBox* pola[] = {&Okno().txtokresDo1, &Okno().txtokresDo2, &Okno().txtokresDo3,
                                 &Okno().txtokresDo4, &Okno().txtBZP1Do,   &Okno().txtBZP2Do,
                                 &Okno().txtBZP3Do};
    return *pola[okres - 1];
  }
  platform::TextBox& Dni(int okres) {
    platform::TextBox* pola[] = {
        &Okno().txtLiczbadni1, &Okno().txtLiczbadni2, &Okno().txtLiczbadni3, &Okno().txtLiczbadni4,
        &Okno().txtBZP1dni,    &Okno().txtBZP2dni,    &Okno().txtBZP3dni};
    return *pola[okres - 1];
  }
  std::vector<std::string> Komunikaty() const { return dialogi.Prompts(); }
};

// One click in the first-day calendar: the list date, the period, the count and the day clicked,
// followed by the three texts expected afterwards.
struct KlikniecieKalendarza {
  const char* opis;
  const char* dataListy;
  int okres;
  const char* dni;  // the count in the box at the press
  year_month_day data;
  const char* od;
  const char* doDnia;
  const char* dniPotem;
  // Serves twice: it decides whether an answer is queued before the click and whether exactly one
  // message must have been shown after it.
  bool komunikat;
  // False for the counts taken as 0, because the handler then returns before it moves the focus to
  // the last day.
  bool fokusNaKoncu;
};

TEST_F(DatyTest, AClickInTheFirstDayCalendarFillsThePeriodWithinTheListMonth) {
  // The last day is the clicked day plus the count less one: 25 April with 10 gives 4 May, cut to
  // 30 April, which leaves 6 days. 26 November with 9 gives 4 December, cut at the front to 1 to 4
  // December, so 4 days. In period 1 writing the last day sets off its own recount, so the count
  // ends as " 5", and an empty count, first written as 0, ends as " 1" because both days are the
  // same.
  const KlikniecieKalendarza przypadki[] = {
      {"count 5 from the 10th", "15-03-2005", 2, "5", 2005y / March / 10, "10032005", "14032005",
       "5", false, true},
      {"period 1 recounted by its last day", "15-03-2005", 1, "5", 2005y / March / 10, "10032005",
       "14032005", " 5", false, true},
      {"cut at the month's end", "15-04-2005", 3, "10", 2005y / April / 25, "25042005", "30042005",
       "6", true, true},
      {"December", "15-12-2005", 5, "10", 2005y / December / 28, "28122005", "31122005", "4", true,
       true},
      {"February of a leap year", "15-02-2008", 4, "3", 2008y / February / 28, "28022008",
       "29022008", "2", true, true},
      {"February", "15-02-2005", 6, "1", 2005y / February / 28, "28022005", "28022005", "1", false,
       true},
      {"no day in the list month", "15-02-2005", 2, "1", 2005y / March / 30, "30032005", "", "0",
       true, true},
      {"from the month before", "15-12-2026", 2, "9", 2026y / November / 26, "01122026", "04122026",
       "4", true, true},
      {"an empty count in period 1", "15-03-2005", 1, "", 2005y / March / 7, "07032005", "07032005",
       " 1", false, false},
      {"an empty count elsewhere", "15-03-2005", 7, "", 2005y / March / 7, "07032005", "07032005",
       "0", false, false},
      {"3.5 remembered as 4", "15-03-2005", 2, "3.5", 2005y / March / 1, "01032005", "04032005",
       "4", false, true},
      {"a negative count remembered as 0", "15-03-2005", 2, "-3", 2005y / March / 1, "01032005",
       "01032005", "0", false, false},
      {"beyond 16 bits remembered as 0", "15-03-2005", 2, "40000", 2005y / March / 1, "01032005",
       "01032005", "0", false, false},
  };
  for (const KlikniecieKalendarza& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The rows share one test body, so the state is reset and the fixture set up again; otherwise
    // the window and files of the row before would carry over.
    testkit::ResetState();
    SetUp();
    // Declared inside the loop, so that Shown() holds the messages of this row alone.
    testkit::ScriptedDialogs okna;
    OtworzNaDzien(p.dataListy);
    Dni(p.okres).SetText(p.dni);
    Poczatek(p.okres).Click();
    EXPECT_TRUE(Okno().MonthView1.Visible());
    // Queued before the click, because the month message is raised while the click is still being
    // handled.
    if (p.komunikat)
      okna.Answer(answer::kOk);

    Okno().MonthView1.ClickDate(p.data);

    EXPECT_EQ(Poczatek(p.okres).Text(), p.od);
    EXPECT_EQ(Koniec(p.okres).Text(), p.doDnia);
    EXPECT_EQ(Dni(p.okres).Text(), p.dniPotem);
    EXPECT_EQ(Koniec(p.okres).HasFocus(), p.fokusNaKoncu);
    EXPECT_FALSE(Okno().MonthView1.Visible());
    if (p.komunikat) {
      // An assert rather than an expect, since the lines below index the first message and need it
      // to exist.
      ASSERT_EQ(okna.Shown().size(), 1u);
      EXPECT_EQ(okna.Shown()[0].prompt, kKomunikatMiesiaca);
      EXPECT_EQ(okna.Shown()[0].title, " Przekroczona ilośc  dni poza okres sprawozdawczy ");
      EXPECT_EQ(okna.Shown()[0].style, mb::kCritical);
    } else {
      EXPECT_TRUE(okna.Shown().empty());
    }
  }
}

TEST_F(DatyTest, ACountRetypedAfterThePressIsTheOneTheClickTakes) {
  OtworzNaDzien("15-03-2005");
  Dni(2).SetText("2");
  Poczatek(2).Click();
  // Changes the count between the press and the click. The handler reads the box at the click, so
  // 6 days from 10 March end on the 15th; a count taken at the press would give the 11th.
  Dni(2).SetText("6");

  Okno().MonthView1.ClickDate(2005y / March / 10);

  EXPECT_EQ(Dni(2).Text(), "6");
  EXPECT_EQ(Koniec(2).Text(), "15032005");
}

// Dates typed into period 1 and the texts expected once the last day is whole. Where the period is
// cut, the expected dates differ from the typed ones.
struct WpisanyOkres {
  const char* opis;
  const char* od;
  const char* doDnia;
  // Afterwards.
  const char* odPotem;
  const char* doPotem;
  const char* dni;
  bool komunikat;
};

// Typed dates of sick period 1 go through the check a picked period goes
// through: the days outside the list month are cut off, with its message.
TEST_F(DatyTest, TypedDatesOfPeriodOneAreCutToTheListMonthAsPickedOnesAre) {
  // Both ends can be cut: 26 November to 4 December becomes 1 to 4 December, and 28 December to 3
  // January becomes 28 to 31 December, 4 days in either case. With no day in December the typed
  // dates stay as they are and the count becomes " 0".
  const WpisanyOkres przypadki[] = {
      {"within the month", "07122026", "11122026", "07122026", "11122026", " 5", false},
      {"from November", "26112026", "04122026", "01122026", "04122026", " 4", true},
      {"into January", "28122026", "03012027", "28122026", "31122026", " 4", true},
      {"all of it in November", "02112026", "06112026", "02112026", "06112026", " 0", true},
  };
  for (const WpisanyOkres& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    SetUp();
    testkit::ScriptedDialogs okna;
    OtworzNaDzien("15-12-2026");
    if (p.komunikat)
      okna.Answer(answer::kOk);

    // The first day goes in before the last, because the eighth digit of the last day starts the
    // recount, which would name an unfinished first day.
    Okno().txtokresOd1.Type(p.od);
    Okno().txtokresDo1.Type(p.doDnia);

    EXPECT_EQ(Okno().txtokresOd1.Text(), p.odPotem);
    EXPECT_EQ(Okno().txtokresDo1.Text(), p.doPotem);
    EXPECT_EQ(Okno().txtLiczbadni1.Text(), p.dni);
    if (p.komunikat) {
      // One message even though the cut rewrites both date boxes: the window turns its change rule
      // off while it does so, which keeps the rewritten last day from starting a second recount.
      ASSERT_EQ(okna.Shown().size(), 1u);
      EXPECT_EQ(okna.Shown()[0].prompt, kKomunikatMiesiaca);
      EXPECT_EQ(okna.Shown()[0].title, " Przekroczona ilośc  dni poza okres sprawozdawczy ");
    } else {
      EXPECT_TRUE(okna.Shown().empty());
    }
  }
}

TEST_F(DatyTest, EnterInAFirstDayTakesTheCalendarsDateAndNothingElse) {
  OtworzNaDzien("15-03-2005");
  Dni(2).SetText("4");
  Poczatek(2).Click();

  // Enter takes the calendar's selected date, here 15 March as no day was clicked. Unlike a click,
  // it fills neither the last day nor the count, so the 4 days stay and the last day stays empty.
  Poczatek(2).PressKey(platform::vbKeyReturn);

  EXPECT_EQ(Poczatek(2).Text(), "15032005");
  EXPECT_EQ(Koniec(2).Text(), "");
  EXPECT_EQ(Dni(2).Text(), "4");
  EXPECT_FALSE(Okno().MonthView1.Visible());
}

TEST_F(DatyTest, EnterInTheLastDayOfPeriodOneTakesItsCalendarsDateAndRecounts) {
  OtworzNaDzien("15-03-2005");
  Okno().txtokresOd1.SetText("10032005");
  Okno().txtokresDo1.Click();
  EXPECT_TRUE(Okno().MonthView2.Visible());

  // Writing the calendar's date into the box counts as a change of the last day, and that change
  // does the recount: 10 to 15 March, both ends included, is 6 days.
  Okno().txtokresDo1.PressKey(platform::vbKeyReturn);

  EXPECT_EQ(Okno().txtokresDo1.Text(), "15032005");
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 6");
  EXPECT_FALSE(Okno().MonthView2.Visible());
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(DatyTest, TypingTheLastDayDigitByDigitCountsOnceItIsWholeWithoutAMessage) {
  OtworzNaDzien("15-03-2005");
  Okno().txtokresOd1.SetText("10032005");

  // Typing raises a change at each digit. The first seven are passed over as no whole date yet;
  // the eighth leads to the count.
  Okno().txtokresDo1.Type("15032005");

  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 6");
}

TEST_F(DatyTest, ALastDayLeftUnfinishedIsNamedWhenTheBoxIsLeft) {
  OtworzNaDzien("15-03-2005");
  Okno().txtokresOd1.SetText("10032005");
  Okno().txtokresDo1.Type("1503");
  EXPECT_TRUE(dialogi.Shown().empty());
  // Queued after the check that typing four digits raised no message, so the answer belongs to
  // leaving the box.
  dialogi.Answer(answer::kOk);

  // Moving the focus to another box is what makes the last day lose it, and the length check for
  // an unfinished date runs there.
  Okno().txtLiczbadni1.SetFocus();

  EXPECT_EQ(Komunikaty(), std::vector<std::string>{kZlyKoniec});
  // The message is raised with its text alone, so it carries the program's title and style 0.
  EXPECT_EQ(dialogi.Shown()[0].title, platform::kProgramTitle);
  EXPECT_EQ(dialogi.Shown()[0].style, 0);
}

// A pair of dates with at least one that is none, and the message that must name it.
struct ZlaData {
  const char* od;
  const char* doDnia;
  const char* komunikat;
};

TEST_F(DatyTest, ALastDayEnteredWithADateThatIsNoneNamesThatDateAndKeepsTheCount) {
  // Lengths are checked before the dates themselves, and the first day before the last in both
  // rounds. Seven digits fail on length; 1003200a, a thirteenth month and 31 April have eight
  // characters and fail as dates.
  const ZlaData przypadki[] = {
      {"1003205", "15032005", kZlyPoczatek},  {"10032005", "1503205", kZlyKoniec},
      {"1003200a", "15032005", kZlyPoczatek}, {"10132005", "15032005", kZlyPoczatek},
      {"10042005", "31042005", kZlyKoniec},
  };
  for (const ZlaData& p : przypadki) {
    SCOPED_TRACE(std::string(p.od) + " " + p.doDnia);
    testkit::ResetState();
    SetUp();
    testkit::ScriptedDialogs okna;
    OtworzNaDzien("15-03-2005");
    Okno().txtLiczbadni1.SetText("3");
    Okno().txtokresOd1.SetText(p.od);
    okna.Answer(answer::kOk);

    // The focus goes into the box and out again for the seven-digit last day, which is too short
    // to be checked on change and is named on leaving. An eight-character last day is checked on
    // change and not again on leaving, so one answer is enough for either kind.
    Okno().txtokresDo1.SetFocus();
    Okno().txtokresDo1.SetText(p.doDnia);
    Okno().txtLiczbadni1.SetFocus();

    EXPECT_EQ(okna.Prompts(), std::vector<std::string>{p.komunikat});
    // A failed check returns before the count is written, so the old text stays, without a leading
    // blank.
    EXPECT_EQ(Okno().txtLiczbadni1.Text(), "3");
  }
}

TEST_F(DatyTest, TheLastDayCalendarKeepsACountOrWorksOneOut) {
  OtworzNaDzien("15-03-2005");
  Okno().txtokresOd1.SetText("10032005");
  Okno().txtokresDo1.Click();

  // The new last day is counted by the change it causes, 10 to 12 March being 3 days. The click
  // handler then finds that count in the box and keeps it.
  Okno().MonthView2.ClickDate(2005y / March / 12);

  EXPECT_EQ(Okno().txtokresDo1.Text(), "12032005");
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 3");
  EXPECT_FALSE(Okno().MonthView2.Visible());

  Okno().txtLiczbadni1.SetText("3");
  Okno().txtokresDo1.Click();
  // The same day again leaves the text unchanged, so nothing is recounted; the typed "3" is merely
  // written back in the blank-led form.
  Okno().MonthView2.ClickDate(2005y / March / 12);

  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 3");
  EXPECT_TRUE(dialogi.Shown().empty());

  // A count not typed whole is neither cut to its leading number nor replaced:
  // it stays for the save to name.
  Okno().txtLiczbadni1.SetText("12zł50");
  Okno().txtokresDo1.Click();
  // Relies on the day being the one already there. Another day would raise a change, and its
  // recount would overwrite the text in the count box.
  Okno().MonthView2.ClickDate(2005y / March / 12);
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), "12zł50");
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(DatyTest, AClickOnTheLastDayAlreadyThereWithNoCountNamesABadFirstDay) {
  OtworzNaDzien("15-03-2005");
  Okno().txtokresOd1.SetText("31022005");
  // For the first of two messages: writing a whole last day next to 31 February already fails the
  // recount.
  dialogi.Answer(answer::kOk);
  Okno().txtokresDo1.SetText("12032005");
  Okno().txtLiczbadni1.SetText("");
  Okno().txtokresDo1.Click();
  dialogi.Answer(answer::kOk);

  // The text does not change, so no change handler runs. The click handler sees the empty count
  // and calls the recount itself, with the message on because nothing has shown it yet.
  Okno().MonthView2.ClickDate(2005y / March / 12);

  EXPECT_EQ(Komunikaty(), std::vector<std::string>(2, kZlyPoczatek));
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), "");
}

// Period 1 is filled from its own count, not from the count of the period
// pressed before.
TEST_F(DatyTest, APressInTheLastDayMakesTheFirstDayCalendarFillPeriodOne) {
  OtworzNaDzien("15-03-2005");
  Dni(3).SetText("2");
  Dni(1).SetText("3");
  Poczatek(3).Click();
  // Sets the period number back to 1 while the first-day calendar is still open from the press in
  // period 3. The click below therefore takes the count 3 and ends on 22 March.
  Okno().txtokresDo1.Click();

  Okno().MonthView1.ClickDate(2005y / March / 20);

  EXPECT_EQ(Okno().txtokresOd1.Text(), "20032005");
  EXPECT_EQ(Okno().txtokresDo1.Text(), "22032005");
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), " 3");
  EXPECT_EQ(Dni(3).Text(), "2");
  EXPECT_EQ(Poczatek(3).Text(), "");
}

TEST_F(DatyTest, TheOpeningNamesAStoredLastDayWithoutAFirstDay) {
  RekordPlacy r = Nowak();
  r.Liczbadni1 = 4;
  r.OkresDo1 = "05032005";
  ZapiszPlace({r});
  // Has to come before the opening, because loading the stored last day into its box already runs
  // the check.
  dialogi.Answer(answer::kOk);

  Otworz();

  EXPECT_EQ(Komunikaty(), std::vector<std::string>{kZlyPoczatek});
  // The stored count without a leading blank shows that the failed recount left it alone.
  EXPECT_EQ(Okno().txtLiczbadni1.Text(), "4");
  EXPECT_EQ(Okno().MonthView1.Value(), 2005y / March / 15);
  EXPECT_EQ(Okno().MonthView2.Value(), 2005y / March / 15);
}

}  // namespace
}  // namespace chorobowe_test
