// The calendar age of a person on a day and the age reached by a month's first day.
#include "payroll/wiek_kalendarzowy.h"

#include <chrono>

namespace trelvin {
namespace {

std::optional<platform::Date> CzytajDate(const std::string& tekst) {
  // Testing the text first turns an unreadable date into an empty result, so it never reaches
  // CDate.
  if (!platform::IsDate(tekst))
    return std::nullopt;
  return platform::DateOf(platform::CDate(tekst));
}

}  // namespace

double WiekKalendarzowy(platform::Date urodzenie, platform::Date dzien) {
  long lata = platform::DateDiff("yyyy", urodzenie, dzien);
  // The year difference ignores month and day, so a birthday still ahead is taken back: born
  // 15-03-2000, on 10-03-2026 the 26 becomes 25.
  if (platform::DateAdd("yyyy", lata, urodzenie) > dzien)
    --lata;
  const platform::Date urodziny = platform::DateAdd("yyyy", lata, urodzenie);
  // Added to the birth date, not to `urodziny`, so a 29 February birthday moved to the 28th
  // returns to the 29th in leap years.
  const platform::Date nastepne = platform::DateAdd("yyyy", lata + 1, urodzenie);
  // Born 15-03-2000, on 10-03-2026: 25 + 360/365, about 25.99.
  return static_cast<double>(lata) +
         static_cast<double>(platform::DateDiff("d", urodziny, dzien)) /
             static_cast<double>(platform::DateDiff("d", urodziny, nastepne));
}

std::optional<double> WiekKalendarzowy(const std::string& urodzenie, const std::string& dzien) {
  const std::optional<platform::Date> dataUrodzenia = CzytajDate(urodzenie);
  const std::optional<platform::Date> data = CzytajDate(dzien);
  if (!dataUrodzenia || !data)
    return std::nullopt;
  return WiekKalendarzowy(*dataUrodzenia, *data);
}

std::optional<bool> LataOdPoczatkuMiesiaca(const std::string& urodzenie, int lata,
                                           const std::string& dzien) {
  const std::optional<platform::Date> dataUrodzenia = CzytajDate(urodzenie);
  const std::optional<platform::Date> data = CzytajDate(dzien);
  if (!dataUrodzenia || !data)
    return std::nullopt;
  const platform::Date pierwszy = data->year() / data->month() / std::chrono::day{1};
  // With `lata` 26 and any day of May 2026, birth on 01-05-2000 gives true, on 02-05-2000 false.
  return platform::DateAdd("yyyy", lata, *dataUrodzenia) <= pierwszy;
}

}  // namespace trelvin
