// A contribution set built before a card file or a line list of its month
// changed: the set window names the files when it opens, "Wykonaj" asks before
// it writes the settlement file and leaves it byte for byte on Nie; a set of an
// unchanged month, or one built before fingerprints were kept, asks nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy.h"
#include "records/rekord_listy_dodatkowej.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "testkit/folder_tree.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_2026;
namespace answer = platform::answer;
namespace mb = platform::mb;

constexpr const char* kMarzec = "15-03-2026";
constexpr const char* kPlikRozliczeniowy = "zus\\202603~1rozliczenioweA.KDU";

std::string Godziny(const std::string& skrot) {
  return SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, skrot, "2603");
}
std::string Dodatki(const std::string& skrot) {
  return SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, skrot, "2603");
}
std::string Trzynastki(const std::string& skrot) {
  return SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, skrot, "2603");
}

// A 13th-salary line of the person dated `data`, in the year's file of list A.
RekordListyDodatkowej Trzynastka(const RekordKarty& karta, const std::string& data) {
  RekordListyDodatkowej l = Linia2026(karta, 1000);
  l.Pole32 = data;
  return l;
}

// NOWAK on list A, at 4 000 unless paid otherwise; KOWALSKA on list B.
RekordKarty Nowak(double podstawa = 4000) {
  return Karta2026("NOWAK", "JAN", "80051512341", kMarzec, podstawa);
}
RekordKarty Kowalska() {
  return Karta2026("KOWALSKA", "ANNA", "85031512345", kMarzec, 3000);
}

// The line of a file in the messages: what it is, what befell it, where it is.
std::string LiniaPliku(const std::string& nazwa, const std::string& co,
                       const std::string& sciezka) {
  return nazwa + " – " + co + " po wykonaniu zbioru: " + SciezkaNaDysku(sciezka) + "\n";
}

const std::string kPonownie =
    " należy go wykonać ponownie przyciskiem „Połącz i sortuj zbiór do Płatnika ZUS (RCP)”.";
// What the set holds against the changes: none of a changed file or of a list
// put into the set, all of a list taken out of it.
const std::string kNieObejmuje = "Zbiór tego nie obejmuje i";
const std::string kNadalObejmuje = "Zbiór nadal obejmuje pliki list odłączonych od zestawu i";
const std::string kCzyMimoTo = "\nCzy mimo to utworzyć plik do Płatnika z tego zbioru?";

class ZbiorSprzedZmianTest : public Rozliczenie2026Test {
 protected:
  void SetUp() override {
    Rozliczenie2026Test::SetUp();
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "A")});
  }

  // List A's and B's month: NOWAK at 4 000 on A, KOWALSKA at 3 000 on B with an
  // additional payment; the set "A" built and its settlement file written.
  void ZbudujMarzec() {
    testkit::ZapiszKarty(SciezkaPlikuKart("B", "2603"), {Kowalska()});
    testkit::ZapiszListeDodatkowa(Dodatki("B"), {Linia2026(Kowalska(), 500)});
    Rozlicz(kMarzec, {Nowak()});
    rozliczenie = Bajty(kPlikRozliczeniowy);
  }

  // The set window opened from the transfer window, its message answered.
  std::vector<std::string> OtworzZbior(bool zKomunikatem) {
    testkit::ScriptedDialogs dialogi;
    if (zKomunikatem)
      dialogi.Answer(answer::kOk);
    frmDoZUS->CmdPodgladRCP.Click();
    EXPECT_TRUE(frmRCP->Visible());
    frmRCP.Unload();
    if (zKomunikatem && !dialogi.Shown().empty()) {
      EXPECT_EQ(dialogi.Shown()[0].style, mb::kExclamation);
      EXPECT_EQ(dialogi.Shown()[0].title.rfind("Zbiór RCP połączony do ZUS", 0), 0u);
    }
    return dialogi.Prompts();
  }

  std::string rozliczenie;  // the settlement file's bytes as the build wrote it
};

// Each change of the month after the build: the set window names the files
// changed, made or removed; "Wykonaj" asks, Nie leaves the settlement file as
// it was and writes no working file, Tak writes it from the set as it is.
TEST_F(ZbiorSprzedZmianTest, EveryFileOfTheMonthChangedSinceTheBuildIsNamedAndAskedAbout) {
  const struct {
    const char* opis;
    std::function<void()> zmien;
    std::string pliki;  // the lines that name them
    std::string obejmuje = kNieObejmuje;
  } przypadki[] = {
      {"the card run of list A repeated at 6 000",
       [] { testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {Nowak(6000)}); },
       "pliku, z którego go wykonano:\n" +
           LiniaPliku("kartoteka listy płac A", "zmieniona", SciezkaPlikuKart("A", "2603"))},
      {"an hours list of list B made",
       [] { testkit::ZapiszListeDodatkowa(Godziny("B"), {Linia2026(Kowalska(), 300)}); },
       "pliku, z którego go wykonano:\n" + LiniaPliku("lista godzin B", "dodana", Godziny("B"))},
      {"list B's additional payments removed, a 13th salary of March on list A",
       [] {
         std::filesystem::remove(platform::LinuxPath(Dodatki("B")));
         testkit::ZapiszListeDodatkowa(Trzynastki("A"), {Trzynastka(Nowak(), kMarzec)});
       },
       "plików, z których go wykonano:\n" +
           LiniaPliku("lista trzynastki A", "dodana", Trzynastki("A")) +
           LiniaPliku("lista dodatków B", "usunięta", Dodatki("B"))},
      {"list C put into the set and computed",
       [] {
         ZapiszRejestrList({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "A"),
                            testy_zus::ListaZus("C", "A")});
         testkit::ZapiszKarty(SciezkaPlikuKart("C", "2603"),
                              {Karta2026("WÓJCIK", "JAN", "75031512345", kMarzec, 2000)});
       },
       "pliku, z którego go wykonano:\n" + LiniaPliku("kartoteka listy płac C",
                                                      "lista dołączona do zestawu",
                                                      SciezkaPlikuKart("C", "2603"))},
      {"list B taken out of the set",
       [] {
         ZapiszRejestrList({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "B")});
       },
       "plików, z których go wykonano:\n" +
           LiniaPliku("kartoteka listy płac B", "lista odłączona od zestawu",
                      SciezkaPlikuKart("B", "2603")) +
           LiniaPliku("lista dodatków B", "lista odłączona od zestawu", Dodatki("B")),
       kNadalObejmuje},
      {"list B taken out of the set, the card run of list A repeated",
       [] {
         ZapiszRejestrList({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "B")});
         testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {Nowak(6000)});
       },
       "plików, z których go wykonano:\n" +
           LiniaPliku("kartoteka listy płac A", "zmieniona", SciezkaPlikuKart("A", "2603")) +
           LiniaPliku("kartoteka listy płac B", "lista odłączona od zestawu",
                      SciezkaPlikuKart("B", "2603")) +
           LiniaPliku("lista dodatków B", "lista odłączona od zestawu", Dodatki("B")),
       "Zbiór nie obejmuje pozostałych zmian, a pliki list odłączonych od zestawu nadal "
       "obejmuje;"},
  };
  for (const auto& przypadek : przypadki) {
    SCOPED_TRACE(przypadek.opis);
    Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "A")});
    for (const std::string& zostawiona : {Trzynastki("A"), Godziny("B")})
      std::filesystem::remove(platform::LinuxPath(zostawiona));
    ZbudujMarzec();
    przypadek.zmien();
    const std::string komunikat = "Zbiór RCP za miesiąc 03-2026 zbudowano przed zmianą " +
                                  przypadek.pliki + przypadek.obejmuje + kPonownie;

    EXPECT_EQ(OtworzZbior(true), std::vector<std::string>{komunikat}) << "the set window";

    const auto przed = testkit::FolderTree(folder.Path());
    {
      testkit::ScriptedDialogs dialogi;
      dialogi.Answer(answer::kNo);
      frmDoZUS->CmdWykonajRCA.Click();
      ASSERT_EQ(dialogi.Shown().size(), 1u);
      EXPECT_EQ(dialogi.Shown()[0].prompt, komunikat + kCzyMimoTo);
      EXPECT_EQ(dialogi.Shown()[0].style, mb::kYesNo + mb::kExclamation + mb::kDefaultButton2)
          << "a set older than its files is written only on a deliberate Tak";
      EXPECT_EQ(dialogi.Shown()[0].title, TytulZbioruKEDU(kMarzec));
    }
    EXPECT_EQ(Bajty(kPlikRozliczeniowy), rozliczenie) << "Nie";
    EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
              std::vector<std::string>{})
        << "Nie";

    std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "202603~1rozliczenioweA.KDU");
    {
      testkit::ScriptedDialogs dialogi;
      dialogi.Answer(answer::kYes).Answer(answer::kOk).Answer(answer::kOk);
      frmDoZUS->CmdWykonajRCA.Click();
    }
    EXPECT_EQ(Bajty(kPlikRozliczeniowy), rozliczenie) << "Tak: the file of the set as built";
  }
}

// The month as the set was built from it, or a set built before fingerprints
// were kept, which is taken as it stands: nothing is said or asked.
TEST_F(ZbiorSprzedZmianTest, AnUnchangedMonthOrASetWithoutFingerprintsAsksNothing) {
  ZbudujMarzec();
  EXPECT_EQ(OtworzZbior(false), std::vector<std::string>{}) << "unchanged";
  {
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(answer::kOk).Answer(answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
  }
  EXPECT_EQ(Bajty(kPlikRozliczeniowy), rozliczenie);

  // The same set, its fingerprints gone as before they were kept, the month changed.
  std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "rcp2603.odc");
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {Nowak(6000)});
  EXPECT_EQ(OtworzZbior(false), std::vector<std::string>{}) << "no fingerprints";
  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();
}

// What the March set does not take changes nothing of it: a 13th salary
// dated in April or February in the year's file of list A, a list put into
// the set with nothing of March, a list of another set computed. Nothing is
// said or asked.
TEST_F(ZbiorSprzedZmianTest, WhatTheMonthsSetDoesNotTakeAsksNothing) {
  testkit::ZapiszListeDodatkowa(Trzynastki("A"), {Trzynastka(Kowalska(), "15-02-2026")});
  ZbudujMarzec();

  testkit::ZapiszListeDodatkowa(
      Trzynastki("A"), {Trzynastka(Kowalska(), "15-02-2026"), Trzynastka(Nowak(), "15-04-2026")});
  Rejestr({testy_zus::ListaZus("A", "A"), testy_zus::ListaZus("B", "A"),
           testy_zus::ListaZus("C", "A"), testy_zus::ListaZus("D", "B")});
  testkit::ZapiszKarty(SciezkaPlikuKart("D", "2603"), {Kowalska()});

  EXPECT_EQ(OtworzZbior(false), std::vector<std::string>{});
  testkit::ScriptedDialogs dialogi;
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  frmDoZUS->CmdWykonajRCA.Click();
  EXPECT_EQ(Bajty(kPlikRozliczeniowy), rozliczenie);
}

// Built again after the change, the set is of the month: nothing is asked and
// the file declares the new pay.
TEST_F(ZbiorSprzedZmianTest, TheSetBuiltAgainAfterTheChangeAsksNothing) {
  ZbudujMarzec();
  testkit::ZapiszKarty(SciezkaPlikuKart("A", "2603"), {Nowak(6000)});

  Rozlicz(kMarzec, {Nowak(6000)});

  EXPECT_NE(Bajty(kPlikRozliczeniowy), rozliczenie);
  EXPECT_EQ(OtworzZbior(false), std::vector<std::string>{});
}

}  // namespace
