// Starting other programs with posix_spawn (no shell ever sees the arguments),
// reaping them in the background, and the lock file that tells whether another
// copy of the program runs.
#include "platform/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/error.h"
#include "platform/paths.h"

extern char** environ;

namespace platform {
namespace {

// The full path of a program: a name with "/" as it is, any other looked up in
// the folders of PATH.
std::optional<std::string> FindProgram(const std::string& name) {
  const auto isProgram = [](const std::string& path) {
    return std::filesystem::is_regular_file(path) && access(path.c_str(), X_OK) == 0;
  };
  if (name.find('/') != std::string::npos) {
    return isProgram(name) ? std::optional(name) : std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (isProgram(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

RuntimeError StartError(int error, const std::string& program) {
  switch (error) {
    case ENOENT:
      return RuntimeError(err::kFileNotFound, "File not found: " + program);
    case EACCES:
      return RuntimeError(err::kPermissionDenied, "Permission denied: " + program);
  }
  return RuntimeError(err::kInvalidCall, "Cannot start " + program);
}

// Waits for the child in a thread of its own, so that it leaves no zombie behind
// and the caller does not wait.
void ReapInBackground(pid_t child) {
  std::thread([child] {
    while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
}

void StartFirstFound(std::initializer_list<const char*> programs, const std::string& what) {
  for (const char* program : programs) {
    if (FindProgram(program)) {
      StartProgram({program});
      return;
    }
  }
  throw RuntimeError(err::kFileNotFound, "File not found: no " + what + " installed");
}

std::filesystem::path& ReplacedLockFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::string ProgramVersion() {
  return TRELVIN_VERSION;
}

void StartProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  }
  const std::optional<std::string> program = FindProgram(arguments[0]);
  if (!program) {
    throw StartError(ENOENT, arguments[0]);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawn(&child, program->c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    throw StartError(error, arguments[0]);
  }
  ReapInBackground(child);
}

void OpenWithDefaultProgram(const std::string& pathOrAddress) {
  StartProgram({"xdg-open", pathOrAddress});
}

bool IsWebAddress(std::string_view address) {
  const auto startsWith = [address](std::string_view scheme) {
    return address.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) ==
                    std::tolower(static_cast<unsigned char>(b));
           });
  };
  const bool printable = std::none_of(address.begin(), address.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code <= ' ' || code == 0x7f;
  });
  return printable && (startsWith("http://") || startsWith("https://"));
}

void StartCalculator() {
  StartFirstFound(
      {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"},
      "calculator");
}

void StartTextEditor() {
  StartFirstFound({"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                   "featherpad", "leafpad"},
                  "text editor");
}

SingleCopyLock::SingleCopyLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / ("trelvin-" + std::to_string(getuid()) + ".lock");
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    anotherCopy_ = errno == EWOULDBLOCK;
    close(fd_);
    fd_ = -1;
  }
}

SingleCopyLock::~SingleCopyLock() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

std::filesystem::path LockFolder(const std::string& dataFolder) {
  if (!ReplacedLockFolder().empty()) {
    return ReplacedLockFolder();
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    return runtime;
  }
  return LinuxPath(dataFolder);
}

std::filesystem::path SetLockFolder(const std::filesystem::path& folder) {
  return std::exchange(ReplacedLockFolder(), folder);
}

bool PrevInstance(const std::string& dataFolder) {
  static const SingleCopyLock lock(LockFolder(dataFolder));
  return lock.AnotherCopyRuns();
}

}  // namespace platform
