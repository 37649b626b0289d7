// The master files the program ships in the source tree's "dane" folder, for
// tests that start from what a new installation has.
#pragma once

#include <filesystem>

namespace testkit {

// The source tree's "dane" folder.
std::filesystem::path ShippedMasterFolder();

// A file of the source tree, by its path from the tree's root (test data kept
// beside the tests, e.g. "platform/testdata/zeszyt.xls").
std::filesystem::path SourceTreeFile(const std::filesystem::path& relative);

// Copies every shipped master file into <folder>/dane, making it, as the run
// command does for a new user: the folder then serves as the program's folder.
void InstallShippedMasterFiles(const std::filesystem::path& folder);

}  // namespace testkit
