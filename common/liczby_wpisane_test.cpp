// Typed numbers are taken whole in the Polish form or refused, typed dates must
// be days of the calendar, and the check of a window's boxes names the first
// wrong box's label and lets empty boxes pass.
#include "common/liczby_wpisane.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

TEST(LiczbyWpisanePoprawne, ANumberBeyondTheBoxsBoundIsRefusedWhateverItsSign) {
  const struct {
    std::string tekst;
    double najwieksza;
    bool poprawna;
  } przypadki[] = {
      {"9 999 999 999 999,99", trelvin::kNajwiekszaKwota, true},
      {"-9 999 999 999 999,99", trelvin::kNajwiekszaKwota, true},
      {"10 000 000 000 000", trelvin::kNajwiekszaKwota, false},
      {"-10000000000000", trelvin::kNajwiekszaKwota, false},
      {"366", trelvin::kNajwiecejDni, true},
      {"366,5", trelvin::kNajwiecejDni, false},
      {std::string(300, '9'), trelvin::kBezGranicy, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    testkit::ScriptedDialogs dialogs;
    if (!p.poprawna)
      dialogs.Answer(platform::answer::kOk);
    EXPECT_EQ(trelvin::LiczbyWpisanePoprawne({{"Kwota", p.tekst, p.najwieksza}}), p.poprawna);
    if (!p.poprawna) {
      EXPECT_EQ(dialogs.Prompts().back(), "Błędna liczba w polu Kwota");
    }
  }
}

TEST(LiczbaCalkowitaWpisana, TakesOnlyAWholeNumberFromZeroUpToTheBound) {
  const Przypadek przypadki[] = {
      {"5", 5},
      {"3,0", 3},
      {"1 200", 1200},
      {"0", 0},
      {"-0", 0},
      {"1200", 1200},
      {"1201", std::nullopt},
      {"2,5", std::nullopt},
      {"-1", std::nullopt},
      {"99999999999", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const Przypadek& przypadek : przypadki) {
    SCOPED_TRACE("\"" + przypadek.tekst + "\"");
    EXPECT_EQ(trelvin::LiczbaCalkowitaWpisana(przypadek.tekst, 1200), przypadek.wartosc);
  }
}

TEST(LiczbyWpisanePoprawne, ACountBoxTakesOnlyAWholeNumberAndSaysSo) {
  for (const char* tekst : {"2,5", "-1", "1000"}) {
    SCOPED_TRACE(tekst);
    testkit::ScriptedDialogs dialogs;
    dialogs.Answer(platform::answer::kOk);
    EXPECT_FALSE(trelvin::LiczbyWpisanePoprawne(
        {{"Kwota", "2,5", trelvin::kNajwiekszaKwota}, {"Li.Pod", tekst, 999, true}}));
    EXPECT_EQ(dialogs.Prompts(),
              std::vector<std::string>{
                  "Błędna liczba w polu Li.Pod (wpisz liczbę całkowitą od 0 do 999)"});
  }
  testkit::ScriptedDialogs dialogs;
  EXPECT_TRUE(
      trelvin::LiczbyWpisanePoprawne({{"Li.Pod", "3,0", 999, true}, {"Li.Pod", "", 999, true}}));
}

TEST(LiczbyWpisanePoprawne, ABoxOfANonNegativeAmountRefusesOneBelowZeroAndSaysSo) {
  const trelvin::PoleLiczby kwota{
      .etykieta = "Kwota ZR", .tekst = "", .najwieksza = 1000, .nieujemna = true};
  for (const char* tekst : {"-95,00", "-0,01", "1000,01", "abc"}) {
    SCOPED_TRACE(tekst);
    testkit::ScriptedDialogs dialogs;
    dialogs.Answer(platform::answer::kOk);
    trelvin::PoleLiczby pole = kwota;
    pole.tekst = tekst;
    EXPECT_FALSE(trelvin::LiczbyWpisanePoprawne({pole}));
    EXPECT_EQ(dialogs.Prompts(), std::vector<std::string>{"Błędna liczba w polu Kwota ZR (wpisz "
                                                          "liczbę nie mniejszą niż 0)"});
  }
  for (const char* tekst : {"0", "-0", "95,00", "1000", ""}) {
    SCOPED_TRACE(tekst);
    testkit::ScriptedDialogs dialogs;
    trelvin::PoleLiczby pole = kwota;
    pole.tekst = tekst;
    EXPECT_TRUE(trelvin::LiczbyWpisanePoprawne({pole}));
  }
}

TEST(DatyWpisanePoprawne, OnlyADayOfTheCalendarWrittenDdMmRrrrPasses) {
  const struct {
    const char* tekst;
    bool poprawna;
  } przypadki[] = {
      {"15-03-2026", true},  {"29-02-2024", true},  {"31-12-2026", true},  {"", true},
      {"   ", true},         {"31-02-2026", false}, {"29-02-2026", false}, {"31-04-2026", false},
      {"00-03-2026", false}, {"15-13-2026", false}, {"15-3-2026", false},  {"2026-03-15", false},
      {"15.03.2026", false}, {"1a-03-2026", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string("\"") + p.tekst + "\"");
    testkit::ScriptedDialogs dialogs;
    if (!p.poprawna)
      dialogs.Answer(platform::answer::kOk);
    EXPECT_EQ(trelvin::DatyWpisanePoprawne({{"Data wyjazdu", p.tekst}}), p.poprawna);
    EXPECT_EQ(dialogs.Shown().size(), p.poprawna ? 0u : 1u);
  }
}

// The absence periods write a day as its eight digits.
TEST(DatyWpisanePoprawne, OnlyADayOfTheCalendarWrittenDdMmRrrrWithoutDashesPassesInThatLayout) {
  const struct {
    const char* tekst;
    bool poprawna;
  } przypadki[] = {
      {"15032026", true},   {"29022024", true},  {"", true},           {"31022026", false},
      {"1003200a", false},  {"1032005", false},  {"150320261", false}, {"15-03-2026", false},
      {" 15032026", false}, {"00032026", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string("\"") + p.tekst + "\"");
    testkit::ScriptedDialogs dialogs;
    if (!p.poprawna)
      dialogs.Answer(platform::answer::kOk);
    EXPECT_EQ(
        trelvin::DatyWpisanePoprawne({{"od (ddmmrrrr)", p.tekst}}, trelvin::UkladDaty::kCiagiem),
        p.poprawna);
    EXPECT_EQ(dialogs.Prompts(),
              p.poprawna ? std::vector<std::string>{}
                         : std::vector<std::string>{"Błędna data w polu od (ddmmrrrr) (wpisz "
                                                    "dzień, który jest w kalendarzu, jako "
                                                    "ddmmrrrr)"});
  }
}

// The hire dates take "/" or "." in the separators' places, which the
// seniority computation reads by their places, and still only a real day.
TEST(DatyWpisanePoprawne, AHireDateTakesASlashOrAPointInTheSeparatorsPlaces) {
  const struct {
    const char* tekst;
    bool poprawna;
  } przypadki[] = {
      {"15-03-2026", true},
      {"01/02/2008", true},
      {"01.02.2008", true},
      {"15/03-2026", true},
      {"", true},
      {"31/02/2009", false},
      {"31-02-2009", false},
      {"00.00.0000", false},
      {"15,03,2026", false},
      {"1/2/2008", false},
      {"12zł50", false},
      {"2008/02/01", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string("\"") + p.tekst + "\"");
    testkit::ScriptedDialogs dialogs;
    if (!p.poprawna)
      dialogs.Answer(platform::answer::kOk);
    EXPECT_EQ(trelvin::DatyWpisanePoprawne({{"Od", p.tekst}},
                                           trelvin::UkladDaty::kZDowolnymRozdzielnikiem),
              p.poprawna);
    EXPECT_EQ(dialogs.Prompts(),
              p.poprawna ? std::vector<std::string>{}
                         : std::vector<std::string>{"Błędna data w polu Od (wpisz dzień, który "
                                                    "jest w kalendarzu, jako dd-mm-rrrr)"});
  }
}

TEST(DatyWpisanePoprawne, TheFirstWrongBoxIsNamedByItsLabel) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  EXPECT_FALSE(trelvin::DatyWpisanePoprawne({{"Data wyjazdu", "28-02-2026"},
                                             {"Data &przyjazdu", "31-02-2026"},
                                             {"Data delegacji", "32-01-2026"}}));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt,
            "Błędna data w polu Data przyjazdu (wpisz dzień, który jest w kalendarzu, jako "
            "dd-mm-rrrr)");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kExclamation);
}

// Characters are counted, not bytes, and the blanks a fixed-width place pads a
// text with do not count.
TEST(TekstyMieszczaSieWPolach, TheFirstTextLongerThanItsPlaceIsNamedByItsLabel) {
  testkit::ScriptedDialogs dialogs;
  EXPECT_TRUE(trelvin::TekstyMieszczaSieWPolach(
      {{"Fax", "ŻÓŁĆ ŚĘĄŹŃ żółć śęąź", 20}, {"Skrytka", "12" + std::string(28, ' ') + "  ", 30}}));
  dialogs.Answer(platform::answer::kOk);
  EXPECT_FALSE(trelvin::TekstyMieszczaSieWPolach({{"e-mail", std::string(50, 'a'), 50},
                                                  {"&Fax", std::string(300, '1'), 20},
                                                  {"Skrytka", std::string(31, 'b'), 30}}));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Za długi tekst w polu Fax (dozwolona liczba znaków: 20)");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kExclamation);
}

}  // namespace
