// Windows-style paths found on a Linux disk: drives, separators, letter case.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testkit/data_folder.h"
#include "testkit/error_number.h"

namespace {

namespace fs = std::filesystem;

// The root that both paths are taken under is chosen by each test: the drive tables join the
// expected path to the home folder instead.
struct PathCase {
  const char* written;  // the path as the system writes it, under the data folder
  const char* found;    // the path expected on disk, under the data folder
};

TEST(LinuxPath, MatchesExistingComponentsWithoutRegardToCase) {
  testkit::DataFolder data;
  // The spellings on disk differ in case from those asked for below. "Lodz" and "łódź" stand side
  // by side because only case may be ignored, not the Polish marks.
  for (const char* folder : {"FIRMA/zus", "łódź", "Dokumenty", "ąćęłńóśźż", "Lodz"}) {
    fs::create_directories(data.Path() / folder);
  }
  // Files named at the end of a path are not created, so they keep the spelling given; in the last
  // row no component exists and the whole path does.
  const PathCase cases[] = {
      {"\\FIRMA\\Zus\\wzorc.kdu", "FIRMA/zus/wzorc.kdu"},
      {"\\firma\\ZUS\\", "FIRMA/zus"},
      {"\\ŁÓDŹ\\lista.txt", "łódź/lista.txt"},
      {"\\ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż"},
      {"\\dokumenty\\AngażN.rtf", "Dokumenty/AngażN.rtf"},
      {"\\LODZ", "Lodz"},
      {"\\Nowy\\Podfolder\\Plik.TXT", "Nowy/Podfolder/Plik.TXT"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(platform::LinuxPath(data.Text() + c.written), data.Path() / c.found);
  }
}

TEST(LinuxPath, PrefersTheExactSpellingWhenSeveralMatch) {
  testkit::DataFolder data;
  fs::create_directory(data.Path() / "zus");
  fs::create_directory(data.Path() / "Zus");
  EXPECT_EQ(platform::LinuxPath(data.Text() + "\\zus"), data.Path() / "zus");
  EXPECT_EQ(platform::LinuxPath(data.Text() + "\\Zus"), data.Path() / "Zus");
  // Neither entry is an exact match, so name order decides: "Zus" comes before "zus" because
  // capital Z has the lower byte value.
  EXPECT_EQ(platform::LinuxPath(data.Text() + "\\ZUS"), data.Path() / "Zus");
}

TEST(LinuxPath, MapsDriveLettersIntoTheHomeFolder) {
  testkit::DataFolder data;
  // Only this drive folder is made, in lower case, so "D:" must find "d" while "A:" and "E:" keep
  // their capitals.
  fs::create_directory(data.Home() / "d");
  const PathCase cases[] = {
      {"C:\\Trelvin", "Trelvin"},
      {"c:\\TRELVIN\\dane\\Dane.dta", "Trelvin/dane/Dane.dta"},
      {"a:\\zaww1903.txt", "A/zaww1903.txt"},
      {"A:\\ROR1903.txt", "A/ROR1903.txt"},
      {"D:\\Trelvin", "d/Trelvin"},
      {"e:Trelvin", "E/Trelvin"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(platform::LinuxPath(c.written), data.Home() / c.found);
  }
}

TEST(LinuxPath, CollapsesSeparatorsAndResolvesRelativePaths) {
  testkit::DataFolder data;
  // The relative rows start in the fixture's current folder, "Trelvin" inside home, so ".." leads
  // to home itself. The last row climbs past the root and stays there; its expected path is
  // absolute, and joining an absolute path to the home folder yields that path alone.
  const PathCase cases[] = {
      {"C:/Trelvin//dane\\\\Dane.dta", "Trelvin/dane/Dane.dta"},
      {"dane\\Dane.dta", "Trelvin/dane/Dane.dta"},
      {".\\dane\\wzorc.kdu", "Trelvin/dane/wzorc.kdu"},
      {"..\\Kopia\\instalka.dat", "Kopia/instalka.dat"},
      {"C:\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\tmp", "/tmp"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(platform::LinuxPath(c.written), data.Home() / c.found);
  }
  EXPECT_EQ(platform::LinuxPath(data.Text() + "\\ABC\\Zus"), data.Path() / "ABC/Zus");
}

TEST(LinuxPath, EmptyOrNulPathIsBadFileName52) {
  // The explicit length 11 keeps the NUL and the three letters after it; without it the string
  // would end at "Trel".
  for (std::string written : {std::string(), std::string("C:\\Trel\0vin", 11)}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { platform::LinuxPath(written); }), 52)
        << '"' << written << '"';
  }
}

TEST(CurrentFolder, ChDirMovesWhereRelativePathsStart) {
  testkit::DataFolder data;
  fs::create_directories(data.Path() / "abc/zus");
  platform::ChDir("ABC\\Zus");
  // The current folder carries the spelling found on disk, not the one passed to ChDir.
  EXPECT_EQ(platform::CurDir(), (data.Path() / "abc/zus").string());
  EXPECT_EQ(platform::LinuxPath("rcp0903.dta"), data.Path() / "abc/zus/rcp0903.dta");
}

TEST(CurrentFolder, ChDirToAMissingFolderOrAFileIsError76) {
  testkit::DataFolder data;
  data.WriteFile("instalka.dat", "\"\",\"C:\\Trelvin\"\r\n");
  // A missing folder, a path below a missing folder, and a file that exists but is no folder.
  for (const char* written : {"Brak", "Brak\\Dalej", "instalka.dat"}) {
    SCOPED_TRACE(written);
    EXPECT_EQ(testkit::ErrorNumber([&] { platform::ChDir(written); }), 76);
    EXPECT_EQ(platform::CurDir(), data.Text());
  }
}

TEST(ProgramFolder, IsTheFolderTheProgramStartedIn) {
  EXPECT_EQ(platform::ProgramFolder(), fs::current_path());
}

TEST(ProgramFolder, CanBeReplacedAndPutBack) {
  testkit::DataFolder data;
  // The replacement is shared by the whole process, so the folder in use is saved and set again
  // for the tests that follow.
  fs::path running = platform::ProgramFolder();
  platform::SetProgramFolder(data.Path());
  EXPECT_EQ(platform::ProgramFolder(), data.Path());
  platform::SetProgramFolder(running);
  EXPECT_EQ(platform::ProgramFolder(), running);
}

}  // namespace
