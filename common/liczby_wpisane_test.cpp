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

// Checks the readers of typed numbers and the checks of a window's boxes, mostly by tables of
// texts with the result expected for each. The reader tests compare the returned optional with the
// table's value. The box tests create a ScriptedDialogs, queue an answer before the call when a
// refusal is expected, then compare the messages it recorded with the Polish text a user would
// see. Rows expected to pass queue nothing and must leave no message. The two number readers share
// one row type, while the box tests declare their own beside their tables.
struct Przypadek {
  std::string tekst;
  // An empty optional means the text is refused, which is a different result from 0: for a count,
  // "0" gives 0 but "-0" gives no value.
  std::optional<double> wartosc;
};

// The refused rows sit close to the taken ones. "1 200" passes, but "1234 567" has four digits in
// its first group, "1 2345" four in its last, and "1  200" two blanks between groups. The 400
// nines are well formed and fail only because a double ends near 1.8e308.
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
    // The quotes make the empty text and the text of three blanks distinguishable in a failure
    // report.
    SCOPED_TRACE("\"" + przypadek.tekst + "\"");
    // The comparison is exact, with no tolerance, so "1234567,891" typed with blanks must give the
    // very double the compiler makes of 1234567.891; a reader that gathers rounding errors digit
    // by digit could fail here.
    EXPECT_EQ(trelvin::LiczbaWpisana(przypadek.tekst), przypadek.wartosc);
  }
}

// Boxes given only a label and a text keep the defaults: no bound, any kind of number, no least
// amount. The blank third box passes although LiczbaWpisana gives no value for such a text, so
// blankness has to be told apart from a refused number.
TEST(LiczbyWpisanePoprawne, EmptyAndWellTypedBoxesPassSilently) {
  testkit::ScriptedDialogs dialogs;
  EXPECT_TRUE(trelvin::LiczbyWpisanePoprawne(
      {{"Kwota pożyczki", ""}, {"Rata miesięczna", "1 200,50"}, {"Inne", "  "}}));
  EXPECT_TRUE(dialogs.Shown().empty());
}

// The second and third boxes are both wrong, and only the second may be reported. Its label also
// covers the caption rules: the outer blanks go, the single "&" goes and "&&" becomes one "&".
TEST(LiczbyWpisanePoprawne, TheFirstWrongBoxIsNamedByItsLabel) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  EXPECT_FALSE(trelvin::LiczbyWpisanePoprawne(
      {{"Kwota pożyczki", "100"}, {" &Rata && raty ", "12zł50"}, {"Inne potracenia", "abc"}}));
  // This must be an ASSERT, since the next line reads element 0 and would run past the end of an
  // empty list.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Błędna liczba w polu Rata & raty");
}

// The size is compared without the sign: -10000000000000 is below the bound as a plain number, yet
// it is refused. The bound itself is taken, and 366,5 shows that a fraction above it is enough to
// fail. The 300 nines stay below the largest double, so a box with no bound takes them.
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
    // A new recorder for each row keeps an earlier row's messages and queued answers out of this
    // one.
    testkit::ScriptedDialogs dialogs;
    if (!p.poprawna)
      dialogs.Answer(platform::answer::kOk);
    EXPECT_EQ(trelvin::LiczbyWpisanePoprawne({{"Kwota", p.tekst, p.najwieksza}}), p.poprawna);
    if (!p.poprawna) {
      // A number that is merely too large gets the bare message, with no hint in parentheses.
      EXPECT_EQ(dialogs.Prompts().back(), "Błędna liczba w polu Kwota");
    }
  }
}

// A box whose stored values set its least amount takes it and more; below it,
// a minus included, the message names the amount and why.
TEST(LiczbyWpisanePoprawne, ANumberBelowTheBoxsLeastAmountIsRefusedNamingIt) {
  // The least amount is itself taken: 40 000 passes and 39 999,99, one grosz less, does not. For
  // "-3 850" the message about the least amount wins over the one about the minus, though the
  // box's kind forbids a minus too.
  const struct {
    std::string tekst;
    bool poprawna;
  } przypadki[] = {{"40 000", true}, {"125 000,50", true}, {"39 999,99", false}, {"-3 850", false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    testkit::ScriptedDialogs dialogs;
    if (!p.poprawna)
      dialogs.Answer(platform::answer::kOk);
    // Designated initializers must follow the order in which the fields are declared; the skipped
    // count flag stays false. The box holds only views, and the row's string outlives the call.
    EXPECT_EQ(trelvin::LiczbyWpisanePoprawne({{.etykieta = "Brutto Od 01,01",
                                               .tekst = p.tekst,
                                               .najwieksza = trelvin::kNajwiekszaKwota,
                                               .rodzaj = trelvin::RodzajLiczby::kKwota,
                                               .najmniejsza = 40000,
                                               .powodNajmniejszej = "tyle zapisały miesiące"}}),
              p.poprawna);
    if (!p.poprawna) {
      // The bound is given as the number 40000 and appears in the message with a blank between
      // thousands and two decimals.
      EXPECT_EQ(dialogs.Prompts().back(),
                "Błędna liczba w polu Brutto Od 01,01 (wpisz co najmniej 40 000,00: tyle "
                "zapisały miesiące)");
    }
  }
}

// The bound passed below is 1200, so 1200 and 1201 mark its two sides. "3,0" counts as whole
// because its decimal part is zero. "-0" equals 0 as a double, so a range test on the value alone
// would let it through; the minus has to be noticed separately.
TEST(LiczbaCalkowitaWpisana, TakesOnlyAWholeNumberFromZeroUpToTheBound) {
  const Przypadek przypadki[] = {
      {"5", 5},
      {"3,0", 3},
      {"1 200", 1200},
      {"0", 0},
      {"-0", std::nullopt},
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

// The four texts each break the rule in their own way: a fraction, a negative number, a minus
// before zero, and one more than the bound of 999.
TEST(LiczbyWpisanePoprawne, ACountBoxTakesOnlyAWholeNumberAndSaysSo) {
  for (const char* tekst : {"2,5", "-1", "-0", "1000"}) {
    SCOPED_TRACE(tekst);
    testkit::ScriptedDialogs dialogs;
    dialogs.Answer(platform::answer::kOk);
    // The first box holds "2,5" too but is not a count box, so it must pass and leave the second
    // to be named.
    EXPECT_FALSE(trelvin::LiczbyWpisanePoprawne(
        {{"Kwota", "2,5", trelvin::kNajwiekszaKwota}, {"Li.Pod", tekst, 999, true}}));
    // Comparing the whole list also proves that exactly one message was shown.
    EXPECT_EQ(dialogs.Prompts(),
              std::vector<std::string>{
                  "Błędna liczba w polu Li.Pod (wpisz liczbę całkowitą od 0 do 999)"});
  }
  testkit::ScriptedDialogs dialogs;
  EXPECT_TRUE(
      trelvin::LiczbyWpisanePoprawne({{"Li.Pod", "3,0", 999, true}, {"Li.Pod", "", 999, true}}));
}

// What a box's number stands for decides whether a minus and a part of a grosz
// are taken; the message says which rule the text broke.
TEST(LiczbyWpisanePoprawne, ABoxTakesOnlyANumberOfItsKindAndSaysWhy) {
  using trelvin::RodzajLiczby;
  // The expected messages are written out in full, so a change to the wording or to the label
  // "Pole" must be made here as well.
  const std::string ujemna =
      "Błędna liczba w polu Pole (ta liczba nie może być ujemna: wpisz ją "
      "bez minusa)";
  const std::string grosze =
      "Błędna liczba w polu Pole (kwotę wpisz w pełnych groszach: "
      "najwyżej dwie cyfry po przecinku)";
  const std::string wskaznik =
      "Błędna liczba w polu Pole (wskaźnik etatu to licznik etatu przez "
      "mianownik: liczba większa od 0, najwyżej 1)";
  const std::string polowki =
      "Błędna liczba w polu Pole (wpisz liczbę dni, całą lub z połową dnia: np. 2 albo 2,5)";
  const std::string godziny =
      "Błędna liczba w polu Pole (godziny wpisz najwyżej z dwiema cyframi po przecinku)";
  // Some rows fix which rule speaks first. "-0,001" breaks two rules of kKwota and gets the
  // message about the minus, while kKwotaZeZnakiem allows the minus and reports the grosz.
  // "12,500" passes because its third decimal is 0. For kKwotaLubUlamek, 0,125 is below 1 and may
  // have three decimals, but 1,005 may not. For kWskaznikEtatu, 0,001001001001001 (1/999 to 15
  // decimals) is taken and 0,001 is not.
  const struct {
    RodzajLiczby rodzaj;
    std::string tekst;
    std::string komunikat;  // empty when the number is taken
  } przypadki[] = {
      {RodzajLiczby::kDowolna, "-5", ""},
      {RodzajLiczby::kDowolna, "0,001", ""},
      {RodzajLiczby::kNieujemna, "0,125", ""},
      {RodzajLiczby::kNieujemna, "-5", ujemna},
      {RodzajLiczby::kNieujemna, "-0", ujemna},
      {RodzajLiczby::kKwota, "1 200,50", ""},
      {RodzajLiczby::kKwota, "12,500", ""},
      {RodzajLiczby::kKwota, "0", ""},
      {RodzajLiczby::kKwota, "-5", ujemna},
      {RodzajLiczby::kKwota, " -0 ", ujemna},
      {RodzajLiczby::kKwota, "-0,001", ujemna},
      {RodzajLiczby::kKwota, "0,001", grosze},
      {RodzajLiczby::kKwota, "1200.505", grosze},
      {RodzajLiczby::kKwotaLubUlamek, "0,125", ""},
      {RodzajLiczby::kKwotaLubUlamek, "250,00", ""},
      {RodzajLiczby::kKwotaLubUlamek, "1,005", grosze},
      {RodzajLiczby::kKwotaLubUlamek, "-0,1", ujemna},
      {RodzajLiczby::kKwotaZeZnakiem, "-15,20", ""},
      {RodzajLiczby::kKwotaZeZnakiem, "-0,001", grosze},
      {RodzajLiczby::kWskaznikEtatu, "0,5", ""},
      {RodzajLiczby::kWskaznikEtatu, "1", ""},
      {RodzajLiczby::kWskaznikEtatu, "0,333333333333333", ""},
      {RodzajLiczby::kWskaznikEtatu, "0,001001001001001", ""},
      {RodzajLiczby::kWskaznikEtatu, "0,001", wskaznik},
      {RodzajLiczby::kWskaznikEtatu, "0", wskaznik},
      {RodzajLiczby::kWskaznikEtatu, "1,5", wskaznik},
      {RodzajLiczby::kWskaznikEtatu, "-5", ujemna},
      {RodzajLiczby::kWskaznikEtatu, "-0", ujemna},
      {RodzajLiczby::kDniZPolowkami, "26", ""},
      {RodzajLiczby::kDniZPolowkami, "2,5", ""},
      {RodzajLiczby::kDniZPolowkami, "0,50", ""},
      {RodzajLiczby::kDniZPolowkami, "2,25", polowki},
      {RodzajLiczby::kDniZPolowkami, "0,005", polowki},
      {RodzajLiczby::kDniZPolowkami, "-5", ujemna},
      {RodzajLiczby::kDniZPolowkami, "-0", ujemna},
      {RodzajLiczby::kGodziny, "8", ""},
      {RodzajLiczby::kGodziny, "7,75", ""},
      {RodzajLiczby::kGodziny, "0,500", ""},
      {RodzajLiczby::kGodziny, "0,005", godziny},
      {RodzajLiczby::kGodziny, "-5", ujemna},
      {RodzajLiczby::kGodziny, "-0", ujemna},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    testkit::ScriptedDialogs dialogs;
    if (!p.komunikat.empty())
      dialogs.Answer(platform::answer::kOk);
    // The wide bound keeps size from deciding a row, so only the kind does. An empty expected
    // message doubles as the expected result true.
    EXPECT_EQ(trelvin::LiczbyWpisanePoprawne({{.etykieta = "Pole",
                                               .tekst = p.tekst,
                                               .najwieksza = trelvin::kNajwiekszaKwota,
                                               .rodzaj = p.rodzaj}}),
              p.komunikat.empty());
    EXPECT_EQ(dialogs.Prompts(), p.komunikat.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{p.komunikat});
  }
}

TEST(DatyWpisanePoprawne, OnlyADayOfTheCalendarWrittenDdMmRrrrPasses) {
  // February 29 passes in 2024, a leap year, and fails in 2026. "2026-03-15" has the right length
  // but its dashes stand in the wrong places, and "15-3-2026" lacks a leading zero.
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
    // No layout is passed, so this also covers the default, kZKreskami.
    EXPECT_EQ(trelvin::DatyWpisanePoprawne({{"Data wyjazdu", p.tekst}}), p.poprawna);
    EXPECT_EQ(dialogs.Shown().size(), p.poprawna ? 0u : 1u);
  }
}

// The absence periods write a day as its eight digits.
TEST(DatyWpisanePoprawne, OnlyADayOfTheCalendarWrittenDdMmRrrrWithoutDashesPassesInThatLayout) {
  // Unlike a typed number, a date keeps its outer blanks: " 15032026" is refused, although a text
  // that is wholly blank or empty counts as an unfilled box. Seven digits and nine digits fail
  // alike.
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
    // The label's own parentheses stay in the message, ahead of those of the hint.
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
  // Each separator is judged by itself, so "15/03-2026" passes with two different ones, but a
  // comma is not among those taken. Day and month still need two digits and must come before the
  // year.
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
    // The hint names only the form with dashes, even though this layout takes other separators.
    EXPECT_EQ(dialogs.Prompts(),
              p.poprawna ? std::vector<std::string>{}
                         : std::vector<std::string>{"Błędna data w polu Od (wpisz dzień, który "
                                                    "jest w kalendarzu, jako dd-mm-rrrr)"});
  }
}

TEST(DatyWpisanePoprawne, TheFirstWrongBoxIsNamedByItsLabel) {
  testkit::ScriptedDialogs dialogs;
  dialogs.Answer(platform::answer::kOk);
  // The second date has a valid form but no such day exists, and the third is wrong too; only the
  // second may be named, its "&" left out.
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
  // The first text is exactly 20 characters, though its 17 Polish letters take two bytes each in
  // UTF-8, 37 bytes in all. The second is 32 characters long but only 2 without its trailing
  // blanks.
  EXPECT_TRUE(trelvin::TekstyMieszczaSieWPolach(
      {{"Fax", "ŻÓŁĆ ŚĘĄŹŃ żółć śęąź", 20}, {"Skrytka", "12" + std::string(28, ' ') + "  ", 30}}));
  dialogs.Answer(platform::answer::kOk);
  // Fifty characters in a place of 50 just fit. The last box is one character too long, but it
  // goes unreported because Fax comes first.
  EXPECT_FALSE(trelvin::TekstyMieszczaSieWPolach({{"e-mail", std::string(50, 'a'), 50},
                                                  {"&Fax", std::string(300, '1'), 20},
                                                  {"Skrytka", std::string(31, 'b'), 30}}));
  // The same recorder served the passing call above, so a count of one also shows that call stayed
  // silent.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Za długi tekst w polu Fax (dozwolona liczba znaków: 20)");
  EXPECT_EQ(dialogs.Shown()[0].title, "Błąd");
  EXPECT_EQ(dialogs.Shown()[0].style, platform::mb::kExclamation);
}

}  // namespace
