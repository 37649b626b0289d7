// The payer-specific variants file: which lines name a variant for a payer.
#include "shell/warianty.h"

#include <gtest/gtest.h>

#include "shell/global_state.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::WariantPlatnika;

// WariantPlatnika takes no folder argument and builds its path from the global SciezkaDanych, so
// SetUp points that at folder_, after the reset so that the reset cannot undo it.
class Warianty : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder_.Text();
  }
  testkit::DataFolder folder_;
};

// With no file written, the answer comes from the FileExists check, before a RecordReader is
// opened.
TEST_F(Warianty, MissingFileNamesNoVariant) {
  EXPECT_FALSE(WariantPlatnika(trelvin::kWariantWychowawstwo, "7781234567"));
}

TEST_F(Warianty, OnlyLinesOfTwoQuotedItemsCountLetterForLetter) {
  // The second line counts because blanks around either item are skipped; the last three fail in
  // DwaCytaty: text after the second item, no comma, no opening quote.
  folder_.WriteFile("dane\\warianty.dat",
                    "\"Wychowawstwo\",\"7781234567\"\r\n"
                    " \"StazBezProgow\" , \"SZKOLA\"\r\n"
                    "\"ZwiazkiOdSkladnikow\",\"PRZEDSZK\",\"nadmiar\"\r\n"
                    "\"ZwiazkiOdSkladnikow\"\r\n"
                    "ZwiazkiOdSkladnikow,GMINA\r\n");
  struct Przypadek {
    const char* wariant;
    const char* platnik;
    bool wlaczony;
  };
  // Both items must match on the same line: 7781234567 is listed, but not under StazBezProgow. The
  // empty payer shows that a line with a variant alone is not an entry for "".
  const Przypadek przypadki[] = {
      {trelvin::kWariantWychowawstwo, "7781234567", true},
      {trelvin::kWariantWychowawstwo, "778-123-45-67", false},
      {trelvin::kWariantStazBezProgow, "SZKOLA", true},
      {trelvin::kWariantStazBezProgow, "szkola", false},
      {trelvin::kWariantStazBezProgow, "7781234567", false},
      {trelvin::kWariantZwiazkiOdSkladnikow, "PRZEDSZK", false},
      {trelvin::kWariantZwiazkiOdSkladnikow, "", false},
      {trelvin::kWariantZwiazkiOdSkladnikow, "GMINA", false},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(WariantPlatnika(p.wariant, p.platnik), p.wlaczony) << p.wariant << " " << p.platnik;
}

}  // namespace
