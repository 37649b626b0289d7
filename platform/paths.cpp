// Translation of Windows-style paths to paths of this machine.
#include "platform/paths.h"

#include <cstdlib>
#include <string>

namespace platform {

std::filesystem::path LinuxPath(std::string_view windowsPath) {
  std::string path(windowsPath);
  for (char& c : path) {
    if (c == '\\')
      c = '/';
  }
  return std::filesystem::path(path);
}

}  // namespace platform
