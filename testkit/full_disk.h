// A full disk for a test: a step run in a child process that may write files no
// larger than a given size, as a disk with that much room left would allow; or
// one that may write only where the permissions allow it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

// Runs `step` in a child process whose files cannot grow past `largestFileBytes`
// (a write beyond it fails as on a full disk, instead of stopping the process).
// Returns the error number the step failed with: 0 when it returned normally, -1
// when it threw anything but a runtime error or the child died. What the step
// writes stays on disk for the test to read; anything else it changes is lost
// with the child.
int ErrorNumberOnFullDisk(std::uintmax_t largestFileBytes, const std::function<void()>& step);

// Runs `step` in such a child and returns the text it returned there (the
// messages it showed, say), so that a test can compare it whole. A step that
// threw, or a child that died, gives "(no text: error N)" with the number
// ErrorNumberOnFullDisk would give.
std::string TextOnFullDisk(std::uintmax_t largestFileBytes,
                           const std::function<std::string()>& step);

// Runs `step` as TextOnFullDisk does, with room for any file, in a child that
// has given up the superuser's rights to write or delete where the permissions
// forbid it (a user without them loses nothing), so that a folder made
// read-only refuses the step's writes whoever runs the tests.
std::string TextWithoutWriteRights(const std::function<std::string()>& step);

// Runs `step` as TextOnFullDisk does, with room for any file, in a child in
// which the folder `medium` (which must exist) is a medium of its own with room
// for `roomBytes` bytes of files in all, as a memory stick of that size would
// be: what the step writes there is gone with the child, so the step describes
// it in its text.
std::string TextOnSmallMedium(const std::filesystem::path& medium, std::uintmax_t roomBytes,
                              const std::function<std::string()>& step);

// A medium of TextOnSmallMedia: the folder it is mounted on and its room.
struct Medium {
  std::filesystem::path folder;
  std::uintmax_t roomBytes;
};

// Runs `step` as TextOnSmallMedium does, with each medium mounted in turn, so
// that a later one may lie on an earlier one (a stick mounted on a small disk):
// a folder missing when its medium is mounted is made first.
std::string TextOnSmallMedia(const std::vector<Medium>& media,
                             const std::function<std::string()>& step);

// The message a window shows when a full disk left `file` unwritten: its own
// words (`start`) followed by the shared explanation naming the file and its
// folder, as a test expects it letter for letter.
std::string FullDiskMessage(const std::string& start, const std::filesystem::path& file);

}  // namespace testkit
