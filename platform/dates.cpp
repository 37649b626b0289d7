// Date arithmetic, date texts and date patterns with the fixed Polish regional
// settings: short date yyyy-mm-dd, time hh:mm:ss, Polish day and month names.
#include "platform/dates.h"

#include <array>
#include <vector>

#include "platform/error.h"

namespace platform {

using namespace std::chrono;

namespace {

// Converts between dates and texts and calculates with calendar dates, without time zones. IsDate
// and CDate read through ParseMoment, which hands the pieces to a date and a time parser;
// FormatDate walks a pattern and has WritePart write each run of equal letters. Month steps go
// through AddMonths, day steps through a plain count of days. Parsers answer bad input with an
// empty optional, the arithmetic with an error, and IsInRange decides for both which dates are
// accepted.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
    "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
// Both month tables are indexed by the month number minus 1.
constexpr std::array<std::string_view, 12> kMonthShortNames = {
    "sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"};
// Indexed by the day of the week, Sunday first.
constexpr std::array<std::string_view, 7> kDayNames = {
    "niedziela", "poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota"};
// Sunday first, like kDayNames, so one index serves both tables.
constexpr std::array<std::string_view, 7> kDayShortNames = {"N",  "Pn", "Wt", "Śr",
                                                            "Cz", "Pt", "So"};

// The day that stands for "no date": ParseMoment puts a time without a date on it, and CStr writes
// a moment on it as a time alone.
constexpr Date kZeroDate = 1899y / December / 30;
constexpr int kMondayFirst = 2;

// Being noreturn, it can end a branch of a function that has to return a value, as at the end of
// DateDiff.
[[noreturn]] void ThrowInvalidCall() {
  throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
}

// The parsers build dates from unchecked numbers, so ok() is what rejects a 31 February or a month
// 13. The years 100 to 9999 are accepted.
bool IsInRange(Date date) {
  return date.ok() && date.year() >= year(100) && date.year() <= year(9999);
}

// Writes the last two digits, so 1234 gives "34" and 7 gives "07". The value must not be negative.
std::string TwoDigits(long value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

std::string FourDigits(int value) {
  return TwoDigits(value / 100) + TwoDigits(value % 100);
}

// floor goes down to the midnight before the moment, also for moments before 1970, so the time of
// day is not negative.
hh_mm_ss<seconds> TimeOfDay(DateTime moment) {
  return hh_mm_ss<seconds>(moment - floor<days>(moment));
}

// Weekday number with Sunday as 1.
int SundayFirstWeekday(Date date) {
  return static_cast<int>(weekday(local_days(date)).c_encoding()) + 1;
}

// Numbers run from 1 for Sunday to 7 for Saturday; 0 asks for the regional default, Monday.
int CheckedFirstDay(int firstDayOfWeek) {
  if (firstDayOfWeek == 0)
    return kMondayFirst;
  if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
    ThrowInvalidCall();
  return firstDayOfWeek;
}

// Numbers the months without a break from January of year 0: March 2024 is 2024 * 12 + 3 - 1 =
// 24290. Differences and steps across years become plain arithmetic.
long MonthIndex(Date date) {
  return static_cast<long>(static_cast<int>(date.year())) * 12 +
         static_cast<long>(static_cast<unsigned>(date.month())) - 1;
}

// Keeps the day where the target month has it and otherwise takes that month's last day: 31
// January 2024 plus one month is 29 February 2024. The result may lie outside the accepted years,
// so callers check it with IsInRange.
Date AddMonths(Date date, long months) {
  constexpr long kFarYear = 30000;  // well outside the dates the original knows
  long index = MonthIndex(date) + months;
  // Rounds down for negative indexes as well: -1 gives year -1, and the month below becomes -1 +
  // 12 + 1 = 12, December.
  long yearNumber = index >= 0 ? index / 12 : (index - 11) / 12;
  // std::chrono::year holds no more than -32767 to 32767, so the number is checked before it goes
  // into one.
  if (yearNumber < -kFarYear || yearNumber > kFarYear)
    ThrowInvalidCall();
  Date first = year(static_cast<int>(yearNumber)) /
               month(static_cast<unsigned>(index - yearNumber * 12 + 1)) / 1;
  year_month_day_last last(first.year(), month_day_last(first.month()));
  return first.year() / first.month() / std::min(date.day(), last.day());
}

// Splits a text on one separator character.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find(separator, start);
    // Empty pieces are kept: "1--2" splits into three, the middle one empty, which NumberOfDigits
    // then refuses.
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos)
      return parts;
    start = end + 1;
  }
}

// The value of a text of 1 to `maxDigits` digits, or -1.
int NumberOfDigits(std::string_view text, std::size_t maxDigits) {
  // The length limit, at most 4 in the calls here, also keeps the value from overflowing. As signs
  // are refused, -1 cannot be a real result.
  if (text.empty() || text.size() > maxDigits)
    return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<Date> ParseDatePart(std::string_view text) {
  for (char separator : {'-', '.', '/'}) {
    std::vector<std::string_view> parts = Split(text, separator);
    // The first separator that yields exactly three pieces decides; if those are no date, the
    // others are not tried.
    if (parts.size() != 3)
      continue;
    // Three or more characters in front mean a year: "2024-03-05" and "05.03.2024" are both 5
    // March.
    bool yearFirst = parts[0].size() >= 3;
    std::string_view yearText = yearFirst ? parts[0] : parts[2];
    int yearNumber = NumberOfDigits(yearText, 4);
    int monthNumber = NumberOfDigits(parts[1], 2);
    int dayNumber = NumberOfDigits(yearFirst ? parts[2] : parts[0], 2);
    if (yearNumber < 0 || monthNumber < 0 || dayNumber < 0)
      return std::nullopt;
    // Two-digit years split at 30: "29" is 2029 and "30" is 1930. Longer ones are taken as
    // written, so "024" is the year 24 and fails the range check.
    if (yearText.size() <= 2)
      yearNumber += yearNumber < 30 ? 2000 : 1900;
    Date date = year(yearNumber) / month(static_cast<unsigned>(monthNumber)) /
                day(static_cast<unsigned>(dayNumber));
    if (!IsInRange(date))
      return std::nullopt;
    return date;
  }
  return std::nullopt;
}

std::optional<seconds> ParseTimePart(std::string_view text) {
  std::vector<std::string_view> parts = Split(text, ':');
  // Seconds may be missing, minutes may not: "7:05" is 07:05:00, while "7" alone is no time.
  if (parts.size() < 2 || parts.size() > 3)
    return std::nullopt;
  int hourNumber = NumberOfDigits(parts[0], 2);
  int minuteNumber = NumberOfDigits(parts[1], 2);
  int secondNumber = parts.size() == 3 ? NumberOfDigits(parts[2], 2) : 0;
  if (hourNumber < 0 || hourNumber > 23 || minuteNumber < 0 || minuteNumber > 59 ||
      secondNumber < 0 || secondNumber > 59) {
    return std::nullopt;
  }
  return hours(hourNumber) + minutes(minuteNumber) + seconds(secondNumber);
}

// Accepts a date, a time, or a date followed by blanks and a time. Blanks around the text are
// dropped first.
std::optional<DateTime> ParseMoment(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::size_t blank = text.find(' ');
  if (blank != std::string_view::npos) {
    std::optional<Date> date = ParseDatePart(text.substr(0, blank));
    // The text no longer ends in a blank, so something follows this one and timeStart is a valid
    // position.
    std::size_t timeStart = text.find_first_not_of(' ', blank);
    std::optional<seconds> time = ParseTimePart(text.substr(timeStart));
    if (!date || !time)
      return std::nullopt;
    return StartOf(*date) + *time;
  }
  if (text.find(':') != std::string_view::npos) {
    std::optional<seconds> time = ParseTimePart(text);
    if (!time)
      return std::nullopt;
    return StartOf(kZeroDate) + *time;
  }
  std::optional<Date> date = ParseDatePart(text);
  if (!date)
    return std::nullopt;
  return StartOf(*date);
}

std::string TimeText(DateTime moment) {
  hh_mm_ss<seconds> time = TimeOfDay(moment);
  return TwoDigits(time.hours().count()) + ":" + TwoDigits(time.minutes().count()) + ":" +
         TwoDigits(time.seconds().count());
}

// Week 1 is the one holding 1 January, and a new week starts each Sunday. In 2024, 1 January is a
// Monday, so offset is 1: Saturday the 6th gives (5 + 1) / 7 + 1 = 1 and Sunday the 7th (6 + 1) /
// 7 + 1 = 2.
int WeekOfYear(Date date) {
  Date januaryFirst = date.year() / January / 1;
  int offset = SundayFirstWeekday(januaryFirst) - 1;
  int dayIndex = static_cast<int>((local_days(date) - local_days(januaryFirst)).count());
  return (dayIndex + offset) / 7 + 1;
}

// One date or time part of a pattern: its letter and how many times it stands.
std::string WritePart(char letter, std::size_t count, DateTime moment, bool minutes) {
  Date date = DateOf(moment);
  hh_mm_ss<seconds> time = TimeOfDay(moment);
  unsigned monthNumber = static_cast<unsigned>(date.month());
  // A single letter writes the bare number, two or more pad it: 5 becomes "5" or "05".
  auto number = [&](long value) { return count >= 2 ? TwoDigits(value) : std::to_string(value); };
  switch (letter) {
    case 'd':
      if (count >= 5)
        return CStr(date);
      if (count == 4)
        return std::string(kDayNames[static_cast<std::size_t>(SundayFirstWeekday(date) - 1)]);
      if (count == 3)
        return std::string(kDayShortNames[static_cast<std::size_t>(SundayFirstWeekday(date) - 1)]);
      return number(static_cast<unsigned>(date.day()));
    case 'm':
      // FormatDate decides whether an m means minutes, since that depends on the part before it.
      if (minutes)
        return number(time.minutes().count());
      if (count >= 4)
        return std::string(kMonthNames[monthNumber - 1]);
      if (count == 3)
        return std::string(kMonthShortNames[monthNumber - 1]);
      return number(monthNumber);
    case 'y':
      if (count >= 3)
        return FourDigits(static_cast<int>(date.year()));
      if (count == 2)
        return TwoDigits(static_cast<int>(date.year()) % 100);
      // A single y is the day of the year, counted from 1: 1 February gives 32.
      return std::to_string((local_days(date) - local_days(date.year() / January / 1)).count() + 1);
    case 'h':
      return number(time.hours().count());
    case 'n':
      return number(time.minutes().count());
    case 's':
      return number(time.seconds().count());
    case 'w':
      return std::to_string(count >= 2 ? WeekOfYear(date) : SundayFirstWeekday(date));
    default:
      // Months 1 to 3 give 1, months 4 to 6 give 2, and so on.
      return std::to_string((monthNumber - 1) / 3 + 1);  // 'q'
  }
}

// Must list the same letters as WritePart handles: a letter added here without a case there would
// be written as the quarter.
bool IsPartLetter(char letter) {
  return std::string_view("dmyhnswq").find(letter) != std::string_view::npos;
}

// The small letter of an ASCII capital, whatever locale the program runs in.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Date DateOf(DateTime moment) {
  return Date(floor<days>(moment));
}
DateTime StartOf(Date date) {
  return local_days(date);
}
// The parts are simply added, so hour 25 gives 01:00 on the next day.
DateTime At(Date date, int hour, int minute, int second) {
  return StartOf(date) + hours(hour) + minutes(minute) + seconds(second);
}

// Months and days beyond their usual range carry over: month 14 of 2024 is February 2025, and day
// 0 of March 2024 is 29 February. This works because the month is settled first and the days are
// then counted from its first day.
Date DateSerial(int yearNumber, int monthNumber, int dayNumber) {
  if (yearNumber >= 0 && yearNumber < 100)
    yearNumber += yearNumber < 30 ? 2000 : 1900;
  if (yearNumber < 0 || yearNumber > 99999)
    ThrowInvalidCall();
  Date firstOfYear = year(yearNumber) / January / 1;
  Date firstOfMonth = AddMonths(firstOfYear, static_cast<long>(monthNumber) - 1);
  constexpr int kFarDays = 4'000'000;  // more than the whole range of dates
  if (dayNumber < -kFarDays || dayNumber > kFarDays)
    ThrowInvalidCall();
  Date date(local_days(firstOfMonth) + days(static_cast<long>(dayNumber) - 1));
  if (!IsInRange(date))
    ThrowInvalidCall();
  return date;
}

int Day(Date date) {
  return static_cast<int>(static_cast<unsigned>(date.day()));
}
int Month(Date date) {
  return static_cast<int>(static_cast<unsigned>(date.month()));
}
int Year(Date date) {
  return static_cast<int>(date.year());
}

int Weekday(Date date, int firstDayOfWeek) {
  // Adding 7 keeps the remainder from going negative: a Sunday in a week starting on Monday gives
  // (1 - 2 + 7) % 7 + 1 = 7.
  return (SundayFirstWeekday(date) - CheckedFirstDay(firstDayOfWeek) + 7) % 7 + 1;
}

int Hour(DateTime moment) {
  return static_cast<int>(TimeOfDay(moment).hours().count());
}
int Minute(DateTime moment) {
  return static_cast<int>(TimeOfDay(moment).minutes().count());
}
int Second(DateTime moment) {
  return static_cast<int>(TimeOfDay(moment).seconds().count());
}

Date DateAdd(std::string_view interval, long number, Date date) {
  constexpr long kFarCount = 4'000'000;  // more days than the whole range of dates
  // Checked before the multiplications below, which then cannot overflow.
  if (number < -kFarCount || number > kFarCount)
    ThrowInvalidCall();
  Date moved;
  if (interval == "yyyy" || interval == "q" || interval == "m") {
    moved = AddMonths(date, number * (interval == "yyyy" ? 12 : interval == "q" ? 3 : 1));
  } else if (interval == "d" || interval == "y" || interval == "w" || interval == "ww") {
    long dayCount = interval == "ww" ? number * 7 : number;
    if (dayCount < -kFarCount || dayCount > kFarCount)
      ThrowInvalidCall();
    moved = Date(local_days(date) + days(dayCount));
  } else {
    ThrowInvalidCall();
  }
  if (!IsInRange(moved))
    ThrowInvalidCall();
  return moved;
}

// For months, quarters, years and "ww" it counts the boundaries crossed, not the time passed: 31
// December to 1 January is one year. "w" counts full spans of seven days, so 13 days give 1. The
// result is negative when `to` lies far enough before `from`.
long DateDiff(std::string_view interval, Date from, Date to, int firstDayOfWeek) {
  long dayCount = (local_days(to) - local_days(from)).count();
  if (interval == "d" || interval == "y")
    return dayCount;
  if (interval == "w")
    return dayCount / 7;
  if (interval == "m")
    return MonthIndex(to) - MonthIndex(from);
  if (interval == "q")
    return MonthIndex(to) / 3 - MonthIndex(from) / 3;
  if (interval == "yyyy")
    return Year(to) - Year(from);
  if (interval == "ww") {
    // Weeks start on the first day; count the week starts before each date.
    int first = CheckedFirstDay(firstDayOfWeek);
    auto weekStart = [first](Date date) {
      return local_days(date) - days(Weekday(date, first) - 1);
    };
    // Both starts fall on the same weekday, so the division is exact. With Monday first, Sunday 7
    // January 2024 to Monday the 8th gives 1.
    return (weekStart(to) - weekStart(from)).count() / 7;
  }
  ThrowInvalidCall();
}

// Day first, the form ParseDateText reads back; CStr puts the year first.
std::string DateText(Date date) {
  return TwoDigits(Day(date)) + "-" + TwoDigits(Month(date)) + "-" + FourDigits(Year(date));
}

std::optional<Date> ParseDateText(std::string_view text) {
  // Stricter than ParseDatePart: leading zeros are required and the year has four digits. The
  // length test comes first, so that positions 2 and 5 exist.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-')
    return std::nullopt;
  int dayNumber = NumberOfDigits(text.substr(0, 2), 2);
  int monthNumber = NumberOfDigits(text.substr(3, 2), 2);
  int yearNumber = NumberOfDigits(text.substr(6, 4), 4);
  if (dayNumber < 0 || monthNumber < 0 || yearNumber < 0)
    return std::nullopt;
  Date date = year(yearNumber) / month(static_cast<unsigned>(monthNumber)) /
              day(static_cast<unsigned>(dayNumber));
  if (!IsInRange(date))
    return std::nullopt;
  return date;
}

bool IsDate(std::string_view text) {
  return ParseMoment(text).has_value();
}

DateTime CDate(std::string_view text) {
  std::optional<DateTime> moment = ParseMoment(text);
  if (!moment)
    throw RuntimeError(err::kTypeMismatch, "Type mismatch");
  return *moment;
}

std::string CStr(Date date) {
  return FourDigits(Year(date)) + "-" + TwoDigits(Month(date)) + "-" + TwoDigits(Day(date));
}

std::string CStr(DateTime moment) {
  Date date = DateOf(moment);
  bool midnight = moment == StartOf(date);
  // Tested before midnight matters, so midnight on the zero date is written as "00:00:00" and not
  // as a date.
  if (date == kZeroDate)
    return TimeText(moment);
  return midnight ? CStr(date) : CStr(date) + " " + TimeText(moment);
}

std::string FormatDate(DateTime moment, std::string_view pattern) {
  std::string out;
  bool afterHour = false;
  for (std::size_t at = 0; at < pattern.size();) {
    char letter = LowerAscii(pattern[at]);
    if (IsPartLetter(letter)) {
      std::size_t count = 1;
      while (at + count < pattern.size() && LowerAscii(pattern[at + count]) == letter)
        ++count;
      // An m or mm right after an hour part means minutes. In "yyyy-mm-dd hh:mm" the first mm
      // follows a year and is the month, the second follows hh. Characters in between, such as the
      // colon, leave afterHour alone.
      out += WritePart(letter, count, moment, afterHour && letter == 'm' && count <= 2);
      afterHour = letter == 'h';
      at += count;
      continue;
    }
    // A backslash writes the next character as it stands; one at the very end of the pattern is
    // written itself.
    if (pattern[at] == '\\' && at + 1 < pattern.size()) {
      out += pattern[at + 1];
      at += 2;
    } else if (pattern[at] == '"') {
      std::size_t close = pattern.find('"', at + 1);
      // Without a closing quote the rest of the pattern is literal text, and the loop ends after
      // it.
      if (close == std::string_view::npos)
        close = pattern.size();
      out += pattern.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      // A slash stands for the date separator, which is a hyphen in these regional settings.
      out += pattern[at] == '/' ? '-' : pattern[at];
      ++at;
    }
  }
  return out;
}

bool IsDatePattern(std::string_view pattern) {
  bool partSeen = false;
  for (char c : pattern) {
    // A digit placeholder marks a number pattern at once, whatever letters were seen: "0.00" is
    // none, "dd-mm-yyyy" is a date pattern.
    if (c == '0' || c == '#')
      return false;
    if (IsPartLetter(LowerAscii(c)))
      partSeen = true;
  }
  return partSeen;
}

}  // namespace platform
