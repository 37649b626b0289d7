// The calendar age of a person on a day, which the under-26 relief of the tax
// advance reads, and the age reached by a month's first day, by which the
// funds' age limits free from the month after the birthday.
#pragma once

#include <optional>
#include <string>

#include "platform/dates.h"

namespace trelvin {

// The calendar age on `dzien`: the whole years completed and the part of the
// year of age begun, so the age passes 26 on the 26th birthday itself, leap
// days counted.
double WiekKalendarzowy(platform::Date urodzenie, platform::Date dzien);

// The same of a birth date and a day written "dd-mm-rrrr"; nothing when either
// is no date.
std::optional<double> WiekKalendarzowy(const std::string& urodzenie, const std::string& dzien);

// Whether a person born on `urodzenie` is `lata` years old from the first day
// of the month of `dzien`, both "dd-mm-rrrr": that birthday falls in an
// earlier month or on the first day itself (a birthday on 29 February, in a
// year without it, on the 28th). Nothing when either is no date.
std::optional<bool> LataOdPoczatkuMiesiaca(const std::string& urodzenie, int lata,
                                           const std::string& dzien);

}  // namespace trelvin
