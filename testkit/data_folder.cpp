// The temporary data folder of a test: made unique under the system's temporary
// folder, installed as drive "C:" and the current folder, removed at the end.
#include "testkit/data_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/error.h"
#include "platform/paths.h"
#include "testkit/temporary_folder.h"

namespace testkit {

namespace fs = std::filesystem;

DataFolder::DataFolder()
    : previousHome_(platform::HomeFolder()),
      previousCurrent_(platform::CurDir()),
      home_(MakeTemporaryFolder("trelvin-")),
      path_(home_ / "Trelvin"),
      text_(path_.string()) {
  fs::create_directory(path_);
  platform::SetHomeFolder(home_);
  platform::ChDir(text_);
}

DataFolder::~DataFolder() {
  platform::SetHomeFolder(previousHome_);
  try {
    platform::ChDir(previousCurrent_);
  } catch (const platform::RuntimeError&) {
    // The earlier current folder is gone (an enclosing test folder removed
    // first); the current folder then stays where it is.
  }
  std::error_code ignored;
  fs::remove_all(home_, ignored);
}

void DataFolder::WriteFile(std::string_view relativePath, std::string_view bytes) const {
  fs::path file = platform::LinuxPath(text_ + "\\" + std::string(relativePath));
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
}

std::string DataFolder::ReadFile(std::string_view relativePath) const {
  fs::path file = platform::LinuxPath(text_ + "\\" + std::string(relativePath));
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testkit
