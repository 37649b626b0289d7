// File and folder operations: their effects on disk and their error numbers.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/kill_at_random.h"

namespace {

namespace fs = std::filesystem;

// A payer's folder tree as the system makes it, with a settings file beside it.
void FillPayerTree(const testkit::DataFolder& data) {
  data.WriteFile("instalka.dat", "\"\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");
  data.WriteFile("tym.dta", "\"\",\"C:\\Trelvin\",\"ABC\",\"I\",,\"A\",3,\"15-03-2009\"\r\n");
  data.WriteFile("ABC\\zus\\wzorc.kdu", "<KEDU wersja_schematu=\"1\">\r\n");
  data.WriteFile("ABC\\Dokumenty\\AngażN.rtf", "{\\rtf1 Umowa o prac\xea}");
  fs::create_directory(data.Path() / "ABC/Person");
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the entries of a folder, in name order.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct ErrorCase {
  const char* operation;
  std::function<void(const std::string& data)> run;
  int number;
};

TEST(FileOperations, FailWithTheOriginalErrorNumbers) {
  const ErrorCase cases[] = {
      {"Kill missing file", [](auto& d) { platform::Kill(d + "\\tymcz.dta"); }, 53},
      {"Kill in missing folder", [](auto& d) { platform::Kill(d + "\\XYZ\\tymcz.dta"); }, 76},
      {"Kill a folder", [](auto& d) { platform::Kill(d + "\\ABC\\Person"); }, 53},
      {"Name missing source", [](auto& d) { platform::Name(d + "\\tymcz.dta", d + "\\a.dta"); },
       53},
      {"Name source in missing folder",
       [](auto& d) { platform::Name(d + "\\XYZ\\tym.dta", d + "\\a.dta"); }, 76},
      {"Name onto existing file",
       [](auto& d) { platform::Name(d + "\\tym.dta", d + "\\Instalka.dat"); }, 58},
      {"Name onto existing folder",
       [](auto& d) { platform::Name(d + "\\tym.dta", d + "\\abc\\person"); }, 58},
      {"Name into missing folder",
       [](auto& d) { platform::Name(d + "\\tym.dta", d + "\\XYZ\\tym.dta"); }, 76},
      {"FileCopy source in missing folder",
       [](auto& d) { platform::FileCopy(d + "\\dane\\wzorc.kdu", d + "\\ABC\\Zus\\wzorc.kdu"); },
       76},
      {"FileCopy missing source",
       [](auto& d) { platform::FileCopy(d + "\\ABC\\DodatekT.rtf", d + "\\ABC\\x.rtf"); }, 53},
      {"FileCopy into missing folder",
       [](auto& d) { platform::FileCopy(d + "\\tym.dta", d + "\\ABC\\Kdu\\tym.dta"); }, 76},
      {"FileCopy onto a folder",
       [](auto& d) { platform::FileCopy(d + "\\tym.dta", d + "\\ABC\\Person"); }, 75},
      {"MkDir existing folder", [](auto& d) { platform::MkDir(d + "\\abc\\ZUS"); }, 75},
      {"MkDir existing file", [](auto& d) { platform::MkDir(d + "\\TYM.DTA"); }, 75},
      {"MkDir in missing parent", [](auto& d) { platform::MkDir(d + "\\ABC\\Archiwum\\0903"); },
       76},
      {"ReplaceFile missing temporary",
       [](auto& d) { platform::ReplaceFile(d + "\\tymcz.dat", d + "\\instalka.dat"); }, 53},
      {"CopyFolder missing source",
       [](auto& d) { platform::CopyFolder(d + "\\XYZ", d + "\\..\\Kopia"); }, 76},
      {"CopyFolder into missing parent",
       [](auto& d) { platform::CopyFolder(d, d + "\\..\\Brak\\Kopia"); }, 76},
      {"CopyFolder into itself", [](auto& d) { platform::CopyFolder(d, d + "\\ABC\\Archiwum"); },
       75},
      {"CopyFolder onto a file",
       [](auto& d) { platform::CopyFolder(d + "\\ABC", d + "\\tym.dta"); }, 75},
      {"CopyFolder onto the folder that holds the source",
       [](auto& d) { platform::CopyFolder(d + "\\ABC", d); }, 75},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.operation);
    testkit::DataFolder data;
    FillPayerTree(data);
    std::map<std::string, std::string> before = testkit::FolderTree(data.Path());
    EXPECT_EQ(testkit::ErrorNumber([&] { c.run(data.Text()); }), c.number);
    EXPECT_EQ(testkit::FolderTree(data.Path()), before);
  }
}

TEST(FileOperations, MissingFileErrorTellsAMissingFolderFromAMissingFile) {
  testkit::DataFolder data;
  FillPayerTree(data);
  EXPECT_EQ(platform::MissingFileError(data.Text() + "\\abc\\ZUS\\rcp0903.dta").Number(), 53);
  EXPECT_EQ(platform::MissingFileError(data.Text() + "\\abc\\Pit4\\pit4.dta").Number(), 76);
}

TEST(FileOperations, ExistenceTestsTellFilesFromFolders) {
  testkit::DataFolder data;
  FillPayerTree(data);
  EXPECT_TRUE(platform::FileExists(data.Text() + "\\ABC\\ZUS\\WZORC.KDU"));
  EXPECT_FALSE(platform::FileExists(data.Text() + "\\ABC\\Zus"));
  EXPECT_FALSE(platform::FileExists(data.Text() + "\\ABC\\Person\\tymcz.dta"));
  EXPECT_TRUE(platform::FolderExists("C:\\trelvin\\abc\\zus"));
  EXPECT_FALSE(platform::FolderExists(data.Text() + "\\instalka.dat"));
  EXPECT_FALSE(platform::FolderExists("A:\\"));
}

// A change of one byte, or of the length alone, changes the fingerprint,
// whatever time the file then carries; equal bytes give an equal one.
TEST(FileOperations, FileFingerprintFollowsTheBytesNotTheTime) {
  testkit::DataFolder data;
  FillPayerTree(data);
  const std::string wzor = data.Text() + "\\ABC\\ZUS\\WZORC.KDU";
  const fs::path plik = platform::LinuxPath(wzor);
  const auto zapisz = [&](const std::string& tresc) {
    const fs::file_time_type czas = fs::last_write_time(plik);
    std::ofstream(plik, std::ios::binary | std::ios::trunc) << tresc;
    fs::last_write_time(plik, czas);
  };
  zapisz("12345678,\"Nowak\",100.5\r\n");
  const std::optional<std::uint64_t> przed = platform::FileFingerprint(wzor);
  ASSERT_TRUE(przed.has_value());
  zapisz("12345678,\"Nowak\",100.6\r\n");
  EXPECT_NE(platform::FileFingerprint(wzor), przed);
  zapisz("12345678,\"Nowak\",100.5\r\n");
  EXPECT_EQ(platform::FileFingerprint(wzor), przed);
  zapisz(std::string("12345678,\"Nowak\",100.5\r\n") + '\0');
  EXPECT_NE(platform::FileFingerprint(wzor), przed);
  EXPECT_EQ(platform::FileFingerprint(data.Text() + "\\ABC\\ZUS"), std::nullopt);
  EXPECT_EQ(platform::FileFingerprint(data.Text() + "\\ABC\\ZUS\\brak.dta"), std::nullopt);
}

// The fingerprints kept beside made files by earlier versions stay what they
// were: the same bytes give the same value, a last piece shorter than a word,
// a file longer than one reading's buffer included.
TEST(FileOperations, FingerprintsKeepTheValuesRecordsHold) {
  const struct {
    std::string bajty;
    std::uint64_t odcisk;
  } przypadki[] = {
      {"", 0xaf63bd4c8601b7dfULL},
      {"1234567", 0x3ecda1d677087681ULL},
      {"12345678", 0xa6cd9ad677086a9cULL},
      {"12345678,\"Nowak\",100.5\r\n", 0xf95c89aa9461a724ULL},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(platform::TextFingerprint(p.bajty), p.odcisk) << p.bajty;

  testkit::DataFolder data;
  FillPayerTree(data);
  const std::string wzor = data.Text() + "\\ABC\\ZUS\\WZORC.KDU";
  std::string duzy(65536 + 13, '\0');
  for (std::size_t i = 0; i < duzy.size(); ++i)
    duzy[i] = static_cast<char>((i * 7 + 3) % 251);
  std::ofstream(platform::LinuxPath(wzor), std::ios::binary | std::ios::trunc) << duzy;
  EXPECT_EQ(platform::FileFingerprint(wzor), 0x50214074d4da28eULL);
  EXPECT_EQ(platform::TextFingerprint(duzy), 0x50214074d4da28eULL);
}

TEST(FileOperations, KillDeletesTheFileWhateverItsSpelling) {
  testkit::DataFolder data;
  FillPayerTree(data);
  platform::Kill(data.Text() + "\\TYM.DTA");
  EXPECT_FALSE(fs::exists(data.Path() / "tym.dta"));
  EXPECT_TRUE(fs::exists(data.Path() / "instalka.dat"));
}

TEST(FileOperations, NameMovesTheFileUnderTheSpellingGiven) {
  testkit::DataFolder data;
  FillPayerTree(data);
  std::string settings = data.ReadFile("tym.dta");
  platform::Name(data.Text() + "\\tym.dta", data.Text() + "\\ABC\\PERSON\\Tymcz.dta");
  EXPECT_FALSE(fs::exists(data.Path() / "tym.dta"));
  EXPECT_EQ(Contents(data.Path() / "ABC/Person/Tymcz.dta"), settings);
}

TEST(FileOperations, NameChangesOnlyTheLetterCaseOfAFolder) {
  testkit::DataFolder data;
  FillPayerTree(data);
  platform::Name(data.Text() + "\\ABC\\zus", data.Text() + "\\ABC\\Zus");
  EXPECT_FALSE(fs::exists(data.Path() / "ABC/zus"));
  EXPECT_TRUE(fs::is_regular_file(data.Path() / "ABC/Zus/wzorc.kdu"));
}

TEST(FileOperations, FileCopyCopiesTheBytesAndOverwritesTheTarget) {
  testkit::DataFolder data;
  FillPayerTree(data);
  const std::string master = "<KEDU wersja_schematu=\"1\" wzorzec>\r\n";
  data.WriteFile("dane\\wzorc.kdu", master);
  platform::FileCopy(".\\dane\\wzorc.kdu", data.Text() + "\\ABC\\Zus\\wzorc.kdu");
  EXPECT_EQ(Contents(data.Path() / "ABC/zus/wzorc.kdu"), master);
  EXPECT_EQ(Contents(data.Path() / "dane/wzorc.kdu"), master);
  EXPECT_FALSE(fs::exists(data.Path() / "ABC/Zus"));
}

// A copy that meets a full disk, over an earlier target and into a place that
// has none: the target stays as it was (or absent), nothing is left beside it,
// and the error names the target.
TEST(FileOperations, FileCopyOnAFullDiskLeavesTheEarlierTargetOrNone) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier target" : "into a place without one");
    testkit::DataFolder data;
    data.WriteFile("dane\\Dane.dta", std::string(100000, 'n'));
    data.WriteFile("Wspolny\\inny.txt", "inny");
    if (earlier)
      data.WriteFile("Wspolny\\Dane.dta", "stare stawki");
    const std::string shown = testkit::TextOnFullDisk(50000, [&] {
      try {
        platform::FileCopy(data.Text() + "\\dane\\Dane.dta", data.Text() + "\\Wspolny\\Dane.dta");
      } catch (const platform::RuntimeError& e) {
        return std::to_string(e.Number()) + " " + e.DiskFullFile();
      }
      return std::string("copied");
    });
    EXPECT_EQ(shown, "75 " + (data.Path() / "Wspolny" / "Dane.dta").string());
    const std::vector<std::string> left = earlier ? std::vector<std::string>{"Dane.dta", "inny.txt"}
                                                  : std::vector<std::string>{"inny.txt"};
    EXPECT_EQ(Names(data.Path() / "Wspolny"), left);
    if (earlier) {
      EXPECT_EQ(data.ReadFile("Wspolny\\Dane.dta"), "stare stawki");
    }
  }
}

TEST(FileOperations, MkDirMakesAPayerTreeUnderTheSpellingGiven) {
  testkit::DataFolder data;
  platform::MkDir(data.Text() + "\\XYZ");
  for (const char* folder : {"\\Bazy", "\\Karta", "\\Zus", "\\Dokumenty"}) {
    platform::MkDir(data.Text() + "\\xyz" + folder);
  }
  std::map<std::string, std::string> expected = {{"XYZ", "<folder>"},
                                                 {"XYZ/Bazy", "<folder>"},
                                                 {"XYZ/Dokumenty", "<folder>"},
                                                 {"XYZ/Karta", "<folder>"},
                                                 {"XYZ/Zus", "<folder>"}};
  EXPECT_EQ(testkit::FolderTree(data.Path()), expected);
}

TEST(CopyFolder, MakesATreeEqualToItsSource) {
  testkit::DataFolder data;
  FillPayerTree(data);
  fs::create_directory(data.Home() / "D");
  platform::CopyFolder(data.Text(), "D:\\Trelvin");
  EXPECT_EQ(testkit::FolderTree(data.Home() / "D/Trelvin"), testkit::FolderTree(data.Path()));
}

// An earlier copy, named in other letter case, is replaced whole: a file of
// the earlier copy that the folder no longer holds goes with it, and nothing
// is left beside the copy.
TEST(CopyFolder, ReplacesAnEarlierCopyWholeWhateverTheLetterCaseOfItsName) {
  testkit::DataFolder data;
  FillPayerTree(data);
  fs::create_directories(data.Home() / "kopia/abc/ZUS");
  std::ofstream(data.Home() / "kopia/abc/ZUS/WZORC.KDU") << "stara kopia";
  std::ofstream(data.Home() / "kopia/abc/ZUS/B0902.dta") << "usunięty luty";

  EXPECT_EQ(platform::CopyFolder(data.Text(), "C:\\Kopia"), "");

  EXPECT_EQ(testkit::FolderTree(data.Home() / "kopia"), testkit::FolderTree(data.Path()));
  EXPECT_EQ(Names(data.Home()),
            (std::vector<std::string>{data.Path().filename().string(), "kopia"}));
}

// Two trees of 160 cards in the data folder, "Nowa" and "Stara", alike in
// names and unlike in every file's bytes and size, for copies killed at random.
void WriteNewAndOldTrees(const testkit::DataFolder& data) {
  for (int folder = 0; folder < 8; ++folder) {
    for (int file = 0; file < 20; ++file) {
      const std::string name =
          "ABC\\Karta" + std::to_string(folder) + "\\B09" + std::to_string(10 + file) + ".dta";
      data.WriteFile("Nowa\\" + name, "nowa " + name + std::string(2000, 'n'));
      data.WriteFile("Stara\\" + name, "stara " + name + std::string(1000, 's'));
    }
  }
}

// Copies of "Nowa" and of "Stara" in turn to `target`, which holds a copy of
// one of them, killed `kills` times at random moments: after each kill `clear`
// runs and the target is looked at. Tells how many copies were killed and how
// many looks found a tree that is neither whole copy.
std::string MixedCopiesAfterKills(const testkit::DataFolder& data, const std::string& target,
                                  int kills, const std::function<void()>& clear) {
  const auto nowa = testkit::FolderTree(data.Path() / "Nowa");
  const auto stara = testkit::FolderTree(data.Path() / "Stara");
  const fs::path folder = platform::LinuxPath(target);
  int mixed = 0;
  const int killed = testkit::KillAtRandomMoments(
      kills,
      [&] {
        platform::CopyFolder(data.Text() + "\\Nowa", target);
        platform::CopyFolder(data.Text() + "\\Stara", target);
      },
      [&] {
        clear();
        const auto tree = testkit::FolderTree(folder);
        mixed += tree == nowa || tree == stara ? 0 : 1;
      });
  return "killed " + std::to_string(killed) + ", mixed " + std::to_string(mixed);
}

// Copies of one folder over an earlier copy of another, killed at random
// moments as kill -9 or a power cut would end them: the target holds after each
// kill the whole earlier copy or the whole new one, never files of both; the
// next copy clears what a kill left beside the target.
TEST(CopyFolder, AKilledCopyLeavesTheEarlierOrTheNewCopyWholeAndTheNextClearsTheRest) {
  constexpr int kKills = 40;
  const testkit::TemporaryFoldersInMemory inMemory;
  testkit::DataFolder data;
  WriteNewAndOldTrees(data);
  const fs::path kopia = data.Home() / "Kopia";
  const auto nowa = testkit::FolderTree(data.Path() / "Nowa");
  platform::CopyFolder(data.Text() + "\\Stara", "C:\\Kopia");
  const std::vector<std::string> obok = Names(data.Home());
  EXPECT_EQ(MixedCopiesAfterKills(data, "C:\\Kopia", kKills, [] {}),
            "killed " + std::to_string(kKills) + ", mixed 0");

  platform::CopyFolder(data.Text() + "\\Nowa", "C:\\Kopia");
  EXPECT_EQ(testkit::FolderTree(kopia), nowa);
  EXPECT_EQ(Names(data.Home()), obok);
}

// A link to a folder elsewhere (on a stick, say) leads the copy there, and to
// a folder not made yet too; the link stays a link, and nothing is made beside
// it.
TEST(CopyFolder, FollowsALinkToItsFolderAndKeepsTheLink) {
  testkit::DataFolder data;
  FillPayerTree(data);
  fs::create_directories(data.Home() / "Pendrive" / "Kopia");
  std::ofstream(data.Home() / "Pendrive" / "Kopia" / "instalka.dat") << "stara kopia";
  fs::create_directory_symlink(data.Home() / "Pendrive" / "Kopia", data.Home() / "Link");
  fs::create_directory_symlink("Pendrive/Nowa", data.Home() / "LinkDoNowej");

  platform::CopyFolder(data.Text(), "C:\\Link");
  platform::CopyFolder(data.Text(), "C:\\LinkDoNowej");

  EXPECT_TRUE(fs::is_symlink(data.Home() / "Link"));
  EXPECT_TRUE(fs::is_symlink(data.Home() / "LinkDoNowej"));
  EXPECT_EQ(testkit::FolderTree(data.Home() / "Pendrive" / "Kopia"),
            testkit::FolderTree(data.Path()));
  EXPECT_EQ(testkit::FolderTree(data.Home() / "Pendrive" / "Nowa"),
            testkit::FolderTree(data.Path()));
  EXPECT_EQ(Names(data.Home()),
            (std::vector<std::string>{"Link", "LinkDoNowej", "Pendrive", "Trelvin"}));
  EXPECT_EQ(Names(data.Home() / "Pendrive"), (std::vector<std::string>{"Kopia", "Nowa"}));
}

// The folder a stick is mounted on keeps its name and takes the copy inside it,
// on the stick's own room. Copies into it killed at random moments leave, once
// the clearing has run, the whole earlier copy or the whole new one, and no
// leftover; a removal empties the folder and keeps it.
TEST(CopyFolder, IntoAMountPointKilledAtRandomLeavesOneWholeCopyOnceCleared) {
  constexpr int kKills = 40;
  const testkit::TemporaryFoldersInMemory inMemory;
  testkit::DataFolder data;
  WriteNewAndOldTrees(data);
  data.WriteFile("Stara\\instalka.dat", "stara");
  const fs::path nosnik = data.Home() / "Nosnik";
  fs::create_directory(nosnik);
  const auto nowa = testkit::FolderTree(data.Path() / "Nowa");
  const std::string wynik = testkit::TextOnSmallMedium(nosnik, 1 << 24, [&] {
    platform::CopyFolder(data.Text() + "\\Stara", "C:\\Nosnik");
    const std::string kills = MixedCopiesAfterKills(
        data, "C:\\Nosnik", kKills, [] { platform::ClearCutOffCopy("C:\\Nosnik"); });
    platform::CopyFolder(data.Text() + "\\Nowa", "C:\\Nosnik");
    const bool copied = testkit::FolderTree(nosnik) == nowa;
    platform::RemoveFolder("C:\\Nosnik");
    return kills + ", copied " + (copied ? "whole" : "not whole") + ", after removal " +
           (fs::is_directory(nosnik) && fs::is_empty(nosnik) ? "empty" : "not empty");
  });
  EXPECT_EQ(wynik,
            "killed " + std::to_string(kKills) + ", mixed 0, copied whole, after removal empty");
  EXPECT_EQ(Names(data.Home()), (std::vector<std::string>{"Nosnik", "Trelvin"}));
}

TEST(ReplaceFile, PutsTheTemporaryCopyInPlaceOfTheFile) {
  testkit::DataFolder data;
  FillPayerTree(data);
  std::string rewritten = data.ReadFile("tym.dta");
  platform::ReplaceFile(data.Text() + "\\tym.dta", data.Text() + "\\INSTALKA.DAT");
  EXPECT_FALSE(fs::exists(data.Path() / "tym.dta"));
  EXPECT_FALSE(fs::exists(data.Path() / "INSTALKA.DAT"));
  EXPECT_EQ(Contents(data.Path() / "instalka.dat"), rewritten);
}

TEST(ReplaceFile, WorksWhenTheFileDoesNotExistYet) {
  testkit::DataFolder data;
  data.WriteFile("ABC\\instal.dat.tym", "\"Lista płac pracowników\",\"PRAC\",\"a\"\r\n");
  platform::ReplaceFile(data.Text() + "\\ABC\\instal.dat.tym", data.Text() + "\\ABC\\instal.dat");
  EXPECT_EQ(data.ReadFile("ABC\\instal.dat"), "\"Lista płac pracowników\",\"PRAC\",\"a\"\r\n");
  EXPECT_FALSE(fs::exists(data.Path() / "ABC/instal.dat.tym"));
}

// A reader that looks at the file all the time a writer keeps replacing it must
// always find one whole version: a delete followed by a rename would let it see
// no file at all in between.
TEST(ReplaceFile, LeavesEitherTheOldOrTheNewFileNeverNone) {
  testkit::DataFolder data;
  const std::string versions[] = {std::string(4096, 'A'), std::string(8192, 'B')};
  data.WriteFile("Dane.dta", versions[0]);
  const fs::path file = data.Path() / "Dane.dta";
  std::atomic<bool> writing = true;
  int missing = 0;
  int torn = 0;
  std::thread reader([&] {
    while (writing) {
      std::ifstream in(file, std::ios::binary);
      if (!in) {
        ++missing;
        continue;
      }
      std::string seen{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (seen != versions[0] && seen != versions[1])
        ++torn;
    }
  });
  for (int i = 1; i <= 300; ++i) {
    data.WriteFile("tymczd.dta", versions[i % 2]);
    platform::ReplaceFile(data.Text() + "\\tymczd.dta", data.Text() + "\\Dane.dta");
  }
  writing = false;
  reader.join();
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Contents(file), versions[0]);
}

// A replace that fails once the temporary file was found removes it, and
// touches nothing else.
TEST(ReplaceFile, AFailureRemovesTheTemporaryFileOnly) {
  const ErrorCase cases[] = {
      {"into missing folder",
       [](auto& d) { platform::ReplaceFile(d + "\\tym.dta", d + "\\XYZ\\instalka.dat"); }, 76},
      {"onto a folder",
       [](auto& d) { platform::ReplaceFile(d + "\\tym.dta", d + "\\ABC\\Person"); }, 75},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.operation);
    testkit::DataFolder data;
    FillPayerTree(data);
    std::map<std::string, std::string> expected = testkit::FolderTree(data.Path());
    expected.erase("tym.dta");
    EXPECT_EQ(testkit::ErrorNumber([&] { c.run(data.Text()); }), c.number);
    EXPECT_EQ(testkit::FolderTree(data.Path()), expected);
  }
}

// The temporary file is new and empty whatever lies in the folder, even a file
// of the very name asked for in another letter case, which stays untouched.
TEST(CreateTemporaryFile, MakesANewEmptyFileBesideTheOthers) {
  testkit::DataFolder data;
  data.WriteFile("bazy\\TYMCZ.dta", "pay file");
  const std::string first = platform::CreateTemporaryFile(data.Text() + "\\bazy\\tymcz.dta");
  const std::string second = platform::CreateTemporaryFile(data.Text() + "\\bazy\\tymcz.dta");
  EXPECT_NE(first, second);
  for (const std::string& path : {first, second}) {
    EXPECT_EQ(path.rfind(data.Text() + "\\bazy\\TYMCZ.dta.", 0), 0u) << path;
    EXPECT_EQ(Contents(platform::LinuxPath(path)), "");
  }
  EXPECT_EQ(data.ReadFile("bazy\\TYMCZ.dta"), "pay file");
  EXPECT_EQ(testkit::FolderTree(data.Path() / "bazy").size(), 3u);
}

// The ending of a temporary file made in `folder`, a new folder of the data
// folder.
std::string EndingMadeIn(const testkit::DataFolder& data, const std::string& folder) {
  fs::create_directory(data.Path() / folder);
  const std::string path = platform::CreateTemporaryFile(data.Text() + "\\" + folder + "\\t.dta");
  return path.substr(path.rfind('.'));
}

// Processes forked from one that has made temporary files (as the kill tests
// fork their children) draw endings of their own: a child never tries the names
// its parent or another child tries next, so copies cut off in one leave no
// names the others must step over.
TEST(CreateTemporaryFile, EachForkedProcessDrawsEndingsOfItsOwn) {
  testkit::DataFolder data;
  const std::string parentsFirst = EndingMadeIn(data, "rodzic");
  for (const char* child : {"dziecko1", "dziecko2"}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      try {
        EndingMadeIn(data, child);
      } catch (...) {
      }
      ::_exit(0);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  }
  const std::string parentsNext = EndingMadeIn(data, "rodzic2");
  std::vector<std::string> endings = {parentsFirst, parentsNext};
  for (const char* child : {"dziecko1", "dziecko2"}) {
    const std::vector<std::string> made = Names(data.Path() / child);
    ASSERT_EQ(made.size(), 1u) << child;
    endings.push_back(made[0].substr(made[0].rfind('.')));
  }
  std::sort(endings.begin(), endings.end());
  EXPECT_EQ(std::adjacent_find(endings.begin(), endings.end()), endings.end())
      << endings[0] << " " << endings[1] << " " << endings[2] << " " << endings[3];
}

TEST(CreateTemporaryFile, InAMissingFolderIsError76) {
  testkit::DataFolder data;
  EXPECT_EQ(testkit::ErrorNumber(
                [&] { platform::CreateTemporaryFile(data.Text() + "\\XYZ\\tymcz.dta"); }),
            76);
}

// What an append leaves: all of it when it succeeds; on a failure the file as
// it was, or no file when there was none.
TEST(AppendWhole, KeepsAWholeAppendAndUndoesAFailedOne) {
  const auto appendThenFail = [](bool fail) {
    return [fail](platform::RecordWriter& writer) {
      writer.Print("\"half");
      if (fail)
        throw platform::RuntimeError(75, "Path/File access error");
    };
  };
  testkit::DataFolder data;
  const fs::path file = data.Path() / "osoby.per";
  const std::string path = data.Text() + "\\osoby.per";

  EXPECT_EQ(testkit::ErrorNumber([&] { platform::AppendWhole(path, appendThenFail(true)); }), 75);
  EXPECT_FALSE(fs::exists(file));

  data.WriteFile("osoby.per", "\"ANNA\"\r\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::AppendWhole(path, appendThenFail(true)); }), 75);
  EXPECT_EQ(data.ReadFile("osoby.per"), "\"ANNA\"\r\n");

  platform::AppendWhole(path, appendThenFail(false));
  EXPECT_EQ(data.ReadFile("osoby.per"), "\"ANNA\"\r\n\"half");
}

// The record fits the writer's buffer, so every write succeeds and only the
// closing write meets the full disk: the append must fail all the same and cut
// the file back, though the step itself never closes the writer.
TEST(AppendWhole, FailsWhenOnlyTheClosingWriteFindsTheDiskFull) {
  testkit::DataFolder data;
  data.WriteFile("osoby.per", "\"ANNA\"\r\n");
  const std::string path = data.Text() + "\\osoby.per";
  const int error = testkit::ErrorNumberOnFullDisk(20, [&] {
    platform::AppendWhole(path, [](platform::RecordWriter& writer) {
      writer.Write("KOWALSKI", "JAN", "80010112345");
    });
  });
  EXPECT_EQ(error, 75);
  EXPECT_EQ(data.ReadFile("osoby.per"), "\"ANNA\"\r\n");
}

// A file larger than the room left: copying its bytes into the temporary copy
// meets the full disk before the append does, and that too is a full disk
// naming the file, which stays as it was.
TEST(AppendWhole, AFileLargerThanTheRoomLeftIsAFullDiskNamingIt) {
  testkit::DataFolder data;
  const std::string before(100000, 'x');
  data.WriteFile("osoby.per", before);
  const std::string shown = testkit::TextOnFullDisk(50000, [&] {
    try {
      platform::AppendWhole(data.Text() + "\\osoby.per",
                            [](platform::RecordWriter& writer) { writer.Print("y"); });
    } catch (const platform::RuntimeError& e) {
      return std::to_string(e.Number()) + " " + e.DiskFullFile();
    }
    return std::string("appended");
  });
  EXPECT_EQ(shown, "75 " + (data.Path() / "osoby.per").string());
  EXPECT_EQ(data.ReadFile("osoby.per"), before);
  EXPECT_EQ(testkit::FolderTree(data.Path()).count("osoby.per"), 1u);
}

// The copy an append makes of the file keeps its permissions, so the file
// appended to keeps them too.
TEST(AppendWhole, KeepsTheFilesPermissions) {
  testkit::DataFolder data;
  data.WriteFile("osoby.per", "\"ANNA\"\r\n");
  const fs::perms kadry = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(data.Path() / "osoby.per", kadry);
  platform::AppendWhole(data.Text() + "\\osoby.per",
                        [](platform::RecordWriter& writer) { writer.Print("y"); });
  EXPECT_EQ(fs::status(data.Path() / "osoby.per").permissions(), kadry);
}

// Appends of records larger than one write, killed at random moments as kill -9
// or a power cut would end them: the file holds whole records only, and a kill
// leaves at most a temporary copy beside it, named for the start's clearing.
TEST(AppendWhole, AKillAtAnyMomentLeavesOnlyWholeRecords) {
  constexpr int kKills = 30;
  const testkit::TemporaryFoldersInMemory inMemory;
  for (const std::size_t size : {std::size_t{6363}, std::size_t{40000}}) {
    SCOPED_TRACE(size);
    testkit::DataFolder data;
    const fs::path file = data.Path() / "CPB2025.dta";
    const std::string path = data.Text() + "\\CPB2025.dta";
    const std::string record = std::string(size - 2, 'x') + "\r\n";
    int torn = 0;
    int otherFiles = 0;
    const int killed = testkit::KillAtRandomMoments(
        kKills,
        [&] {
          platform::AppendWhole(path,
                                [&](platform::RecordWriter& writer) { writer.Print(record); });
        },
        [&] {
          const std::string content = Contents(file);
          std::string whole;
          while (whole.size() < content.size())
            whole += record;
          torn += content == whole ? 0 : 1;
          if (content.size() > 3 * record.size())
            fs::remove(file);
          for (const fs::directory_entry& entry : fs::directory_iterator(data.Path())) {
            const std::string name = entry.path().filename().string();
            otherFiles += platform::IsTemporaryFileName(name) || name == "CPB2025.dta" ? 0 : 1;
            if (platform::IsTemporaryFileName(name))
              fs::remove(entry.path());
          }
        });
    EXPECT_EQ(killed, kKills) << "an append failed by itself";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(otherFiles, 0);
  }
}

}  // namespace
