// The set of a month built for one set symbol over the set another symbol
// built (put back before each build), killed at random moments as kill -9 or a power cut would end
// it, on the disk the tests' folders lie on: "Wykonaj" then never takes a set beside the record of
// another build in silence. It names the mismatch and asks, and Nie writes no settlement file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/kill_at_random.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_2026;
namespace answer = platform::answer;

constexpr int kZabiciaZbioru = 300;
constexpr const char* kMarzecZabicia = "15-03-2026";
constexpr const char* kZbiorMarca = "zus\\rcp2603.dta";
constexpr const char* kZapisZbioruMarca = "zus\\rcp2603.odc";
constexpr const char* kRozliczenieA = "zus\\202603~1rozliczenioweA.KDU";

// The set file and its record as they lie on the disk.
struct ZbiorIZapis {
  std::string zbior;
  std::string zapis;
  bool operator==(const ZbiorIZapis&) const = default;
};

class ZbiorPoZabiciuTest : public Rozliczenie2026Test {
 protected:
  void SetUp() override {
    Rozliczenie2026Test::SetUp();
    // NOWAK on list A of set "A", KOWALSKA on list B of set "B".
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "B")});
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                         {Karta2026("NOWAK", "JAN", "80051512341", kMarzecZabicia, 4000)});
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"),
                         {Karta2026("KOWALSKA", "ANNA", "85031512345", kMarzecZabicia, 3000)});
    OtworzOkno(kMarzecZabicia);
    frmDoZUS->chkDolaczTrzynastke.SetValue(0);
  }

  // Builds the month's set for the symbol, answering the build's question; the
  // symbol stays typed in the window.
  static void Zbuduj(const std::string& zestaw) {
    frmDoZUS->txtZestawZUS.SetText(zestaw);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kOk);
    frmDoZUS->CmdPolacz.Click();
  }

  ZbiorIZapis NaDysku() const { return {Bajty(kZbiorMarca), Bajty(kZapisZbioruMarca)}; }
  // Puts the set file, then its record, back as they were, each in one step.
  void Przywroc(const ZbiorIZapis& stan) const {
    for (const auto& [nazwa, bajty] :
         {std::pair{"rcp2603.dta", &stan.zbior}, std::pair{"rcp2603.odc", &stan.zapis}}) {
      const std::filesystem::path plik = folder.Path() / "ORVETA" / "zus" / nazwa;
      std::ofstream(plik.string() + ".nowy", std::ios::binary) << *bajty;
      std::filesystem::rename(plik.string() + ".nowy", plik);
    }
  }
  bool JestRozliczenie() const {
    return std::filesystem::exists(folder.Path() / "ORVETA" / "zus" / "202603~1rozliczenioweA.KDU");
  }
};

// What a kill between the two steps leaves, set A beside set B's record: the
// set window names it, "Wykonaj" names it and asks, Nie writes nothing, Tak
// writes the file of the set as it stands.
TEST_F(ZbiorPoZabiciuTest, TheMismatchIsNamedInTheWindowAndAskedBeforeTheFile) {
  Zbuduj("B");
  const std::string zapisB = Bajty(kZapisZbioruMarca);
  Zbuduj("A");
  folder.WriteFile(std::string("ORVETA\\") + kZapisZbioruMarca, zapisB);
  const std::string niezgodny =
      "Plik " + SciezkaNaDysku(SciezkaPlikuRcp("2603")) +
      " nie odpowiada zapisowi jego wykonania (" + SciezkaNaDysku(SciezkaOdciskowRcp("2603")) +
      "): zapis pochodzi z innego wykonania (przerwanego albo poprzedniej wersji programu), "
      "więc nie wiadomo, z czego ten plik wykonano. Wykonaj zbiór ponownie przyciskiem „Połącz i "
      "sortuj zbiór do Płatnika ZUS "
      "(RCP)”.";
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kOk);
    frmDoZUS->CmdPodgladRCP.Click();
    frmRCP.Unload();
    EXPECT_EQ(dialogi.Prompts(), std::vector<std::string>{niezgodny});
  }
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kNo);
    frmDoZUS->CmdWykonajRCA.Click();
    EXPECT_EQ(dialogi.Prompts(),
              std::vector<std::string>{niezgodny +
                                       "\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?"});
    EXPECT_FALSE(JestRozliczenie()) << "Nie writes nothing";
  }
  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(answer::kYes).Answer(answer::kOk).Answer(answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();
  EXPECT_TRUE(JestRozliczenie()) << "Tak writes the set as it stands";
  dialogi.Answer(answer::kNo);
  frmDoZUS.Unload();
}

// Set A's record as the previous version wrote it, without the fingerprints of
// the set file and of its cards' years, beside set B's file that a killed build
// of B left: the record cannot tell which set lies beside it, so "Wykonaj"
// names it and asks, its question defaulting to Nie, and Nie writes nothing.
TEST_F(ZbiorPoZabiciuTest, ARecordWithoutTheSetsFingerprintIsAskedAboutDefaultingToNie) {
  Zbuduj("A");
  std::string zapisBezOdciskow;
  std::istringstream zapisA(Bajty(kZapisZbioruMarca));
  for (std::string linia; std::getline(zapisA, linia);)
    if (linia.find(",-3,") == std::string::npos && linia.find(",-4,") == std::string::npos)
      zapisBezOdciskow += linia + "\n";
  Zbuduj("B");
  folder.WriteFile(std::string("ORVETA\\") + kZapisZbioruMarca, zapisBezOdciskow);
  frmDoZUS->txtZestawZUS.SetText("A");

  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(answer::kNo);
  frmDoZUS->CmdWykonajRCA.Click();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_NE(dialogi.Shown()[0].prompt.find("nie odpowiada zapisowi jego wykonania"),
            std::string::npos)
      << dialogi.Shown()[0].prompt;
  EXPECT_EQ(dialogi.Shown()[0].style,
            platform::mb::kYesNo + platform::mb::kExclamation + platform::mb::kDefaultButton2);
  EXPECT_FALSE(JestRozliczenie()) << "Nie writes nothing";
  dialogi.Answer(answer::kNo);
  frmDoZUS.Unload();
}

TEST_F(ZbiorPoZabiciuTest, ASetBesideAnotherBuildsRecordIsNamedAndNieWritesNothing) {
  Zbuduj("A");
  const ZbiorIZapis zbiorA = NaDysku();
  Zbuduj("B");
  const ZbiorIZapis zbiorB = NaDysku();
  ASSERT_NE(zbiorA.zbior, zbiorB.zbior);
  ASSERT_NE(zbiorA.zapis, zbiorB.zapis);
  frmDoZUS->txtZestawZUS.SetText("A");

  int niezgodne = 0;
  int zBudowy = 0;  // set A beside set B's record, as only the build leaves it
  int przemilczane = 0;
  int rozdarte = 0;
  const int zabite = testkit::KillAtRandomMoments(
      kZabiciaZbioru,
      [&] {
        Przywroc(zbiorB);
        Zbuduj("A");
      },
      [&] {
        const ZbiorIZapis stan = NaDysku();
        const bool zbiorCaly = stan.zbior == zbiorA.zbior || stan.zbior == zbiorB.zbior;
        const bool zapisCaly = stan.zapis == zbiorA.zapis || stan.zapis == zbiorB.zapis;
        rozdarte += zbiorCaly && zapisCaly ? 0 : 1;
        const bool zbiorZA = stan.zbior == zbiorA.zbior;
        const bool zapisZA = stan.zapis == zbiorA.zapis;
        if (zbiorZA != zapisZA) {
          ++niezgodne;
          zBudowy += zbiorZA ? 1 : 0;
          std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "202603~1rozliczenioweA.KDU");
          testkit::ScriptedDialogs dialogi;
          dialogi.Answer(answer::kNo);
          frmDoZUS->CmdWykonajRCA.Click();
          const std::vector<std::string> pytania = dialogi.Prompts();
          const bool nazwany =
              !pytania.empty() && pytania[0].find("nie odpowiada zapisowi") != std::string::npos &&
              pytania[0].find(SciezkaNaDysku(SciezkaPlikuRcp("2603"))) != std::string::npos;
          if (!nazwany || JestRozliczenie()) {
            ++przemilczane;
            ADD_FAILURE() << "set " << (zbiorZA ? "A" : "B") << " beside the record of set "
                          << (zapisZA ? "A" : "B")
                          << ", asked: " << (pytania.empty() ? "nothing" : pytania[0]);
          }
        }
        Przywroc(zbiorB);
        testkit::RemoveTemporaryCopies(folder.Path() / "ORVETA" / "zus");
      });
  EXPECT_EQ(zabite, kZabiciaZbioru) << "a build failed by itself";
  EXPECT_EQ(rozdarte, 0);
  EXPECT_EQ(przemilczane, 0);
  RecordProperty("niezgodne", niezgodne);
  std::cout << "kills leaving a set beside another build's record: " << niezgodne << ", set A "
            << "beside set B's record: " << zBudowy << "\n";
  testkit::ScriptedDialogs zamkniecie;
  zamkniecie.Answer(answer::kNo);
  frmDoZUS.Unload();
}

}  // namespace
