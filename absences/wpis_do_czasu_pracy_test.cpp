// The entries of the absence windows into the working-time file that fail: on
// a full disk, in a folder that may not be written and over a file cut short,
// each window's entry says the cause and names the file, which stays byte for
// byte with no copy left beside it.
#include "absences/wpis_do_czasu_pracy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/urlopy_fixture.h"
#include "common/sciezki.h"
#include "platform/paths.h"
#include "records/rekord_czasu_pracy.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"

namespace urlopy_test {
namespace {

namespace fs = std::filesystem;

constexpr const char kNiezmienione[] = "Rozliczenie czasu pracy nie zostało zmienione";

// Anna's sick leave of 1 and 2 March typed in the sick-leave window, or her
// holiday of 2 March on the holiday sheet, the window open and its entry
// button to be clicked.
struct OknoWpisu {
  const char* opis;
  std::function<void()> otworz;
  std::function<void()> wprowadz;
};

class WpisDoCzasuPracyTest : public UrlopyTest {
 protected:
  void SetUp() override {
    UrlopyTest::SetUp();
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
    ZapiszPlace({testkit::Placa("NOWAK", "Anna", kPeselAnny, 1)});
    platform::RecordWriter plik(SciezkaPlikuCzasuPracy());
    for (const RekordCzasuPracy& blok :
         {NowyRekordCzasuPracy("KOWAL", "JAN", kPeselJana, "  1/  1"),
          NowyRekordCzasuPracy("NOWAK", "ANNA", kPeselAnny, "  1/  1")})
      ZapiszRekordCzasuPracy(plik, blok);
  }
  fs::path Godziny() const { return folder.Path() / "ORVETA" / "godziny"; }
  fs::path PlikCzasu() const { return platform::LinuxPath(SciezkaPlikuCzasuPracy()); }
  // What the entry button showed: how many messages, then the last with its
  // title and style.
  std::string Wprowadz(const OknoWpisu& okno) {
    const std::size_t wczesniej = dialogi.Shown().size();
    dialogi.Answer(platform::answer::kOk);
    okno.wprowadz();
    if (dialogi.Shown().size() == wczesniej)
      return "(nic)";
    const auto& ostatni = dialogi.Shown().back();
    return std::to_string(dialogi.Shown().size() - wczesniej) + "|" + ostatni.prompt + "|" +
           ostatni.title + "|" + std::to_string(ostatni.style);
  }
  static std::string Oczekiwany(const std::string& tresc) {
    return "1|" + tresc + "|Błąd|" + std::to_string(mb::kOkOnly + mb::kCritical);
  }
};

const OknoWpisu kOkna[] = {
    {"sick leave",
     [] {
       PokazChorobowe();
       frmChorobowe->txtokresOd1.SetText("01032005");
       frmChorobowe->txtokresDo1.SetText("02032005");
     },
     [] { frmChorobowe->cmdWprowadzDoCzasuPracy.Click(); }},
    {"holiday sheet",
     [] {
       RekordUrlopow anna = NowyRekordUrlopow("NOWAK", "ANNA", kPeselAnny, 1);
       anna.Miesiace[2].Dni[1] = {2, "U8"};
       platform::RecordWriter plik(SciezkaPlikuUrlopow());
       ZapiszRekordUrlopow(plik, anna);
       plik.Close();
       PokazUrlopy();
     },
     [] { frmUrlopy->cmdWprowadzUrlopyDoCzasu.Click(); }},
};

TEST_F(WpisDoCzasuPracyTest, AFullDiskIsToldNamingTheWorkingTimeFileWhichStays) {
  for (const OknoWpisu& okno : kOkna) {
    SCOPED_TRACE(okno.opis);
    okno.otworz();
    const auto przed = testkit::FolderTree(Godziny());
    const std::string pokazane = testkit::TextOnFullDisk(4000, [&] { return Wprowadz(okno); });
    EXPECT_EQ(pokazane, Oczekiwany(testkit::FullDiskMessage(kNiezmienione, PlikCzasu())));
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(Godziny())),
              std::vector<std::string>{});
  }
}

TEST_F(WpisDoCzasuPracyTest, AFolderThatMayNotBeWrittenIsToldWithTheFile) {
  for (const OknoWpisu& okno : kOkna) {
    SCOPED_TRACE(okno.opis);
    okno.otworz();
    const auto przed = testkit::FolderTree(Godziny());
    fs::permissions(Godziny(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string pokazane = testkit::TextWithoutWriteRights([&] { return Wprowadz(okno); });
    fs::permissions(Godziny(), fs::perms::owner_all);
    EXPECT_EQ(pokazane, Oczekiwany(std::string(kNiezmienione) +
                                   ": błąd dostępu do pliku lub folderu (błąd nr 75), plik " +
                                   PlikCzasu().string() + "."));
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(Godziny())),
              std::vector<std::string>{});
  }
}

// Anna's block cut off after its header: the file ends inside a block.
TEST_F(WpisDoCzasuPracyTest, AFileCutShortIsToldWithTheFileAndStays) {
  const std::string caly = folder.ReadFile("ORVETA\\godziny\\CPB2005.dta");
  const std::string uciety = caly.substr(0, caly.find("\"NOWAK\"") + 200);
  for (const OknoWpisu& okno : kOkna) {
    SCOPED_TRACE(okno.opis);
    folder.WriteFile("ORVETA\\godziny\\CPB2005.dta", uciety);
    okno.otworz();
    const auto przed = testkit::FolderTree(Godziny());

    const std::string pokazane = Wprowadz(okno);

    EXPECT_EQ(pokazane, Oczekiwany(std::string(kNiezmienione) +
                                   ": plik kończy się przed końcem danych (błąd nr 62), plik " +
                                   PlikCzasu().string() + "."));
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(Godziny())),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace urlopy_test
