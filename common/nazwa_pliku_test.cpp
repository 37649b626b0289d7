// The plain-name check of short names that become file and folder names.
#include "common/nazwa_pliku.h"

#include <gtest/gtest.h>

namespace {

TEST(ZwyklaNazwa, AcceptsLettersDigitsUnderscoreAndHyphenOnly) {
  const struct {
    const char* nazwa;
    bool zwykla;
  } przypadki[] = {
      {"ORVETA", true}, {"ZSP_NR-2", true}, {"ŁÓDŹ1", true},  {"adm", true},
      {"", false},      {"..", false},      {"A B", false},   {"A\\B", false},
      {"A/B", false},   {"C:", false},      {"A.B", false},   {"ABC ", false},
      {"A''B", false},  {"A,B", false},     {"A*", false},    {"\xe2\x82\xac", false},
      {"DANE", false},  {"dane", false},    {"Tymcz", false}, {"TYM", false},
      {"baza1", false}, {"DANE1", true},    {"TYMCZ2", true},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::ZwyklaNazwa(p.nazwa), p.zwykla) << '"' << p.nazwa << '"';
}

// Only the names the system keeps for itself, in any letter case, are reserved,
// and the message names the one typed.
TEST(NazwaZastrzezona, KnowsTheSystemsOwnNamesInAnyCase) {
  for (const char* nazwa : {"DANE", "Dane", "tymcz", "TYM", "Baza1"})
    EXPECT_TRUE(trelvin::NazwaZastrzezona(nazwa)) << nazwa;
  for (const char* nazwa : {"DANE1", "TYMCZA", "BAZA", "ORVETA", ""})
    EXPECT_FALSE(trelvin::NazwaZastrzezona(nazwa)) << nazwa;
  EXPECT_NE(trelvin::KomunikatNazwyZastrzezonej("Dane").find("\"Dane\""), std::string::npos);
}

}  // namespace
