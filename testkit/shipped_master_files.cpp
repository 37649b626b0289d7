// The shipped master files, found through the source tree the build was made from.
#include "testkit/shipped_master_files.h"

namespace testkit {

std::filesystem::path ShippedMasterFolder() {
  return SourceTreeFile("dane");
}

std::filesystem::path SourceTreeFile(const std::filesystem::path& relative) {
  return std::filesystem::path(TRELVIN_SOURCE_DIR) / relative;
}

void InstallShippedMasterFiles(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "dane");
  std::filesystem::copy(
      ShippedMasterFolder(), folder / "dane",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

}  // namespace testkit
