// The transfer window: its captions, the deadline and set letters it opens with,
// the letters stored in capitals in every registry line, a payer without a
// registry, and the grid opened from it.
#include "social_insurance/frm_do_zus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_zus;

// Drives the transfer window through its controls and checks what reaches the text boxes, the
// ZestawZUS global, the registry and the payer's folder. Nothing here loads the window explicitly,
// so each test prepares the registry, globals or files it depends on before first touching
// frmDoZUS. Storing is checked with a registry present, with none, and on a full disk; the preview
// is checked with and without a prepared set.
class OknoDoZusTest : public ZusTest {};

TEST_F(OknoDoZusTest, OpensWithTheDeadlineAndTheFirstLinesLetters) {
  // The two lines carry different letters, and the one built second goes first into the registry,
  // so "AB" can only come from registry order, not from the last line or from the order of
  // construction.
  RekordListy druga = ListaZus("B", "B");
  druga.ZestawZUS = "B";
  RekordListy pierwsza = ListaZus("A", "A");
  pierwsza.ZestawZUS = "AB";
  Rejestr({pierwsza, druga});
  TerminPlatnosciZUS = "15";

  EXPECT_EQ(frmDoZUS->Caption(), "Przygotowanie i transmisja do ZUS");
  EXPECT_EQ(frmDoZUS->txtTerminPlatnosci.Text(), "15");
  EXPECT_EQ(frmDoZUS->txtZestawZUS.Text(), "AB");
  EXPECT_EQ(ZestawZUS, "AB");
  EXPECT_EQ(frmDoZUS->cmdZachowaj.ToolTipText(),
            "W przypadku wypłat w róznych terminach wpisz litery poszczególnych zestawów np. AB");
  EXPECT_EQ(frmDoZUS->CmdPolacz.Caption(), "&Połącz i sortuj zbiór do Płatnika ZUS (RCP)");
  EXPECT_EQ(frmDoZUS->CmdPodgladRCP.Caption(), "&Zbiór RCP - podgląd i aktualizacja");
  EXPECT_EQ(frmDoZUS->chkDolaczTrzynastke.Caption(), "Dołącz trzynastkę");
  EXPECT_FALSE(frmDoZUS->ProgressBar1.Visible());
}

TEST_F(OknoDoZusTest, StoringPutsTheLettersInCapitalsIntoEveryLine) {
  const std::vector<RekordListy> przed = {ListaZus("A", "A"), ListaZus("B", "B"),
                                          ListaZus("C", " ")};
  Rejestr(przed);
  frmDoZUS->txtZestawZUS.SetText("ab");
  // Set after the window is first used, because opening over a registry overwrites this global.
  // The "X" that survives the click shows that storing leaves it alone.
  ZestawZUS = "X";

  frmDoZUS->cmdZachowaj.Click();

  EXPECT_EQ(frmDoZUS->txtZestawZUS.Text(), "AB");
  EXPECT_EQ(ZestawZUS, "X");
  std::vector<RekordListy> oczekiwany = przed;
  // Whole records are compared, so the letters must reach all three lines, the one made with a
  // blank included, and no other compared field may change.
  for (RekordListy& lista : oczekiwany)
    lista.ZestawZUS = "AB";
  EXPECT_EQ(CzytajRejestrList(), oczekiwany);
  EXPECT_EQ(PlikiZus(), std::vector<std::string>{});
}

TEST_F(OknoDoZusTest, PayerWithoutARegistryShowsNoLettersAndStoresNothing) {
  // Must go before the first use of frmDoZUS, since the letters are read as the window opens.
  std::filesystem::remove(folder.Path() / "ORVETA" / "instal.dat");
  ZestawZUS = "X";

  EXPECT_EQ(frmDoZUS->txtZestawZUS.Text(), "");
  EXPECT_EQ(ZestawZUS, "X");

  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(platform::answer::kOk);
  frmDoZUS->txtZestawZUS.SetText("a");
  frmDoZUS->cmdZachowaj.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak zbioru !");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ORVETA" / "instal.dat"));
  std::vector<std::string> pliki;
  for (const auto& plik : std::filesystem::directory_iterator(folder.Path() / "ORVETA"))
    pliki.push_back(plik.path().filename().string());
  // Directory iteration has no guaranteed order, so the names are sorted before the exact
  // comparison, which also catches any stray file left by the failed store.
  std::sort(pliki.begin(), pliki.end());
  EXPECT_EQ(pliki, (std::vector<std::string>{"karta", "zus"}));
}

// "Zachowaj" on a full disk says so naming the registry, which stays byte for
// byte with no working file left beside it; the box keeps the typed letters.
TEST_F(OknoDoZusTest, StoringOnAFullDiskSaysSoNamingTheRegistryAndKeepsIt) {
  Rejestr({ListaZus("A", "A"), ListaZus("B", "B")});
  // Taken after the registry is written, so only changes made by the click can show up.
  const auto przed = testkit::FolderTree(folder.Path());
  const std::string pokazane = testkit::TextOnFullDisk(10, [] {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk);
    frmDoZUS->txtZestawZUS.SetText("ab");
    frmDoZUS->cmdZachowaj.Click();
    // Packs the last prompt, the dialog count and the box text into one string; "|1|ab" means one
    // message and letters still in lower case, unlike after a successful store.
    return dialogi.Prompts().back() + "|" + std::to_string(dialogi.Shown().size()) + "|" +
           frmDoZUS->txtZestawZUS.Text();
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage("Zestaw nie został zapisany",
                                               folder.Path() / "ORVETA/instal.dat") +
                          "|1|ab");
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            std::vector<std::string>{});
}

TEST_F(OknoDoZusTest, PreviewOfAMonthWithoutASetSaysSoOnce) {
  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(platform::answer::kOk);

  frmDoZUS->CmdPodgladRCP.Click();

  EXPECT_EQ(dialogi.Prompts(), std::vector<std::string>{"Brak wykonanego przeniesienia do ZUS"});
  EXPECT_FALSE(frmRCP.IsLoaded());
  EXPECT_TRUE(frmDoZUS.IsLoaded());
}

TEST_F(OknoDoZusTest, PreviewShowsTheGridAndKoniecCloses) {
  // Writing a one-person set first is what lets the same click open the grid instead of the
  // message.
  ZapiszZbior({RekordZus("NOWAK", "ANNA", "85031512345", 3000)});

  frmDoZUS->CmdPodgladRCP.Click();

  EXPECT_TRUE(frmRCP->Visible());
  frmDoZUS->Command2.Click();
  EXPECT_FALSE(frmDoZUS.IsLoaded());
}

}  // namespace
