// Two sets of one payer built in one month: the month's set file is the last
// build's, so "Wykonaj" writes a set's settlement file only from a set file
// built for that set, and refuses one of another set naming both, until the
// set is built again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/kedu.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

// Named, so that its names stand apart from those of the files built with it.
namespace zbior_zestawu {
namespace {

using namespace trelvin;
using namespace trelvin::testy_2026;
namespace answer = platform::answer;
namespace mb = platform::mb;

constexpr const char* kMarzec = "15-03-2026";
// The title of the owner insured on his own account, which set C declares alone.
constexpr const char* kKodWlasciciela = "051000";

// The settlement file of the set `zestaw` of March, as the payer's folder names it.
std::string PlikRozliczeniowy(const std::string& zestaw) {
  return "zus\\202603~1rozliczeniowe" + zestaw + ".KDU";
}

// Set AB takes list A (NOWAK) and list B (KOWALSKA); set C the owner's list W,
// whose owner is insured on his own account.
class ZbiorZestawuTest : public Rozliczenie2026Test {
 protected:
  void SetUp() override {
    Rozliczenie2026Test::SetUp();
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "B"),
             testy_zus::ListaZus("W", "C")});
    testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"),
                         {Karta2026("NOWAK", "JAN", "80051512341", kMarzec, 4000)});
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"),
                         {Karta2026("KOWALSKA", "ANNA", "85031512345", kMarzec, 3000)});
    RekordKarty wlasciciel = Karta2026("WOJCIK", "PIOTR", "75031512345", kMarzec, 5000);
    wlasciciel.KodUbezpieczenia = kKodWlasciciela;
    testkit::ZapiszKarty(SciezkaPlikuKart("W", "2603"), {wlasciciel});
    OtworzOkno(kMarzec);
  }
  // The symbols typed are left unsaved in the registry when the window closes.
  void TearDown() override {
    {
      testkit::ScriptedDialogs dialogi;
      dialogi.Answer(answer::kNo);
      frmDoZUS.Unload();
    }
    Rozliczenie2026Test::TearDown();
  }

  // The set `zestaw` of March built as the user builds it.
  void Zbuduj(const std::string& zestaw) {
    frmDoZUS->txtZestawZUS.SetText(zestaw);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kOk);
    frmDoZUS->CmdPolacz.Click();
    ASSERT_EQ(frmDoZUS->Label8.Caption(), "Wykonane !") << zestaw;
  }

  // "Wykonaj" for the set `zestaw`, its `odpowiedzi` dialogs answered OK (the
  // confirmation and the completion of a file written); the dialogs shown.
  std::vector<testkit::ShownDialog> Wykonaj(const std::string& zestaw, int odpowiedzi = 2) {
    frmDoZUS->txtZestawZUS.SetText(zestaw);
    testkit::ScriptedDialogs dialogi;
    for (int i = 0; i < odpowiedzi; ++i)
      dialogi.Answer(answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    return dialogi.Shown();
  }

  // The refusal of "Wykonaj" for the set `zestaw` over the set file of `zbudowany`.
  void OczekujOdmowy(const std::string& zestaw, const std::string& zbudowany) {
    std::filesystem::remove(folder.Path() / "ORVETA" / "zus" /
                            ("202603~1rozliczeniowe" + zestaw + ".KDU"));
    const auto przed = testkit::FolderTree(folder.Path());
    const auto pokazane = Wykonaj(zestaw, 1);
    ASSERT_EQ(pokazane.size(), 1u) << zestaw;
    EXPECT_EQ(pokazane[0].prompt,
              "Zbiór RCP za miesiąc 03-2026 wykonano dla zestawu " + zbudowany +
                  ", nie dla zestawu " + zestaw + ". Wykonaj zbiór zestawu " + zestaw +
                  " ponownie przyciskiem „Połącz i sortuj zbiór do Płatnika ZUS (RCP)”, a "
                  "potem plik do Płatnika.");
    EXPECT_EQ(pokazane[0].style, mb::kExclamation);
    EXPECT_EQ(pokazane[0].title, TytulZbioruKEDU(kMarzec));
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
              std::vector<std::string>{})
        << zestaw << ": nothing written";
  }

  // Whether the set's settlement file declares the person: by his surname in
  // a block of the full set, by his title's code in the owner's declaration.
  bool Deklaruje(const std::string& zestaw, const std::string& nazwisko) {
    return Bajty(PlikRozliczeniowy(zestaw)).find(nazwisko) != std::string::npos;
  }
};

// Either order of the two builds: "Wykonaj" of the set built first refuses,
// naming both; built again, each set's file declares its own persons only.
TEST_F(ZbiorZestawuTest, EachSetsSettlementFileIsWrittenFromItsOwnSetOnly) {
  const struct {
    const char* pierwszy;
    const char* drugi;
  } kolejnosci[] = {{"AB", "C"}, {"C", "AB"}};
  for (const auto& k : kolejnosci) {
    SCOPED_TRACE(std::string(k.pierwszy) + " then " + k.drugi);
    Zbuduj(k.pierwszy);
    Zbuduj(k.drugi);
    OczekujOdmowy(k.pierwszy, k.drugi);

    Wykonaj(k.drugi);
    Zbuduj(k.pierwszy);
    Wykonaj(k.pierwszy);
    OczekujOdmowy(k.drugi, k.pierwszy);
    Zbuduj(k.drugi);
    Wykonaj(k.drugi);

    EXPECT_TRUE(Deklaruje("AB", "NOWAK"));
    EXPECT_TRUE(Deklaruje("AB", "KOWALSKA"));
    EXPECT_FALSE(Deklaruje("AB", kKodWlasciciela));
    EXPECT_TRUE(Deklaruje("C", kKodWlasciciela));
    EXPECT_FALSE(Deklaruje("C", "NOWAK"));
  }
}

// Nie at the build of AB leaves the set of C as it was: it stays C's, and
// "Wykonaj" for AB still refuses it.
TEST_F(ZbiorZestawuTest, NieAtTheBuildLeavesTheOtherSetsFileRefusedForThisSet) {
  Zbuduj("C");
  frmDoZUS->txtZestawZUS.SetText("AB");
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kCancel);
    frmDoZUS->CmdPolacz.Click();
  }
  OczekujOdmowy("AB", "C");
  Wykonaj("C");
  EXPECT_TRUE(Deklaruje("C", kKodWlasciciela));
}

}  // namespace
}  // namespace zbior_zestawu
