// A program killed at random moments for a test: a step repeated in a child
// process that is killed (SIGKILL, as a power cut or kill -9 would end it) at a
// random moment, again and again, with a look at what it left after each kill.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "testkit/environment_variable.h"

namespace testkit {

// `kills` times: starts a child process that runs `step` over and over, kills it
// at a random moment and, once it is gone, runs `afterKill` in the test's own
// process. The moments spread over three times the time the step takes, run
// once here first (`afterKill` runs after it too), so that kills land before,
// inside and between steps on any machine. Returns how many children were
// still running when they were killed; a child whose step failed ends by
// itself and is not counted.
int KillAtRandomMoments(int kills, const std::function<void()>& step,
                        const std::function<void()>& afterKill);

// Removes the temporary copies (platform::IsTemporaryFileName) that killed
// steps left in `folder`, as the program's start clears them once they are a day
// old, so that a long run of kills does not fill the folder with them.
void RemoveTemporaryCopies(const std::filesystem::path& folder);

// While it lives, new temporary folders (DataFolder, MakeTemporaryFolder) lie in
// memory (/dev/shm) when the machine has such a folder. A killed process's
// writes stay in the page cache on any disk, so the kills find the same files
// there, but no kill has to wait for a flush to a slow disk to end.
class TemporaryFoldersInMemory {
 public:
  TemporaryFoldersInMemory();

 private:
  EnvironmentVariable temporaryFolder_;
};

}  // namespace testkit
