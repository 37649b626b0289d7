// Clearing away the temporary copies of interrupted rewrites: a walk through a
// folder tree that never follows a link and never fails.
#include "platform/temporary_files.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Walks a folder tree depth first and deletes plain files whose names mark them as working copies
// and whose last change lies before a cutoff. The cutoff is worked out once from the program's
// clock and handed down the recursion unchanged, so each folder is judged by the same moment. File
// system failures are taken as error codes, so a folder that cannot be read ends only its own
// loop.
constexpr auto kLeftForADay = std::chrono::hours(24);

// When a plain file was last changed; nothing for a link or anything else.
std::optional<DateTime> PlainFileChangedAt(const fs::path& file) {
  struct stat info {};
  // lstat describes a link itself, not its target, so a link to an old plain file fails S_ISREG
  // here.
  if (lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  return LocalTimeOf(info.st_mtime);
}

using WorkingFileName = std::function<bool(std::string_view)>;

bool IsOldTemporaryFile(const fs::path& file, DateTime changedBefore,
                        const WorkingFileName& alsoWorkingFile) {
  const std::string name = file.filename().string();
  // The name is tested first, which spares other files the lstat. An empty function is checked for
  // before the call, as calling one throws std::bad_function_call.
  if (!IsTemporaryFileName(name) && !(alsoWorkingFile && alsoWorkingFile(name)))
    return false;
  const std::optional<DateTime> changed = PlainFileChangedAt(file);
  // Strictly earlier: a file changed exactly at the cutoff stays.
  return changed && *changed < changedBefore;
}

void ClearFolder(const fs::path& folder, DateTime changedBefore,
                 const WorkingFileName& alsoWorkingFile) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code statusError;
    // A link to a folder has the status of a link here, so the recursion does not enter it.
    const fs::file_status status = entry->symlink_status(statusError);
    if (statusError)
      continue;
    if (fs::is_directory(status)) {
      ClearFolder(entry->path(), changedBefore, alsoWorkingFile);
    } else if (IsOldTemporaryFile(entry->path(), changedBefore, alsoWorkingFile)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

}  // namespace

void RemoveOldTemporaryFiles(std::string_view folderPath, const WorkingFileName& alsoWorkingFile) {
  ClearFolder(LinuxPath(folderPath), Now() - kLeftForADay, alsoWorkingFile);
}

}  // namespace platform
