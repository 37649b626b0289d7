// The failures of the additional lists' pages are told, never passed over: a
// computation on a full disk, a list that cannot be deleted and a list that
// cannot be read each name the file, which stays byte for byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "additional_lists/strona.h"
#include "additional_lists/zakladki_fixture.h"
#include "common/sciezki.h"
#include "platform/paths.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"

namespace trelvin {
namespace {

namespace fs = std::filesystem;

class BledyStronTest : public ZakladkiTest {
 protected:
  // The list of the kind holding both employees' lines, the window open on the
  // page `zakladka` with Kowalski chosen.
  void OtworzStrone(RodzajListyDodatkowej rodzaj, int zakladka) {
    ZapiszLinie(rodzaj, {LiniaOsoby(rodzaj, kowalski), LiniaOsoby(rodzaj, nowak)});
    Otworz();
    Zakladka(zakladka);
    Wybierz(0);
  }
  static fs::path Plik(RodzajListyDodatkowej rodzaj) {
    return platform::LinuxPath(Sciezka(rodzaj));
  }
  // The last message and the number of messages shown.
  std::string Komunikat() const {
    return dialogi.Prompts().back() + "|" + std::to_string(dialogi.Shown().size());
  }
};

struct PrzypadekStrony {
  const char* opis;
  RodzajListyDodatkowej rodzaj;
  int zakladka;
  std::function<void(ZakladkiList&)> wylicz;  // types what the page needs and clicks "Wylicz"
};

const PrzypadekStrony kStrony[] = {
    {"hours", RodzajListyDodatkowej::kGodziny, 1,
     [](ZakladkiList& s) {
       s.godziny.txtSta2.SetText("100");
       s.godziny.txtIl2.Type("10");
       s.godziny.CmdWyliczG.Click();
     }},
    {"additional payments", RodzajListyDodatkowej::kDodatki, 2,
     [](ZakladkiList& s) {
       s.dodatki.txtDodatek1.SetText("150");
       s.dodatki.optD1.SetValue(true);
       s.dodatki.cmdWyliczD.Click();
     }},
    {"13th salary", RodzajListyDodatkowej::kTrzynastki, 3,
     [](ZakladkiList& s) {
       s.trzynastki.txtOdKwoty.SetText("36000");
       s.trzynastki.txtWskaznik.SetText("8.5");
       s.trzynastki.cmdWyliczT.Click();
     }},
    {"jubilee award", RodzajListyDodatkowej::kJubileusze, 4,
     [](ZakladkiList& s) {
       s.jubileusze.txtPodstawaJ.SetText("5000");
       s.jubileusze.cmdWyliczJ.Click();
     }},
    {"holiday benefit", RodzajListyDodatkowej::kUrlopy, 5,
     [](ZakladkiList& s) {
       s.swiadczenia.txtPodstawaU.SetText("1000");
       s.swiadczenia.cmdWyliczSwUrlopowy.Click();
     }},
};

// "Wylicz" on a full disk shows the shared message naming the list file, and
// the payer's folder stays byte for byte: no line, no copy left behind.
TEST_F(BledyStronTest, AComputationOnAFullDiskSaysSoNamingTheListAndWritesNothing) {
  for (const PrzypadekStrony& p : kStrony) {
    OtworzStrone(p.rodzaj, p.zakladka);
    const auto przed = testkit::FolderTree(folder.Path() / "ORVETA");
    const std::string pokazane = testkit::TextOnFullDisk(100, [&] {
      dialogi.Answer(answer::kOk);
      p.wylicz(Strony());
      return Komunikat();
    });
    EXPECT_EQ(pokazane, testkit::FullDiskMessage(kWyliczenieNiezapisane, Plik(p.rodzaj)) + "|1")
        << p.opis;
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path() / "ORVETA")),
              std::vector<std::string>{})
        << p.opis;
    frmlista.Unload();
  }
}

// The hours page reads the employee's group from the person file: one that
// cannot be read stops the computation naming that file, rather than taking
// another group's divisor, and the hours list stays byte for byte.
TEST_F(BledyStronTest, AnUnreadablePersonFileStopsTheHoursNamingIt) {
  OtworzStrone(RodzajListyDodatkowej::kGodziny, 1);
  const fs::path osoby = platform::LinuxPath(SciezkaPlikuOsob());
  fs::resize_file(osoby, 20);
  const auto przed = testkit::FolderTree(Plik(RodzajListyDodatkowej::kGodziny).parent_path());
  dialogi.Answer(answer::kOk);
  kStrony[0].wylicz(Strony());
  EXPECT_EQ(Komunikat(), std::string(kWyliczenieNiezapisane) +
                             ": plik kończy się przed końcem danych (błąd nr 62), plik " +
                             osoby.string() + ".|1");
  EXPECT_EQ(testkit::FolderTree(Plik(RodzajListyDodatkowej::kGodziny).parent_path()), przed);
}

// An employee without a line on the list gets a new one made from his pay
// record: a pay file that cannot be read stops it naming that file, then the
// computation says it was not written, and the list stays byte for byte.
TEST_F(BledyStronTest, ANewLineWhosePayFileCannotBeReadIsNamedAndNotWritten) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, nowak)});
  Otworz();
  Zakladka(1);
  Wybierz(0);
  const fs::path place = platform::LinuxPath(SciezkaPlikuPlac());
  fs::resize_file(place, 20);
  const auto przed = testkit::FolderTree(Plik(RodzajListyDodatkowej::kGodziny).parent_path());
  const std::size_t pokazane = dialogi.Shown().size();
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  kStrony[0].wylicz(Strony());
  const std::string przyczyna = ": plik kończy się przed końcem danych (błąd nr 62), plik ";
  const std::vector<std::string> komunikaty = dialogi.Prompts();
  EXPECT_EQ(
      std::vector<std::string>(komunikaty.begin() + static_cast<long>(pokazane), komunikaty.end()),
      (std::vector<std::string>{
          "Nie można odczytać danych pracownika" + przyczyna + place.string() + ".",
          std::string(kWyliczenieNiezapisane) + przyczyna +
              Plik(RodzajListyDodatkowej::kGodziny).string() + "."}));
  EXPECT_EQ(testkit::FolderTree(Plik(RodzajListyDodatkowej::kGodziny).parent_path()), przed);
}

struct PrzypadekUsuniecia {
  const char* opis;
  RodzajListyDodatkowej rodzaj;
  int zakladka;
  std::function<platform::CommandButton&(ZakladkiList&)> przycisk;
};

// A list whose folder may not be changed: after the yes, the message names the
// file and the cause, the file stays byte for byte and the window stays open.
TEST_F(BledyStronTest, AListThatCannotBeDeletedIsNamedAndStays) {
  const PrzypadekUsuniecia przypadki[] = {
      {"hours", RodzajListyDodatkowej::kGodziny, 1,
       [](ZakladkiList& s) -> platform::CommandButton& { return s.godziny.CmdUsunGodziny; }},
      {"additional payments", RodzajListyDodatkowej::kDodatki, 2,
       [](ZakladkiList& s) -> platform::CommandButton& { return s.dodatki.cmdUsunDodatki; }},
      {"holiday benefit", RodzajListyDodatkowej::kUrlopy, 5,
       [](ZakladkiList& s) -> platform::CommandButton& { return s.swiadczenia.cmdUsunSwu; }},
      {"13th salary", RodzajListyDodatkowej::kTrzynastki, 3,
       [](ZakladkiList& s) -> platform::CommandButton& { return s.trzynastki.CmdUsunTrzynastke; }},
  };
  for (const PrzypadekUsuniecia& p : przypadki) {
    OtworzStrone(p.rodzaj, p.zakladka);
    const fs::path plik = Plik(p.rodzaj);
    const auto przed = testkit::FolderTree(plik.parent_path());
    fs::permissions(plik.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string pokazane = testkit::TextWithoutWriteRights([&] {
      dialogi.Answer(answer::kOk).Answer(answer::kOk);
      p.przycisk(Strony()).Click();
      return Komunikat() + "|" + (frmlista.IsLoaded() ? "otwarte" : "zamknięte");
    });
    fs::permissions(plik.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(pokazane, std::string(kListaNieUsunieta) +
                            ": błąd dostępu do pliku lub folderu (błąd nr 75), plik " +
                            plik.string() + ".|2|otwarte")
        << p.opis;
    EXPECT_EQ(testkit::FolderTree(plik.parent_path()), przed) << p.opis;
    frmlista.Unload();
  }
}

// The year's 13th-salary file cut inside a line: the months its lines were
// computed in cannot be read, so the deletion asks nothing, names the file
// and leaves it as it was.
TEST_F(BledyStronTest, A13thSalaryFileThatCannotBeReadIsNotDeleted) {
  OtworzStrone(RodzajListyDodatkowej::kTrzynastki, 3);
  const fs::path plik = Plik(RodzajListyDodatkowej::kTrzynastki);
  fs::resize_file(plik, fs::file_size(plik) * 3 / 4);
  const auto przed = testkit::FolderTree(plik.parent_path());
  dialogi.Answer(answer::kOk);
  Strony().trzynastki.CmdUsunTrzynastke.Click();
  EXPECT_EQ(Komunikat(), std::string(kListaNieUsunieta) +
                             ": plik kończy się przed końcem danych (błąd nr 62), plik " +
                             plik.string() + ".|1");
  EXPECT_EQ(testkit::FolderTree(plik.parent_path()), przed);
  EXPECT_TRUE(frmlista.IsLoaded());
}

// A list file cut inside a line cannot be read: choosing the employee says so
// naming the file, and no page shows another's values.
TEST_F(BledyStronTest, AListThatCannotBeReadIsNamedAndNoPageShows) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
  const fs::path plik = Plik(RodzajListyDodatkowej::kGodziny);
  fs::resize_file(plik, fs::file_size(plik) / 2);
  Otworz();
  dialogi.Answer(answer::kOk);
  Wybierz(0);
  EXPECT_EQ(Komunikat(), std::string(kListaNiewczytana) +
                             ": plik kończy się przed końcem danych (błąd nr 62), plik " +
                             plik.string() + ".|1");
  EXPECT_EQ(dialogi.Shown().back().title, "Błąd");
  EXPECT_EQ(dialogi.Shown().back().style, mb::kOkOnly + mb::kCritical);
  EXPECT_FALSE(frmlista->Frame1.Visible());
}

}  // namespace
}  // namespace trelvin
