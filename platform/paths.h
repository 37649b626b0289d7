// Paths as the system writes them (backslashes, drive letters) turned into paths
// of this machine.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The Linux path of a path written the Windows way. Backslashes and slashes both
// separate components; "C:" is the user's home folder and any other drive "X:"
// the folder "X" inside it. Every component that exists is matched without
// regard to letter case; a component that does not exist keeps its spelling.
std::filesystem::path LinuxPath(std::string_view windowsPath);

}  // namespace platform
