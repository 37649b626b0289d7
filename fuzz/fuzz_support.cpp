// The target's own folder and its files, and the report of a failed property.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path BaseFolder() {
  const fs::path memory = "/dev/shm";
  std::error_code error;
  return fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
}

// Removes the folder when the target ends normally; a crash leaves it for the
// finding's inspection, and every run makes a new one.
struct OwnFolderHolder {
  std::string path;
  OwnFolderHolder() {
    std::string pattern = (BaseFolder() / "trelvin-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("trelvin fuzz: cannot make a temporary folder");
      std::abort();
    }
    path = pattern;
  }
  ~OwnFolderHolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& OwnFolder() {
  static const OwnFolderHolder folder;
  return folder.path;
}

std::string PathOf(std::string_view name) {
  return OwnFolder() + "/" + std::string(name);
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(file.good(), "the input is written to a file");
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Require(file.good(), "a written file can be opened");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Require(bool holds, const char* property) {
  if (holds)
    return;
  std::fprintf(stderr, "trelvin fuzz: property failed: %s\n", property);
  std::abort();
}

}  // namespace fuzz
