// The full-disk step: fork, lower the file-size limit in the child, and hand the
// step's error number back through the child's exit status.
#include "testkit/full_disk.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/error.h"

namespace testkit {
namespace {

// Exit statuses of the child that are no error number: error numbers of the
// system are below 256 and above 0.
constexpr int kNoError = 0;
constexpr int kOtherFailure = 255;

[[noreturn]] void RunInChild(std::uintmax_t largestFileBytes, const std::function<void()>& step) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(largestFileBytes), static_cast<rlim_t>(largestFileBytes)};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
    ::_exit(kOtherFailure);
  int status = kOtherFailure;
  try {
    step();
    status = kNoError;
  } catch (const platform::RuntimeError& error) {
    status = error.Number() > 0 && error.Number() < kOtherFailure ? error.Number() : kOtherFailure;
  } catch (...) {
  }
  ::_exit(status);
}

}  // namespace

int ErrorNumberOnFullDisk(std::uintmax_t largestFileBytes, const std::function<void()>& step) {
  const pid_t child = ::fork();
  if (child == 0)
    RunInChild(largestFileBytes, step);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  const int code = WEXITSTATUS(status);
  return code == kOtherFailure ? -1 : code;
}

}  // namespace testkit
