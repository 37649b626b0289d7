// The temporary copies that the program's rewrites make beside the files they
// rewrite, and the clearing away of those an interrupted rewrite left behind.
#pragma once

#include <string>
#include <string_view>

namespace trelvin {

// Whether `rdzen` is a name the program's rewrites give their temporary copies
// (before the unique ending the platform adds).
bool NazwaKopiiZmian(std::string_view rdzen);

// Removes from the data folder and the folders below it the program's own
// temporary copies older than a day; anything else stays as it is.
void UsunStareKopieZmian(const std::string& folderDanych);

}  // namespace trelvin
