// The kill loop: fork, repeat the step in the child, SIGKILL after a random
// wait, reap, look.
#include "testkit/kill_at_random.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/files.h"

namespace testkit {
namespace {

// Exit status of a child whose step failed.
constexpr int kStepFailed = 1;

constexpr char kMemoryFolder[] = "/dev/shm";

// The memory folder when this user may make folders in it, else the temporary
// folder as it is.
const char* TemporaryFolderToUse() {
  return ::access(kMemoryFolder, W_OK | X_OK) == 0 ? kMemoryFolder : std::getenv("TMPDIR");
}

// How many steps' time the kills' moments spread over.
constexpr int kStepsCovered = 3;

[[noreturn]] void RepeatInChild(const std::function<void()>& step) {
  try {
    for (;;)
      step();
  } catch (...) {
  }
  ::_exit(kStepFailed);
}

// The time one step takes, run here.
std::chrono::microseconds TimeOfStep(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

}  // namespace

int KillAtRandomMoments(int kills, const std::function<void()>& step,
                        const std::function<void()>& afterKill) {
  const std::chrono::microseconds window = kStepsCovered * TimeOfStep(step);
  afterKill();
  std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<long> wait(0, window.count());
  int killedRunning = 0;
  for (int i = 0; i < kills; ++i) {
    const pid_t child = ::fork();
    if (child == 0)
      RepeatInChild(step);
    if (child < 0)
      continue;
    std::this_thread::sleep_for(std::chrono::microseconds(wait(generator)));
    ::kill(child, SIGKILL);
    int status = 0;
    if (::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      ++killedRunning;
    afterKill();
  }
  return killedRunning;
}

void RemoveTemporaryCopies(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (platform::IsTemporaryFileName(entry.path().filename().string()))
      std::filesystem::remove(entry.path());
}

TemporaryFoldersInMemory::TemporaryFoldersInMemory()
    : temporaryFolder_("TMPDIR", TemporaryFolderToUse()) {}

}  // namespace testkit
