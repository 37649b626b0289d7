// The key rule: which citizenships each rule counts as "POLSKIE", and which
// identifier then becomes the key.
#include "records/klucz_osoby.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using trelvin::RegulaKlucza;

// The cases below fill these fields by position, so a change in their order must be carried into
// every case.
struct KeyCase {
  std::string obywatelstwo;
  RegulaKlucza regula;
  std::string policzone;  // the citizenship as the rule counts it
  std::string klucz;
};

// The two identifiers differ, so a key taken from the wrong one fails the comparison.
constexpr const char* kPesel = "85123101234";
constexpr const char* kPaszport = "EK1234567";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// The rule prints as its position in the enum, 0 for kZeroLubPuste.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << '"' << c.obywatelstwo << "\" rule " << static_cast<int>(c.regula);
}

class KeyRule : public testing::TestWithParam<KeyCase> {};

// The key is formed from the counted citizenship, not the raw one: "0" becomes "POLSKIE" first and
// only then yields the PESEL.
TEST_P(KeyRule, CountsTheCitizenshipThenTakesPeselOrPassport) {
  const KeyCase& c = GetParam();
  const std::string policzone = trelvin::PoliczObywatelstwo(c.obywatelstwo, c.regula);
  EXPECT_EQ(policzone, c.policzone);
  EXPECT_EQ(trelvin::KluczOsoby(policzone, kPesel, kPaszport), c.klucz);
}

// Capitals matter only to the comparison, so "polskie" keeps its spelling and still gives the
// PESEL. "POL" is too short to equal "POLSK", and the leading blank of " POLSKIE" is not trimmed,
// so both give the passport.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, KeyRule,
    testing::Values(KeyCase{"POLSKIE", RegulaKlucza::kWaska, "POLSKIE", kPesel},
                    KeyCase{"Polska", RegulaKlucza::kZeroLubPuste, "Polska", kPesel},
                    KeyCase{"polskie", RegulaKlucza::kPelna, "polskie", kPesel},
                    KeyCase{"UKRAIŃSKIE", RegulaKlucza::kPelna, "UKRAIŃSKIE", kPaszport},
                    KeyCase{"POL", RegulaKlucza::kPelna, "POL", kPaszport},
                    KeyCase{" POLSKIE", RegulaKlucza::kPelna, " POLSKIE", kPaszport},
                    KeyCase{"0", RegulaKlucza::kZeroLubPuste, "POLSKIE", kPesel},
                    KeyCase{"0", RegulaKlucza::kPelna, "POLSKIE", kPesel},
                    KeyCase{"0", RegulaKlucza::kWaska, "POLSKIE", kPesel}));

// Under kWaska the empty text stays empty, does not equal "POLSK" and so leads to the passport.
INSTANTIATE_TEST_SUITE_P(EmptyCitizenship, KeyRule,
                         testing::Values(KeyCase{"", RegulaKlucza::kZeroLubPuste, "POLSKIE",
                                                 kPesel},
                                         KeyCase{"", RegulaKlucza::kPelna, "POLSKIE", kPesel},
                                         KeyCase{"", RegulaKlucza::kWaska, "", kPaszport}));

// Only kPelna looks at the first character alone; the other two compare the whole text with "0"
// and leave "01" a foreigner's.
INSTANTIATE_TEST_SUITE_P(BeginningWithZero, KeyRule,
                         testing::Values(KeyCase{"01", RegulaKlucza::kPelna, "POLSKIE", kPesel},
                                         KeyCase{"01", RegulaKlucza::kZeroLubPuste, "01",
                                                 kPaszport},
                                         KeyCase{"01", RegulaKlucza::kWaska, "01", kPaszport}));

// An empty passport does not fall back to the PESEL, even when one is given.
TEST(KluczOsoby, AForeignerWithoutPassportHasAnEmptyKey) {
  EXPECT_EQ(trelvin::KluczOsoby("NIEMIECKIE", kPesel, ""), "");
}

}  // namespace
