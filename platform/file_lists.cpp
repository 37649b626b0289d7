// The drive, folder and file lists over the folders of this machine.
#include "platform/file_lists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/codepage.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Both kinds count, as the lists take paths in the system's style and paths of this machine, even
// mixed in one text.
bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// The drive letter a path starts with, in lower case, or 0 for a path without one.
char DriveOf(std::string_view path) {
  // The casts matter: a byte of a UTF-8 letter may be negative as a char, which isalpha and
  // tolower must not be given. "C:\Trelvin" gives 'c'; "/home" and a lone "c" give 0.
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
    return static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
  return 0;
}

bool DriveIsReady(char drive) {
  std::error_code error;
  // Drive c needs no look at the disk. For another letter, a lookup that fails counts as a drive
  // that is not ready instead of throwing.
  return drive == 'c' || fs::is_directory(LinuxPath(std::string(1, drive) + ":\\"), error);
}

[[noreturn]] void ThrowDriveNotReady() {
  throw RuntimeError(err::kDriveNotReady, "Device unavailable");
}

// Despite the name, this raises 381 (a list item outside), not 9 (kSubscriptOutOfRange).
[[noreturn]] void ThrowSubscript() {
  throw RuntimeError(err::kInvalidPropertyArrayIndex, "Invalid property array index");
}

// A folder path as the lists show it: the drive letter in capitals, a drive alone
// made its root, no separator at the end but the root's.
std::string FolderText(std::string_view path) {
  std::string text(path);
  if (DriveOf(text) != 0) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.size() == 2)
      text += '\\';
  }
  // The root's own separator must survive the trimming: "c:\Trelvin\" becomes "C:\Trelvin", but
  // "C:\" and "/" stay whole. An empty path stays empty.
  std::size_t rootLength = DriveOf(text) != 0 ? 3 : 1;
  while (text.size() > rootLength && IsSeparator(text.back()))
    text.pop_back();
  return text;
}

// The folder above a folder path, or the path itself at a root.
std::string ParentOf(const std::string& path) {
  std::size_t rootLength = DriveOf(path) != 0 ? 3 : 1;  // "C:\" or "/"
  std::size_t last = path.find_last_of("\\/");
  // Returning the path unchanged at a root is the sign by which DirListBox::List knows that there
  // is nothing further up.
  if (path.size() <= rootLength || last == std::string::npos)
    return path;
  // A cut inside the root is moved to its end: in "C:\Trelvin" the last separator is at 2, below
  // 3, so "C:\" is kept. In "C:\Trelvin\dane" it is at 10, giving "C:\Trelvin".
  return path.substr(0, last < rootLength ? rootLength : last);
}

// A folder's subfolder, joined with the separator of the folder's kind of path.
std::string Child(const std::string& folder, const std::string& name) {
  // `folder` must not be empty, as its last character is read. A root already ends with its
  // separator and gets no second one.
  if (IsSeparator(folder.back()))
    return folder + name;
  return folder + (DriveOf(folder) != 0 ? "\\" : "/") + name;
}

// A folder path that must exist: error 68 for a drive that is not ready, 76 for a
// missing folder.
fs::path ExistingFolder(const std::string& path) {
  char drive = DriveOf(path);
  // The drive is checked first: the folder of a drive that is not ready is missing too and would
  // otherwise be reported as 76 instead of 68.
  if (drive != 0 && !DriveIsReady(drive))
    ThrowDriveNotReady();
  fs::path folder = LinuxPath(path);
  std::error_code error;
  if (!fs::is_directory(folder, error))
    throw RuntimeError(err::kPathNotFound, "Path not found");
  return folder;
}

bool BeforeInNameOrder(const std::string& a, const std::string& b) {
  // Letter case is ignored, so names differing only in case compare equal and std::sort leaves
  // their order to each other open.
  return ComparePolish(a, b, true) < 0;
}

// The names of the entries of a folder that are folders or files, in name order;
// hidden entries (starting with ".") are left out.
std::vector<std::string> Entries(const fs::path& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    // Whatever is not a folder counts as a file. Links are followed, so a link to a folder is
    // listed among the folders.
    if (!name.starts_with(".") && entry.is_directory(error) == folders)
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), BeforeInNameOrder);
  return names;
}

// Whether a name matches a wildcard pattern, letter case ignored; "*.*" also
// matches names without a dot, as on the original system.
bool Matches(std::u32string_view name, std::u32string_view pattern) {
  if (pattern == U"*.*")
    return true;
  if (pattern.empty())
    return name.empty();
  // A star first tries to stand for nothing; failing that, it takes one character of the name and
  // is tried again on the rest.
  if (pattern[0] == U'*')
    return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
  if (name.empty())
    return false;
  return (pattern[0] == U'?' || LowerCaseOf(pattern[0]) == LowerCaseOf(name[0])) &&
         Matches(name.substr(1), pattern.substr(1));
}

bool MatchesAny(const std::string& name, const std::string& patterns) {
  // Decoded first, so that "?" stands for one letter: "ż" is two bytes in UTF-8 but one character
  // here.
  std::u32string text = DecodeUtf8(name);
  std::u32string all = DecodeUtf8(patterns);
  std::size_t start = 0;
  // For "*.txt;d*" the pieces start at 0 and 6, and the loop ends at 9, past the length of 8. An
  // empty piece, as after a closing ";", matches no file name.
  while (start <= all.size()) {
    std::size_t end = std::min(all.find(U';', start), all.size());
    if (Matches(text, std::u32string_view(all).substr(start, end - start)))
      return true;
    start = end + 1;
  }
  return false;
}

std::string CurrentFolder() {
  std::error_code error;
  return fs::current_path(error).string();
}

}  // namespace

DriveListBox::DriveListBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "DriveListBox", std::move(name), index) {}

void DriveListBox::SetDrive(std::string_view drive) {
  char letter = DriveOf(drive);
  // A lone letter such as "d" is taken as a drive too, though DriveOf wants the colon.
  if (letter == 0 && drive.size() == 1 && std::isalpha(static_cast<unsigned char>(drive[0])))
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
  if (letter == 0 || !DriveIsReady(letter))
    ThrowDriveNotReady();
  std::string text = std::string(1, letter) + ":";
  // The letter is in lower case by now, so setting "C:\Trelvin" while "c:" is chosen changes
  // nothing and fires no event.
  if (text == state.drive)
    return;
  state.drive = text;
  Changed("Drive");
  Change();
}

std::vector<std::string> DriveListBox::List() const {
  std::vector<std::string> drives;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (DriveIsReady(letter))
      drives.push_back(std::string(1, letter) + ":");
  }
  return drives;
}

void DriveListBox::ClickItem(int index) {
  if (!Visible() || !Enabled())
    return;
  // The drives are looked up afresh, so the index counts those present at the click. It is checked
  // before the focus moves: a bad index changes nothing.
  std::vector<std::string> drives = List();
  if (index < 0 || index >= static_cast<int>(drives.size()))
    ThrowSubscript();
  SetFocus();
  SetDrive(drives[index]);
}

DirListBox::DirListBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "DirListBox", std::move(name), index) {
  // Set directly instead of through Open: the current folder is already a path of this machine,
  // and no Change fires during construction.
  state.path = CurrentFolder();
  state.folders = Entries(state.path, true);
}

void DirListBox::SetPath(std::string_view path) {
  Open(FolderText(path));
}

std::string DirListBox::List(int index) const {
  if (index >= ListCount())
    ThrowSubscript();
  if (index >= 0)
    return Child(state.path, state.folders[index]);
  std::string folder = state.path;
  // Each step below -1 goes one folder up. With "C:\Trelvin\dane" open, -2 is "C:\Trelvin", -3 is
  // "C:\" and -4 is error 381.
  for (int up = -1; up > index; --up) {
    std::string parent = ParentOf(folder);
    if (parent == folder)
      ThrowSubscript();
    folder = parent;
  }
  return folder;
}

void DirListBox::SetListIndex(int index) {
  // Called for its check alone: an index outside throws here, before the highlight changes.
  List(index);
  state.listIndex = index;
  Changed("ListIndex");
}

void DirListBox::ClickItem(int index) {
  if (!Visible() || !Enabled())
    return;
  SetFocus();
  SetListIndex(index);
  Click();
}

void DirListBox::DoubleClickItem(int index) {
  if (!Visible() || !Enabled())
    return;
  SetFocus();
  // The click handlers are not fired. Opening entry -1 lists the same folder again without Change,
  // and -2 goes one folder up.
  Open(List(index));
}

void DirListBox::Open(std::string path) {
  // Checked before anything is stored, so a failing path leaves the open folder and its list as
  // they were.
  fs::path folder = ExistingFolder(path);
  // Must be worked out before the next line moves `path` away.
  bool changes = path != state.path;
  state.path = std::move(path);
  state.folders = Entries(folder, true);
  state.listIndex = -1;
  Changed("Path");
  // Fired last, so that handlers find the new path, its subfolders and the cleared highlight.
  if (changes)
    Change();
}

FileListBox::FileListBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "FileListBox", std::move(name), index) {
  state.path = CurrentFolder();
  Refresh();
}

void FileListBox::SetPath(std::string_view path) {
  std::string text = FolderText(path);
  // Only the check is wanted here: error 68 or 76 is thrown before the path changes.
  ExistingFolder(text);
  bool changes = text != state.path;
  state.path = std::move(text);
  // The files are listed before PathChange fires, so its handlers see those of the new folder.
  Refresh();
  if (changes)
    PathChange();
}

void FileListBox::SetPattern(std::string_view pattern) {
  bool changes = pattern != state.pattern;
  state.pattern = std::string(pattern);
  Refresh();
  if (changes)
    PatternChange();
}

void FileListBox::Refresh() {
  state.files.clear();
  std::error_code error;
  fs::path folder = LinuxPath(state.path);
  // A folder that has vanished since it was set gives an empty list, not an error.
  if (fs::is_directory(folder, error)) {
    for (std::string& name : Entries(folder, false)) {
      if (MatchesAny(name, state.pattern))
        state.files.push_back(std::move(name));
    }
  }
  // The old index would point into a list that is gone. The highlight is cleared without firing
  // Click.
  state.listIndex = -1;
  state.fileName.clear();
  Changed("List");
}

const std::string& FileListBox::List(int index) const {
  if (index < 0 || index >= ListCount())
    ThrowSubscript();
  // The reference points into the list itself and does not outlive the next Refresh.
  return state.files[index];
}

void FileListBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount())
    ThrowSubscript();
  state.listIndex = index;
  state.fileName = index < 0 ? "" : state.files[index];
  Changed("ListIndex");
  // Fires for the program's own call too, even for -1 or an unchanged index;
  // DirListBox::SetListIndex fires no Click.
  Click();
}

void FileListBox::SetFileName(std::string_view fileName) {
  std::u32string wanted = DecodeUtf8(fileName);
  for (int i = 0; i < ListCount(); ++i) {
    // Letter case is ignored, and SetListIndex then stores the name as the list spells it, not as
    // the caller did.
    if (ComparePolish(DecodeUtf8(state.files[i]), wanted, true) == 0) {
      SetListIndex(i);
      return;
    }
  }
  // A name not in the list is kept as given, with no file highlighted and no Click fired.
  state.listIndex = -1;
  state.fileName = std::string(fileName);
  Changed("ListIndex");
}

void FileListBox::ClickItem(int index) {
  if (!Visible() || !Enabled())
    return;
  SetFocus();
  SetListIndex(index);
}

void FileListBox::DoubleClickItem(int index) {
  if (!Visible() || !Enabled())
    return;
  // Click fires before DblClick, so the file is highlighted by the time the second handler runs. A
  // bad index throws before either.
  ClickItem(index);
  DblClick();
}

}  // namespace platform
