// Clearing away the copies that rewrites left behind when they were cut off:
// files named as CreateTemporaryFile names them and older than a day.
#pragma once

#include <string_view>

namespace platform {

// Removes, in the folder and every folder below it, each plain file whose name
// ends with the temporary copies' own ending (IsTemporaryFileName) and which was
// last changed more than a day before the program's clock (Now). No other file
// is touched. Links are never followed nor removed; a folder that cannot be read
// and a file that cannot be removed are passed over silently, since the
// clearing is tidying that must never stop the program.
void RemoveOldTemporaryFiles(std::string_view folderPath);

}  // namespace platform
