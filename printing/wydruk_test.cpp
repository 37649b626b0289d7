// The shared print helpers: the printer question and the period prompt as the
// user answers them, the heading and footer against their golden pages, the
// table cells, and the print buttons' sequence with its failures.
#include "printing/wydruk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;
using testkit::ShownDialog;

class PomocnikiWydruku : public ::testing::Test {
 protected:
  // The shared values describe one list and agree with each other: the date 15-03-2009 gives the
  // period 0903, the year's last two digits and then the month. A test that changes one of them
  // has to allow for the other.
  void SetUp() override {
    trelvin::DataListy = "15-03-2009";
    trelvin::OkresListy = "0903";
    trelvin::MarginesWydruku = "   ";
    trelvin::SkrotPlatnika = "PIEKARNIA";
    trelvin::NumerListy = "12";
    trelvin::NazwaListy = "Pracownicy biurowi               ";
    trelvin::NazwiskoAdministratora = "Kowalska";
    trelvin::ImieAdministratora = "Anna";
  }
  // The list's values are globals that outlive a test, so without this reset one test's date or
  // title would reach the next.
  void TearDown() override { testkit::ResetState(); }

  // Answers are queued here before the call that shows the dialogs. Tests that loop over rows make
  // a script of their own inside the loop, so that its Shown() holds just that row's dialogs.
  testkit::ScriptedDialogs dialogs;
};

// Builds the question as the dialog script should have recorded it, to be compared as a whole. The
// record keeps the answer as text, hence the conversion of the button's number.
ShownDialog PytanieODrukarke(int odpowiedz) {
  ShownDialog d;
  d.prompt = "Upewnij się czy drukarka jest gotowa!";
  d.title = "Sprawdź Drukarkę";
  d.style = mb::kYesNo + mb::kQuestion;
  d.answered = std::to_string(odpowiedz);
  return d;
}

// The list date 05-11-2003 must give 0311. Answering no stops the printing but still sets the
// period.
TEST_F(PomocnikiWydruku, PrinterQuestionTakesThePeriodFromTheListDateWhateverTheAnswer) {
  trelvin::DataListy = "05-11-2003";
  for (int odpowiedz : {answer::kYes, answer::kNo}) {
    // Put back on each pass to a period that the date cannot give. Otherwise the 0311 left by the
    // first answer would let the second pass without any work done.
    trelvin::OkresListy = "9912";
    dialogs.Answer(odpowiedz);
    EXPECT_EQ(trelvin::SprawdzDrukarke(), odpowiedz == answer::kYes);
    EXPECT_EQ(trelvin::OkresListy, "0311");
    // Both passes share one script, so the latest question is the last one in the list.
    EXPECT_EQ(dialogs.Shown().back(), PytanieODrukarke(odpowiedz));
  }
}

TEST_F(PomocnikiWydruku, PeriodPromptGivesAValidPeriodAndAsksAgainAfterAWrongForm) {
  const std::string zla = "Zle wpisana data!";
  // An empty box takes the shared period 0903, and a valid form is returned as typed. The month
  // part is what the rows test most: 13 and letters are refused, while 00 is accepted, and the
  // year part may even be letters, as in ab12. In the second row 031 is too short and 0313 has no
  // such month, so two messages come before the empty box ends the asking with 0903.
  const struct {
    std::vector<std::string> odpowiedzi;  // "" stands for an empty box
    std::string okres;
    std::vector<std::string> komunikaty;  // the messages shown between the prompts
  } przypadki[] = {
      {{""}, "0903", {}},
      {{"031", "0313", ""}, "0903", {zla, zla}},
      {{"0112", "0401"}, "0401", {zla}},
      {{"0200"}, "0200", {}},
      {{"ab12"}, "ab12", {}},
      {{"02ab"}, "0903", {zla}},
      {{"a\\12", "1007"}, "1007", {zla}},
      {{"0 12", ""}, "0903", {zla}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedzi.front());
    trelvin::OkresListy = "0903";
    testkit::ScriptedDialogs skrypt;
    // Each wrong form is answered by another button: either goes back.
    for (std::size_t i = 0; i < p.odpowiedzi.size(); ++i) {
      // The queue follows the order of the dialogs: a typed text, then a button for the message it
      // causes. A row has as many buttons as messages, so an accepted text at its end gets none.
      skrypt.Type(p.odpowiedzi[i]);
      if (i < p.komunikaty.size())
        skrypt.Answer(i % 2 ? answer::kYes : answer::kNo);
    }
    EXPECT_EQ(trelvin::UstalDate(), p.okres);
    EXPECT_EQ(trelvin::OkresListy, "0903");
    std::vector<std::string> komunikaty;
    // Prompts and messages come back in one list and are told apart by their kind. The prompts are
    // checked on the spot, while the messages are gathered so that their number and order can be
    // compared with the row's.
    for (const ShownDialog& d : skrypt.Shown()) {
      if (d.kind == testkit::DialogKind::kInput) {
        EXPECT_EQ(d.prompt, "Podaj date listy w formacie RRMM \r\nOk = Aktualna data ");
        EXPECT_EQ(d.title, " Wprowadź date listy  ");
      } else {
        EXPECT_EQ(d.title, "Podaj date w formacie RRMM ");
        EXPECT_EQ(d.style, mb::kYesNo + mb::kInformation);
        komunikaty.push_back(d.prompt);
      }
    }
    EXPECT_EQ(komunikaty, p.komunikaty);
  }
}

// The period typed is the printout's own: the shared period stays the list
// date's for every other window.
TEST_F(PomocnikiWydruku, PeriodTypedLeavesTheSharedPeriod) {
  // The yes is for the printer question and the 0501 for the period prompt, in the order of the
  // two calls below. The question comes first because it sets the shared period from the list
  // date, which the typed period must then leave alone.
  dialogs.Answer(answer::kYes).Type("0501");
  trelvin::SprawdzDrukarke();
  EXPECT_EQ(trelvin::UstalDate(), "0501");
  EXPECT_EQ(trelvin::OkresListy, "0903");
}

TEST_F(PomocnikiWydruku, HeadingAndFooterPrintTheirGoldenPages) {
  // The first row has a title and the administrator's full name. The second leaves all three
  // empty, to fix how the page looks when there is nothing to put in those places.
  const struct {
    const char* goldenFile;
    std::string tytul;
    std::string nazwisko;
    std::string imie;
  } przypadki[] = {
      {"printing/testdata/poczatek_i_koncowka.txt", " płac ", "Kowalska", "Anna"},
      {"printing/testdata/poczatek_bez_tytulu.txt", "", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.goldenFile);
    // Set anew for each row, so that both start from the same shared title, which differs from the
    // title passed to the heading.
    trelvin::TytulWydruku = " Świadczenia urlopowe";
    trelvin::NazwiskoAdministratora = p.nazwisko;
    trelvin::ImieAdministratora = p.imie;
    testkit::PrinterCapture capture;
    trelvin::DrukujPoczatek(capture, trelvin::AktualnaLista(), p.tytul);
    // One line stands in for the table, so the golden page also shows how the heading and the
    // footer lie around a body.
    capture.Print("   treść");
    trelvin::DrukujKoncowke(capture, trelvin::DataListy);
    EXPECT_TRUE(testkit::MatchesGoldenFile(capture, p.goldenFile));
  }
}

// The heading sets the font that the body is then printed in. Table columns line up by counted
// characters, so they need the fixed-width Courier New and not the Arial of the first line.
TEST_F(PomocnikiWydruku, HeadingLeavesTheTableFontAfterItsFirstLine) {
  testkit::PrinterCapture capture;
  trelvin::DrukujPoczatek(capture, trelvin::AktualnaLista(), trelvin::kTytulListyPlac);
  const std::vector<testkit::CapturedLine>& lines = capture.Documents().at(0).pages.at(0).lines;
  // Stops the test before lines[0] is read from a page that may be empty.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].font, (platform::TextFont{"Arial", 10}));
  EXPECT_EQ(capture.FontName(), "Courier New");
  EXPECT_EQ(capture.FontSize(), 7);
  EXPECT_TRUE(capture.FontBold());
}

// The name a PDF file takes: the title a word of its own, with or without
// blanks around it, then the payer, the list and the month.
TEST_F(PomocnikiWydruku, HeadingNamesTheDocumentWithTheTitleAsAWordOfItsOwn) {
  // The fixture leaves the list's short name unset, and the document name needs it between the
  // payer and the month.
  trelvin::SkrotListy = "Biuro";
  // Blanks around a title are dropped and those inside it stay, so the third title still gives
  // single blanks between the words. The date 15-03-2009 ends the name as 03 2009.
  const struct {
    std::string tytul;
    std::string nazwa;
  } przypadki[] = {
      {trelvin::kTytulListyPlac, "Lista płac PIEKARNIA Biuro 03 2009"},
      {"pracowników", "Lista pracowników PIEKARNIA Biuro 03 2009"},
      {" Świadczenia urlopowe", "Lista Świadczenia urlopowe PIEKARNIA Biuro 03 2009"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    testkit::PrinterCapture capture;
    trelvin::DrukujPoczatek(capture, trelvin::AktualnaLista(), p.tytul);
    EXPECT_EQ(capture.Documents().at(0).name, p.nazwa);
  }
}

// An amount wider than the cell is written whole: the table widens its column.
TEST(KomorkaKwoty, RightAlignsTheAmountWholeOrDashesAZero) {
  // The width counts the characters after the bar: 1234,50 fills 7 exactly and gets one blank in
  // 8, while 123456,78 needs 9 and is not cut to 8. The half in -12.375 rounds away from zero, to
  // -12,38. An empty value gets the dash like a zero, but 0.004 prints as 0,00, because the dash
  // depends on the amount before rounding.
  const struct {
    platform::Variant kwota;
    int szerokosc;
    std::string komorka;
  } przypadki[] = {
      {1234.5, 7, "|1234,50"},   {1234.5, 8, "| 1234,50"},   {-12.375, 9, "|   -12,38"},
      {3200, 10, "|   3200,00"}, {3200, 11, "|    3200,00"}, {123456.78, 8, "|123456,78"},
      {0.0, 7, "|     - "},      {0.0, 8, "|      - "},      {0.0, 9, "|       - "},
      {0.0, 10, "|        - "},  {0.0, 11, "|         - "},  {platform::Variant(), 8, "|      - "},
      {0.004, 8, "|    0,00"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::KomorkaKwoty(p.kwota, p.szerokosc), p.komorka)
        << p.kwota.Text() << " / " << p.szerokosc;
}

TEST(KomorkaDni, LeftAlignsPositiveCountsAfterABlank) {
  // A count is padded to three characters with its leading blank, so 5 gets a blank behind it and
  // 21 does not. Longer ones such as 120 or 2,5 make the cell four wide. Zero and negative counts
  // leave three blanks, which keeps the column in place.
  const struct {
    double dni;
    std::string komorka;
  } przypadki[] = {
      {5, " 5 "}, {21, " 21"}, {2.5, " 2,5"}, {120, " 120"}, {0, "   "}, {-3, "   "},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::KomorkaDni(p.dni), p.komorka) << p.dni;
}

TEST(LiczbaGola, PrintsASignPlaceTheShortestDigitsAndABlank) {
  // The sign place is a blank unless the number is negative, and zero is printed, unlike in a day
  // cell. The sum 0.1 + 0.2 is slightly above 0.3 as a double and must still print as 0,3, while
  // 1234567.891 must keep all its ten digits.
  const struct {
    double liczba;
    std::string tekst;
  } przypadki[] = {
      {12.5, " 12,5 "},  {2, " 2 "},           {0, " 0 "},
      {-7.25, "-7,25 "}, {0.1 + 0.2, " 0,3 "}, {1234567.891, " 1234567,891 "},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::LiczbaGola(p.liczba), p.tekst) << p.liczba;
}

TEST_F(PomocnikiWydruku, PrintButtonsAnsweredNoPrintNothingAndKeepTheTitle) {
  // The capture is not passed to the call: it collects what is sent to the shared printer. No
  // documents in it therefore means that not even the heading was printed.
  testkit::PrinterCapture capture;
  trelvin::TytulWydruku = " zasiłków ";
  bool wydrukowane = false;
  dialogs.Answer(answer::kNo);
  EXPECT_FALSE(trelvin::DrukujPoPytaniu(trelvin::AktualnaLista(), " płac ",
                                        [&](platform::PrintSurface&) { wydrukowane = true; }));
  EXPECT_FALSE(wydrukowane);
  EXPECT_TRUE(capture.Documents().empty());
  EXPECT_EQ(trelvin::TytulWydruku, " zasiłków ");
}

TEST_F(PomocnikiWydruku, PrintButtonsAnsweredYesPrintTheHeadingThenTheBodyOnThePrinter) {
  testkit::PrinterCapture capture;
  dialogs.Answer(answer::kYes);
  EXPECT_TRUE(trelvin::DrukujPoPytaniu(trelvin::AktualnaLista(), " płac ",
                                       [](platform::PrintSurface& wydruk) {
                                         EXPECT_EQ(&wydruk, &platform::Printer);
                                         wydruk.Print("   treść");
                                         wydruk.EndDoc();
                                       }));
  EXPECT_EQ(trelvin::TytulWydruku, " płac ");
  // The heading is two empty lines and the title line, which starts with the margin. The title
  // brings its own blanks, so two stand on each side of it, and the list number 12 is joined with
  // the year of the list date.
  EXPECT_TRUE(testkit::SameLines(
      capture.Texts(),
      {"", "",
       "   " + std::string("   LISTA  płac  PIEKARNIA Nr listy 12/2009 za miesiac 03 2009 ") +
           trelvin::NazwaListy,
       "   treść"}));
}

TEST_F(PomocnikiWydruku, PrinterFailureInTheHeadingShowsItsMessageAndEndsTheDocument) {
  // Two printer errors have a message of their own with an exclamation mark. Another error, here
  // number 70, is shown by its number and as critical.
  const struct {
    int blad;
    std::string komunikat;
    int styl;
  } przypadki[] = {
      {platform::err::kOutOfPaper, "Brak papieru w drukarce !", mb::kOkOnly + mb::kExclamation},
      {platform::err::kDeviceUnavailable, "Drukarka nie jest właczona !",
       mb::kOkOnly + mb::kExclamation},
      {platform::err::kPermissionDenied, "Błąd nr.70 w linii 1", mb::kOkOnly + mb::kCritical},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.blad);
    testkit::ScriptedDialogs skrypt;
    testkit::PrinterCapture capture;
    // The heading is the first output after the question, so the failure strikes there and the
    // body must never be called.
    capture.FailNextOutput(p.blad);
    bool wydrukowane = false;
    // The yes answers the printer question and the OK closes the error message, hence two dialogs
    // shown.
    skrypt.Answer(answer::kYes).Answer(answer::kOk);
    trelvin::DrukujPoPytaniu(trelvin::AktualnaLista(), " płac ",
                             [&](platform::PrintSurface&) { wydrukowane = true; });

    EXPECT_FALSE(wydrukowane);
    ASSERT_EQ(skrypt.Shown().size(), 2u);
    EXPECT_EQ(skrypt.Shown()[1].prompt, p.komunikat);
    EXPECT_EQ(skrypt.Shown()[1].style, p.styl);
    ASSERT_EQ(capture.Documents().size(), 1u);
    // The body did not run, so the document must have been ended by the handling of the failure.
    EXPECT_TRUE(capture.Documents()[0].ended);
  }
}

// The year table with the holiday sheet's value columns (5, 5, 7 and 5 wide):
// day cells keep their last two characters, values their last characters in
// the column's width, the total row its label.
// Pages five lines of 10 points high: a new page begins exactly when the next
// lines would reach below the page, never at the top of one.
TEST(NowaStronaGdyNieZmiesci, StartsANewPageExactlyWhenTheLinesWouldNotFit) {
  // Five lines fit on a page: 2 printed and 3 to come fill it exactly and stay, 2 and 4 make six
  // and move on. Seven lines would not fit on any page, but with nothing printed yet a new page
  // would only leave an empty one behind.
  const struct {
    int wydrukowane;
    int linie;
    bool nowaStrona;
  } przypadki[] = {{0, 7, false}, {2, 3, false}, {2, 4, true}, {4, 1, false}, {5, 1, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.wydrukowane) + " printed, " + std::to_string(p.linie) +
                 " to come");
    testkit::PrinterCapture drukarka;
    // A line of this font at 10 points is 230 high, so the font and size below must be set before
    // anything is printed or measured.
    drukarka.SetPageHeight(5 * 230);
    platform::PrintSurface& wydruk = drukarka;
    wydruk.SetFontName("Courier New");
    wydruk.SetFontSize(10);
    std::vector<std::string> poprzednie;
    for (int i = 1; i <= p.wydrukowane; ++i)
      poprzednie.push_back(" " + std::to_string(i) + " KOWALSKI Jan");
    for (const std::string& linia : poprzednie)
      wydruk.Print(linia);

    trelvin::NowaStronaGdyNieZmiesci(wydruk, p.linie);
    // One line is printed whatever number was announced, so the page it lands on depends on the
    // announced number and not on lines really running over.
    wydruk.Print(" Pasek");
    wydruk.EndDoc();

    const std::vector<testkit::CapturedPage>& strony = drukarka.Documents().at(0).pages;
    if (p.nowaStrona) {
      ASSERT_EQ(strony.size(), 2u);
      EXPECT_EQ(strony[0].Texts(), poprzednie);
      EXPECT_EQ(strony[1].Texts(), std::vector<std::string>{" Pasek"});
    } else {
      ASSERT_EQ(strony.size(), 1u);
      EXPECT_EQ(strony[0].Texts().back(), " Pasek");
    }
  }
}

TEST(TabelaRoku, RulesHeadingsMonthAndTotalRowsFollowTheColumnWidths) {
  // A heading's length sets its column's width, trailing blanks included: these two make the
  // amount column 7 wide.
  const std::vector<trelvin::KolumnaTabeliRoku> kolumny = {
      {"Stawk"}, {"IlDni"}, {"Kwota  "}, {"IlGod"}};
  const std::vector<std::string> linie =
      trelvin::TabelaRoku(kolumny, [](int r, int c) -> std::string {
        if (r == 3 && c == 1)
          return "U8";
        if (r == 3 && c == 2)
          return "7.5";
        if (r == 3 && c == 34)
          return "12345678";
        if (r == 13 && c == 32)
          return "    X";
        return r == 3 && c == 33 ? "2" : "";
      });
  // Each empty day takes three characters, so substr(6) in the March row leaves out the two days
  // that have text.
  std::string pusteDni;
  for (int d = 1; d <= 31; ++d)
    pusteDni += "|  ";
  ASSERT_EQ(linie.size(), 30u);
  EXPECT_EQ(linie[0], "|===============" + std::string() +
                          "|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|==|"
                          "==|==|==|==|==|==|==|==|=====|=====|=======|=====|");
  EXPECT_EQ(linie[1],
            "| Miesiąc\\Dzień | 1| 2| 3| 4| 5| 6| 7| 8| 9|10|11|12|13|14|15|16|17|18|19|20|21|22|"
            "23|24|25|26|27|28|29|30|31|Stawk|IlDni|Kwota  |IlGod|");
  EXPECT_EQ(linie[3],
            "|---------------|--|--|--|--|--|--|--|--|--|--|--|--|--|--|--|--|--|--|--|--|"
            "--|--|--|--|--|--|--|--|--|--|--|-----|-----|-------|-----|");
  EXPECT_EQ(linie[8],
            "|Marzec         |U8|.5" + pusteDni.substr(6) + "|     |    2|2345678|     |");
  EXPECT_EQ(linie[4], "|Styczeń        " + pusteDni + "|     |     |       |     |");
  EXPECT_EQ(linie[28], "| Razem         " + pusteDni + "|    X|     |       |     |");
  EXPECT_EQ(linie[29], linie[0]);
  EXPECT_EQ(linie[27], linie[0]);
}

// The name is taken from the shared administrator values, surname first, so the test sets others
// than the fixture's to show that they are read at the call.
TEST_F(PomocnikiWydruku, SignatureLineNamesTheAdministratorAndTheEmployeesPlace) {
  trelvin::NazwiskoAdministratora = "WIŚNIEWSKA";
  trelvin::ImieAdministratora = "HALINA";
  EXPECT_EQ(trelvin::LiniaPodpisuPracownika(),
            "  wykonał WIŚNIEWSKA HALINA ...............      Pracownik  ....................");
}

}  // namespace
