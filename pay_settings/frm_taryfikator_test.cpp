// The pay scale window driven as a user does: the grid of tabela.dat, its save,
// and the bulk change of base pay and seniority allowance by each record's
// indicator, with its reports.
#include "pay_settings/frm_taryfikator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "pay_settings/zestaw_fixture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "testkit/data_folder.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wpisane_liczby.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy;
namespace mb = platform::mb;

// Compared whole with the first dialog's prompt, so the two spaces before "i" and the one at the
// end count.
const char kPytanie[] =
    "Czy napewno chcesz dokonac zmiany placy zasadniczej  i stażu w zbiorach wybranego zestawu ? ";
const char kTytulTaryfikatora[] = "Zmiana płacy zasadniczej i dodatku stażowego !";

// One line for each box of the grid, ended by CR LF. For "0" a line is 3 bytes, which the save
// test uses to cut off ten of them.
std::string SzesnascieLinii(const std::string& linia) {
  std::string tekst;
  for (int i = 0; i < 16; ++i)
    tekst += linia + "\r\n";
  return tekst;
}

// Each test starts from a payer with two lists of set A and one of set B, and a table of zeros. No
// pay file is written here, so a test that runs the change must write one or expect the message
// about a missing file.
class FrmTaryfikatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    DataListy = "01-03-2010";
    // A small letter on purpose: the window shows it as "A", and lists are matched by the box's
    // text, not by this symbol.
    SymbolZestawu = "a";
    ZalozPlatnika(folder, {Lista("Nauczyciele", "NAUCZ", "A"), Lista("Obsługa", "OBSL", "B"),
                           Lista("Administracja", "ADM", "A")});
    folder.WriteFile("dane\\tabela.dat", SzesnascieLinii("0"));
  }

  // The grid: 1000 in the first box, 100 more in each next one.
  void WypelnijSiatke() {
    // Every cell gets its own amount, so a result tells which cell was taken. Four boxes make a
    // row in the order S, K, M, D: S1 is box 0 with 1000, K2 is box 5 with 1500, D2 is box 7 with
    // 1700.
    for (int i = 0; i < 16; ++i)
      frmTaryfikator->txtPlaca(i).SetText(std::to_string(1000 + 100 * i));
  }

  // Queues two answers, for the question and for the closing report. A test that expects a message
  // between them must queue one more before calling this.
  void Wymien() {
    dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmTaryfikator->cmdWymienZasadnicza.Click();
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
};

TEST_F(FrmTaryfikatorTest, AMissingTableIsMadeOfZerosAndTheBoxesStayEmpty) {
  // SetUp wrote the table, so it has to go before the window is first reached. No save is clicked
  // below: opening alone puts the zeros on disk.
  platform::Kill(SciezkaDanych + "\\dane\\tabela.dat");
  frmTaryfikator.Show();
  EXPECT_EQ(frmTaryfikator->Caption(), "Taryfikator zasadniczej i stażu ");
  EXPECT_EQ(frmTaryfikator->txtZestaw.Text(), "A");
  EXPECT_EQ(frmTaryfikator->txtPlaca(0).Text(), "");
  EXPECT_EQ(folder.ReadFile("dane\\tabela.dat"), SzesnascieLinii("0"));
}

TEST_F(FrmTaryfikatorTest, AShortTableFillsTheFirstBoxesInRegionalNumbers) {
  // Written before the first use of the window, since reaching a box through the form instance
  // loads it, even without Show. The point in the file comes back as a comma, and a box without a
  // line stays empty.
  folder.WriteFile("dane\\tabela.dat", "2500.5\r\n1800\r\n");
  EXPECT_EQ(frmTaryfikator->txtPlaca(0).Text(), "2500,5");
  EXPECT_EQ(frmTaryfikator->txtPlaca(1).Text(), "1800");
  EXPECT_EQ(frmTaryfikator->txtPlaca(2).Text(), "");
}

TEST_F(FrmTaryfikatorTest, SavingWritesEveryBoxAsANumberAndKeepsTheirText) {
  frmTaryfikator->txtPlaca(0).SetText("2500,50");
  frmTaryfikator->txtPlaca(5).SetText("1 800");
  frmTaryfikator->cmdZapisz.Click();
  // Box 0 makes the first line and box 5 the sixth, with four zeros between them; the last ten
  // boxes give 10 lines of 3 bytes. The space in "1 800" is read as a separator of thousands.
  std::string oczekiwany =
      "2500.5\r\n0\r\n0\r\n0\r\n0\r\n1800\r\n" + SzesnascieLinii("0").substr(0, 10 * 3);
  EXPECT_EQ(folder.ReadFile("dane\\tabela.dat"), oczekiwany);
  EXPECT_EQ(frmTaryfikator->txtPlaca(0).Text(), "2500,50");
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FrmTaryfikatorTest, ABoxNotWhollyANumberIsNamedByItsCellAndNeitherSaveNorChangeRuns) {
  RekordPlacy rekord = Placa("NOWAK", "80010112345");
  // The record names the very cell that is spoilt below, so a change that ran in spite of the
  // refusal could not pass unnoticed.
  rekord.WskTabeli = "K2";
  ZapiszPlaceListy("NAUCZ", {rekord});
  WypelnijSiatke();
  const std::string tabela = folder.ReadFile("dane\\tabela.dat");
  const std::string place = folder.ReadFile("ORVETA\\bazy\\NAUCZ.dta");

  for (const std::string& tekst : {std::string("1.800,00"), std::string(300, '1')}) {
    SCOPED_TRACE(tekst);
    frmTaryfikator->txtPlaca(5).SetText(tekst);
    const std::size_t przed = dialogs.Shown().size();
    // One answer for each button. The change checks the grid before it asks its question, so two
    // clicks give exactly two dialogs, both naming the cell.
    dialogs.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmTaryfikator->cmdZapisz.Click();
    frmTaryfikator->cmdWymienZasadnicza.Click();

    ASSERT_EQ(dialogs.Shown().size(), przed + 2);
    EXPECT_EQ(dialogs.Shown()[przed].prompt, "Błędna liczba w polu K2");
    EXPECT_EQ(dialogs.Shown()[przed + 1].prompt, "Błędna liczba w polu K2");
    EXPECT_EQ(folder.ReadFile("dane\\tabela.dat"), tabela);
    EXPECT_EQ(folder.ReadFile("ORVETA\\bazy\\NAUCZ.dta"), place);
  }
}

// Every box of the grid holds a base pay: an amount from 0 in whole grosze.
// A refusal names the cell and keeps tabela.dat byte for byte; "2,5" is saved
// in the cell's line and shown again as typed when the window opens anew.
TEST_F(FrmTaryfikatorTest, EveryCellRefusesANegativeOrAPartOfAGroszAndKeepsWhatItTakes) {
  WypelnijSiatke();
  frmTaryfikator->cmdZapisz.Click();
  for (int i = 0; i < 16; ++i) {
    // The cell's name comes from the box number: for i = 6 the letter is "SKMD"[2], M, and the row
    // is 6 / 4 + 1 = 2, so "M2".
    const testkit::PoleProbne komorka{std::string(1, "SKMD"[i % 4]) + std::to_string(i / 4 + 1),
                                      testkit::RodzajPola::kKwota};
    for (const std::string& wartosc : testkit::WartosciProbne()) {
      SCOPED_TRACE(komorka.nazwa + " " + wartosc);
      // Read again for each value, because an accepted one has just changed the file.
      const std::string przed = folder.ReadFile("dane\\tabela.dat");
      const std::size_t pokazane = dialogs.Shown().size();
      const std::optional<std::string> odmowa = testkit::OdmowaWartosci(komorka, wartosc);
      // An answer is queued only when a refusal is expected; one left over would be taken by a
      // later dialog.
      if (odmowa)
        dialogs.Answer(platform::answer::kOk);
      frmTaryfikator->txtPlaca(i).SetText(wartosc);
      frmTaryfikator->cmdZapisz.Click();
      if (odmowa) {
        ASSERT_EQ(dialogs.Shown().size(), pokazane + 1) << "the value was not refused";
        EXPECT_EQ(dialogs.Shown().back().prompt, *odmowa);
        EXPECT_EQ(folder.ReadFile("dane\\tabela.dat"), przed);
      } else {
        EXPECT_EQ(dialogs.Shown().size(), pokazane);
        // Unloading makes the next line load the window from tabela.dat, so the text compared has
        // passed through the file and is not what the box still held.
        frmTaryfikator.Unload();
        EXPECT_EQ(frmTaryfikator->txtPlaca(i).Text(), wartosc);
      }
    }
    // The last value tried may be a refused one. Left in the box, it would stop the saves of all
    // the cells after it.
    frmTaryfikator->txtPlaca(i).SetText("1000");
  }
}

TEST_F(FrmTaryfikatorTest, AFailedSaveIsReportedWithItsNumber) {
  // The window is loaded while the folder still exists, so the only dialog is that of the save.
  // With the whole folder gone the error is 76, path not found.
  frmTaryfikator.Show();
  std::filesystem::remove_all(folder.Path() / "dane");
  dialogs.Answer(platform::answer::kOk);
  frmTaryfikator->cmdZapisz.Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, " Błąd nr 76 - tabela taryfikatora nie została zapisana");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kCritical);
}

TEST_F(FrmTaryfikatorTest, ASaveOnAFullDiskNamesTheTableAndLeavesIt) {
  frmTaryfikator.Show();
  // Only the filling of the grid and the save run on the full disk; the window was loaded before.
  // The prompt is handed out of the lambda to be compared afterwards.
  const std::string pokazane = testkit::TextOnFullDisk(20, [&] {
    WypelnijSiatke();
    dialogs.Answer(platform::answer::kOk);
    frmTaryfikator->cmdZapisz.Click();
    return dialogs.Prompts().back();
  });
  EXPECT_EQ(pokazane,
            testkit::FullDiskMessage(" Błąd nr 75 - tabela taryfikatora nie została zapisana",
                                     folder.Path() / "dane" / "tabela.dat"));
  // The zeros from SetUp are still there in full: a failed save must not leave a cut or empty
  // table.
  EXPECT_EQ(folder.ReadFile("dane\\tabela.dat"), SzesnascieLinii("0"));
}

TEST_F(FrmTaryfikatorTest, TheSetBoxTurnsToCapitals) {
  // The box opens with the set's letter, so it is emptied before typing.
  frmTaryfikator->txtZestaw.SetText("");
  frmTaryfikator->txtZestaw.Type("ab");
  EXPECT_EQ(frmTaryfikator->txtZestaw.Text(), "AB");
}

// One run over twelve records, each a case of its own. All start from a base pay of 1500 and an
// allowance of 77, so these numbers in the expected columns mean "left as it was".
TEST_F(FrmTaryfikatorTest, EachIndicatorTakesItsCellAndTheAllowanceIsComputedAgain) {
  struct Przypadek {
    const char* wskaznik;
    const char* grupa;
    const char* zatrudniony;
    const char* bezDodatku;
    double zasadnicza;
    double stazowy;
  };
  // K2 takes 2500.50, and 9 % of it, 225.045, is stored as 225.04. D3 and D4 both give 1700, the
  // amount of D2, because any second character but "1" means the second row. " K " is trimmed to
  // one character before its length is checked.
  const Przypadek przypadki[] = {
      {"K2", "p", "15-03-2000", "", 2500.5, 225.04},  // 9 years: the day after the 1st
      {"M1", "p", "01-03-2000", "", 1200, 120},       // 10 years on the 1st of the month
      {"D3", "n", "01-03-2007", "", 1700, 51},        // a teacher from 3 years
      {"D4", "p", "01-03-2007", "", 1700, 0},         // the others from 5
      {"S1", "a", "01-01-1985", "", 1000, 200},       // 25 years: 20 %
      {"S2", "a", "01-01-1955", "", 1400, 0},         // 55 years: 0 %
      {"S1", "a", "", "", 1000, 0},                   // no hire date
      {"K1", "a", "01-01-1985", "1", 1100, 77},       // no allowance: it stays
      {" K ", "a", "01-01-1985", "", 1500, 77},       // one character
      {"K12", "a", "01-01-1985", "", 1500, 77},       // three characters
      {"X2", "a", "01-01-1985", "", 1500, 77},        // no degree letter
      {"M2", "a", "01-01-1985", "", 1500, 77},        // an empty cell
  };
  std::vector<RekordPlacy> rekordy;
  for (const Przypadek& p : przypadki) {
    RekordPlacy rekord = Placa("NOWAK", "80010112345");
    rekord.WskTabeli = p.wskaznik;
    rekord.Grupa = p.grupa;
    rekord.DataZatrudnienia = p.zatrudniony;
    rekord.BezDodatkuStazowego = p.bezDodatku;
    rekord.Zasadnicza = 1500;
    rekord.Stazowy = 77;
    rekordy.push_back(rekord);
  }
  ZapiszPlaceListy("NAUCZ", rekordy);
  WypelnijSiatke();
  // K2 would otherwise hold 1500, the same as the records' starting base pay, and the change would
  // not show.
  frmTaryfikator->txtPlaca(5).SetText("2500,50");
  // The emptied M2 counts as 0, which leaves its record untouched.
  frmTaryfikator->txtPlaca(6).SetText("");
  // The third answer is for the missing pay file of the second list of set A.
  dialogs.Answer(platform::answer::kOk);
  Wymien();

  const std::vector<RekordPlacy> wynik = PlaceListy("NAUCZ");
  ASSERT_EQ(wynik.size(), std::size(przypadki));
  for (std::size_t i = 0; i < wynik.size(); ++i) {
    EXPECT_DOUBLE_EQ(wynik[i].Zasadnicza, przypadki[i].zasadnicza) << przypadki[i].wskaznik;
    EXPECT_DOUBLE_EQ(wynik[i].Stazowy, przypadki[i].stazowy) << przypadki[i].wskaznik;
  }
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, kPytanie);
  EXPECT_EQ(dialogs.Shown()[0].title, "Wykonać zmiany ? w zbiorach zestawu A");
  EXPECT_EQ(dialogs.Shown()[0].style, mb::kOkCancel | mb::kCritical);
  // The number counts within the set: this list is the payer's third but the second of set A. Its
  // missing file is reported and the run still goes on to the closing report.
  EXPECT_EQ(dialogs.Shown()[1].prompt, "Brak Zbioru! " + SciezkaDanych +
                                           "\\ORVETA\\bazy\\ADM.dta\n- Lista nr 2.Administracja" +
                                           std::string(20, ' '));
  EXPECT_EQ(dialogs.Shown()[2].prompt,
            "Zakończono wymianę płacy zasadniczej i dodatku stażowego we wszystkich zbiorach "
            "zestawu A");
  EXPECT_EQ(dialogs.Shown()[2].title, kTytulTaryfikatora);
  EXPECT_EQ(dialogs.Shown()[2].style, mb::kExclamation);
  // Both lists of the set are counted, the one without a pay file too.
  EXPECT_EQ(LiczbaList, 2);
}

TEST_F(FrmTaryfikatorTest, ThePayerOfTheVariantCountsEveryYearWithoutACap) {
  // With this line for the payer, 25 years give 25 % of 1000, so 250; without it the same hire
  // date gives 200, as in the test above.
  folder.WriteFile("dane\\warianty.dat", "\"StazBezProgow\",\"ORVETA\"\r\n");
  RekordPlacy rekord = Placa("NOWAK", "80010112345");
  rekord.WskTabeli = "S1";
  rekord.DataZatrudnienia = "01-01-1985";
  ZapiszPlaceListy("NAUCZ", {rekord});
  // An empty file keeps the missing file message away, for which Wymien has no answer queued.
  folder.WriteFile("ORVETA\\bazy\\ADM.dta", "");
  WypelnijSiatke();
  Wymien();
  EXPECT_DOUBLE_EQ(PlaceListy("NAUCZ")[0].Stazowy, 250);
}

// The window opened at March 2010, the fifth year of work of an employee
// hired in March 2005, then the list date moved back to February: the
// allowance is that of the window's own list date.
TEST_F(FrmTaryfikatorTest, TheAllowanceIsOfTheListDateTheWindowWasOpenedAt) {
  RekordPlacy rekord = Placa("NOWAK", "80010112345");
  rekord.WskTabeli = "S1";
  rekord.DataZatrudnienia = "01-03-2005";
  ZapiszPlaceListy("NAUCZ", {rekord});
  folder.WriteFile("ORVETA\\bazy\\ADM.dta", "");
  // Loads the window without showing it, which fixes its list date; the global date may change
  // only after this.
  frmTaryfikator.Get();
  DataListy = "01-02-2010";
  WypelnijSiatke();
  Wymien();
  // Five full years on 01-03-2010 give 5 % of 1000. On 01-02-2010 there would be only four, and
  // another amount.
  EXPECT_DOUBLE_EQ(PlaceListy("NAUCZ")[0].Stazowy, 50);
}

TEST_F(FrmTaryfikatorTest, CancelChangesNoFile) {
  RekordPlacy rekord = Placa("NOWAK", "80010112345");
  rekord.WskTabeli = "S1";
  // Differs from the 1000 in cell S1, so a change would alter the file's bytes. The single dialog
  // shows that no closing report follows a cancel.
  rekord.Zasadnicza = 1500;
  ZapiszPlaceListy("NAUCZ", {rekord});
  const std::string przed = folder.ReadFile("ORVETA\\bazy\\NAUCZ.dta");
  WypelnijSiatke();
  dialogs.Answer(platform::answer::kCancel);
  frmTaryfikator->cmdWymienZasadnicza.Click();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(folder.ReadFile("ORVETA\\bazy\\NAUCZ.dta"), przed);
}

// Only a list whose letter is the box's text is changed: a list without a
// letter (blank or empty) belongs to no set here, and "AB" names no list of
// the letters A or B.
TEST_F(FrmTaryfikatorTest, OnlyTheListsLetteredAsTheBoxAreChanged) {
  // Replaces the lists made in SetUp.
  ZalozPlatnika(folder, {Lista("Nauczyciele", "NAUCZ", "A"), Lista("Obsługa", "OBSL", "B"),
                         Lista("Umowy", "UMOWY", " "), Lista("Zlecenia", "ZLEC", "")});
  const struct {
    const char* zestaw;
    const char* zmienione;  // the short name of the list changed, or ""
  } przypadki[] = {{"A", "NAUCZ"}, {"AB", ""}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zestaw);
    RekordPlacy rekord = Placa("NOWAK", "80010112345");
    rekord.WskTabeli = "S1";
    rekord.Zasadnicza = 4321;
    // All four files are written anew in each pass, so the 1000 from the first pass cannot be
    // mistaken for a change made by the second.
    for (const char* skrot : {"NAUCZ", "OBSL", "UMOWY", "ZLEC"})
      ZapiszPlaceListy(skrot, {rekord});
    WypelnijSiatke();
    frmTaryfikator->txtZestaw.SetText(p.zestaw);
    Wymien();
    for (const char* skrot : {"NAUCZ", "OBSL", "UMOWY", "ZLEC"})
      EXPECT_DOUBLE_EQ(PlaceListy(skrot)[0].Zasadnicza,
                       std::string(skrot) == p.zmienione ? 1000 : 4321)
          << skrot;
    EXPECT_EQ(dialogs.Shown().back().prompt,
              std::string("Zakończono wymianę płacy zasadniczej i dodatku stażowego we "
                          "wszystkich zbiorach zestawu ") +
                  p.zestaw);
    // For "AB" no list matches: the count is 0, yet the closing report still appears.
    EXPECT_EQ(LiczbaList, std::string(p.zmienione).empty() ? 0 : 1);
  }
}

}  // namespace
