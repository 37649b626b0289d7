// The settings file instalka.dat: its eight items read into the shared
// variables, written back unchanged where no writer changes them, and the
// password kept only as a hash.
#include "common/ustawienia.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/global_state.h"
#include "common/haslo.h"
#include "platform/files.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"
#include "testkit/temporary_folder.h"

namespace {

using namespace trelvin;
namespace fs = std::filesystem;

// Runs the settings functions against real instalka.dat files and compares the returned struct,
// the shared variables and the raw bytes left on disk. Tests of a writer first point SciezkaDanych
// at the folder whose file is to be rewritten, because the writer finds its file through that
// variable and not through item 2. The reading tests pass the folder directly, and damaged or
// unreachable files are told apart by their error numbers. This line is the common starting file:
// its item 5 is empty and its item 7 is the bare number 3.
const char kUstawienia[] = "\"\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n";

class Ustawienia : public ::testing::Test {
 protected:
  void SetUp() override { testkit::ResetState(); }

  testkit::DataFolder folder_;
};

TEST_F(Ustawienia, ReadingFillsTheSharedVariablesAndKeepsItems5And7) {
  folder_.WriteFile("instalka.dat", kUstawienia);

  const UstawieniaProgramu u = WczytajUstawienia(folder_.Text());

  EXPECT_EQ(HasloDostepu, "");
  EXPECT_EQ(SciezkaDanych, "C:\\Trelvin");
  EXPECT_EQ(SkrotPlatnika, "ABC");
  EXPECT_EQ(RodzajDrukarki, "L");
  EXPECT_EQ(SymbolZestawu, "A");
  EXPECT_EQ(DataListy, "15-03-2009");
  // Nothing between two commas reads as an Empty variant, not as 0 or an empty string. Items 5 and
  // 7 are checked in the returned struct, the others in the shared variables.
  EXPECT_TRUE(u.Pole5.IsEmpty());
  EXPECT_EQ(u.NumerPlatnika, platform::Variant(3));
}

TEST_F(Ustawienia, AWriterChangesOnlyItsItemAndLeavesNoTemporaryFile) {
  folder_.WriteFile("instalka.dat", kUstawienia);
  SciezkaDanych = folder_.Text();

  EXPECT_TRUE(ZmienUstawienia([](UstawieniaProgramu& u) {
    // The callback edits the settings read from the file; returning true lets the write go ahead
    // and becomes the call's own result.
    u.DataListy = "31-01-2010";
    return true;
  }));

  // Item 2 still names C:\Trelvin although SciezkaDanych holds the test folder: the writer starts
  // from the file's items, not from the variables.
  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"31-01-2010\"\r\n");
  EXPECT_FALSE(platform::FileExists(folder_.Text() + "\\tym.dta"));
  EXPECT_EQ(DataListy, "15-03-2009");  // the variables hold what was read
}

TEST_F(Ustawienia, AWriterRewritesTheFileItReadWhateverItem2Names) {
  folder_.WriteFile("instalka.dat", kUstawienia);  // item 2 names C:\Trelvin
  folder_.WriteFile("Kopia\\instalka.dat",
                    "\"\",\"C:\\Trelvin\",\"XYZ\",\"A\",0,\"B\",,\"01-02-2009\"\r\n");
  // Two files now name the same folder in item 2, and neither lies there. Only the one in the
  // folder SciezkaDanych names may change.
  SciezkaDanych = folder_.Text() + "\\Kopia";

  ZmienUstawienia([](UstawieniaProgramu& u) {
    u.RodzajDrukarki = "I";
    return true;
  });

  EXPECT_EQ(folder_.ReadFile("Kopia\\instalka.dat"),
            "\"\",\"C:\\Trelvin\",\"XYZ\",\"I\",0,\"B\",,\"01-02-2009\"\r\n");
  EXPECT_EQ(folder_.ReadFile("instalka.dat"), kUstawienia);
}

TEST_F(Ustawienia, APlainPasswordIsReplacedByItsHashAtTheNextWrite) {
  // The second password begins like an Argon2id hash but is not a complete one, so a check of the
  // prefix alone would leave it in the file as it stands.
  for (const std::string jawne : {"Kadry2009", "$argon2id$v=19$x"}) {
    SCOPED_TRACE(jawne);
    folder_.WriteFile(
        "instalka.dat",
        "\"" + jawne + "\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");
    SciezkaDanych = folder_.Text();
    // The password must already match on reading, before any write has replaced it in the file.
    EXPECT_TRUE(HasloZgodne(jawne, CzytajUstawienia(folder_.Text()).Haslo));

    // The writer touches only the set, so the new form of item 1 comes from the write itself.
    ZmienUstawienia([](UstawieniaProgramu& u) {
      u.Zestaw = "B";
      return true;
    });

    const std::string plik = folder_.ReadFile("instalka.dat");
    EXPECT_EQ(plik.find(jawne), std::string::npos);
    const UstawieniaProgramu u = CzytajUstawienia(folder_.Text());
    EXPECT_TRUE(JestSkrotemHasla(u.Haslo));
    EXPECT_TRUE(HasloZgodne(jawne, u.Haslo));
    // The shared variable must hold the very hash now in the file, not just another hash of the
    // same password.
    EXPECT_EQ(HasloDostepu, u.Haslo);
    EXPECT_EQ(u.Zestaw, "B");
    EXPECT_EQ(u.NumerPlatnika, platform::Variant(3));
  }
}

TEST_F(Ustawienia, APasswordAWriterPutsInIsHashedWhateverItHolds) {
  const std::string zapisaneInnego = SkrotHasla("Inne");
  // The second value is a genuine hash of another password. Stored as it stands, it would make
  // "Inne" the password instead of the text that was put in.
  for (const std::string& wpisane : {std::string("$argon2id$v=19$x"), zapisaneInnego}) {
    SCOPED_TRACE(wpisane);
    folder_.WriteFile("instalka.dat", kUstawienia);
    SciezkaDanych = folder_.Text();

    ZmienUstawienia([&](UstawieniaProgramu& u) {
      u.Haslo = wpisane;
      return true;
    });

    const UstawieniaProgramu u = CzytajUstawienia(folder_.Text());
    EXPECT_NE(u.Haslo, wpisane);
    EXPECT_TRUE(HasloZgodne(wpisane, u.Haslo));
    EXPECT_FALSE(HasloZgodne("Inne", u.Haslo));
  }
}

TEST_F(Ustawienia, AStoredHashIsWrittenBackUnchanged) {
  const std::string skrot = SkrotHasla("Kadry2009");
  folder_.WriteFile("instalka.dat",
                    "\"" + skrot + "\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");
  SciezkaDanych = folder_.Text();

  ZmienUstawienia([](UstawieniaProgramu& u) {
    u.Zestaw = "B";
    return true;
  });

  // Hashing the hash again would turn its text into the password, and "Kadry2009" would no longer
  // match.
  EXPECT_EQ(CzytajUstawienia(folder_.Text()).Haslo, skrot);
}

TEST_F(Ustawienia, AWriterThatCancelsLeavesTheFileAsItWas) {
  folder_.WriteFile("instalka.dat", kUstawienia);
  SciezkaDanych = folder_.Text();

  // The change to "Z" is made before the callback returns false, so it must be dropped from both
  // the file and the shared variable.
  EXPECT_FALSE(ZmienUstawienia([](UstawieniaProgramu& u) {
    u.Zestaw = "Z";
    return false;
  }));

  EXPECT_EQ(folder_.ReadFile("instalka.dat"), kUstawienia);
  EXPECT_EQ(SymbolZestawu, "A");
}

TEST_F(Ustawienia, AMissingFileFolderOrItemIsError53_76Or62) {
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajUstawienia(folder_.Text()); }), 53);
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajUstawienia(folder_.Text() + "\\Brak"); }), 76);
  // Seven items with the date gone: the reading reaches the end of the file while it still needs
  // the eighth.
  folder_.WriteFile("instalka.dat", "\"\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3\r\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajUstawienia(folder_.Text()); }), 62);
}

// A damaged file still tells what it holds before its damage: the password
// above all. A file that cannot be opened tells nothing.
TEST_F(Ustawienia, ThePartReadOfACutFileGivesTheItemsBeforeItsEnd) {
  const std::string skrot = SkrotHasla("Tajne");
  folder_.WriteFile("instalka.dat", "\"" + skrot + "\",\"C:\\Druga\",\"XYZ\"\r\n");

  const UstawieniaProgramu czesc = CzytajCzescUstawien(folder_.Text());

  EXPECT_EQ(czesc.Haslo, skrot);
  EXPECT_EQ(czesc.SciezkaDanych, "C:\\Druga");
  EXPECT_EQ(czesc.SkrotPlatnika, "XYZ");
  // The file ends after item 3, so items 4 to 8 keep the values of a fresh struct.
  EXPECT_EQ(czesc.RodzajDrukarki, "");
  EXPECT_TRUE(czesc.Pole5.IsEmpty());
  EXPECT_EQ(czesc.DataListy, "");
  EXPECT_EQ(CzytajCzescUstawien(folder_.Text() + "\\Brak"), UstawieniaProgramu{});
}

// An item 1 longer than any stored password could be is a damaged file: read
// whole it is error 13, read in part it gives nothing, not even a password.
TEST_F(Ustawienia, AnItem1LongerThanAnyPasswordIsADamagedFileOfWhichNothingIsRead) {
  // The items behind the long one are well formed, so its length alone causes the failure.
  folder_.WriteFile("instalka.dat",
                    "\"$argon2id$v=19$m=" + std::string(200000, '9') +
                        "\",\"C:\\Druga\",\"XYZ\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajUstawienia(folder_.Text()); }), 13);
  // Unlike the cut file, this one does not even give items 2 and 3, which stand undamaged behind
  // item 1.
  EXPECT_EQ(CzytajCzescUstawien(folder_.Text()), UstawieniaProgramu{});
}

// A UTF-8 byte-order mark before the first item is no part of it: the marked
// hash, commas and all, stays item 1 and the other items keep their places.
TEST_F(Ustawienia, AByteOrderMarkBeforeTheFirstItemIsSkipped) {
  const std::string skrot = SkrotHasla("Kadry");
  folder_.WriteFile(
      "instalka.dat",
      "\xEF\xBB\xBF\"" + skrot + "\",\"C:\\Trelvin\",\"ABC\",\"L\",,\"A\",3,\"15-03-2009\"\r\n");

  const UstawieniaProgramu u = CzytajUstawienia(folder_.Text());

  EXPECT_EQ(u.Haslo, skrot);
  EXPECT_EQ(u.SciezkaDanych, "C:\\Trelvin");
  // The last item being right shows that no comma inside the hash was taken for a separator.
  EXPECT_EQ(u.DataListy, "15-03-2009");
}

// Settings behind a folder the user may not enter cannot be read (error 75):
// they are not taken for missing ones (53), which would let them be made anew.
// The reading runs as an unprivileged user in a child process of its own.
TEST(UstawieniaBezDostepu, SettingsInAFolderThatCannotBeEnteredAreUnreadableNotMissing) {
  const fs::path wspolny = testkit::MakeTemporaryFolder("trelvin-dostep-");
  // Everyone may enter the outer folder, so D alone can stop the reading.
  fs::permissions(wspolny, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  fs::create_directories(wspolny / "D");
  std::ofstream(wspolny / "D" / "instalka.dat") << kUstawienia;
  fs::permissions(wspolny / "D", fs::perms::owner_all);
  // The child gives up its real, effective and saved ids and could not take them back, so the test
  // process itself must not do it.
  const pid_t dziecko = ::fork();
  if (dziecko == 0) {
    constexpr uid_t kNikt = 65534;
    // The user id goes last: without it the process may no longer change its groups. `&&` stops at
    // the first call that fails, which then fails the test.
    const bool bezUprawnien = ::setgroups(0, nullptr) == 0 &&
                              ::setresgid(kNikt, kNikt, kNikt) == 0 &&
                              ::setresuid(kNikt, kNikt, kNikt) == 0;
    const int zamkniety = testkit::ErrorNumber([&] { CzytajUstawienia((wspolny / "D").string()); });
    // The outer folder can be entered but holds no settings, so 53 here shows that the child can
    // still tell a missing file from a closed folder.
    const int brakujacy = testkit::ErrorNumber([&] { CzytajUstawienia(wspolny.string()); });
    ::_exit(bezUprawnien && zamkniety == 75 && brakujacy == 53 ? 0 : 1);
  }
  int stan = 0;
  // Waits before the folder is removed, or the child could find its files gone.
  ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
  fs::remove_all(wspolny);
  // The child reports only through its exit status; one ended by a signal counts as a failure too.
  EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0);
}

TEST_F(Ustawienia, TheSettingsInHandTakeItems5And7FromTheCaller) {
  SciezkaDanych = "C:\\Płace";
  SkrotPlatnika = "SZKOŁA";
  RodzajDrukarki = "A";
  SymbolZestawu = "B";
  DataListy = "28-02-2009";

  // The 0 becomes item 5 and the empty variant item 7, written as nothing between two commas.
  const UstawieniaProgramu zapisane =
      ZapiszUstawienia(folder_.Text(), UstawieniaWRece(platform::Variant(0), {}));

  EXPECT_EQ(zapisane, CzytajUstawienia(folder_.Text()));
  // The file is in Windows-1250, where ł is B3 and Ł is A3. The literals are split because the
  // letters that follow are hex digits and would be read as part of the escape.
  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"C:\\P\xB3"
            "ace\",\"SZKO\xA3"
            "A\",\"A\",0,\"B\",,\"28-02-2009\"\r\n");
}

TEST_F(Ustawienia, ChoosingAPayerWritesItsShortNameNumberAndDefaultSet) {
  const std::string folder = folder_.Text();
  folder_.WriteFile("instalka.dat",
                    "\"\",\"" + folder + "\",\"ABC\",\"L\",,\"\",3,\"15-03-2009\"\r\n");
  SciezkaDanych = folder;
  ZapiszWybranegoPlatnika("ORVETA", 2);
  // The empty item 5 becomes 0 and the empty set "A", while item 7 goes from 3 to the payer's
  // number 2.
  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"" + folder + "\",\"ORVETA\",\"L\",0,\"A\",2,\"15-03-2009\"\r\n");
  EXPECT_EQ(SkrotPlatnika, "ORVETA");
  EXPECT_EQ(SymbolZestawu, "A");
  EXPECT_FALSE(platform::FileExists(folder + "\\tym.dta"));
}

TEST_F(Ustawienia, ChoosingAPayerKeepsItem5AndTheSetAsRead) {
  const std::string folder = folder_.Text();
  folder_.WriteFile("instalka.dat",
                    "\"\",\"" + folder + "\",\"ABC\",\"L\",7,\"BC\",3,\"15-03-2009\"\r\n");
  SciezkaDanych = folder;
  ZapiszWybranegoPlatnika("XYZ", 1);
  // Items 5 and 6 hold values here, so the defaults 0 and "A" must not replace 7 and "BC".
  EXPECT_EQ(folder_.ReadFile("instalka.dat"),
            "\"\",\"" + folder + "\",\"XYZ\",\"L\",7,\"BC\",1,\"15-03-2009\"\r\n");
}

TEST_F(Ustawienia, ChoosingAPayerWithASettingsFileThatEndsEarlyIsError62) {
  folder_.WriteFile("instalka.dat", "\"\",\"C:\\Trelvin\",\"ABC\"\r\n");
  SciezkaDanych = folder_.Text();
  // Choosing a payer needs the whole file: the missing items are not filled with defaults.
  EXPECT_EQ(testkit::ErrorNumber([] { ZapiszWybranegoPlatnika("XYZ", 1); }), 62);
}

}  // namespace
