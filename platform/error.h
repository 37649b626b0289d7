// The run-time error of the platform: a failing file, conversion or window
// operation throws it with the error number the system's handlers branch on.
#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

namespace platform {

// Error numbers the system reacts to.
namespace err {
inline constexpr int kInvalidCall = 5;          // invalid procedure call or argument
inline constexpr int kOverflow = 6;             // a number too large for its type
inline constexpr int kSubscriptOutOfRange = 9;  // an index outside a list or array
inline constexpr int kTypeMismatch = 13;        // a text that is no number where one must be
inline constexpr int kDeviceUnavailable = 25;   // a drive or device that cannot be used
inline constexpr int kOutOfPaper = 27;          // the printer has run out of paper
inline constexpr int kBadFileName = 52;         // a file name or number that is not valid
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kFileAlreadyExists = 58;  // renaming onto an existing file
inline constexpr int kInputPastEnd = 62;
inline constexpr int kDriveNotReady = 68;  // "Device unavailable": a drive that is not ready
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kControlArrayElementMissing = 340;  // an index no element of the array has
inline constexpr int kObjectUnloaded = 364;        // a window that unloaded itself while loading
inline constexpr int kInvalidPropertyValue = 380;  // a property set outside its range
inline constexpr int kInvalidPropertyArrayIndex = 381;  // a list item or grid cell index outside
inline constexpr int kPropertyReadOnly = 383;           // the text of a drop-down list combo box
inline constexpr int kCannotCreateObject = 429;  // the program that reads a kind of file is missing
inline constexpr int kInvalidRowValue = 30009;   // a grid's current or selected row set outside it
inline constexpr int kInvalidColValue = 30010;   // a grid's current or selected column outside it
inline constexpr int kCannotRemoveLastRow = 30015;  // removing a grid's last non-fixed row
inline constexpr int kCancelled = 32755;  // Cancel in a common dialog that is to raise an error
inline constexpr int kIndexOutOfBounds = 35600;  // a tab number outside a tab strip
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  // An error of an operation on the file or folder `path` (a path of this machine).
  RuntimeError(int number, const std::string& description, const std::string& path)
      : std::runtime_error(description), number_(number), path_(path) {}

  // Error 75 of a write that found no room left on the disk, naming the file
  // that was not written.
  static RuntimeError DiskFull(const std::string& file) {
    RuntimeError error(err::kPathFileAccess, "Path/File access error: disk full: " + file);
    error.unwrittenFile_ = file;
    error.path_ = file;
    return error;
  }

  int Number() const { return number_; }
  std::string Description() const { return what(); }
  // The file a full disk left unwritten; empty for any other error.
  const std::string& DiskFullFile() const { return unwrittenFile_; }
  // The file or folder the failed operation was on, as this machine names it;
  // empty when the operation named none.
  const std::string& Path() const { return path_; }

 private:
  int number_;
  std::string unwrittenFile_;
  std::string path_;
};

// Whether a failed write's errno means that the disk has no room left for it: no
// free space, the user's quota used up, or a file grown past what may be written.
inline bool NoRoomLeft(int errnoValue) {
  return errnoValue == ENOSPC || errnoValue == EDQUOT || errnoValue == EFBIG;
}

}  // namespace platform
