// A folder's whole tree as a value, so that a test can assert that a failed or
// refused step left every file and folder byte for byte as it was.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testkit {

// Every file and folder under `root`, by its path relative to `root`: a file
// with its bytes, a folder as "<folder>".
std::map<std::string, std::string> FolderTree(const std::filesystem::path& root);

// The files and folders of `after` that are new or whose bytes differ from
// `before`, then those of `before` that are gone, marked " (usunięty)"; each in
// the order of its path.
std::vector<std::string> ChangedEntries(const std::map<std::string, std::string>& before,
                                        const std::map<std::string, std::string>& after);

}  // namespace testkit
