// Typed numbers are taken whole in the Polish form or refused, and the check of
// a window's boxes names the first wrong box's label and lets empty boxes pass.
#include "common/liczby_wpisane.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "testkit/scripted_dialogs.h"

namespace {

struct Przypadek {
  std::string tekst;
  std::optional<double> wartosc;
};

TEST(LiczbaWpisana, TakesTheWholeNumberInThePolishFormAndRefusesAnyOtherText) {
  const Przypadek przypadki[] = {
      {"1200,50", 1200.5},
      {"1 200,50", 1200.5},
      {"-15", -15},
      {"0,5", 0.5},
      {".5", 0.5},
      {"1200.50", 1200.5},
      {" 12 ", 12},
      {"1 234 567,891", 1234567.891},
      {"-1 200", -1200},
      {"7,", 7},
      {"1.200,50", std::nullopt},
      {"12zł50", std::nullopt},
      {"1e300", std::nullopt},
      {"abc", std::nullopt},
      {"12,5,0", std::nullopt},
      {"1,2.5", std::nullopt},
      {"12 34", std::nullopt},
      {"1234 567", std::nullopt},
      {"1 2345", std::nullopt},
      {"1  200", std::nullopt},
      {"- 5", std::nullopt},
      {"--5", std::nullopt},
      {"+5", std::nullopt},
      {"-", std::nullopt},
      {",", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::string(400, '9'), std::nullopt},
  };
  for (const Przypadek& przypadek : przypadki) {
    SCOPED_TRACE("\"" + przypadek.tekst + "\"");
    EXPECT_EQ(trelvin::LiczbaWpisana(przypadek.tekst), przypadek.wartosc);
  }
}

TEST(LiczbyWpisanePoprawne, EmptyAndWellTypedBoxesPassSilently) {
  testkit::ScriptedDialogs dialogs;
  EXPECT_TRUE(trelvin::LiczbyWpisanePoprawne(
      {{"Kwota pożyczki", ""}, {"Rata miesięczna", "1 200,50"}, {"Inne", "  "}}));
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(LiczbyWpisanePoprawne, TheFirstWrongBoxIsNamedByItsLabel) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  EXPECT_FALSE(trelvin::LiczbyWpisanePoprawne(
      {{"Kwota pożyczki", "100"}, {" &Rata && raty ", "12zł50"}, {"Inne potracenia", "abc"}}));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błędna liczba w polu Rata & raty");
}

}  // namespace
