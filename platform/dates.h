// Dates and times of day with the fixed Polish regional settings: the
// original's date arithmetic, the program's "dd-mm-rrrr" date texts, the forms
// of dates it parses and the date patterns with Polish day and month names.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date.
using Date = std::chrono::year_month_day;

// A moment of the local wall clock, to the second, with no time zone. A time
// of day alone (as typed "14:30") stands on the original's zero date,
// 30 December 1899.
using DateTime = std::chrono::local_seconds;

// The date of a moment, the moment at the start of a date, and a date with a
// time of day.
Date DateOf(DateTime moment);
DateTime StartOf(Date date);
DateTime At(Date date, int hour, int minute, int second = 0);

// The date of `year`, `month` and `day` as the original's `DateSerial` makes
// it: months beyond 12 or below 1 move into the next or earlier years (month
// 13 is January of the next year), days beyond the month's end or below 1 into
// the next or earlier months (day 0 is the last day of the month before). A
// year of 0 to 29 means 2000 to 2029, 30 to 99 means 1930 to 1999. A date
// before the year 100 or after 9999 is an invalid call (error 5).
Date DateSerial(int year, int month, int day);

int Day(Date date);
int Month(Date date);
int Year(Date date);

// The day of the week, 1 for `firstDayOfWeek` (1 Sunday, 2 Monday ... 7
// Saturday; 0 is the Polish system's first day, Monday). Another first day is
// an invalid call (error 5).
int Weekday(Date date, int firstDayOfWeek = 1);

int Hour(DateTime moment);
int Minute(DateTime moment);
int Second(DateTime moment);

// The date moved by `number` intervals: "yyyy" years, "q" quarters, "m"
// months (the day kept, or the last day of a shorter month), "d", "y" or "w"
// days, "ww" weeks. Another interval is an invalid call (error 5).
Date DateAdd(std::string_view interval, long number, Date date);

// How many intervals lie from `from` to `to` (negative when `to` is earlier):
// "yyyy", "q" and "m" count the year, quarter and month boundaries crossed,
// "d" and "y" the days, "w" the whole weeks, "ww" the first days of the week
// (see `Weekday`) after `from` up to `to`. Another interval is error 5.
long DateDiff(std::string_view interval, Date from, Date to, int firstDayOfWeek = 1);

// The program's date text "dd-mm-rrrr" (15-03-2009).
std::string DateText(Date date);

// The date of a text of exactly the form "dd-mm-rrrr", or nothing when the
// text has another form or names no day of the calendar ("30-02-2009").
std::optional<Date> ParseDateText(std::string_view text);

// True when the text is a date, a time or both as the program writes them:
// a date "yyyy-mm-dd", "dd-mm-yyyy", "dd.mm.yyyy" or "dd/mm/yyyy" (a year of
// two digits means 1930 to 2029), a time "hh:mm" or "hh:mm:ss", or a date and
// a time separated by a blank; blanks around are allowed.
bool IsDate(std::string_view text);

// The moment such a text names; a text that is no date fails with error 13.
DateTime CDate(std::string_view text);

// The regional text of a date or a moment: the short date "yyyy-mm-dd", then
// the time "hh:mm:ss" unless it is midnight; a time alone on the zero date.
std::string CStr(Date date);
std::string CStr(DateTime moment);

// The moment written by a date pattern, letters in either case: "d", "dd" the
// day, "ddd" the short and "dddd" the full Polish day name, "ddddd" the short
// date; "m", "mm" the month, "mmm" the short and "mmmm" the full Polish month
// name (in the nominative: "styczeń"); "yy", "yyyy" the year, "y" the day of
// the year; "h", "hh", "n", "nn", "s", "ss" the time ("m" and "mm" right after
// an hour mean minutes); "w" the weekday number, "ww" the week of the year,
// "q" the quarter; "/" the date separator "-". Other characters, "\x" and
// "quoted" texts are copied.
std::string FormatDate(DateTime moment, std::string_view pattern);

// True when a pattern asks for date or time parts and for no digit places.
bool IsDatePattern(std::string_view pattern);

}  // namespace platform
