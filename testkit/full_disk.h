// A full disk for a test: a step run in a child process that may write files no
// larger than a given size, as a disk with that much room left would allow.
#pragma once

#include <cstdint>
#include <functional>

namespace testkit {

// Runs `step` in a child process whose files cannot grow past `largestFileBytes`
// (a write beyond it fails as on a full disk, instead of stopping the process).
// Returns the error number the step failed with: 0 when it returned normally, -1
// when it threw anything but a runtime error or the child died. What the step
// writes stays on disk for the test to read; anything else it changes is lost
// with the child.
int ErrorNumberOnFullDisk(std::uintmax_t largestFileBytes, const std::function<void()>& step);

}  // namespace testkit
