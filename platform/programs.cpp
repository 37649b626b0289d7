// Starting other programs with posix_spawn (no shell ever sees the arguments),
// reaping them in the background, running one to its end within limits for its
// output, and the lock file that tells whether another copy of the program runs.
#include "platform/programs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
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

Opener& InstalledOpener() {
  static Opener opener;
  return opener;
}

// The path of the program `arguments[0]` names, before anything is started.
std::string ProgramToStart(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  }
  const std::optional<std::string> program = FindProgram(arguments[0]);
  if (!program) {
    throw StartError(ENOENT, arguments[0]);
  }
  return *program;
}

// The argument vector a new program receives: the texts of `arguments`, then null.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  return argv;
}

// A file descriptor, closed when the object goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) {
      close(fd_);
    }
    fd_ = -1;
  }

 private:
  int fd_;
};

// The resource limits of a program run for its output, made before the fork: the
// child may not allocate. The processor-time bound ends a busy program that the
// caller cannot stop; a second more and it is killed outright.
struct ChildLimits {
  explicit ChildLimits(const ProgramLimits& limits)
      : memory{limits.memoryBytes, limits.memoryBytes},
        processor{WholeSecondsOver(limits.time), WholeSecondsOver(limits.time) + 1} {}

  static rlim_t WholeSecondsOver(std::chrono::milliseconds time) {
    return static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>(time).count()) + 1;
  }

  rlimit memory;
  rlimit processor;
};

struct StandardDescriptors {
  int input;
  int output;
  int error;
};

// The child's side between fork and exec. A process with threads may call only
// plain system calls there: nothing that allocates or takes a lock.
[[noreturn]] void ExecWithin(const char* program, char* const* argv,
                             const StandardDescriptors& standard, const ChildLimits& limits) {
  setpgid(0, 0);
  dup2(standard.input, STDIN_FILENO);
  dup2(standard.output, STDOUT_FILENO);
  dup2(standard.error, STDERR_FILENO);
  close_range(STDERR_FILENO + 1, UINT_MAX, 0);
  if (limits.memory.rlim_cur > 0) {
    setrlimit(RLIMIT_AS, &limits.memory);
  }
  setrlimit(RLIMIT_CPU, &limits.processor);
  execve(program, argv, environ);
  _exit(127);
}

// Reads the program's output until it closes it; false when the deadline comes
// first or the output outgrows `bound`.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::size_t bound,
                     std::string& output) {
  char buffer[65536];
  for (;;) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd ready{fd, POLLIN, 0};
    const int answer = poll(&ready, 1, static_cast<int>(left.count()));
    if (answer <= 0) {
      if (answer < 0 && errno != EINTR) {
        return false;
      }
      continue;
    }
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) {
      return true;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (output.size() + static_cast<std::size_t>(count) > bound) {
      return false;
    }
    output.append(buffer, static_cast<std::size_t>(count));
  }
}

// Kills the program and everything it started, and reaps it.
void KillGroup(pid_t child) {
  kill(-child, SIGKILL);
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
  }
}

// Whether the program ends with status 0 by the deadline; one that is still
// running then is killed.
bool EndedWell(pid_t child, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (ended < 0 && errno != EINTR) {
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      KillGroup(child);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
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
  const std::string program = ProgramToStart(arguments);
  std::vector<char*> argv = ArgumentVector(arguments);
  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    throw StartError(error, arguments[0]);
  }
  ReapInBackground(child);
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& arguments,
                                        const ProgramLimits& limits) {
  const std::string program = ProgramToStart(arguments);
  std::vector<char*> argv = ArgumentVector(arguments);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw StartError(errno, arguments[0]);
  }
  Descriptor reading(ends[0]);
  Descriptor writing(ends[1]);
  const Descriptor nothing(open("/dev/null", O_RDWR | O_CLOEXEC));
  if (nothing.Get() < 0) {
    throw StartError(errno, arguments[0]);
  }
  const ChildLimits childLimits(limits);
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  const pid_t child = fork();
  if (child == 0) {
    ExecWithin(program.c_str(), argv.data(), {nothing.Get(), writing.Get(), nothing.Get()},
               childLimits);
  }
  if (child < 0) {
    throw StartError(errno, arguments[0]);
  }
  // Also from this side: the group must exist before a kill may need it.
  setpgid(child, child);
  writing.Close();
  std::string output;
  if (!ReadUntilClosed(reading.Get(), deadline, limits.outputBytes, output)) {
    KillGroup(child);
    return std::nullopt;
  }
  if (!EndedWell(child, deadline)) {
    return std::nullopt;
  }
  return output;
}

std::filesystem::path ProgramFileFolder() {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : file.parent_path();
}

void OpenWithDefaultProgram(const std::string& pathOrAddress) {
  if (!InstalledOpener()) {
    StartProgram({"xdg-open", pathOrAddress});
    return;
  }
  if (!InstalledOpener()(pathOrAddress))
    throw RuntimeError(err::kFileNotFound, "No program shows " + pathOrAddress);
}

Opener SetOpener(Opener opener) {
  return std::exchange(InstalledOpener(), std::move(opener));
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
