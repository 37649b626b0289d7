// The working-time fraction is two whole numbers from 1 to 999, the numerator
// not above the denominator, whether typed into two boxes, read from the six
// stored characters or given as an index.
#include "common/ulamek_etatu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "testkit/scripted_dialogs.h"

namespace {

using trelvin::UlamekEtatu;

// Checks the fraction rule through its typed, stored and index forms. The tables pair an input
// with the six characters expected, or with nothing for a refusal, and this helper brings a parsed
// fraction to that same form. One comparison thus covers the numerator, the denominator and the
// refusal, though a change to the stored form would also fail the parsing tests.
std::optional<std::string> Tekst(const std::optional<UlamekEtatu>& etat) {
  if (!etat)
    return std::nullopt;
  return trelvin::TekstEtatu(*etat);
}

// The limits apply to the number, not its spelling: "1,0" is whole and passes, "0,5" is not. A
// slash inside one of the two boxes makes that box no number.
TEST(EtatWpisany, TakesTwoWholeNumbersFromOneTo999TheNumeratorNotAboveTheDenominator) {
  const struct {
    const char* licznik;
    const char* mianownik;
    std::optional<std::string> etat;
  } przypadki[] = {
      {"1", "2", "  1  2"},       {"1", "1", "  1  1"},        {" 3 ", "4", "  3  4"},
      {"999", "999", "999999"},   {"1,0", "2", "  1  2"},      {"  1", "  2", "  1  2"},
      {"0,5", "1", std::nullopt}, {"1,75", "1", std::nullopt}, {"1234", "1234", std::nullopt},
      {"0", "1", std::nullopt},   {"1", "0", std::nullopt},    {"", "1", std::nullopt},
      {"1", "", std::nullopt},    {"1/2", "1", std::nullopt},  {"2", "1", std::nullopt},
      {"-1", "2", std::nullopt},  {"1", "1000", std::nullopt},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.licznik) + " / " + p.mianownik);
    EXPECT_EQ(Tekst(trelvin::EtatWpisany(p.licznik, p.mianownik)), p.etat);
  }
}

TEST(EtatWpisanyPoprawny, AWrongFractionIsNamedByItsLabel) {
  testkit::ScriptedDialogs dialogs;
  EXPECT_TRUE(trelvin::EtatWpisanyPoprawny("&Etat", "1", "2"));
  // The answer is queued before the call that opens the message; the accepted fraction above needs
  // none.
  dialogs.Answer(platform::answer::kOk);
  EXPECT_FALSE(trelvin::EtatWpisanyPoprawny("&Etat", "0,5", "1"));
  // An assertion that stops the test, because the lines below index the first message. A count of
  // one also shows that the accepted fraction opened no message.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Błędny etat w polu Etat (wpisz licznik i mianownik: liczby całkowite od 1 do 999, "
            "licznik nie większy od mianownika)");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kExclamation);
}

// The six characters an earlier version stored from a typed "0,5", "1,75" or
// "1234" are no fraction.
TEST(EtatZapisany, ReadsOnlySixCharactersOfAFractionTheRuleTakes) {
  // The length is checked before the parts, so "  1  2 " with seven characters and " 1  2" with
  // five are refused although their numbers would fit. "234  1" has the right length and digits
  // but fails because 234 is above 1.
  const struct {
    const char* tekst;
    std::optional<std::string> etat;
  } przypadki[] = {
      {"  1  2", "  1  2"},     {"999999", "999999"},      {" 12 15", " 12 15"},
      {"0,5  1", std::nullopt}, {",75  1", std::nullopt},  {"234  1", std::nullopt},
      {"  0  1", std::nullopt}, {"  1  0", std::nullopt},  {"      ", std::nullopt},
      {"", std::nullopt},       {"  1  2 ", std::nullopt}, {" 1  2", std::nullopt},
      {"  /  ", std::nullopt},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string("\"") + p.tekst + "\"");
    EXPECT_EQ(Tekst(trelvin::EtatZapisany(p.tekst)), p.etat);
  }
}

TEST(WskaznikEtatuDozwolony, TakesTheValueOfAFractionOfTheRule) {
  // The last value is 1/999 cut to 15 digits: times 999 it gives 0.999999999999999, short of 1 but
  // within the tolerance of 1e-12.
  for (const double wskaznik : {1.0, 0.5, 1.0 / 3, 1.0 / 999, 0.001001001001001})
    EXPECT_TRUE(trelvin::WskaznikEtatuDozwolony(wskaznik)) << wskaznik;
  // 0.001 times 999 is 0.999, too far below 1 for the tolerance.
  for (const double wskaznik : {0.0, -0.5, 0.001, 1.0000001, 234.0})
    EXPECT_FALSE(trelvin::WskaznikEtatuDozwolony(wskaznik)) << wskaznik;
}

}  // namespace
