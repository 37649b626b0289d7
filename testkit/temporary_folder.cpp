// Unique temporary folders made with mkdtemp, which never reuses a name in use.
#include "testkit/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace testkit {

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  return pattern;
}

}  // namespace testkit
