// Operations on files and folders named by Windows-style paths (see LinuxPath),
// failing with the error numbers the system's handlers branch on: 53 file not
// found, 58 file already exists, 75 path/file access error, 76 path not found;
// a path no file can have is error 52, as LinuxPath says.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/record_file.h"

namespace platform {

// Whether the path names an existing file (a folder is no file).
bool FileExists(std::string_view windowsPath);

// Whether the path names an existing folder.
bool FolderExists(std::string_view windowsPath);

// Whether the path names an existing folder that holds nothing.
bool FolderIsEmpty(std::string_view windowsPath);

// A 64-bit fingerprint of the file's bytes, so that a file whose contents
// changed in any way (whatever its time or size) tells itself apart from what
// it held; nothing when the path names no file. 75 when the file cannot be read.
std::optional<std::uint64_t> FileFingerprint(std::string_view windowsPath);

// The fingerprint FileFingerprint gives a file holding exactly `bytes`, for a
// part of a file that alone is to be told apart.
std::uint64_t TextFingerprint(std::string_view bytes);

// The error a failed open of a missing file reports: 76 when the folder that
// should hold the file does not exist, else 53.
RuntimeError MissingFileError(std::string_view windowsPath);

// Deletes a file. 53 when it does not exist (or names a folder), 76 when its
// folder does not exist, 75 when it cannot be deleted.
void Kill(std::string_view windowsPath);

// Renames (or moves within one drive) a file or folder. 53 when the source does
// not exist, 76 when its folder or the target's folder does not exist, 58 when the
// target exists; 74 when the target lies on another file system, 75 for any other
// failure. A target spelled like the source in another letter case only changes
// the spelling.
void Name(std::string_view oldPath, std::string_view newPath);

// Copies a file, overwriting an existing target, through a temporary copy beside
// the target that takes its place in one step (ReplaceFile): a copy cut off or
// failed leaves the earlier target, or none, never part of the source. 53 when
// the source does not exist, 76 when the source's or the target's folder does
// not exist, 75 when the target is a folder or cannot be written; a full disk is
// error 75 naming the target (RuntimeError::DiskFull).
void FileCopy(std::string_view sourcePath, std::string_view targetPath);

// Makes a folder. 75 when a file or folder of that name exists, 76 when the
// folder that should hold it does not exist.
void MkDir(std::string_view windowsPath);

// Copies a folder with all its files and subfolders to the target, which becomes
// the copy, whole: a target that exists (an earlier copy) is replaced by it, and
// nothing of it is kept. A target that is a link is the folder it leads to; the
// link stays. The copy is made in a working folder beside the target and takes
// its place only when whole, in one exchange of the two names (where the file
// system has no exchange, in two renames: the earlier copy set aside, the new
// one put in); the earlier copy is then removed. So a copy cut off at any
// moment leaves under the target's name the whole earlier copy or the whole new
// one, and never part of either. A target that cannot give its name to another
// (the top folder of a stick, on a medium of its own, or a folder in a folder
// the user may not write) takes the copy inside it instead: the copy is made
// in a hidden working folder there, on the target's own medium, and exchanged
// with the earlier copy's entries when whole; a copy cut off there may leave
// entries of both until the clearing (ClearCutOffCopy), which puts the one whole
// copy back. Each copy begins by clearing what a cut-off copy to the same target
// left. 76 when the source folder or the target's parent folder does not exist
// or the target is a link that leads nowhere; 75 when the target lies inside
// the source or holds it (FolderLiesWithin), is a file or is a folder the user
// may not write, when a
// file of the source cannot be read (naming that file), when a link of the
// source, which the copy takes through to what it leads to, leads nowhere, back
// into a folder being copied or to one holding the target (naming the link),
// when the copy cannot be
// written (naming the target or its file) and when a leftover of a cut-off copy
// cannot be removed (naming it); a full disk is error 75 naming the file of the
// target that was not written (RuntimeError::DiskFull). Every error names its
// file or folder in RuntimeError::Path. Returns the folder the earlier copy was
// set aside in when it could not be removed after the new copy took its place
// (the next copy clears it), else an empty text.
std::string CopyFolder(std::string_view sourcePath, std::string_view targetPath);

// Puts right what a copy to the target (CopyFolder) or a removal of it cut off
// left beside it or inside it, so that the target holds one whole copy, the
// earlier or the new, or none: a copy that had become whole is put in place, any
// other is removed and the earlier copy put back. 76 when the target is a link
// that leads nowhere; 75 naming what could not be moved or removed.
void ClearCutOffCopy(std::string_view targetPath);

// The entries of the folder `targetPath` (a link followed), at every depth,
// that a copy of `sourcePath` would not put back, each by its path inside the
// folder ("dane\\budzet.xls"): no entry of the source's folder of the same
// path has the name, in any letter case, with the same kind (file or folder; a
// link of the source taken as what it leads to); a link there, which no copy
// writes; a folder so named whole, without its entries. What a cut-off copy
// left there is not counted. Nothing for a missing folder; 75 when it cannot be
// read.
std::vector<std::string> EntriesBesideCopyOf(std::string_view targetPath,
                                             std::string_view sourcePath);

// Removes a folder with all it holds (a link followed: the folder it leads to).
// It is first renamed to a working folder beside it, so that a removal cut off
// never leaves part of the folder under its name; the next CopyFolder to that
// place removes what is left. A folder that cannot give its name to another (as
// CopyFolder says) keeps it: its entries are moved into a working folder inside
// it and removed. 76 when the folder does not exist; 75 when it cannot be
// renamed or removed, naming what could not be.
void RemoveFolder(std::string_view windowsPath);

// Whether the folder `innerPath` is `outerPath` or lies somewhere inside it,
// links resolved: a copy of the outer folder cannot go there.
bool FolderLiesWithin(std::string_view innerPath, std::string_view outerPath);

// Makes a new, empty file for a copy that is to replace a file: its path is
// `stemPath` followed by the temporary copies' own ending (".~kopia-" and eight
// random lower-case letters and digits), and it is made only when no entry of
// that name exists in any letter case, so it is never the file it is to replace
// nor any other file of the folder. Every temporary copy of the program is made
// here. Returns its path in the system's form. 76 when the folder does not
// exist, 75 when no file can be made there.
std::string CreateTemporaryFile(std::string_view stemPath);

// Whether `name` ends with the ending CreateTemporaryFile gives, so that it is a
// temporary copy of the program whatever its stem.
bool IsTemporaryFileName(std::string_view name);

// Puts a finished temporary copy of a file in place of the file in one step, so
// that a crash leaves either the old or the new file, never neither: the copy is
// written to the disk before the rename and the folder after it. The final file
// need not exist. Both must lie in one folder or at least on one file system.
// 53 when the temporary file does not exist, 76 when the final file's folder does
// not exist, 75 when the final path names a folder or cannot be replaced; a
// failure after the temporary file was found removes it.
void ReplaceFile(std::string_view temporaryPath, std::string_view finalPath);

// Writes a new content of the file `finalPath` through a new temporary file
// beside it (CreateTemporaryFile of `temporaryStem`): `write` fills the copy and
// says whether it is to replace the file. The copy's writer is made and closed
// here, checked, so the last buffered bytes are written before the copy can
// replace the file, whatever `write` left open. A true answer then puts the copy
// in place of the file (ReplaceFile); a false answer, or any failure, removes
// the copy and leaves the file as it was. A full disk is error 75 naming
// `finalPath` (RuntimeError::DiskFull).
void RewriteWhole(std::string_view finalPath, std::string_view temporaryStem,
                  const std::function<bool(RecordWriter&)>& write);

// Appends to the file (making a missing one) as RewriteWhole rewrites it: the
// file's bytes and then what `append` writes go into a temporary copy named after
// the file, which replaces the file in one rename when it is whole. So the file
// holds the whole append or none of it, whatever moment the program dies or the
// disk fills; any failure goes on to the caller, a full disk as RewriteWhole's.
void AppendWhole(std::string_view windowsPath, const std::function<void(RecordWriter&)>& append);

// Writes all the bytes to the open file descriptor, going on after an interrupted
// or partial write; false at the first failure.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace platform
