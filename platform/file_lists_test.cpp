// The drive, folder and file lists over a temporary folder tree.
#include "platform/file_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/form.h"

namespace {

namespace fs = std::filesystem;

class FrmSciezka : public platform::Form {
 public:
  FrmSciezka() : Form("frmSciezka") {
    // The path is read while Change fires, so the record also proves that the list is updated
    // before its handlers run.
    dirFolder.Change.Connect([this] { zmiany.push_back(dirFolder.Path()); });
    dirFolder.Click.Connect([this] { ++klikniecia; });
    filPliki.Click.Connect([this] { ++klikniecia; });
  }
  platform::DriveListBox drvStacjaDyskow{*this, "drvStacjaDyskow"};
  platform::DirListBox dirFolder{*this, "dirFolder"};
  platform::FileListBox filPliki{*this, "filPliki"};
  std::vector<std::string> zmiany;
  int klikniecia = 0;
};

class FileListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so that tests run side by side do not share a tree.
    root = fs::temp_directory_path() /
           ("trelvin-lists-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // ".ukryty" is there to be left out: no list may show it.
    for (const char* folder :
         {"Trelvin/dane", "Trelvin/Zus", "Trelvin/Dokumenty", "Trelvin/.ukryty", "Łódź"})
      fs::create_directories(root / folder);
    for (const char* file : {"Trelvin/Dokumenty/AngażN.rtf", "Trelvin/Dokumenty/DodatekT.RTF",
                             "Trelvin/Dokumenty/notatka.txt", "Trelvin/instalka.dat"})
      std::ofstream(root / file) << "x";
  }
  void TearDown() override { fs::remove_all(root); }

  // Gives 0 when the action raises no error; an exception of another type passes through and fails
  // the test.
  int ErrorNumber(const std::function<void()>& action) {
    try {
      action();
    } catch (const platform::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  }

  fs::path root;
  // Built with the fixture, before SetUp makes the tree, so the lists start at the process's
  // current folder and each test sets its own path.
  FrmSciezka okno;
};

TEST_F(FileListsTest, FolderListShowsSubfoldersInPolishOrderAndFiresChangeOnce) {
  okno.dirFolder.SetPath(root.string());
  // The separator at the end is trimmed, so this is the same folder again and `zmiany` keeps its
  // single entry.
  okno.dirFolder.SetPath(root.string() + "/");
  ASSERT_EQ(okno.dirFolder.ListCount(), 2);
  // Polish order puts Ł before T; by plain bytes "Łódź" would come after "Trelvin".
  EXPECT_EQ(okno.dirFolder.List(0), root.string() + "/Łódź");
  EXPECT_EQ(okno.dirFolder.List(1), root.string() + "/Trelvin");
  EXPECT_EQ(okno.zmiany, std::vector<std::string>{root.string()});
}

TEST_F(FileListsTest, DoubleClickOpensAFolderAndTheFoldersAboveAreListed) {
  okno.dirFolder.SetPath(root.string());
  okno.dirFolder.ClickItem(1);
  EXPECT_EQ(okno.dirFolder.ListIndex(), 1);
  EXPECT_EQ(okno.klikniecia, 1);
  // A single click only highlights the entry; the open folder stays.
  EXPECT_EQ(okno.dirFolder.Path(), root.string());

  okno.dirFolder.DoubleClickItem(1);
  std::string trelvin = root.string() + "/Trelvin";
  EXPECT_EQ(okno.dirFolder.Path(), trelvin);
  EXPECT_EQ(okno.dirFolder.ListIndex(), -1);
  std::vector<std::string> podfoldery;
  for (int i = 0; i < okno.dirFolder.ListCount(); ++i)
    podfoldery.push_back(okno.dirFolder.List(i));
  // "dane" leads because letter case is ignored; by plain bytes the capitals would come first. The
  // hidden folder and the file instalka.dat are missing from the list.
  EXPECT_EQ(podfoldery, (std::vector<std::string>{trelvin + "/dane", trelvin + "/Dokumenty",
                                                  trelvin + "/Zus"}));
  EXPECT_EQ(okno.dirFolder.List(-1), trelvin);
  EXPECT_EQ(okno.dirFolder.List(-2), root.string());
  EXPECT_EQ(okno.zmiany.back(), trelvin);
}

TEST_F(FileListsTest, MissingFolderIsError76AndKeepsThePath) {
  okno.dirFolder.SetPath(root.string());
  EXPECT_EQ(ErrorNumber([&] { okno.dirFolder.SetPath(root.string() + "\\Brak"); }), 76);
  EXPECT_EQ(ErrorNumber([&] { okno.filPliki.SetPath(root.string() + "/Brak"); }), 76);
  // The tree's root has two subfolders, so 2 is the first index outside.
  EXPECT_EQ(ErrorNumber([&] { (void)okno.dirFolder.List(2); }), 381);
  EXPECT_EQ(okno.dirFolder.Path(), root.string());
}

TEST_F(FileListsTest, FileListFiltersByPatternIgnoringCase) {
  okno.filPliki.SetPath(root.string() + "\\Trelvin\\Dokumenty");
  struct Case {
    const char* pattern;
    std::vector<std::string> files;
  };
  // Several patterns give one list in name order, not pattern order: "*.txt;d*" lists DodatekT.RTF
  // first. "*.dat" finds nothing because instalka.dat lies one folder up.
  const std::vector<Case> cases = {
      {"*.*", {"AngażN.rtf", "DodatekT.RTF", "notatka.txt"}},
      {"*.rtf", {"AngażN.rtf", "DodatekT.RTF"}},
      {"*.txt;d*", {"DodatekT.RTF", "notatka.txt"}},
      {"Anga?N.*", {"AngażN.rtf"}},
      {"*.dat", {}},
  };
  for (const Case& c : cases) {
    okno.filPliki.SetPattern(c.pattern);
    std::vector<std::string> files;
    for (int i = 0; i < okno.filPliki.ListCount(); ++i)
      files.push_back(okno.filPliki.List(i));
    EXPECT_EQ(files, c.files) << c.pattern;
  }
}

TEST_F(FileListsTest, ChosenFileGivesItsNameAndClick) {
  okno.filPliki.SetPath((root / "Trelvin" / "Dokumenty").string());
  okno.filPliki.ClickItem(1);
  EXPECT_EQ(okno.filPliki.FileName(), "DodatekT.RTF");
  // Only the click counts: listing the files in SetPath fired no Click.
  EXPECT_EQ(okno.klikniecia, 1);
  // This fires Click as well, but the count was checked before it.
  okno.filPliki.SetFileName("angażn.RTF");
  EXPECT_EQ(okno.filPliki.ListIndex(), 0);
  EXPECT_EQ(okno.filPliki.FileName(), "AngażN.rtf");
  // Three files are listed, so 3 is the first index past the end.
  EXPECT_EQ(ErrorNumber([&] { okno.filPliki.ClickItem(3); }), 381);
}

TEST_F(FileListsTest, DriveIsTakenFromAnyPathAndAlwaysOffersC) {
  // Only the letter is used; the rest of the path is not looked up, so the folder need not exist.
  okno.drvStacjaDyskow.SetDrive("C:\\Trelvin");
  EXPECT_EQ(okno.drvStacjaDyskow.Drive(), "c:");
  std::vector<std::string> drives = okno.drvStacjaDyskow.List();
  EXPECT_NE(std::find(drives.begin(), drives.end(), "c:"), drives.end());
}

}  // namespace
