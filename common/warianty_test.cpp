// The variants file: a payer named beside a variant, letter for letter, lines
// that are not two quoted items, and a missing file.
#include "common/warianty.h"

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// Writes a variants file into a test data folder and asks WariantPlatnika about payers in it. Each
// question reads the file anew, through the folder set in SciezkaDanych, so a test writes its
// lines first and then asks.
class WariantyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
  }
  void ZapiszWarianty(const std::string& tekst) const {
    // The test's text is UTF-8 and the file Windows-1250, so Ż must survive the conversion for
    // "ŻAK" to match.
    folder.WriteFile("dane\\warianty.dat",
                     platform::FromUtf8(tekst, platform::CodePage::kWindows1250));
  }
  testkit::DataFolder folder;
};

TEST_F(WariantyTest, MissingFileHoldsNoVariant) {
  EXPECT_FALSE(WariantPlatnika(kWariantZwiazkiOdSkladnikow, "ŻAK"));
}

TEST_F(WariantyTest, PayerCountsOnlyBesideItsOwnVariantLetterForLetter) {
  // The third line has blanks around its comma, which the splitting skips.
  ZapiszWarianty(
      "\"Wychowawstwo\",\"5261040828\"\r\n"
      "\"ZwiazkiOdSkladnikow\",\"ŻAK\"\r\n"
      "\"StazBezProgow\" , \"SZKOLA\"\r\n");
  struct Przypadek {
    const char* wariant;
    const char* platnik;
    bool stosuje;
  };
  // A blank inside the quotes belongs to the item, so "ŻAK " is another payer.
  const Przypadek przypadki[] = {
      {kWariantWychowawstwo, "5261040828", true},   {kWariantZwiazkiOdSkladnikow, "ŻAK", true},
      {kWariantStazBezProgow, "SZKOLA", true},      {kWariantZwiazkiOdSkladnikow, "żak", false},
      {kWariantZwiazkiOdSkladnikow, "ŻAK ", false}, {kWariantWychowawstwo, "ŻAK", false},
      {kWariantStazBezProgow, "5261040828", false},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(WariantPlatnika(p.wariant, p.platnik), p.stosuje) << p.wariant << " " << p.platnik;
}

TEST_F(WariantyTest, LinesThatAreNotTwoQuotedItemsAreIgnored) {
  // In turn: one item, three items, no quotes, an unclosed quote, an empty line. The valid last
  // line shows that reading goes on past them.
  ZapiszWarianty(
      "\"ZwiazkiOdSkladnikow\"\r\n"
      "\"ZwiazkiOdSkladnikow\",\"ORVETA\",\"ORVETA\"\r\n"
      "ZwiazkiOdSkladnikow,ORVETA\r\n"
      "\"ZwiazkiOdSkladnikow\",\"ORVETA\r\n"
      "\r\n"
      "\"ZwiazkiOdSkladnikow\",\"BUDREM\"\r\n");
  EXPECT_FALSE(WariantPlatnika(kWariantZwiazkiOdSkladnikow, "ORVETA"));
  EXPECT_TRUE(WariantPlatnika(kWariantZwiazkiOdSkladnikow, "BUDREM"));
}

}  // namespace
