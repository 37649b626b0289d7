// The chain of settings files from the program folder to the data folder: where
// it ends, which password opens that folder, and a chain that runs in a loop.
#include "common/ustawienia_lancuch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/haslo.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

class LancuchUstawienTest : public ::testing::Test {
 protected:
  void SetUp() override { testkit::ResetState(); }

  // Writes the settings of the folder C:\<nazwa> (the data folder itself when
  // the name is empty) with the given password and item 2.
  void Zapisz(const std::string& nazwa, const std::string& haslo,
              const std::string& folderDanych) const {
    ZapiszPlik(nazwa, "\"" + haslo + "\",\"" + folderDanych +
                          "\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");
  }
  void ZapiszPlik(const std::string& nazwa, const std::string& linia) const {
    const std::filesystem::path folder = nazwa.empty() ? folder_.Path() : folder_.Home() / nazwa;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "instalka.dat", std::ios::binary) << linia;
  }

  testkit::DataFolder folder_;
};

TEST_F(LancuchUstawienTest, TheChainEndsWhereTheSettingsNameTheirOwnFolderOrNone) {
  struct Przypadek {
    const char* opis;
    std::string programu;  // item 2 of the program folder
    std::vector<std::string> foldery;
    bool wlasneUstawienia;
  };
  const Przypadek przypadki[] = {
      {"the program folder itself", folder_.Text(), {folder_.Text()}, true},
      {"no data folder named", "", {folder_.Text()}, true},
      {"B naming itself", "C:\\B", {folder_.Text(), "C:\\B"}, true},
      {"B naming C", "C:\\Posredni", {folder_.Text(), "C:\\Posredni", "C:\\C"}, true},
      {"a folder without settings", "C:\\Brak", {folder_.Text(), "C:\\Brak"}, false},
  };
  Zapisz("B", "", "C:\\B");
  Zapisz("Posredni", "", "C:\\C");
  Zapisz("C", SkrotHasla("Tajne"), "C:\\C");
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz("", "", p.programu);

    const LancuchUstawien lancuch = SledzLancuchUstawien(folder_.Text());

    EXPECT_EQ(lancuch.foldery, p.foldery);
    EXPECT_FALSE(lancuch.petla);
    EXPECT_EQ(lancuch.wlasneUstawienia, p.wlasneUstawienia);
  }
}

// The data folder's own password opens it; without one, the program folder's.
TEST_F(LancuchUstawienTest, TheDataFoldersOwnPasswordOpensItElseTheProgramFolders) {
  Zapisz("", SkrotHasla("Kadry"), "C:\\B");
  Zapisz("B", SkrotHasla("Inne"), "C:\\C");
  for (const char* haslo : {"Tajne", ""}) {
    SCOPED_TRACE(haslo);
    Zapisz("C", HasloDoZapisu(haslo), "C:\\C");

    const LancuchUstawien lancuch = SledzLancuchUstawien(folder_.Text());

    EXPECT_EQ(lancuch.WlasneHasloFolderuDanych().has_value(), *haslo != '\0');
    EXPECT_TRUE(HasloZgodne(*haslo ? haslo : "Kadry", lancuch.HasloDostepuDanych()));
    EXPECT_FALSE(HasloZgodne("Inne", lancuch.HasloDostepuDanych()));
  }
}

TEST_F(LancuchUstawienTest, AFolderMetAgainEndsTheChainAsALoop) {
  Zapisz("", "", "C:\\B");
  Zapisz("B", "", "C:\\C");
  Zapisz("C", SkrotHasla("Tajne"), "C:\\b");

  const LancuchUstawien lancuch = SledzLancuchUstawien(folder_.Text());

  EXPECT_TRUE(lancuch.petla);
  EXPECT_EQ(lancuch.foldery, (std::vector<std::string>{folder_.Text(), "C:\\B", "C:\\C", "C:\\b"}));
  EXPECT_FALSE(lancuch.WlasneHasloFolderuDanych().has_value());
}

TEST_F(LancuchUstawienTest, SettingsCutShortOnTheWayAreError62) {
  Zapisz("", "", "C:\\B");
  ZapiszPlik("B", "\"\",\"C:\\C\",\"ABC\"\r\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { SledzLancuchUstawien(folder_.Text()); }), 62);
}

}  // namespace
