// The payer-specific variants of the pay settings: the installation's file
// "<data>\dane\warianty.dat" names the payers a variant applies to, so no payer's
// tax id or short name is written into the program.
#pragma once

#include <string>

namespace trelvin {

// The variants and what names the payer in their lines.
inline constexpr const char* kWariantWychowawstwo = "Wychowawstwo";  // the payer's tax id
inline constexpr const char* kWariantZwiazkiOdSkladnikow = "ZwiazkiOdSkladnikow";  // the short name
inline constexpr const char* kWariantStazBezProgow = "StazBezProgow";              // the short name

// <SciezkaDanych>\dane\warianty.dat
std::string SciezkaWariantow();

// Whether a line of the file names the variant together with the payer, both
// compared letter for letter. A line holds two quoted items, the variant and the
// payer; any other line is ignored. A missing file holds no variant.
bool WariantPlatnika(const std::string& wariant, const std::string& platnik);

}  // namespace trelvin
