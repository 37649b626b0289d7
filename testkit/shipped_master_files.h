// The master files the program ships in the source tree's "dane" folder, for
// tests that start from what a new installation has.
#pragma once

#include <filesystem>

namespace testkit {

// The source tree's "dane" folder.
std::filesystem::path ShippedMasterFolder();

// Copies every shipped master file into <folder>/dane, making it, as the run
// command does for a new user: the folder then serves as the program's folder.
void InstallShippedMasterFiles(const std::filesystem::path& folder);

}  // namespace testkit
