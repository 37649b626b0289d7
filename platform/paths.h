// Paths as the system writes them (backslashes, drive letters) turned into paths
// of this machine, and the folders such paths start from: the drives, the current
// folder and the program's folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The Linux path of a path written the Windows way.
// - Backslashes and slashes both separate components; repeated separators count
//   as one; "." stays in place and ".." goes up one folder.
// - "C:" is the home folder and any other drive "X:" the folder "X" inside it
//   (the diskette "A:" is "~/A"); a path starting with a separator is a path of
//   this machine from its root; any other path is relative to the current folder.
// - Every component that exists is matched without regard to letter case, Polish
//   letters included ("\Zus\" finds "zus", "ŁÓDŹ" finds "łódź"); an exact match
//   wins. A component that does not exist keeps the spelling given, so a new file
//   or folder takes that spelling.
// An empty path, or one holding a NUL character, is a bad file name (error 52).
std::filesystem::path LinuxPath(std::string_view windowsPath);

// The entry of `folder` named `name` without regard to letter case, as LinuxPath
// matches each component: the exact spelling when it exists, else the first
// matching entry in name order, else `name` as given.
std::filesystem::path FolderEntry(const std::filesystem::path& folder, const std::string& name);

// The folder drive "C:" stands for: $HOME unless SetHomeFolder replaced it.
std::filesystem::path HomeFolder();

// Replaces the folder drive "C:" stands for, and with it every other drive. Tests
// point it into a temporary folder (testkit::DataFolder does) so that the system's
// fixed paths such as "C:\Trelvin" and "a:\ROR..." stay inside the test.
void SetHomeFolder(const std::filesystem::path& folder);

// The current folder, as a text the system keeps in its path variables. It starts
// as the process's working folder; the platform keeps its own copy so that
// changing it never affects anything else in the process.
std::string CurDir();

// Makes the folder named by `windowsPath` the current folder. A path that is not
// an existing folder is error 76.
void ChDir(std::string_view windowsPath);

// The program's folder: the folder the program was started in, unless
// SetProgramFolder replaced it. The run command starts the program in the user's
// Trelvin folder, which holds the settings file and the master files folder "dane"
// as the program's folder did.
std::filesystem::path ProgramFolder();

// Replaces the folder ProgramFolder gives. Tests point it into a temporary folder
// that holds their own master files.
void SetProgramFolder(const std::filesystem::path& folder);

}  // namespace platform
