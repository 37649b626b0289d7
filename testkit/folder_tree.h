// A folder's whole tree as a value, so that a test can assert that a failed or
// refused step left every file and folder byte for byte as it was.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testkit {

// Every file and folder under `root`, by its path relative to `root`: a file
// with its bytes, a folder as "<folder>".
std::map<std::string, std::string> FolderTree(const std::filesystem::path& root);

}  // namespace testkit
