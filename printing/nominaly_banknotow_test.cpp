// The banknote breakdown: each person's cash amount broken into notes and
// coins against golden pages, the breakdown file, months with nothing to
// pay in cash or without a card file, and Cancel at either question.
#include "printing/nominaly_banknotow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "testkit/data_folder.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Relative to the data folder: the folder helper takes it as it stands, while JestPlik puts
// SciezkaDanych in front. Its first part must stay equal to the SkrotPlatnika that SetUp assigns.
const char kPlikSpecyfikacji[] = "ORVETA\\karta\\specyfikacja.dat";

class SpecyfikacjaBanknotow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program state is global and outlives a test, so it is reset before the assignments,
    // which a later reset would undo, and again in TearDown.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    DataListy = "15-03-2009";
    OkresListy = "0903";
    NumerListy = "12";
    MarginesWydruku = "   ";
    LiniaPodwojna = "|" + std::string(40, '=') + "|";
  }
  void TearDown() override { testkit::ResetState(); }

  // A card file of one person for each amount to pay in cash.
  void ZapiszKwoty(const std::vector<double>& kwoty) const {
    std::vector<RekordKarty> karty;
    for (double kwota : kwoty) {
      karty.push_back(testkit::Karta("NOWAK", "ANNA", "85031512345", DataListy));
      karty.back().DoWyplaty = kwota;
    }
    // The name is SkrotListy followed by the month, so it must change together with SetUp and with
    // the "0903" the tests pass; otherwise the run ends at the missing card file message.
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\ADM0903.dta", karty);
  }

  bool JestPlik() const { return platform::FileExists(SciezkaDanych + "\\" + kPlikSpecyfikacji); }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

// The places of the "!" between a line's cells, in characters.
std::vector<std::size_t> Kreski(std::string linia) {
  // Works on its own copy of the line, since PozycjeKresek looks for "|" while the cells open with
  // "!".
  std::replace(linia.begin(), linia.end(), '!', '|');
  return PozycjeKresek(linia);
}

// Every count and value is printed whole, a count or value wider than 8
// widening every cell, so that the cells stay one above the other.
TEST_F(SpecyfikacjaBanknotow, EachAmountIsBrokenDownByItself) {
  // For 1999.99 the thousand gives five 200 notes and the 900 four more and one 100; each
  // remaining 9 splits as 5+2+2. Two amounts of 3 give two 2s and two 1s, where their sum 6 would
  // give 5+1. In the case with 254321.87, the 0 and the -20 never reach the breakdown file.
  const struct {
    const char* goldenFile;
    std::vector<double> kwoty;
  } przypadki[] = {
      {"printing/testdata/banknoty_jeden_grosz.txt", {0.01}},
      {"printing/testdata/banknoty_1999_99.txt", {1999.99}},
      {"printing/testdata/banknoty_dwa_razy_3.txt", {3, 3}},
      {"printing/testdata/banknoty_ponizej_10.txt", {9.99, 0.5, 7}},
      {"printing/testdata/banknoty_tysiace.txt", {254321.87, 1000, 0, -20}},
      {"printing/testdata/banknoty_miliony.txt", {1234567.89}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.goldenFile);
    // Dialogs and capture are made anew for each case, so the counts and indexes below cover one
    // run only.
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    ZapiszKwoty(p.kwoty);
    skrypt.Answer(answer::kOk).Answer(answer::kOk);
    WykonajSpecyfikacjeBanknotow(AktualnaLista(), "0903");

    EXPECT_TRUE(testkit::MatchesGoldenFile(capture, p.goldenFile));
    EXPECT_TRUE(capture.Documents().at(0).ended);
    // Text 0 is the blank line, 1 the title and 2 the ruling; 3 to 5 are the rows of cells. Row 3
    // opens with the heading cell, which is padded by the same widening as the others.
    EXPECT_EQ(Kreski(capture.Texts().at(4)), Kreski(capture.Texts().at(3)));
    EXPECT_EQ(Kreski(capture.Texts().at(5)), Kreski(capture.Texts().at(3)));
    const std::string tytul = "Wykonanie specyfikacji banknotów i bilonu 15-03-2009";
    // Asserted, not expected, because the lines below index both entries.
    ASSERT_EQ(skrypt.Shown().size(), 2u);
    EXPECT_EQ(skrypt.Shown()[0].prompt,
              "Czy chcesz wykonać specyfikacje banknotow z tej listy ? OK Założyc");
    EXPECT_EQ(skrypt.Shown()[1].prompt,
              "Obecnie może być wydrukowana specyfikacja banknotów ! OK Wykonać");
    for (const testkit::ShownDialog& d : skrypt.Shown()) {
      EXPECT_EQ(d.title, tytul);
      EXPECT_EQ(d.style, mb::kOkCancel + mb::kQuestion);
    }
  }
}

TEST_F(SpecyfikacjaBanknotow, FileHoldsTheCashAmountsAboveZeroInCardOrder) {
  ZapiszKwoty({150, 0, 1999.99, -5, 0.01});
  // Cancel comes at the print question, when the file is already written, so the file stays and no
  // document is started.
  dialogi.Answer(answer::kOk).Answer(answer::kCancel);
  WykonajSpecyfikacjeBanknotow(AktualnaLista(), "0903");

  // Each amount is right-aligned to nine characters inside the quotes; 0 and -5 are left out and
  // the rest keep the card order.
  EXPECT_EQ(folder.ReadFile(kPlikSpecyfikacji),
            "\"   150,00\"\r\n\"  1999,99\"\r\n\"     0,01\"\r\n");
  EXPECT_TRUE(drukarka.Documents().empty());
}

TEST_F(SpecyfikacjaBanknotow, NothingToPayOrNoCardFileLeavesNoFileAndPrintsNothing) {
  const struct {
    const char* przypadek;
    bool kartoteka;
    std::string komunikat;
    int styl;
  } przypadki[] = {
      {"all paid by transfer", true, "Nie ma kwot do wypłaty !", mb::kOkOnly},
      {"no card file", false, "Po pierwsze wykonaj kartoteke !", mb::kOkOnly + mb::kExclamation},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    testkit::ScriptedDialogs skrypt;
    // A breakdown left by an earlier run, so that JestPlik proves the file is removed and not
    // merely never written.
    folder.WriteFile(kPlikSpecyfikacji, "\"   150,00\"\r\n");
    const std::string kartoteka = SciezkaDanych + "\\ORVETA\\karta\\ADM0903.dta";
    // The folder is shared by both cases: the card file of the first would otherwise still be
    // there for the second, which needs it missing.
    if (platform::FileExists(kartoteka))
      platform::Kill(kartoteka);
    if (p.kartoteka)
      ZapiszKwoty({0, 0});
    // The second answer closes the message; the print question is not reached.
    skrypt.Answer(answer::kOk).Answer(answer::kOk);
    WykonajSpecyfikacjeBanknotow(AktualnaLista(), "0903");

    ASSERT_EQ(skrypt.Shown().size(), 2u);
    EXPECT_EQ(skrypt.Shown()[1].prompt, p.komunikat);
    EXPECT_EQ(skrypt.Shown()[1].style, p.styl);
    EXPECT_FALSE(JestPlik());
  }
  EXPECT_TRUE(drukarka.Documents().empty());
}

// The question is asked before the card file is opened, so a payable amount of 150 still leaves no
// trace.
TEST_F(SpecyfikacjaBanknotow, CancelAtTheFirstQuestionWritesNothing) {
  ZapiszKwoty({150});
  dialogi.Answer(answer::kCancel);
  WykonajSpecyfikacjeBanknotow(AktualnaLista(), "0903");

  EXPECT_FALSE(JestPlik());
  EXPECT_TRUE(drukarka.Documents().empty());
}

}  // namespace
}  // namespace trelvin
