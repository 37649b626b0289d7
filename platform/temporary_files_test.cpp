// Clearing away old temporary copies: which names go, which stay, and that links
// and unreadable folders are left alone.
#include "platform/temporary_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/clock.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class RemoveOldTemporaryFilesTest : public ::testing::Test {
 protected:
  // A file of the data folder last changed `age` before now.
  // Written as spelled: names that differ in letter case are files of their own.
  void Write(const std::string& path, std::chrono::hours age) const {
    const fs::path file = data_.Path() / path;
    fs::create_directories(file.parent_path());
    { std::ofstream(file) << "\"Kowalski\",\"Jan\"\r\n"; }
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
  }

  // Every entry left under the data folder, links included, by relative path.
  std::set<std::string> Left() const {
    std::set<std::string> left;
    for (auto entry = fs::recursive_directory_iterator(data_.Path());
         entry != fs::recursive_directory_iterator(); ++entry)
      left.insert(entry->path().lexically_relative(data_.Path()).string());
    return left;
  }

  testkit::DataFolder data_;
  testkit::FixedClock clock_{platform::LocalTimeOf(std::time(nullptr))};
};

TEST_F(RemoveOldTemporaryFilesTest, RemovesOnlyTheProgramsOwnCopiesOlderThanADay) {
  const std::string removed[] = {"tymcz.dta.~kopia-ab12cd34", "ABC/bazy/TYMCZ.dta.~kopia-0a1b2c3d",
                                 "ABC/person/raport.txt.~kopia-zzzzzzzz"};
  const std::string kept[] = {
      "tym.dta.~kopia-k3m9p2q7",        // changed less than a day ago
      "Lista.per",                      // a data file
      "tymcz.ror.20241231",             // a user's own file: no mark
      "tymcz.dta.ab12cd34",             // the unique ending without the mark
      "tymcz.dta.~kopia-ab12cd3",       // ending too short
      "tymcz.dta.~kopia-ab12cd345",     // ending too long
      "tymcz.dta.~kopia-AB12CD34",      // capitals are never in the ending
      "tymcz.dta.~kopia-ab12-d34",      // a character never in the ending
      "tymcz.dta.~kopia-ab12cd34.bak",  // something after the ending
      "tymcz.dta~kopia-ab12cd34",       // no dot before the mark
      ".~kopia-ab12cd34",               // the ending alone, no stem
      "ABC/bazy/tymcz.dta",             // the stem alone
  };
  for (const std::string& name : removed)
    Write(name, 25h);
  for (const std::string& name : kept)
    Write(name, name == "tym.dta.~kopia-k3m9p2q7" ? 23h : 48h);

  platform::RemoveOldTemporaryFiles(data_.Text());

  std::set<std::string> expected{"ABC", "ABC/bazy", "ABC/person"};
  expected.insert(std::begin(kept), std::end(kept));
  EXPECT_EQ(Left(), expected);

  // The age is measured by the program's clock.
  clock_.Advance(std::chrono::hours(2));
  platform::RemoveOldTemporaryFiles(data_.Text());
  EXPECT_FALSE(fs::exists(data_.Path() / "tym.dta.~kopia-k3m9p2q7"));
  EXPECT_TRUE(fs::exists(data_.Path() / "Lista.per"));
}

TEST_F(RemoveOldTemporaryFilesTest, NeverFollowsALink) {
  const fs::path outside = testkit::MakeTemporaryFolder("trelvin-outside-");
  const fs::path target = outside / "tymcz.dta.~kopia-ab12cd34";
  { std::ofstream(target) << "cudzy\r\n"; }
  fs::last_write_time(target, fs::file_time_type::clock::now() - 48h);
  fs::create_symlink(target, data_.Path() / "tymcz.dta.~kopia-ffffffff");
  fs::create_directory_symlink(outside, data_.Path() / "ABC");

  platform::RemoveOldTemporaryFiles(data_.Text());

  EXPECT_TRUE(fs::is_symlink(data_.Path() / "tymcz.dta.~kopia-ffffffff"));
  EXPECT_TRUE(fs::is_symlink(data_.Path() / "ABC"));
  EXPECT_TRUE(fs::exists(target));
  fs::remove_all(outside);
}

TEST_F(RemoveOldTemporaryFilesTest, AFolderThatCannotBeReadIsPassedOverSilently) {
  Write("tymcz.dta.~kopia-ab12cd34", 48h);
  Write("ABC/zamkniety/tymcz.dta.ab12cd34", 48h);
  const fs::path closed = data_.Path() / "ABC" / "zamkniety";
  fs::permissions(closed, fs::perms::none);

  EXPECT_NO_THROW(platform::RemoveOldTemporaryFiles(data_.Text()));
  EXPECT_NO_THROW(platform::RemoveOldTemporaryFiles(data_.Text() + "\\brak"));

  fs::permissions(closed, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(data_.Path() / "tymcz.dta.~kopia-ab12cd34"));
  if (geteuid() != 0) {  // the superuser reads any folder
    EXPECT_TRUE(fs::exists(closed / "tymcz.dta.~kopia-ab12cd34"));
  }
}

}  // namespace
