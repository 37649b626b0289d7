// The turn of the year for the windows of the year's tax declarations: while
// last year's PIT-4R and PIT-11 are due (a list date in January or February),
// they say how to reach last year's.
#pragma once

#include <optional>
#include <string>

namespace trelvin {

// Last year ("rrrr") when the list date `dataListy` ("dd-mm-rrrr") lies in
// January or February; none otherwise or for a date not so written.
std::optional<std::string> RokPoprzedniNaPrzelomie(const std::string& dataListy);

}  // namespace trelvin
