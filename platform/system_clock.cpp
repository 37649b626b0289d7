// Setting the machine's clock through the system's time tool, run with an
// argument vector and waited for, or through the operation a test put in place.
#include "platform/system_clock.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/error.h"

extern char** environ;

namespace platform {
namespace {

// Runs a program found on PATH and waits for it; its exit status, or -1 when it
// ended by a signal.
int RunAndWait(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error == ENOENT)
    throw RuntimeError(err::kFileNotFound, "File not found: " + arguments[0]);
  if (error != 0)
    throw RuntimeError(err::kPermissionDenied, "Cannot start " + arguments[0]);
  int status = 0;
  while (waitpid(child, &status, 0) == -1) {
    if (errno != EINTR)
      throw RuntimeError(err::kInvalidCall, "Lost " + arguments[0]);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SetWithTimedatectl(DateTime moment) {
  const std::string text = FormatDate(moment, "yyyy-mm-dd hh:nn:ss");
  if (RunAndWait({"timedatectl", "set-time", text}) != 0)
    throw RuntimeError(err::kPermissionDenied, "The system refused to set the clock to " + text);
}

SystemClockSetter& Setter() {
  static SystemClockSetter setter;
  return setter;
}

}  // namespace

void SetSystemClock(DateTime moment) {
  if (Setter())
    Setter()(moment);
  else
    SetWithTimedatectl(moment);
  SetNow(moment);
}

void SetSystemClockSetter(SystemClockSetter setter) {
  Setter() = std::move(setter);
}

}  // namespace platform
