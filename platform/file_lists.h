// The drive, folder and file lists with which a user picks a folder or a file.
// Paths are texts as the system writes them ("C:\Trelvin"); the lists look at the
// folders of this machine through LinuxPath, where "C:" is the home folder and
// another drive "X:" the folder "X" in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/event.h"

namespace platform {

struct DriveListBoxState {
  std::string drive = "c:";
};

class DriveListBox : public ControlWithState<DriveListBoxState> {
 public:
  DriveListBox(Form& parent, std::string name, int index = -1);

  // The chosen drive as "c:". Setting it takes the drive of any path ("C:\Trelvin"
  // gives "c:") and fires Change when it changes; a drive without its folder is not
  // ready (error 68).
  const std::string& Drive() const { return state.drive; }
  void SetDrive(std::string_view drive);

  // The drives there are: "c:" and every other letter whose folder exists.
  std::vector<std::string> List() const;

  // The user choosing a drive of the list; ignored while hidden or disabled.
  void ClickItem(int index);

  Event<> Change;
};

struct DirListBoxState {
  std::string path;
  int listIndex = -1;
  std::vector<std::string> folders;
};

class DirListBox : public ControlWithState<DirListBoxState> {
 public:
  // The list starts at the process's current folder.
  DirListBox(Form& parent, std::string name, int index = -1);

  // The open folder. Setting it fires Change when it changes; a drive alone
  // ("c:") opens the drive's root ("C:\"). A folder that does not exist is error
  // 76, a drive that is not ready error 68.
  const std::string& Path() const { return state.path; }
  void SetPath(std::string_view path);

  // The folders of the list: 0 to ListCount - 1 the subfolders of the open folder
  // in name order, -1 the open folder itself, -2, -3 ... the folders above it. An
  // index outside is error 381.
  int ListCount() const { return static_cast<int>(state.folders.size()); }
  std::string List(int index) const;
  // The highlighted entry; -1 is the open folder.
  int ListIndex() const { return state.listIndex; }
  void SetListIndex(int index);

  // The user's click highlights an entry and fires Click; a double click opens it.
  void ClickItem(int index);
  void DoubleClickItem(int index);

  Event<> Change;
  Event<> Click;

 private:
  void Open(std::string path);
};

struct FileListBoxState {
  std::string path;
  std::string pattern = "*.*";
  std::string fileName;
  int listIndex = -1;
  std::vector<std::string> files;
};

class FileListBox : public ControlWithState<FileListBoxState> {
 public:
  // The list starts at the process's current folder.
  FileListBox(Form& parent, std::string name, int index = -1);

  // The folder listed; a folder that does not exist is error 76.
  const std::string& Path() const { return state.path; }
  void SetPath(std::string_view path);
  // The names listed: wildcards "*" and "?", several patterns separated by ";",
  // letter case ignored.
  const std::string& Pattern() const { return state.pattern; }
  void SetPattern(std::string_view pattern);
  // Lists the folder again.
  void Refresh();

  // The files of the folder matching the pattern, in name order.
  int ListCount() const { return static_cast<int>(state.files.size()); }
  // An index outside the list is error 381.
  const std::string& List(int index) const;
  int ListIndex() const { return state.listIndex; }
  // Highlights a file (-1 none) and fires Click.
  void SetListIndex(int index);
  // The highlighted file's name, or the name set when the list has no such file.
  const std::string& FileName() const { return state.fileName; }
  void SetFileName(std::string_view fileName);

  void ClickItem(int index);
  void DoubleClickItem(int index);

  Event<> Click;
  Event<> DblClick;
  Event<> PathChange;
  Event<> PatternChange;
};

}  // namespace platform
