// The variants file: a listed payer, other payers and variants, lines of other
// shapes and a missing file.
#include "shell/warianty.h"

#include <gtest/gtest.h>

#include "shell/global_state.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

class WariantyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
  }
  testkit::DataFolder folder;
};

TEST_F(WariantyTest, MissingFileNamesNoVariant) {
  EXPECT_FALSE(WariantPlatnika(kWariantWychowawstwo, "618-00-12-345"));
}

TEST_F(WariantyTest, OnlyWholeLinesOfTwoQuotedItemsCount) {
  folder.WriteFile("dane\\warianty.dat",
                   "\"Wychowawstwo\",\"618-00-12-345\"\r\n"
                   "\"StazBezProgow\",\"SZKOLA\",\"x\"\r\n"
                   "\"ZwiazkiOdSkladnikow\"\r\n"
                   "ZwiazkiOdSkladnikow,GMINA\r\n"
                   " \"ZwiazkiOdSkladnikow\" , \"OSRODEK\" \r\n");
  struct Przypadek {
    const char* wariant;
    const char* platnik;
    bool dotyczy;
  } przypadki[] = {
      {kWariantWychowawstwo, "618-00-12-345", true},
      {kWariantWychowawstwo, "6180012345", false},
      {kWariantZwiazkiOdSkladnikow, "618-00-12-345", false},
      {kWariantStazBezProgow, "SZKOLA", false},
      {kWariantZwiazkiOdSkladnikow, "GMINA", false},
      {kWariantZwiazkiOdSkladnikow, "OSRODEK", true},
      {kWariantZwiazkiOdSkladnikow, "osrodek", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(WariantPlatnika(p.wariant, p.platnik), p.dotyczy) << p.wariant << " " << p.platnik;
}

}  // namespace
