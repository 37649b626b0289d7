// The calendar age of a person on a day, which the age rules of the wage
// calculation (the under-26 relief, the funds' age limits) and the contribution
// set's Labour Fund test share.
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

}  // namespace trelvin
