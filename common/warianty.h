// The payer-specific variants of the pay settings: the installation's file
// "<data>\dane\warianty.dat" names the payers a variant applies to, so no payer's
// tax id or short name is written into the program.
#pragma once

#include <string>
#include <vector>

namespace trelvin {

// The variants and what names the payer in their lines.
inline constexpr const char* kWariantWychowawstwo = "Wychowawstwo";  // the payer's tax id
inline constexpr const char* kWariantZwiazkiOdSkladnikow = "ZwiazkiOdSkladnikow";  // the short name
inline constexpr const char* kWariantStazBezProgow = "StazBezProgow";              // the short name
// The trip register completes a departure town from its capital with the payer's town.
inline constexpr const char* kWariantPodpowiedzMiejscowosci =
    "PodpowiedzMiejscowosci";  // the short name
// The PIT-11 and PIT-40 printouts give these payers one more empty line on a side.
inline constexpr const char* kWariantPit11WierszDodatkowy =
    "Pit11WierszDodatkowy";  // the short name
inline constexpr const char* kWariantPit40WierszDodatkowy =
    "Pit40WierszDodatkowy";  // the short name

// A line of the file: a variant and the payer it applies to.
struct WpisWariantu {
  std::string wariant;
  std::string platnik;
};

// The file's entries in order. A line holds two quoted items, the variant and
// the payer; any other line is ignored. A missing file holds no entry.
std::vector<WpisWariantu> CzytajWarianty();

// Whether an entry names the variant together with the payer, both compared
// letter for letter.
bool WariantPlatnika(const std::vector<WpisWariantu>& wpisy, const std::string& wariant,
                     const std::string& platnik);

// The same question of the file as it is now.
bool WariantPlatnika(const std::string& wariant, const std::string& platnik);

}  // namespace trelvin
