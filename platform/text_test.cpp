// Character-counted text functions on Polish texts.
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace {

TEST(Text, CountsPolishLettersAsOneCharacter) {
  EXPECT_EQ(platform::Len("Październik"), 11u);
  EXPECT_EQ(platform::Left("Łódź Bałuty", 4), "Łódź");
  EXPECT_EQ(platform::Right("Gdańsk", 3), "ńsk");
  EXPECT_EQ(platform::Mid("Zażółć", 3, 2), "żó");
  EXPECT_EQ(platform::PadRight("Źle", 5), "Źle  ");
  EXPECT_EQ(platform::PadLeft("ął", 4), "  ął");
}

TEST(Text, MidFromZeroIsAnInvalidCall) {
  try {
    platform::Mid("abc", 0);
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 5);
  }
}

}  // namespace
