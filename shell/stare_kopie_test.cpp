// The start's clearing of temporary copies: every copy a cut-off rewrite or
// append left, whatever file it was for, goes once it is a day old; a user's own
// file that merely looks like a copy stays.
#include "shell/stare_kopie.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class StareKopieTest : public ::testing::Test {
 protected:
  // A temporary copy as the program makes one beside `plik` under the stem
  // `rdzen`, last changed `wiek` ago.
  fs::path Kopia(const std::string& rdzen, std::chrono::hours wiek) const {
    const fs::path kopia =
        platform::LinuxPath(platform::CreateTemporaryFile(data_.Text() + "\\" + rdzen));
    Postarz(kopia, wiek);
    return kopia;
  }

  void Postarz(const fs::path& plik, std::chrono::hours wiek) const {
    std::ofstream(plik, std::ios::app) << "\"KOWALSKI\",\"JAN\"\r\n";
    fs::last_write_time(plik, fs::file_time_type::clock::now() - wiek);
  }

  testkit::DataFolder data_;
  testkit::FixedClock zegar_{platform::LocalTimeOf(std::time(nullptr))};
};

// The copies of the contribution grid's save ("rcp<yymm>.tym"), of the rates
// file's start ("tymczd.dta") and of the staff sort ("<list>.tym"), two days
// old, go; a fresh copy, the data files and a user's own "tymcz.ror.20241231"
// stay byte for byte.
TEST_F(StareKopieTest, OldCopiesOfEveryKindGoAndNothingElse) {
  for (const char* folder : {"ORVETA\\zus", "dane", "ORVETA\\person", "ORVETA\\bank"})
    data_.WriteFile(std::string(folder) + "\\.keep", "");
  data_.WriteFile("ORVETA\\zus\\rcp0903.dta", "\"KOWALSKI\"\r\n");
  data_.WriteFile("ORVETA\\person\\PROD.per", "\"KOWALSKI\"\r\n");
  data_.WriteFile("ORVETA\\bank\\tymcz.ror.20241231", "\"przelewy grudnia\"\r\n");
  Postarz(data_.Path() / "ORVETA" / "bank" / "tymcz.ror.20241231", 48h);
  const fs::path usuniete[] = {
      Kopia("ORVETA\\zus\\rcp0903.tym", 48h), Kopia("dane\\tymczd.dta", 48h),
      Kopia("ORVETA\\person\\PROD.tym", 48h), Kopia("ORVETA\\person\\PROD.per", 48h)};
  const fs::path swieza = Kopia("ORVETA\\zus\\rcp0903.tym", 23h);
  std::map<std::string, std::string> zostaja = testkit::FolderTree(data_.Path());
  for (const fs::path& kopia : usuniete)
    zostaja.erase(kopia.lexically_relative(data_.Path()).string());

  trelvin::UsunStareKopieZmian(data_.Text());

  EXPECT_EQ(testkit::FolderTree(data_.Path()), zostaja);
  EXPECT_TRUE(fs::exists(swieza));
}

// The settlement writers' working files that a stopped program left beside a
// set go once a day old, in whatever case the folder holds them; a fresh one
// (a writer at work) and the settlement file itself stay.
TEST_F(StareKopieTest, OldWorkingFilesOfTheSettlementWritersGo) {
  const std::map<std::string, std::chrono::hours> pliki = {
      {"ORVETA/zus/Tymcza.kdu", 48h},
      {"ORVETA/zus/TYMCZA1.KDU", 30h},
      {"SZKOLA/zus/Tymcza.kdu", 23h},
      {"ORVETA/zus/200910~1rozliczeniowe.KDU", 48h},
      {"ORVETA/zus/Tymcza.kdu.txt", 48h}};
  for (const auto& [plik, wiek] : pliki) {
    std::filesystem::create_directories((data_.Path() / plik).parent_path());
    Postarz(data_.Path() / plik, wiek);
  }
  std::map<std::string, std::string> zostaja = testkit::FolderTree(data_.Path());
  zostaja.erase("ORVETA/zus/Tymcza.kdu");
  zostaja.erase("ORVETA/zus/TYMCZA1.KDU");

  trelvin::UsunStareKopieZmian(data_.Text());

  EXPECT_EQ(testkit::FolderTree(data_.Path()), zostaja);
}

}  // namespace
