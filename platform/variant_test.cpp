// Variant values as record items: kinds kept, conversions and equality.
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/error_number.h"

namespace {

using platform::Variant;
using platform::VariantKind;

// Whole numbers are stored as double, so 5 and 7L both report kNumber. An empty text is still a
// text: Variant("") has a kind of its own and is not empty in the sense of IsEmpty.
TEST(Variant, KeepsTheKindItWasMadeWith) {
  EXPECT_EQ(Variant().Kind(), VariantKind::kEmpty);
  EXPECT_EQ(Variant(5).Kind(), VariantKind::kNumber);
  EXPECT_EQ(Variant(2500.5).Kind(), VariantKind::kNumber);
  EXPECT_EQ(Variant(7L).Kind(), VariantKind::kNumber);
  EXPECT_EQ(Variant("5").Kind(), VariantKind::kText);
  EXPECT_EQ(Variant(std::string("Kowalski")).Kind(), VariantKind::kText);
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_FALSE(Variant("").IsEmpty());
}

TEST(Variant, NumberOfEachKind) {
  EXPECT_EQ(Variant().Number(), 0);
  EXPECT_EQ(Variant(-0.25).Number(), -0.25);
  EXPECT_EQ(Variant(" 12.5 ").Number(), 12.5);
}

TEST(Variant, NumberOfTextWithoutNumberIsTypeMismatch) {
  // The comma is no decimal sign here, so "12,5" fails. The empty text fails as well, although an
  // empty Variant counts as 0.
  for (const char* text : {"Kowalski", "", "12,5"}) {
    EXPECT_EQ(testkit::ErrorNumber([&] { Variant(text).Number(); }), 13) << text;
  }
}

TEST(Variant, TextOfEachKind) {
  EXPECT_EQ(Variant().Text(), "");
  EXPECT_EQ(Variant(0.5).Text(), ".5");
  EXPECT_EQ(Variant(3).Text(), "3");
  EXPECT_EQ(Variant("Łódź").Text(), "Łódź");
}

TEST(Variant, EmptyEqualsZeroAndTheEmptyText) {
  EXPECT_EQ(Variant(), Variant());
  EXPECT_EQ(Variant(), Variant(0));
  // The empty value is tried on either side, as the comparison must not depend on order.
  EXPECT_EQ(Variant(""), Variant());
  EXPECT_NE(Variant(), Variant(" "));
  EXPECT_NE(Variant(0.5), Variant());
}

TEST(Variant, NumberNeverEqualsText) {
  EXPECT_EQ(Variant(5), Variant(5.0));
  EXPECT_EQ(Variant("Nowak"), Variant(std::string("Nowak")));
  EXPECT_NE(Variant(5), Variant("5"));
  // Equality does not carry over: an empty value equals both 0 and "", yet these two differ from
  // each other.
  EXPECT_NE(Variant(0), Variant(""));
  EXPECT_NE(Variant("Nowak"), Variant("NOWAK"));
}

}  // namespace
