// Translation of Windows-style paths to paths of this machine: drive letters,
// separators and the case-blind matching of each component against the disk.
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/error.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Empty means that no replacement is set and HomeFolder looks further. The static inside a
// function is built on first use, so it is ready whenever it is called.
std::optional<fs::path>& ReplacedHome() {
  static std::optional<fs::path> home;
  return home;
}

std::optional<fs::path>& ReplacedProgramFolder() {
  static std::optional<fs::path> folder;
  return folder;
}

// Takes the process's working folder on the first call; later changes of that folder are not seen
// here.
fs::path& CurrentFolder() {
  static fs::path folder = fs::current_path();
  return folder;
}

bool HasDriveLetter(std::string_view path) {
  if (path.size() < 2 || path[1] != ':')
    return false;
  char letter = path[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

fs::path DriveFolder(char letter) {
  // Both cases of a letter must lead to one folder. "a:" asks FolderEntry for "A", which still
  // finds an existing "a" and otherwise keeps the capital.
  char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (upper == 'C')
    return HomeFolder();
  return FolderEntry(HomeFolder(), std::string(1, upper));
}

// Empty components are dropped, so leading, trailing and doubled separators vanish:
// "/Trelvin//dane" gives "Trelvin" and "dane", and separators alone give an empty list.
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> components;
  std::string component;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!component.empty())
        components.push_back(component);
      component.clear();
    } else {
      component += c;
    }
  }
  if (!component.empty())
    components.push_back(component);
  return components;
}

}  // namespace

fs::path LinuxPath(std::string_view windowsPath) {
  if (windowsPath.empty() || windowsPath.find('\0') != std::string_view::npos) {
    throw RuntimeError(err::kBadFileName, "Bad file name or number");
  }
  fs::path resolved;
  std::string_view rest = windowsPath;
  if (HasDriveLetter(windowsPath)) {
    resolved = DriveFolder(windowsPath[0]);
    // Only the letter and colon go, so "e:Trelvin" and "e:\Trelvin" resolve alike, both from the
    // drive's folder.
    rest.remove_prefix(2);
  } else if (windowsPath[0] == '\\' || windowsPath[0] == '/') {
    resolved = "/";
  } else {
    resolved = CurrentFolder();
  }
  for (const std::string& component : Components(rest)) {
    if (component == ".")
      continue;
    // Going up works on the text of the path, without following symbolic links, and stops at the
    // root: "/.." normalises to "/".
    resolved =
        component == ".." ? (resolved / "..").lexically_normal() : FolderEntry(resolved, component);
  }
  return resolved;
}

fs::path FolderEntry(const fs::path& folder, const std::string& name) {
  fs::path exact = folder / name;
  std::error_code error;
  // The link itself is examined, not its target, so a dangling symbolic link counts as an existing
  // entry.
  if (fs::exists(fs::symlink_status(exact, error)))
    return exact;
  std::string wanted = LCase(name);
  std::optional<std::string> found;
  // A missing or unreadable folder sets the error instead of throwing; nothing is found and the
  // name is used as given.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string candidate = it->path().filename().string();
    // Directory order is unspecified, so the smallest match is kept to make the answer repeatable.
    if (LCase(candidate) == wanted && (!found || candidate < *found))
      found = candidate;
  }
  return folder / found.value_or(name);
}

fs::path HomeFolder() {
  if (ReplacedHome())
    return *ReplacedHome();
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return home;
  if (const passwd* user = getpwuid(getuid()); user != nullptr)
    return user->pw_dir;
  return "/";
}

void SetHomeFolder(const fs::path& folder) {
  ReplacedHome() = folder;
}

std::string CurDir() {
  return CurrentFolder().string();
}

void ChDir(std::string_view windowsPath) {
  fs::path folder = LinuxPath(windowsPath);
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw RuntimeError(err::kPathNotFound, "Path not found: " + folder.string());
  }
  // Assigned only after the check, so a failed call keeps the old folder.
  CurrentFolder() = folder;
}

fs::path ProgramFolder() {
  if (ReplacedProgramFolder())
    return *ReplacedProgramFolder();
  // Fixed at the first call made without a replacement.
  static const fs::path startFolder = fs::current_path();
  return startFolder;
}

void SetProgramFolder(const fs::path& folder) {
  ReplacedProgramFolder() = folder;
}

}  // namespace platform
