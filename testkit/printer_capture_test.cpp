// The line comparison names the first line and character where a printout differs.
#include "testkit/printer_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testkit::SameLines;
using Lines = std::vector<std::string>;

TEST(SameLines, NamesTheFirstDifferingLineAndCharacter) {
  const testing::AssertionResult result = SameLines(Lines{" LISTA płac", " Październik  1234,50"},
                                                    Lines{" LISTA płac", " Październik  1234,56"});
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("line 2 differs at character 21"), std::string::npos)
      << result.message();
}

TEST(SameLines, NamesTheFirstMissingOrExtraLine) {
  const testing::AssertionResult missing =
      SameLines(Lines{"strona 1"}, Lines{"strona 1", "Sprawdził ......"});
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("first missing line is \"Sprawdził ......\""),
            std::string::npos)
      << missing.message();

  const testing::AssertionResult extra = SameLines(Lines{"strona 1", ""}, Lines{"strona 1"});
  ASSERT_FALSE(extra);
  EXPECT_NE(std::string(extra.message()).find("first extra line is \"\""), std::string::npos)
      << extra.message();
}

TEST(SameLines, AcceptsEqualLines) {
  EXPECT_TRUE(SameLines(Lines{"", "Łódź"}, Lines{"", "Łódź"}));
}

}  // namespace
