// Clearing away the copies that rewrites left behind when they were cut off:
// files named as CreateTemporaryFile names them, or as the caller names its own
// working files, and older than a day.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Removes, in the folder and every folder below it, each plain file whose name
// ends with the temporary copies' own ending (IsTemporaryFileName) and which was
// last changed more than a day before the program's clock (Now). No other file
// is touched. Links are never followed nor removed; a folder that cannot be read
// and a file that cannot be removed are passed over silently, since the
// clearing is tidying that must never stop the program. `alsoWorkingFile`, when
// given, names more files by their names alone (a writer's fixed working file)
// that go the same way.
void RemoveOldTemporaryFiles(
    std::string_view folderPath,
    const std::function<bool(std::string_view fileName)>& alsoWorkingFile = {});

}  // namespace platform
