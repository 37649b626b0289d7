// The program's own identity (title, version, whether another copy runs) and the
// starting of other programs: always with an argument vector, never through a shell.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program's title, shown by every message box without a title of its own.
inline constexpr std::string_view kProgramTitle = "Trelvin";

// The version the build was made with ("0.1.0").
std::string ProgramVersion();

// Starts a program without waiting for it: `arguments[0]` names the program (found
// on PATH when it holds no "/"), each further item reaches it as one argument,
// unchanged. The finished program is reaped in the background. A program that
// cannot be found is error 53, one that may not be run error 70, any other
// failure to start error 5.
void StartProgram(const std::vector<std::string>& arguments);

// The bounds of a program run for its output: how long it may take, how much
// address space it may reserve (0: no bound) and how much it may write.
struct ProgramLimits {
  std::chrono::milliseconds time;
  std::size_t memoryBytes = 0;
  std::size_t outputBytes = 0;
};

// Runs a program to its end and returns what it wrote on its standard output:
// `arguments` as for StartProgram, standard input empty, standard error
// discarded. The program runs in a process group of its own, under the memory
// bound and a processor-time bound a little over the time limit, so that it
// ends even when the caller does not live to stop it. Nothing (nullopt) when
// it did not end by itself with status 0, or outran its time or its output,
// in which case its whole process group is killed. Errors as StartProgram's.
std::optional<std::string> RunForOutput(const std::vector<std::string>& arguments,
                                        const ProgramLimits& limits);

// The folder holding the running program's own file, wherever it was started.
std::filesystem::path ProgramFileFolder();

// Opens a file or a web address with the desktop's default program for it:
// through the opener installed, which waits for the desktop's answer, error 53
// when nothing could show it; without one, by starting xdg-open, not waited for.
void OpenWithDefaultProgram(const std::string& pathOrAddress);

// A way of opening a file or address that tells whether anything shows it; the
// desktop installs one. Installing an empty one gives the default back; the one
// installed before is returned.
using Opener = std::function<bool(const std::string& pathOrAddress)>;
Opener SetOpener(Opener opener);

// Whether a text read from outside is a web address fit to open: "http://" or
// "https://" (in any letter case) followed by more, with no blank or control
// character anywhere. Anything else (a file, a script, an option) is refused.
bool IsWebAddress(std::string_view address);

// Start the desktop's calculator or plain-text editor: the first one of a short
// list of known programs found on PATH (error 53 when none is installed).
void StartCalculator();
void StartTextEditor();

// A lock file ("trelvin-<user id>.lock") held for as long as the object lives.
// Only one object over all processes can hold the lock of one folder; the others
// report another copy. Programs started from here do not inherit it.
class SingleCopyLock {
 public:
  explicit SingleCopyLock(const std::filesystem::path& folder);
  ~SingleCopyLock();
  SingleCopyLock(const SingleCopyLock&) = delete;
  SingleCopyLock& operator=(const SingleCopyLock&) = delete;

  // True when another holder had the lock first. When the lock file cannot be
  // made at all, no other copy can be told apart and none is reported.
  bool AnotherCopyRuns() const { return anotherCopy_; }

 private:
  int fd_ = -1;
  bool anotherCopy_ = false;
};

// The folder the program's lock lives in: the one SetLockFolder gave, else the
// user's runtime folder ($XDG_RUNTIME_DIR), else `dataFolder`, written as the
// system writes paths. The runtime folder belongs to the user alone; without it
// the data folder is the one place every copy working on the same data shares.
std::filesystem::path LockFolder(const std::string& dataFolder);

// Makes `folder` the folder of the program's lock, for a program that must not
// meet the lock of any other (test programs); an empty path gives the default
// back. Returns the folder given before (empty for the default).
std::filesystem::path SetLockFolder(const std::filesystem::path& folder);

// Whether another copy of the program is already running. The first call takes
// the program's lock in LockFolder(dataFolder) and keeps it until the process
// ends; later calls give the same answer.
bool PrevInstance(const std::string& dataFolder);

}  // namespace platform
