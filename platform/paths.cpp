// Translation of Windows-style paths to paths of this machine: drive letters,
// separators and the case-blind matching of each component against the disk.
#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& ReplacedHome() {
  static std::optional<fs::path> home;
  return home;
}

fs::path& CurrentFolder() {
  static fs::path folder = fs::current_path();
  return folder;
}

// Number of bytes of the UTF-8 character that starts with `lead`; 0 for a byte
// that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  if ((lead & 0xE0) == 0xC0)
    return 2;
  if ((lead & 0xF0) == 0xE0)
    return 3;
  if ((lead & 0xF8) == 0xF0)
    return 4;
  return 0;
}

// Reads one UTF-8 character at `offset` and moves past it. A byte that does not
// start a valid character is returned as a code point of its own above the
// Unicode range, so that broken names still compare byte for byte.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byteAt(offset);
  std::size_t length = SequenceLength(lead);
  bool complete = length > 0 && offset + length <= text.size();
  for (std::size_t i = 1; complete && i < length; ++i) {
    complete = (byteAt(offset + i) & 0xC0) == 0x80;
  }
  if (!complete) {
    ++offset;
    return 0x110000 + lead;
  }
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    code = (code << 6) | (byteAt(offset + i) & 0x3F);
  offset += length;
  return code;
}

// The lower-case letter of an upper-case Latin letter, Polish and the other
// letters of Central European names included; any other character unchanged.
char32_t LowerCase(char32_t c) {
  bool upper = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  if (upper)
    return c + 0x20;
  // Latin Extended-A pairs each capital with its small letter; in these ranges the
  // capital has the even code, in the two others the odd one.
  bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1))
    return c + 1;
  if (c == 0x178)
    return 0xFF;
  return c;
}

std::u32string CaseFolded(std::string_view name) {
  std::u32string folded;
  for (std::size_t offset = 0; offset < name.size();) {
    folded += LowerCase(NextCodePoint(name, offset));
  }
  return folded;
}

bool HasDriveLetter(std::string_view path) {
  if (path.size() < 2 || path[1] != ':')
    return false;
  char letter = path[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

fs::path DriveFolder(char letter) {
  char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (upper == 'C')
    return HomeFolder();
  return FolderEntry(HomeFolder(), std::string(1, upper));
}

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
    rest.remove_prefix(2);
  } else if (windowsPath[0] == '\\' || windowsPath[0] == '/') {
    resolved = "/";
  } else {
    resolved = CurrentFolder();
  }
  for (const std::string& component : Components(rest)) {
    if (component == ".")
      continue;
    resolved =
        component == ".." ? (resolved / "..").lexically_normal() : FolderEntry(resolved, component);
  }
  return resolved;
}

fs::path FolderEntry(const fs::path& folder, const std::string& name) {
  fs::path exact = folder / name;
  std::error_code error;
  if (fs::exists(fs::symlink_status(exact, error)))
    return exact;
  std::u32string wanted = CaseFolded(name);
  std::optional<std::string> found;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string candidate = it->path().filename().string();
    if (CaseFolded(candidate) == wanted && (!found || candidate < *found))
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
  CurrentFolder() = folder;
}

fs::path ProgramFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
