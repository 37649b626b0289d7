// Clearing away the copies that rewrites left behind when they were cut off: files
// named exactly as CreateTemporaryFile names them and older than a day.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Removes, in the folder and every folder below it, each plain file whose name
// has the form CreateTemporaryFile gives, whose stem `ownStem` accepts and which
// was last changed more than a day before the program's clock (Now). Links are
// never followed nor removed; a folder that cannot be read and a file that
// cannot be removed are passed over silently, since the clearing is tidying
// that must never stop the program.
void RemoveOldTemporaryFiles(std::string_view folderPath,
                             const std::function<bool(std::string_view stem)>& ownStem);

}  // namespace platform
