// The employer's contributions that close the hours and additional-payments
// printouts and previews: six lines with their rates and amounts and the line
// of their total, from the list's contribution base and the group letter.
#pragma once

#include <string>
#include <vector>

namespace trelvin {

// The group letter the two lists go by: the chosen list's, or the shared
// employee-record buffer's when the list has none.
std::string GrupaWydrukuListy();

// Each amount is the rate times the base rounded to grosze: no Labour Fund
// contribution for group "u" in either case, the bridging pension on the base
// only for group "n" in small letters. The lines are without the margin.
std::vector<std::string> LinieSkladekZakladu(double podstawa, const std::string& grupa);

}  // namespace trelvin
