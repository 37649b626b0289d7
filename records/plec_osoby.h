// The sex of a person as his records tell it: by the tenth digit of his PESEL,
// and only without a PESEL (a foreigner known by his passport) by his first
// name.
#pragma once

#include <optional>
#include <string>

namespace trelvin {

// The sex a PESEL records in its tenth digit: a woman (true) for an even
// digit, a man (false) for an odd one; nothing for a text that is no PESEL
// (not eleven digits once trimmed, as a passport number or an empty text).
std::optional<bool> KobietaWedlugPesel(const std::string& pesel);

// A woman by her first name: trimmed, it ends in "a" or "A".
bool KobietaWedlugImienia(const std::string& imie);

// A woman by her PESEL (KobietaWedlugPesel), by her first name only without
// one (KobietaWedlugImienia).
bool KobietaOsoby(const std::string& pesel, const std::string& imie);

}  // namespace trelvin
