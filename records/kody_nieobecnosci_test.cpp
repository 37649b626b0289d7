// Who pays a sick period, told by its absence code.
#include "records/kody_nieobecnosci.h"

#include <gtest/gtest.h>

#include "platform/variant.h"

namespace trelvin {
namespace {

TEST(KodyNieobecnosciTest, TellsWhoPaysByTheCodesNumber) {
  // "313 ZUS" shows that text after the number is ignored, and 331.0 that a numeric variant works
  // through its text. The empty text and the empty variant both read as 0, a code nobody pays.
  const struct {
    platform::Variant kod;
    Placacy placacy;
  } przypadki[] = {
      {"331", Placacy::kPlatnik}, {"333", Placacy::kPlatnik}, {331.0, Placacy::kPlatnik},
      {"311", Placacy::kZUS},     {"312", Placacy::kZUS},     {"313 ZUS", Placacy::kZUS},
      {"314", Placacy::kZUS},     {"121", Placacy::kZUS},     {"151", Placacy::kNikt},
      {"111", Placacy::kNikt},    {"", Placacy::kNikt},       {platform::Variant(), Placacy::kNikt},
  };
  for (const auto& p : przypadki) {
    // Names the failing code in the report.
    SCOPED_TRACE(p.kod.Text());
    EXPECT_EQ(PlacacyZaKod(p.kod), p.placacy);
  }
}

}  // namespace
}  // namespace trelvin
