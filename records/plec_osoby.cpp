// The sex of a person by his PESEL or his first name.
#include "records/plec_osoby.h"

#include <algorithm>
#include <cctype>

#include "platform/text.h"

namespace trelvin {

std::optional<bool> KobietaWedlugPesel(const std::string& pesel) {
  const std::string numer = platform::Trim(pesel);
  // The unsigned char matters: isdigit is undefined for negative values, which bytes of accented
  // letters can be. An empty text passes this test and is turned away by its length.
  const bool cyfry =
      std::all_of(numer.begin(), numer.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (numer.size() != 11 || !cyfry)
    return std::nullopt;
  // Index 9 exists only thanks to the length check. "85031512345" has 4 there, so a woman.
  return (numer[9] - '0') % 2 == 0;
}

bool KobietaWedlugImienia(const std::string& imie) {
  // An empty name gives an empty last letter and so false.
  return platform::UCase(platform::Right(platform::Trim(imie), 1)) == "A";
}

bool KobietaOsoby(const std::string& pesel, const std::string& imie) {
  return KobietaWedlugPesel(pesel).value_or(KobietaWedlugImienia(imie));
}

}  // namespace trelvin
