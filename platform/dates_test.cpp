// Date arithmetic, date texts and date patterns with Polish names.
#include "platform/dates.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/error_number.h"

namespace {

using namespace std::chrono;
using platform::Date;

// Pins down the calendar arithmetic, date texts and date patterns of the platform date functions
// against fixed expected values. Table-driven cases put inputs and expected result in a row
// struct; a parameterized fixture hands each row to one test body, so a new case is only a new
// row. Rejected calls are run as lambdas through testkit::ErrorNumber, which yields the number to
// compare: 5 for bad arguments, 13 for text that is no date. The tests share only a constant zero
// date and a small midnight helper, so they can run in any order.
struct SerialRow {
  int year;
  int month;
  int day;
  Date date;
};

class DateSerialCases : public testing::TestWithParam<SerialRow> {};

// Months are carried before days. For 2009, -1, 31 month 0 is December 2008 and month -1 is
// November 2008; that month has 30 days, so day 31 lands on 1 December 2008.
TEST_P(DateSerialCases, CarriesMonthsAndDaysOver) {
  const SerialRow& row = GetParam();
  EXPECT_EQ(platform::DateSerial(row.year, row.month, row.day), row.date);
}

// Day 0 of March is tried in 2009 and 2008 to separate the 28-day and 29-day February. Day -30 of
// January counts back from day 0, 31 December, to 1 December. Years 9 and 85 fall on either side
// of the two-digit split, giving 2009 and 1985.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateSerialCases,
    testing::Values(
        SerialRow{2009, 3, 15, 2009y / March / 15}, SerialRow{2009, 13, 1, 2010y / January / 1},
        SerialRow{2009, 3, 0, 2009y / February / 28}, SerialRow{2008, 3, 0, 2008y / February / 29},
        SerialRow{2009, 0, 1, 2008y / December / 1}, SerialRow{2009, -1, 31, 2008y / December / 1},
        SerialRow{2009, 12, 32, 2010y / January / 1}, SerialRow{2009, 2, 29, 2009y / March / 1},
        SerialRow{2009, 1, -30, 2008y / December / 1}, SerialRow{2009, 25, 1, 2011y / January / 1},
        SerialRow{9, 5, 1, 2009y / May / 1}, SerialRow{85, 5, 1, 1985y / May / 1}));

TEST(Dates, DateSerialOutsideTheCalendarIsError5) {
  // The year 9999 is itself allowed; it is the carry of month 13 into January 10000 that leaves
  // the range.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::DateSerial(9999, 13, 1); }), 5);
  // The huge day count must be refused rather than wrap around into some valid date.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::DateSerial(2009, 1, 2'000'000'000); }), 5);
  // A negative year is not taken for a two-digit one, so it stays before the year 100.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::DateSerial(-5, 1, 1); }), 5);
}

TEST(Dates, PartsOfADate) {
  Date date = 2009y / March / 15;
  EXPECT_EQ(platform::Day(date), 15);
  EXPECT_EQ(platform::Month(date), 3);
  EXPECT_EQ(platform::Year(date), 2009);
  // Hour, minute and second all differ, so an accessor returning the wrong part is caught. DateOf
  // must then drop the time and give back the same date.
  platform::DateTime moment = platform::At(date, 14, 5, 9);
  EXPECT_EQ(platform::Hour(moment), 14);
  EXPECT_EQ(platform::Minute(moment), 5);
  EXPECT_EQ(platform::Second(moment), 9);
  EXPECT_EQ(platform::DateOf(moment), date);
}

// 15 March 2009 is a Sunday: day 1 when weeks start on Sunday, day 7 when they start on Monday.
// First day 0 must give the same 7 as first day 2, and 8 is past the last permitted value.
TEST(Dates, WeekdayCountsFromTheGivenFirstDay) {
  Date sunday = 2009y / March / 15;
  Date saturday = 2009y / March / 14;
  EXPECT_EQ(platform::Weekday(sunday), 1);
  EXPECT_EQ(platform::Weekday(saturday), 7);
  EXPECT_EQ(platform::Weekday(sunday, 2), 7);
  EXPECT_EQ(platform::Weekday(2009y / March / 16, 2), 1);
  EXPECT_EQ(platform::Weekday(sunday, 0), 7);
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::Weekday(sunday, 8); }), 5);
}

struct AddRow {
  std::string interval;
  long number;
  Date from;
  Date to;
};

class DateAddCases : public testing::TestWithParam<AddRow> {};

TEST_P(DateAddCases, MovesTheDate) {
  const AddRow& row = GetParam();
  EXPECT_EQ(platform::DateAdd(row.interval, row.number, row.from), row.to);
}

// Month steps keep the day number and shorten it only when needed: 31 January plus one month is 28
// February, yet 28 February plus 11 months is 28 January, not the month's end. Years and quarters
// shorten likewise, as 29 February 2008 plus a year shows. "y" moves by days, so it takes 365 of
// them to reach the next 1 January.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateAddCases,
    testing::Values(AddRow{"d", 1, 2008y / December / 31, 2009y / January / 1},
                    AddRow{"d", 1, 2008y / February / 28, 2008y / February / 29},
                    AddRow{"d", -1, 2009y / March / 1, 2009y / February / 28},
                    AddRow{"m", 1, 2009y / January / 31, 2009y / February / 28},
                    AddRow{"m", 1, 2008y / January / 31, 2008y / February / 29},
                    AddRow{"m", -12, 2009y / March / 15, 2008y / March / 15},
                    AddRow{"m", 11, 2009y / February / 28, 2010y / January / 28},
                    AddRow{"yyyy", 1, 2008y / February / 29, 2009y / February / 28},
                    AddRow{"q", 1, 2009y / November / 30, 2010y / February / 28},
                    AddRow{"ww", 2, 2009y / December / 25, 2010y / January / 8},
                    AddRow{"y", 365, 2009y / January / 1, 2010y / January / 1}));

TEST(Dates, DateAddRejectsUnknownIntervalsAndDatesOutOfRange) {
  EXPECT_EQ(testkit::ErrorNumber([] { platform::DateAdd("x", 1, 2009y / March / 15); }), 5);
  // The starting date is the last one allowed, so a single day is enough to fail.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::DateAdd("d", 1, 9999y / December / 31); }), 5);
  // Three million weeks are 21 million days, over 57,000 years.
  EXPECT_EQ(testkit::ErrorNumber([] { platform::DateAdd("ww", 3'000'000, 2009y / March / 15); }),
            5);
}

struct DiffRow {
  std::string interval;
  Date from;
  Date to;
  long count;
};

class DateDiffCases : public testing::TestWithParam<DiffRow> {};

TEST_P(DateDiffCases, CountsIntervals) {
  const DiffRow& row = GetParam();
  // The first day of the week is left at its default, Sunday, which the "ww" rows depend on.
  EXPECT_EQ(platform::DateDiff(row.interval, row.from, row.to), row.count);
}

// Boundaries are counted, not elapsed time: 31 December to 1 January is one day but also one month
// and one year. "w" needs full weeks, so the 13 days from 1 to 14 March give 1. "ww" counts
// Sundays after the start: Saturday 14 to Sunday 15 March gives 1, while 15 to 21 March gives 0
// because the starting Sunday is left out.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateDiffCases,
    testing::Values(DiffRow{"d", 2009y / February / 1, 2009y / March / 1, 28},
                    DiffRow{"d", 2008y / February / 1, 2008y / March / 1, 29},
                    DiffRow{"d", 2009y / March / 1, 2009y / February / 1, -28},
                    DiffRow{"m", 2008y / December / 31, 2009y / January / 1, 1},
                    DiffRow{"m", 2009y / January / 1, 2009y / January / 31, 0},
                    DiffRow{"yyyy", 2008y / December / 31, 2009y / January / 1, 1},
                    DiffRow{"q", 2009y / March / 31, 2009y / April / 1, 1},
                    DiffRow{"w", 2009y / March / 1, 2009y / March / 14, 1},
                    DiffRow{"ww", 2009y / March / 14, 2009y / March / 15, 1},
                    DiffRow{"ww", 2009y / March / 15, 2009y / March / 21, 0}));

TEST(Dates, DateDiffOfAnUnknownIntervalIsError5) {
  EXPECT_EQ(
      testkit::ErrorNumber([] { platform::DateDiff("h", 2009y / March / 1, 2009y / March / 2); }),
      5);
}

// The single-digit day and month show the zero padding. 29 February is accepted here because 2008
// is a leap year; the next test refuses it for 2009.
TEST(Dates, DateTextIsDayMonthYear) {
  EXPECT_EQ(platform::DateText(2009y / March / 5), "05-03-2009");
  EXPECT_EQ(platform::ParseDateText("29-02-2008"), 2008y / February / 29);
  EXPECT_EQ(platform::ParseDateText("31-12-2009"), 2009y / December / 31);
}

// Several of these, such as "15.03.2009" and "15-03-09", are accepted by CDate. ParseDateText is
// the strict form: two-digit day and month, four-digit year, hyphens, and not even a trailing
// blank.
TEST(Dates, ParseDateTextRefusesWhatIsNoDateText) {
  for (const char* text :
       {"29-02-2009", "31-04-2009", "00-01-2009", "15-13-2009", "5-03-2009", "2009-03-15",
        "15.03.2009", "15-03-09", "ab-cd-efgh", "", "15-03-2009 "}) {
    EXPECT_FALSE(platform::ParseDateText(text).has_value()) << text;
  }
}

struct ParseRow {
  std::string text;
  platform::DateTime moment;
};

class DateForms : public testing::TestWithParam<ParseRow> {};

// IsDate and CDate are checked on the same text because they must agree on what counts as a date.
TEST_P(DateForms, AreDates) {
  EXPECT_TRUE(platform::IsDate(GetParam().text)) << GetParam().text;
  EXPECT_EQ(platform::CDate(GetParam().text), GetParam().moment) << GetParam().text;
}

// The date a time of day stands on when no date is given; both the parsing rows and the CStr test
// rely on it.
const Date kZeroDate = 1899y / December / 30;

// The years 09 and 45 lie on either side of the two-digit split and become 2009 and 1945. The row
// " 5-3-2009 " covers surrounding blanks and single digits together.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateForms,
    testing::Values(ParseRow{"2009-03-15", platform::StartOf(2009y / March / 15)},
                    ParseRow{"15-03-2009", platform::StartOf(2009y / March / 15)},
                    ParseRow{"15.03.2009", platform::StartOf(2009y / March / 15)},
                    ParseRow{"15/03/2009", platform::StartOf(2009y / March / 15)},
                    ParseRow{" 5-3-2009 ", platform::StartOf(2009y / March / 5)},
                    ParseRow{"29-02-2008", platform::StartOf(2008y / February / 29)},
                    ParseRow{"15-03-09", platform::StartOf(2009y / March / 15)},
                    ParseRow{"15-03-45", platform::StartOf(1945y / March / 15)},
                    ParseRow{"14:30", platform::At(kZeroDate, 14, 30)},
                    ParseRow{"8:05:09", platform::At(kZeroDate, 8, 5, 9)},
                    ParseRow{"2009-03-15 14:30:05", platform::At(2009y / March / 15, 14, 30, 5)}));

class NotDates : public testing::TestWithParam<std::string> {};

TEST_P(NotDates, AreNoDatesAndFailWithError13) {
  EXPECT_FALSE(platform::IsDate(GetParam())) << GetParam();
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::CDate(GetParam()); }), 13) << GetParam();
}

// Near misses: hour 24 and minute 60 are one past their limits, "15-03.2009" mixes two separators,
// and a valid date does not rescue the bad time in "15-03-2009 25:00".
INSTANTIATE_TEST_SUITE_P(Dates, NotDates,
                         testing::Values("", "30-02-2009", "31-04-2009", "29-02-2009", "15-13-2009",
                                         "2009-03", "15032009", "x-03-2009", "24:00", "12:60",
                                         "15-03-2009 25:00", "15-03.2009", "dzisiaj", "12,5"));

// Midnight drops the time and the zero date drops the date. At 08:05:00 the zero seconds are still
// written, since only a full midnight is left out.
TEST(Dates, RegionalTextIsTheShortDateAndTheTime) {
  EXPECT_EQ(platform::CStr(2009y / March / 5), "2009-03-05");
  EXPECT_EQ(platform::CStr(platform::StartOf(2009y / March / 5)), "2009-03-05");
  EXPECT_EQ(platform::CStr(platform::At(2009y / March / 5, 8, 5, 0)), "2009-03-05 08:05:00");
  EXPECT_EQ(platform::CStr(platform::At(kZeroDate, 14, 30)), "14:30:00");
}

struct FormatRow {
  platform::DateTime moment;
  std::string pattern;
  std::string text;
};

class DatePatterns : public testing::TestWithParam<FormatRow> {};

TEST_P(DatePatterns, WriteTheDate) {
  EXPECT_EQ(platform::FormatDate(GetParam().moment, GetParam().pattern), GetParam().text)
      << GetParam().pattern;
}

// Gives a date's midnight, unlike platform::Day, which returns the day number. Importing the whole
// platform namespace here would make the unqualified calls ambiguous.
platform::DateTime Day(Date date) {
  return platform::StartOf(date);
}

// In "hh:mm:ss" the moment is in March at five past eight, so "05" proves that "mm" after an hour
// means minutes; the month would give "03". 31 December 2008 is day 366 of a leap year, a
// Wednesday, hence weekday 4 counted from Sunday. In the last row the quoted text and the escaped
// "d" are copied, and only the bare "d" becomes 5.
INSTANTIATE_TEST_SUITE_P(
    Dates, DatePatterns,
    testing::Values(
        FormatRow{Day(2009y / March / 14), "dddd,dd,mmmm,yyyy", "sobota,14,marzec,2009"},
        FormatRow{Day(2009y / March / 16), "dddd,dd,mm,yy", "poniedziałek,16,03,09"},
        FormatRow{Day(2009y / October / 4), "dddd,dd,mmmm,yyyy", "niedziela,04,październik,2009"},
        FormatRow{Day(2009y / January / 1), "mmmm,YYYY", "styczeń,2009"},
        FormatRow{Day(2009y / February / 5), "mmmm,yyyy", "luty,2009"},
        FormatRow{Day(2009y / December / 31), "yyyy,mm", "2009,12"},
        FormatRow{Day(2009y / March / 5), "dd-mm-yyyy", "05-03-2009"},
        FormatRow{Day(2009y / March / 5), "d/m/yy", "5-3-09"},
        FormatRow{Day(2009y / March / 5), "yyyy", "2009"},
        FormatRow{Day(2009y / March / 5), "ddd mmm", "Cz mar"},
        FormatRow{Day(2009y / March / 5), "ddddd", "2009-03-05"},
        FormatRow{Day(2008y / December / 31), "y q w ww", "366 4 4 53"},
        FormatRow{platform::At(2009y / March / 5, 8, 5, 9), "hh:mm:ss", "08:05:09"},
        FormatRow{platform::At(2009y / March / 5, 8, 5, 9), "h:n:s", "8:5:9"},
        FormatRow{Day(2009y / March / 5), "\"dnia \"d\\d", "dnia 5d"}));

TEST(Dates, EveryMonthAndDayHasItsPolishName) {
  const char* months[] = {"styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
                          "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
  // Months run from 1 and the array from 0, hence the index m - 1.
  for (unsigned m = 1; m <= 12; ++m) {
    EXPECT_EQ(platform::FormatDate(Day(2009y / month(m) / 1), "mmmm"), months[m - 1]);
  }
  const char* days[] = {"poniedziałek", "wtorek", "środa",    "czwartek",
                        "piątek",       "sobota", "niedziela"};
  // 16 March 2009 is a Monday, so adding 0 to 6 walks through to Sunday 22 March in the order of
  // the names.
  for (unsigned d = 0; d < 7; ++d) {
    EXPECT_EQ(platform::FormatDate(Day(2009y / March / day(16 + d)), "dddd"), days[d]);
  }
}

// Numeric patterns must be refused so that a caller can tell which kind of formatting a pattern
// asks for.
TEST(Dates, IsDatePatternTellsDatePatternsFromNumericOnes) {
  EXPECT_TRUE(platform::IsDatePattern("dddd,dd,mmmm,yyyy"));
  EXPECT_TRUE(platform::IsDatePattern("hh:mm:ss"));
  EXPECT_FALSE(platform::IsDatePattern("######0.00"));
  EXPECT_FALSE(platform::IsDatePattern("!@@"));
}

}  // namespace
