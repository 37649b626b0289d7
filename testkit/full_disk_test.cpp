// The full-disk step: what the child's step ends with comes back as its error
// number, and a write past the limit fails instead of stopping the child.
#include "testkit/full_disk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/error.h"
#include "testkit/data_folder.h"

namespace {

TEST(ErrorNumberOnFullDisk, GivesBackHowTheStepEnded) {
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(100, [] {}), 0);
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(100, [] { throw platform::RuntimeError(53, "x"); }), 53);
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(100, [] { throw std::logic_error("x"); }), -1);
}

TEST(ErrorNumberOnFullDisk, AWritePastTheLimitFailsAndKeepsWhatFitted) {
  testkit::DataFolder data;
  const std::filesystem::path file = data.Path() / "pelny.dta";
  const int wynik = testkit::ErrorNumberOnFullDisk(10, [&] {
    std::FILE* plik = std::fopen(file.c_str(), "wb");
    const bool zapisany = std::fwrite("0123456789ABCDEF", 1, 16, plik) == 16;
    const bool zamkniety = std::fclose(plik) == 0;
    if (!zapisany || !zamkniety)
      throw platform::RuntimeError(75, "full");
  });
  EXPECT_EQ(wynik, 75);
  EXPECT_EQ(data.ReadFile("pelny.dta"), "0123456789");
}

TEST(TextOnFullDisk, GivesBackTheStepsTextOrHowItFailed) {
  EXPECT_EQ(testkit::TextOnFullDisk(100, [] { return std::string(10000, 'x'); }),
            std::string(10000, 'x'));
  EXPECT_EQ(
      testkit::TextOnFullDisk(100, []() -> std::string { throw platform::RuntimeError(75, "x"); }),
      "(no text: error 75)");
}

// Files on the small medium fit together up to its room only, and the medium
// with its files is gone once the step ends.
TEST(TextOnSmallMedium, HoldsFilesUpToItsRoomInAllAndOnlyForTheStep) {
  testkit::DataFolder data;
  const std::filesystem::path nosnik = data.Path() / "Nosnik";
  std::filesystem::create_directory(nosnik);
  const auto zapisz = [](const std::filesystem::path& file) {
    std::FILE* plik = std::fopen(file.c_str(), "wb");
    const std::string bajty(60000, 'x');
    const bool zapisany =
        plik != nullptr && std::fwrite(bajty.data(), 1, bajty.size(), plik) == bajty.size();
    const bool zamkniety = plik != nullptr && std::fclose(plik) == 0;
    return zapisany && zamkniety ? "zapisany " : "brak miejsca ";
  };
  const std::string tekst = testkit::TextOnSmallMedium(nosnik, 100000, [&] {
    std::string wynik = zapisz(nosnik / "a.dta");
    return wynik + zapisz(nosnik / "b.dta");
  });
  EXPECT_EQ(tekst, "zapisany brak miejsca ");
  EXPECT_TRUE(std::filesystem::is_empty(nosnik));
}

}  // namespace
