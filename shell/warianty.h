// The payer-specific variants of an installation: the file dane\warianty.dat of
// the data folder names, line by line, a variant and a payer it applies to, so
// that no client's tax id or short name is written into the program.
#pragma once

#include <string>

namespace trelvin {

// The variants the file may name and the payer mark each is listed with.
inline constexpr const char* kWariantWychowawstwo = "Wychowawstwo";  // the payer's tax id
inline constexpr const char* kWariantZwiazkiOdSkladnikow = "ZwiazkiOdSkladnikow";  // short name
inline constexpr const char* kWariantStazBezProgow = "StazBezProgow";              // short name

// Whether <SciezkaDanych>\dane\warianty.dat has a line of exactly two quoted
// items naming the variant and the payer, both compared letter for letter. A
// missing file names none; a line of another shape is ignored.
bool WariantPlatnika(const std::string& wariant, const std::string& platnik);

}  // namespace trelvin
