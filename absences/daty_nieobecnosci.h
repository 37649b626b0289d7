// The dates and day counts of absence periods: the eight-digit date text
// "ddmmrrrr" the pay record keeps, the days a period spans, the length of the
// list month, and a typed day count as a whole number of days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/dni_miesiaca.h"
#include "platform/dates.h"

namespace trelvin {

// The date of an absence date text: exactly eight digits, day, month and year,
// that name a day of the calendar; nothing for any other text ("31042005",
// "1003200a", "1032005").
std::optional<platform::Date> DataNieobecnosci(std::string_view tekst);

// The absence date text of a date: "10032005" for the 10th of March 2005.
std::string TekstDatyNieobecnosci(platform::Date data);

// The days from `od` to `doDnia`, both counted: 1 for one day, 0 or less when
// the last day lies before the first.
int DniOkresu(platform::Date od, platform::Date doDnia);

// The number of days of the list month of a list date "dd-mm-rrrr". Error 13
// when the month or year is no number, error 5 for a month outside 1 to 12.
int DniMiesiacaListy(const std::string& dataListy);

// A period of absence from its first to its last day, both counted.
struct OkresNieobecnosci {
  platform::Date od;
  platform::Date doDnia;
};

// The part of `okres` that lies within the list month of the list date
// `dataListy`: its first day no earlier than the month's first and its last no
// later than the month's last; nothing when no day of it lies in the month.
// Errors as DniMiesiacaListy.
std::optional<OkresNieobecnosci> OkresWMiesiacuListy(OkresNieobecnosci okres,
                                                     const std::string& dataListy);

// A day count typed into a box as a whole number of days: the number typed
// whole, a half to the even neighbour (3.5 gives 4, 2.5 gives 2); a text that
// is no such number ("12zł50"), a count below 0 or beyond the 16-bit range
// gives 0.
std::int16_t CaleDni(std::string_view tekst);

}  // namespace trelvin
