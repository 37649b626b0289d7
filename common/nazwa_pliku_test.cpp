// The plain-name check of short names that become file and folder names.
#include "common/nazwa_pliku.h"

#include <gtest/gtest.h>

namespace {

TEST(ZwyklaNazwa, AcceptsLettersDigitsUnderscoreAndHyphenOnly) {
  const struct {
    const char* nazwa;
    bool zwykla;
  } przypadki[] = {
      {"ORVETA", true}, {"ZSP_NR-2", true}, {"ŁÓDŹ1", true}, {"adm", true},
      {"", false},      {"..", false},      {"A B", false},  {"A\\B", false},
      {"A/B", false},   {"C:", false},      {"A.B", false},  {"ABC ", false},
      {"A''B", false},  {"A,B", false},     {"A*", false},   {"\xe2\x82\xac", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::ZwyklaNazwa(p.nazwa), p.zwykla) << '"' << p.nazwa << '"';
}

}  // namespace
