// File and folder operations on Windows-style paths, with the original's error
// numbers worked out from the state of the disk before each step.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/paths.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Renaming onto another drive; on this machine, onto another file system.
constexpr int kRenameAcrossDrives = 74;

std::string Description(int number) {
  switch (number) {
    case err::kFileNotFound:
      return "File not found";
    case err::kFileAlreadyExists:
      return "File already exists";
    case kRenameAcrossDrives:
      return "Can't rename with different drive";
    case err::kPathNotFound:
      return "Path not found";
    default:
      return "Path/File access error";
  }
}

RuntimeError ErrorAt(int number, const fs::path& path) {
  return RuntimeError(number, Description(number) + ": " + path.string(), path.string());
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

RuntimeError MissingAt(const fs::path& path) {
  return ErrorAt(IsFolder(path.parent_path()) ? err::kFileNotFound : err::kPathNotFound, path);
}

void RequireFolderOf(const fs::path& path) {
  if (!IsFolder(path.parent_path()))
    throw ErrorAt(err::kPathNotFound, path);
}

void RenameOrThrow(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    throw ErrorAt(errno == EXDEV ? kRenameAcrossDrives : err::kPathFileAccess, to);
  }
}

// The last component of a path as the caller spelled it; empty for a path that
// ends with a separator.
std::string SpelledName(std::string_view windowsPath) {
  std::size_t separator = windowsPath.find_last_of("\\/:");
  return std::string(separator == std::string_view::npos ? windowsPath
                                                         : windowsPath.substr(separator + 1));
}

void MakeFolder(const fs::path& folder) {
  if (Exists(folder))
    throw ErrorAt(err::kPathFileAccess, folder);
  RequireFolderOf(folder);
  if (::mkdir(folder.c_str(), 0777) == 0)
    return;
  if (NoRoomLeft(errno))
    throw RuntimeError::DiskFull(folder.string());
  throw ErrorAt(err::kPathFileAccess, folder);
}

// Writes the bytes of the file `source` into the file `target`, made or
// emptied first, which takes the source's permissions as a copied file does.
// A write that finds no room is a full disk naming `target` (the library's own
// copy reports it as an input/output error); any other failure is error 75.
void CopyBytes(const fs::path& source, const fs::path& target) {
  const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0)
    throw ErrorAt(err::kPathFileAccess, source);
  const int to = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (to < 0) {
    ::close(from);
    throw ErrorAt(err::kPathFileAccess, target);
  }
  struct stat status {};
  if (::fstat(from, &status) == 0)
    static_cast<void>(::fchmod(to, status.st_mode & 07777));
  char buffer[1 << 16];
  ssize_t count = 0;
  int failure = 0;  // errno of the write or close that failed
  while ((count = ::read(from, buffer, sizeof buffer)) > 0) {
    if (!WriteAll(to, std::string_view(buffer, static_cast<std::size_t>(count)))) {
      failure = errno != 0 ? errno : EIO;
      break;
    }
  }
  const bool unread = count < 0;
  if (::close(to) != 0 && failure == 0)
    failure = errno;
  ::close(from);
  if (unread)
    throw ErrorAt(err::kPathFileAccess, source);
  if (NoRoomLeft(failure))
    throw RuntimeError::DiskFull(target.string());
  if (failure != 0)
    throw ErrorAt(err::kPathFileAccess, target);
}

void CopyFileOver(const fs::path& source, const fs::path& target) {
  if (IsFolder(target))
    throw ErrorAt(err::kPathFileAccess, target);
  CopyBytes(source, target);
}

// Whether `inner` is `outer` or lies somewhere inside it, links resolved.
bool LiesWithin(const fs::path& inner, const fs::path& outer) {
  std::error_code error;
  fs::path innerReal = fs::weakly_canonical(inner, error);
  fs::path outerReal = fs::weakly_canonical(outer, error);
  auto [outerEnd, innerRest] =
      std::mismatch(outerReal.begin(), outerReal.end(), innerReal.begin(), innerReal.end());
  return outerEnd == outerReal.end();
}

// What the entry `entry` of a folder being copied is, a link taken through to
// what it leads to, so that a folder kept elsewhere (a payer's on another
// disk) is copied with the rest. A link that leads nowhere, round into a
// folder being copied (`copying`, links resolved) or to a folder that holds the
// copy's `target` would leave out what it stands for or copy without end: it
// is 75 naming it, and no copy is said to be made without it.
fs::file_status CopiedStatus(const fs::directory_entry& entry, const fs::path& target,
                             const std::vector<fs::path>& copying) {
  std::error_code error;
  const fs::file_status own = entry.symlink_status(error);
  if (!fs::is_symlink(own))
    return own;
  const fs::path leadsTo = fs::canonical(entry.path(), error);
  if (error || std::find(copying.begin(), copying.end(), leadsTo) != copying.end() ||
      LiesWithin(target, leadsTo))
    throw ErrorAt(err::kPathFileAccess, entry.path());
  return fs::status(leadsTo, error);
}

// Copies the folders and plain files of `source` into `target`, links taken
// through (CopiedStatus); special files are left out. `copying`: the folders
// being copied around it, links resolved.
void CopyTree(const fs::path& source, const fs::path& target, std::vector<fs::path>& copying) {
  if (!IsFolder(target))
    MakeFolder(target);
  std::error_code resolving;
  copying.push_back(fs::canonical(source, resolving));
  std::error_code listing;
  for (fs::directory_iterator it(source, listing), end; it != end; it.increment(listing)) {
    const fs::file_status status = CopiedStatus(*it, target, copying);
    fs::path into = FolderEntry(target, it->path().filename().string());
    if (fs::is_directory(status)) {
      CopyTree(it->path(), into, copying);
    } else if (fs::is_regular_file(status)) {
      CopyFileOver(it->path(), into);
    }
  }
  if (listing)
    throw ErrorAt(err::kPathFileAccess, source);
  copying.pop_back();
}

void CopyTree(const fs::path& source, const fs::path& target) {
  std::vector<fs::path> copying;
  CopyTree(source, target, copying);
}

// Writes a file's contents, or a folder's list of entries, to the disk: a file
// before a rename, so that the rename never puts an unwritten file in place of a
// good one; its folder after the rename, so that the rename itself survives a
// power cut.
void FlushToDisk(const fs::path& fileOrFolder) {
  int descriptor = ::open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
  bool flushed = descriptor >= 0 && ::fsync(descriptor) == 0;
  const int failure = errno;
  if (descriptor >= 0)
    ::close(descriptor);
  if (!flushed && NoRoomLeft(failure))
    throw RuntimeError::DiskFull(fileOrFolder.string());
  if (!flushed)
    throw ErrorAt(err::kPathFileAccess, fileOrFolder);
}

// The ending of a temporary copy: a mark no name the program gives a file of its
// own carries, then eight random lower-case letters and digits (lower case
// only, so that no two endings differ in letter case alone).
constexpr std::string_view kTemporaryMark = ".~kopia-";
constexpr std::string_view kEndingCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kEndingLength = 8;

// The generator of the endings, seeded afresh in each process: a forked child
// inherits its parent's generator and would otherwise draw the names the parent
// and every other child draw, and make the same copies beside the same files.
std::mt19937& GeneratorOfThisProcess() {
  thread_local pid_t seededIn = 0;
  thread_local std::mt19937 generator;
  if (seededIn != ::getpid()) {
    generator.seed(std::random_device{}());
    seededIn = ::getpid();
  }
  return generator;
}

std::string RandomEnding() {
  std::mt19937& generator = GeneratorOfThisProcess();
  std::uniform_int_distribution<std::size_t> pick(0, kEndingCharacters.size() - 1);
  std::string ending(kEndingLength, ' ');
  for (char& c : ending)
    c = kEndingCharacters[pick(generator)];
  return ending;
}

// Makes the empty file, or the folder when `asFolder`, `name` in `folder` only
// when no entry of that name exists in any letter case; false when one does.
bool CreateNewEntry(const fs::path& folder, const std::string& name, bool asFolder) {
  if (FolderEntry(folder, name).filename() != name)
    return false;
  const fs::path entry = folder / name;
  if (asFolder) {
    if (::mkdir(entry.c_str(), 0777) == 0)
      return true;
  } else {
    const int descriptor = ::open(entry.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ::close(descriptor);
      return true;
    }
  }
  if (errno != EEXIST)
    throw ErrorAt(err::kPathFileAccess, entry);
  return false;
}

// Makes a new, empty file, or folder when `asFolder`, in `folder`, named
// `stem` followed by the temporary copies' ending, so that it is no entry the
// folder held; returns its name. 75 when none can be made there.
std::string CreateTemporaryEntry(const fs::path& folder, const std::string& stem, bool asFolder) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string name = stem + std::string(kTemporaryMark) + RandomEnding();
    if (CreateNewEntry(folder, name, asFolder))
      return name;
  }
  throw ErrorAt(err::kPathFileAccess, folder / stem);
}

// Removes a temporary copy that is not to be used; one that cannot be removed
// is left for the clearing at the next start.
void RemoveCopy(const fs::path& copy) {
  static_cast<void>(::unlink(copy.c_str()));
}

// Removes a folder a copy was made in, with all it holds, as far as it can.
void RemoveTree(const fs::path& folder) {
  std::error_code ignored;
  if (!folder.empty())
    fs::remove_all(folder, ignored);
}

// Where the file `file` of a copy made in `working` lies once the copy is in
// `target`; nothing when it lies outside the working folder.
std::optional<fs::path> PlaceInTarget(const fs::path& file, const fs::path& working,
                                      const fs::path& target) {
  if (working.empty())
    return std::nullopt;
  const fs::path inCopy = file.lexically_relative(working);
  if (inCopy.empty() || *inCopy.begin() == "..")
    return std::nullopt;
  return inCopy == "." ? target : target / inCopy;
}

// Whether the user may write into the folder (by the rights in force, so a
// superuser who gave them up may not write where the permissions forbid it).
bool MayWrite(const fs::path& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// Removes a folder with all it holds; 75 naming the folder when some of it
// cannot be removed.
void RemoveTreeOrThrow(const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  if (error)
    throw ErrorAt(err::kPathFileAccess, folder);
}

// The ending of the folder an earlier copy is set aside in while the new copy
// takes its name, on a file system that cannot exchange two names at once.
constexpr std::string_view kSetAsideMark = ".~poprzednia-";

// A name for an entry beside `entry`: its name, `mark` and a random ending,
// which no entry of the folder has in any letter case.
std::string UnusedName(const fs::path& entry, std::string_view mark) {
  for (;;) {
    const std::string name = entry.filename().string() + std::string(mark) + RandomEnding();
    if (!Exists(FolderEntry(entry.parent_path(), name)))
      return name;
  }
}

// The entries of `folder` that a copy or removal cut off left there under
// `stem` with `mark` and an ending, matched without regard to letter case.
std::vector<fs::path> LeftoversIn(const fs::path& folder, std::string_view stem,
                                  std::string_view mark) {
  const std::string start = LCase(std::string(stem) + std::string(mark));
  std::vector<fs::path> leftovers;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = LCase(it->path().filename().string());
    if (name.size() == start.size() + kEndingLength && name.starts_with(start) &&
        name.find_first_not_of(kEndingCharacters, start.size()) == std::string::npos)
      leftovers.push_back(it->path());
  }
  return leftovers;
}

// The entries beside `entry` that a copy or removal of it cut off left under
// its name with `mark` and an ending.
std::vector<fs::path> LeftoversOf(const fs::path& entry, std::string_view mark) {
  return LeftoversIn(entry.parent_path(), entry.filename().string(), mark);
}

// Clears what a copy to `target` cut off left beside it: an earlier copy set
// aside goes back in place of a missing target (the new copy had not taken its
// name yet) or is removed (it had); a working folder, whole or not, is removed.
void ClearCutOffCopies(const fs::path& target) {
  for (const fs::path& setAside : LeftoversOf(target, kSetAsideMark)) {
    if (Exists(target))
      RemoveTreeOrThrow(setAside);
    else
      RenameOrThrow(setAside, target);
  }
  for (const fs::path& working : LeftoversOf(target, kTemporaryMark))
    RemoveTreeOrThrow(working);
}

// Writes everything written to the file system of `folder` to the disk, so
// that a power cut after the copy takes its name finds the copy's files whole.
void FlushFileSystem(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  const bool flushed = descriptor >= 0 && ::syncfs(descriptor) == 0;
  if (descriptor >= 0)
    ::close(descriptor);
  if (!flushed)
    throw ErrorAt(err::kPathFileAccess, folder);
}

// Puts the whole copy `working` in place of `target`: the two names exchanged
// at once, or, where the file system cannot exchange them, the earlier copy set
// aside and the new one renamed in. Returns where the earlier copy now lies,
// to be removed; empty when there was none.
fs::path PutInPlace(const fs::path& working, const fs::path& target) {
  FlushFileSystem(working);
  fs::path earlier;
  if (!Exists(target)) {
    RenameOrThrow(working, target);
  } else if (::renameat2(AT_FDCWD, working.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) ==
             0) {
    earlier = working;
  } else if (errno == EINVAL || errno == ENOSYS) {
    earlier = target.parent_path() / UnusedName(target, kSetAsideMark);
    RenameOrThrow(target, earlier);
    if (std::rename(working.c_str(), target.c_str()) != 0) {
      static_cast<void>(std::rename(earlier.c_str(), target.c_str()));
      throw ErrorAt(err::kPathFileAccess, target);
    }
  } else {
    throw ErrorAt(err::kPathFileAccess, target);
  }
  // The copy is in place now; a folder whose names cannot be flushed at once
  // leaves the renames to the system's own flush.
  try {
    FlushToDisk(target.parent_path());
  } catch (const RuntimeError&) {
  }
  return earlier;
}

// Removes the earlier copy a new copy took the place of; returns its folder
// when it could not be removed, else an empty text.
std::string RemoveEarlierCopy(const fs::path& earlier) {
  if (earlier.empty())
    return "";
  std::error_code error;
  fs::remove_all(earlier, error);
  return error ? earlier.string() : "";
}

// A failure of a copy of `source` made in `working` for `target`, naming what
// the user knows: a file of the source as it is, anything of the working
// folder as its place in the target, anything else as the target.
RuntimeError InTermsOfTarget(const RuntimeError& error, const fs::path& source,
                             const fs::path& working, const fs::path& target) {
  if (!error.DiskFullFile().empty()) {
    const fs::path file = error.DiskFullFile();
    return RuntimeError::DiskFull(PlaceInTarget(file, working, target).value_or(target).string());
  }
  const fs::path path = error.Path();
  if (!path.empty() && LiesWithin(path, source))
    return error;
  return ErrorAt(error.Number(), PlaceInTarget(path, working, target).value_or(target));
}

// The most links followed one after another before a path is taken to lead
// round in a circle.
constexpr int kMostLinks = 40;

// The folder a copy or removal reaches through `path`: the folder a link leads
// to, whether or not it exists yet, so that the copy lands there and the link
// stays. A link that leads round in a circle or cannot be read is error 76.
fs::path FollowedLink(const fs::path& path) {
  fs::path followed = path;
  std::error_code error;
  for (int step = 0; fs::is_symlink(fs::symlink_status(followed, error)); ++step) {
    const fs::path leadsTo = fs::read_symlink(followed, error);
    if (error || step == kMostLinks)
      throw ErrorAt(err::kPathNotFound, path);
    followed = followed.parent_path() / leadsTo;
  }
  return followed.lexically_normal();
}

// Whether a copy to the existing folder `target` is made inside it: a folder
// that cannot give its name to another, being the mount point of a medium of
// its own (a stick's top folder) or lying in a folder the user may not write.
// Made inside, the copy also finds its room on the target's own medium.
bool CopiedInside(const fs::path& target) {
  struct stat own {};
  struct stat parent {};
  if (::stat(target.c_str(), &own) != 0 || !S_ISDIR(own.st_mode))
    return false;
  return ::stat(target.parent_path().c_str(), &parent) != 0 || own.st_dev != parent.st_dev ||
         !MayWrite(target.parent_path());
}

// The beginning of the names of the folders a copy made inside its target
// keeps there while it works (hidden, as a dot names them), and the mark of
// the folder the earlier copy's entries are gathered in before it is whole.
constexpr std::string_view kInsideStem = ".trelvin";
constexpr std::string_view kSettingAsideMark = ".~odkladana-";

bool IsOwnEntryInside(const std::string& name) {
  return LCase(name).starts_with(std::string(kInsideStem) + ".~");
}

// The names of the entries of `folder` but those a copy made inside it keeps
// while it works, in name order. 75 when the folder cannot be read.
std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!IsOwnEntryInside(name))
      names.push_back(name);
  }
  if (error)
    throw ErrorAt(err::kPathFileAccess, folder);
  std::sort(names.begin(), names.end());
  return names;
}

// Moves the entries of `from` (but a working copy's own) into `to` on the same
// medium, and writes both folders' names to the disk.
void MoveEntries(const fs::path& from, const fs::path& to) {
  for (const std::string& name : EntriesOf(from))
    RenameOrThrow(from / name, to / name);
  FlushToDisk(to);
  FlushToDisk(from);
}

// Moves all the entries of `from` into `to` and removes the emptied `from`.
void MoveAllAndRemove(const fs::path& from, const fs::path& to) {
  MoveEntries(from, to);
  if (::rmdir(from.c_str()) != 0)
    throw ErrorAt(err::kPathFileAccess, from);
}

// Puts right what a copy made inside `target` (CopyInside) cut off left there:
// a new copy whole in its working folder while the earlier copy was gathered
// whole goes on into place (some of its entries may be there already); an
// earlier copy gathered only in part goes back; working folders are removed,
// and a gathered earlier copy once the new one is in place.
void ClearCutOffCopyInside(const fs::path& target) {
  if (!IsFolder(target))
    return;
  for (const fs::path& earlier : LeftoversIn(target, kInsideStem, kSetAsideMark)) {
    for (const fs::path& working : LeftoversIn(target, kInsideStem, kTemporaryMark))
      MoveAllAndRemove(working, target);
    RemoveTreeOrThrow(earlier);
  }
  for (const fs::path& gathered : LeftoversIn(target, kInsideStem, kSettingAsideMark))
    MoveAllAndRemove(gathered, target);
  for (const fs::path& working : LeftoversIn(target, kInsideStem, kTemporaryMark))
    RemoveTreeOrThrow(working);
}

// Clears what a copy to `target` cut off left beside it and inside it.
void ClearAround(const fs::path& target) {
  ClearCutOffCopies(target);
  ClearCutOffCopyInside(target);
}

// Puts the whole copy `working`, made inside `target`, in place of the
// earlier copy there: the earlier copy's entries are gathered in a folder of
// their own, which takes the name of a whole earlier copy when all are in;
// only then do the new copy's entries move out of the working folder, and the
// working folder goes when it is empty. Whatever step is cut off, the
// clearing (ClearCutOffCopyInside) finds which copy was whole and puts it in
// place. Returns the folder of the earlier copy, to be removed.
fs::path ExchangeInside(const fs::path& working, const fs::path& target) {
  const std::string ending = RandomEnding();
  const fs::path gathered =
      target / (std::string(kInsideStem) + std::string(kSettingAsideMark) + ending);
  const fs::path earlier =
      target / (std::string(kInsideStem) + std::string(kSetAsideMark) + ending);
  MakeFolder(gathered);
  MoveEntries(target, gathered);
  RenameOrThrow(gathered, earlier);
  FlushToDisk(target);
  MoveAllAndRemove(working, target);
  return earlier;
}

// Copies `source` into the folder `target`, which keeps its own name (a
// stick's top folder): the copy is made whole in a working folder inside it,
// on its own medium, and then exchanged with the earlier copy there. Returns
// the folder of the earlier copy, to be removed. A failed exchange is undone
// as far as it can be and is 75 naming the target.
fs::path CopyInside(const fs::path& source, const fs::path& target) {
  fs::path working;
  try {
    working = target / CreateTemporaryEntry(target, std::string(kInsideStem), true);
    CopyTree(source, working);
    FlushFileSystem(working);
  } catch (const RuntimeError& error) {
    RemoveTree(working);
    throw InTermsOfTarget(error, source, working, target);
  }
  try {
    return ExchangeInside(working, target);
  } catch (const RuntimeError&) {
    try {
      ClearCutOffCopyInside(target);
    } catch (const RuntimeError&) {
    }
    throw ErrorAt(err::kPathFileAccess, target);
  }
}

// Removes all the entries of `folder`, which keeps its own name: they are
// first moved into a working folder inside it, which the next copy there
// removes when the removal is cut off.
void EmptyInside(const fs::path& folder) {
  ClearCutOffCopyInside(folder);
  const fs::path discarded = folder / CreateTemporaryEntry(folder, std::string(kInsideStem), true);
  MoveEntries(folder, discarded);
  RemoveTreeOrThrow(discarded);
}

// Writes a new content of `finalPath` into a new temporary copy beside it
// (CreateTemporaryFile of `temporaryStem`), starting from the bytes of the file
// `startFrom` when it is one (the file's own present bytes for an append, another
// file's for a copy); `write` goes on at the copy's end and says whether the copy
// is to replace the file. Only a complete, closed and checked copy
// takes the file's place, in one rename, so the file is at every moment either
// its old or its new content. Any failure removes the copy; a full disk is told
// as the final file left unwritten.
void ReplaceThroughCopy(std::string_view finalPath, std::string_view temporaryStem,
                        const fs::path& startFrom,
                        const std::function<bool(RecordWriter&)>& write) {
  const fs::path target = LinuxPath(finalPath);
  try {
    const std::string temporary = CreateTemporaryFile(temporaryStem);
    const fs::path copy = LinuxPath(temporary);
    bool replace = false;
    try {
      if (IsFile(startFrom))
        CopyBytes(startFrom, copy);
      RecordWriter writer(temporary, WriteMode::kAppend);
      replace = write(writer);
      writer.Close();
    } catch (...) {
      RemoveCopy(copy);
      throw;
    }
    if (replace)
      ReplaceFile(temporary, finalPath);
    else
      RemoveCopy(copy);
  } catch (const RuntimeError& error) {
    if (error.DiskFullFile().empty())
      throw;
    throw RuntimeError::DiskFull(target.string());
  }
}

}  // namespace

bool FileExists(std::string_view windowsPath) {
  return IsFile(LinuxPath(windowsPath));
}

bool FolderExists(std::string_view windowsPath) {
  return IsFolder(LinuxPath(windowsPath));
}

bool FolderIsEmpty(std::string_view windowsPath) {
  const fs::path folder = LinuxPath(windowsPath);
  std::error_code error;
  return IsFolder(folder) && fs::is_empty(folder, error) && !error;
}

namespace {

// FNV-1a over the bytes taken eight at a time, the last piece padded with
// zeros, and the length at the end: cheap enough to run over a year of a
// list's files on every card run. Pieces given in turn must be whole words but
// the last, so the value never depends on how the bytes were split.
class Fingerprint {
 public:
  // Whole words are taken eight bytes at a time; a last piece shorter than a
  // word is taken as a word padded with zero bytes.
  void Add(const char* bytes, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      hash_ = (hash_ ^ word) * kPrime;
    }
    if (i < count) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + i, count - i);
      hash_ = (hash_ ^ word) * kPrime;
    }
    length_ += count;
  }
  std::uint64_t Value() const { return (hash_ ^ length_) * kPrime; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
  std::uint64_t length_ = 0;
};

}  // namespace

std::optional<std::uint64_t> FileFingerprint(std::string_view windowsPath) {
  const fs::path file = LinuxPath(windowsPath);
  if (!IsFile(file))
    return std::nullopt;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                               &std::fclose);
  if (!stream)
    throw ErrorAt(err::kPathFileAccess, file);
  // fread fills the buffer whole but at the end, so only the last piece is
  // shorter than the buffer.
  Fingerprint fingerprint;
  std::string buffer(std::size_t{1} << 16, '\0');
  for (std::size_t filled = buffer.size(); filled == buffer.size();) {
    filled = std::fread(buffer.data(), 1, buffer.size(), stream.get());
    fingerprint.Add(buffer.data(), filled);
  }
  if (std::ferror(stream.get()))
    throw ErrorAt(err::kPathFileAccess, file);
  return fingerprint.Value();
}

std::uint64_t TextFingerprint(std::string_view bytes) {
  Fingerprint fingerprint;
  fingerprint.Add(bytes.data(), bytes.size());
  return fingerprint.Value();
}

RuntimeError MissingFileError(std::string_view windowsPath) {
  return MissingAt(LinuxPath(windowsPath));
}

void Kill(std::string_view windowsPath) {
  fs::path file = LinuxPath(windowsPath);
  if (!IsFile(file))
    throw MissingAt(file);
  if (::unlink(file.c_str()) != 0)
    throw ErrorAt(err::kPathFileAccess, file);
}

void Name(std::string_view oldPath, std::string_view newPath) {
  fs::path from = LinuxPath(oldPath);
  fs::path to = LinuxPath(newPath);
  if (!Exists(from))
    throw MissingAt(from);
  RequireFolderOf(to);
  if (Exists(to)) {
    std::error_code error;
    if (!fs::equivalent(from, to, error))
      throw ErrorAt(err::kFileAlreadyExists, to);
    std::string spelling = SpelledName(newPath);
    if (!spelling.empty())
      to = to.parent_path() / spelling;
  }
  RenameOrThrow(from, to);
}

void FileCopy(std::string_view sourcePath, std::string_view targetPath) {
  const fs::path source = LinuxPath(sourcePath);
  if (!IsFile(source))
    throw MissingAt(source);
  if (IsFolder(LinuxPath(targetPath)))
    throw ErrorAt(err::kPathFileAccess, LinuxPath(targetPath));
  ReplaceThroughCopy(targetPath, targetPath, source, [](RecordWriter&) { return true; });
}

void MkDir(std::string_view windowsPath) {
  MakeFolder(LinuxPath(windowsPath));
}

std::string CopyFolder(std::string_view sourcePath, std::string_view targetPath) {
  const fs::path source = LinuxPath(sourcePath);
  const fs::path target = FollowedLink(LinuxPath(targetPath));
  if (!IsFolder(source))
    throw ErrorAt(err::kPathNotFound, source);
  if (LiesWithin(target, source) || LiesWithin(source, target))
    throw ErrorAt(err::kPathFileAccess, target);
  RequireFolderOf(target);
  ClearAround(target);
  if (Exists(target) && (!IsFolder(target) || !MayWrite(target)))
    throw ErrorAt(err::kPathFileAccess, target);
  if (CopiedInside(target))
    return RemoveEarlierCopy(CopyInside(source, target));
  fs::path working;
  fs::path earlier;
  try {
    working = target.parent_path() /
              CreateTemporaryEntry(target.parent_path(), target.filename().string(), true);
    CopyTree(source, working);
    earlier = PutInPlace(working, target);
  } catch (const RuntimeError& error) {
    RemoveTree(working);
    throw InTermsOfTarget(error, source, working, target);
  }
  return RemoveEarlierCopy(earlier);
}

void ClearCutOffCopy(std::string_view targetPath) {
  ClearAround(FollowedLink(LinuxPath(targetPath)));
}

namespace {

// Adds to `beside`, each under `prefix`, the entries of the folder `target`
// that a copy of the folder `source` would not put back, looking into each
// folder the source holds too: an entry without its like in the source (the
// name in any letter case, a file for a file, a folder for a folder; a link of
// the source as what it leads to), and any link, which no copy writes.
void AddEntriesBeside(const fs::path& target, const fs::path& source, const std::string& prefix,
                      std::vector<std::string>& beside) {
  for (const std::string& name : EntriesOf(target)) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(target / name, error);
    const fs::path inSource = FolderEntry(source, name);
    const bool folder = fs::is_directory(own);
    const bool alike = folder ? IsFolder(inSource) : fs::is_regular_file(own) && IsFile(inSource);
    if (!alike)
      beside.push_back(prefix + name);
    else if (folder)
      AddEntriesBeside(target / name, inSource, prefix + name + "\\", beside);
  }
}

}  // namespace

std::vector<std::string> EntriesBesideCopyOf(std::string_view targetPath,
                                             std::string_view sourcePath) {
  const fs::path target = FollowedLink(LinuxPath(targetPath));
  std::vector<std::string> beside;
  if (IsFolder(target))
    AddEntriesBeside(target, LinuxPath(sourcePath), "", beside);
  return beside;
}

void RemoveFolder(std::string_view windowsPath) {
  const fs::path folder = FollowedLink(LinuxPath(windowsPath));
  if (!IsFolder(folder))
    throw ErrorAt(err::kPathNotFound, folder);
  if (CopiedInside(folder)) {
    EmptyInside(folder);
    return;
  }
  const fs::path discarded = folder.parent_path() / UnusedName(folder, kTemporaryMark);
  if (std::rename(folder.c_str(), discarded.c_str()) != 0)
    throw ErrorAt(err::kPathFileAccess, folder);
  FlushToDisk(folder.parent_path());
  RemoveTreeOrThrow(discarded);
}

bool FolderLiesWithin(std::string_view innerPath, std::string_view outerPath) {
  return LiesWithin(LinuxPath(innerPath), LinuxPath(outerPath));
}

std::string CreateTemporaryFile(std::string_view stemPath) {
  const fs::path stem = LinuxPath(stemPath);
  RequireFolderOf(stem);
  const std::string folderText(stemPath.substr(0, stemPath.size() - SpelledName(stemPath).size()));
  return folderText + CreateTemporaryEntry(stem.parent_path(), stem.filename().string(), false);
}

bool IsTemporaryFileName(std::string_view name) {
  const std::size_t endingLength = kTemporaryMark.size() + kEndingLength;
  if (name.size() <= endingLength)
    return false;
  const std::string_view ending = name.substr(name.size() - endingLength);
  return ending.starts_with(kTemporaryMark) &&
         ending.find_first_not_of(kEndingCharacters, kTemporaryMark.size()) ==
             std::string_view::npos;
}

void ReplaceFile(std::string_view temporaryPath, std::string_view finalPath) {
  fs::path temporary = LinuxPath(temporaryPath);
  fs::path target = LinuxPath(finalPath);
  if (!IsFile(temporary))
    throw MissingAt(temporary);
  try {
    RequireFolderOf(target);
    if (IsFolder(target))
      throw ErrorAt(err::kPathFileAccess, target);
    FlushToDisk(temporary);
    RenameOrThrow(temporary, target);
  } catch (const RuntimeError&) {
    std::error_code error;
    if (!fs::equivalent(temporary, target, error))
      RemoveCopy(temporary);
    throw;
  }
  FlushToDisk(target.parent_path());
}

void RewriteWhole(std::string_view finalPath, std::string_view temporaryStem,
                  const std::function<bool(RecordWriter&)>& write) {
  ReplaceThroughCopy(finalPath, temporaryStem, fs::path(), write);
}

void AppendWhole(std::string_view windowsPath, const std::function<void(RecordWriter&)>& append) {
  ReplaceThroughCopy(windowsPath, windowsPath, LinuxPath(windowsPath), [&](RecordWriter& writer) {
    append(writer);
    return true;
  });
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace platform
