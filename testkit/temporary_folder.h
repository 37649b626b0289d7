// New folders under the system's temporary folder, for whatever a test must keep
// apart from the real machine and from other tests.
#pragma once

#include <filesystem>
#include <string_view>

namespace testkit {

// Makes a new, empty folder named `prefix` and six random characters under the
// system's temporary folder, readable by this user alone. Throws
// std::runtime_error when it cannot be made.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

}  // namespace testkit
