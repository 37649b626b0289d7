// The payer-specific variants of the installation: "dane\warianty.dat" in the data
// folder names, line by line, a variant and a payer it applies to, so that no
// client's tax id or short name is built into the program.
#pragma once

#include <string>

namespace trelvin {

// The variants the file may name, each with what selects its payer.
inline constexpr char kWariantWychowawstwo[] = "Wychowawstwo";  // the payer's tax id
inline constexpr char kWariantZwiazkiOdSkladnikow[] =
    "ZwiazkiOdSkladnikow";                                        // the payer's short name
inline constexpr char kWariantStazBezProgow[] = "StazBezProgow";  // the payer's short name

// Whether <SciezkaDanych>\dane\warianty.dat has a line of exactly two quoted items
// whose first is `wariant` and whose second is `platnik`, both compared letter for
// letter. A missing file names no variant; a line of another form is ignored.
bool WariantPlatnika(const std::string& wariant, const std::string& platnik);

}  // namespace trelvin
