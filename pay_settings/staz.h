// The seniority count and the seniority allowance of a pay record: whole years
// of service on the list date, the percentage the group earns for them and the
// allowance that percentage gives of the base pay. The pay settings window, the
// pay scale and the wage calculation all count seniority this one way.
#pragma once

#include <string>

namespace trelvin {

// Whole years from the hire date "dd-mm-rrrr" to the list date "dd-mm-rrrr". The
// list's day plays no part: in the month of the anniversary the year counts only
// when the hire day is the 1st. An unreadable hire date counts as the year 0.
int LataStazu(const std::string& dataZatrudnienia, const std::string& dataListy);

// The allowance in percent of the base pay: group "n" (any case) from 3 years,
// every other group from 5 years, one per cent a year up to 20; 20 from 21 to
// 50 years; 0 above 50 years. A payer of the "StazBezProgow" variant
// (`bezProgow`) gets one per cent a year from the first year, with no threshold
// and no cap, up to 50.
int ProcentStazowy(int lata, const std::string& grupa, bool bezProgow = false);

// The allowance in złoty: the base pay times the percentage, rounded to grosze.
double DodatekStazowy(double zasadnicza, const std::string& dataZatrudnienia,
                      const std::string& dataListy, const std::string& grupa);

}  // namespace trelvin
