// The employee list and the attendance sheet printed from the personnel
// printouts window: their lines character for character, what each leaves out,
// the printer question, the month titles and the failures of a missing file.
#include "documents/wydruki_kadrowe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/dokumenty_fixture.h"
#include "platform/printer.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;
using Wiersze = std::vector<std::string>;

// The printouts put this margin before their lines, so it is part of the expected lines other than
// the blank ones and accounts for the 2 added in the width checks. The attendance title carries it
// a second time, between "pracowników" and "za".
const std::string kMargines = "  ";
// The columns are 3, 47, 13, 19 and 31 wide, 113 together, and the six bars bring the frame to 119
// characters. WierszListy has to come to the same widths.
const std::string kRamkaListy =
    "|===|===============================================|=============|===================|"
    "===============================|";
const std::string kKreskaListy =
    "|---|-----------------------------------------------|-------------|-------------------|"
    "-------------------------------|";
// One name column of 14, 31 day columns of 3 and a total column of 5, each closed by a bar: 1 + 15
// + 31 * 4 + 6 = 146.
const std::string kRamkaObecnosci =
    "|==============|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|===|"
    "===|===|===|===|===|===|===|===|===|===|===|===|===|=====|";
// Starts with the bar that closes the name column, so a caller adds only the opening bar and 14
// characters before it: 15 + 131 = 146, the width of the frame.
const std::string kPolaDni =
    "|   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |"
    "   |   |   |   |   |   |   |   |   |     |";

// The helpers build the expected lines of each part of a printout, Razem joins them, and the tests
// compare the result with what drukarka_ caught. The dialogs are answered from a queue that must
// be filled before the call that asks.
class WydrukiKadroweTest : public DokumentyTest {
 protected:
  // The expected heading of the list shows these globals: the margin, "pracowników" after LISTA,
  // and the 7 of "7/2009".
  void SetUp() override {
    DokumentyTest::SetUp();
    MarginesWydruku = kMargines;
    TytulWydruku = "pracowników";
    NumerListy = "7";
  }

  // KADR: an active employee of 20 letters, an inactive one, one of group "W";
  // OBSLUGA: one of group "w" and an active one.
  void ListyPracownikow() {
    // The order of the lists fixes the numbering. The last argument of Osoba begins again at 1 in
    // OBSLUGA, yet its two people are expected as 4 and 5, which shows that the printed number
    // runs on across lists.
    ZapiszListy({"KADR", "OBSLUGA"});
    RekordOsoby nieaktywny = testkit::Osoba("NOWAK", "ANNA", "85123104567", 2);
    // Status 2 keeps this person off the attendance sheet, while the employee list still prints
    // her as number 2.
    nieaktywny.StatusAktywnosci = 2;
    RekordOsoby grupaW = testkit::Osoba("WIŚNIEWSKI", "ADAM", "80010112345", 3);
    // The group is given once as "W" and once as "w"; the sheet must leave out both people, and
    // the list must print both.
    grupaW.Grupa = "W";
    RekordOsoby grupaMalaW = testkit::Osoba("ZIELIŃSKA", "OLGA", "81010112345", 1);
    grupaMalaW.Grupa = "w";
    ZapiszOsoby("KADR", {testkit::Osoba("BRZĘCZYSZCZYKIEWICZ", "GRZEGORZ", "79030512345", 1),
                         nieaktywny, grupaW});
    ZapiszOsoby("OBSLUGA", {grupaMalaW, testkit::Osoba("ŻAK", "EWA", "90010112345", 2)});
  }

  // The answer is queued after Show and before Click, because the click asks the printer question
  // at once. Tests in which opening the window already raises a message queue their own answers
  // instead.
  void Drukuj(platform::CommandButton& przycisk, int odpowiedz = answer::kYes) {
    frmDrukiKadr.Show();
    dialogi_.Answer(odpowiedz);
    przycisk.Click();
  }

  // The name cell is a space, 25 characters, a space and 20 characters, which gives the 47 of the
  // frame; the PESEL cell is 11 with a space on each side, which gives 13.
  static std::string WierszListy(const std::string& numer, const std::string& nazwisko,
                                 const std::string& imie, const std::string& pesel) {
    return kMargines + "|" + numer + "| " + platform::PadRight(nazwisko, 25) + " " +
           platform::PadRight(imie, 20) + "| " + platform::PadRight(pesel, 11) +
           " |                   |                               |";
  }

  // Reads NazwaListy at the moment of the call, so a test that changes the chosen list must take
  // these lines beforehand. There are six of them, hence the index 6 for the first employee row.
  Wiersze PoczatekListy() const {
    return {"",
            "",
            kMargines + "   LISTA pracowników ABC Nr listy 7/2009 za miesiac 03 2009 " + NazwaListy,
            kMargines + kRamkaListy,
            kMargines +
                "|Lp.| Nazwisko i imie                               | P E S E L   "
                "|___________________|          podpis               |",
            kMargines + kRamkaListy};
  }

  Wiersze KoniecListy() const {
    return {"", "",
            kMargines +
                "  Data 15-03-2009   wykonał Kowalska Anna ...............   zatwierdził  "
                "...................."};
  }

  // Surname, first name, two empty lines and a rule make up the five lines of one employee. The
  // caller passes a surname already cut to the 14 characters of the column.
  static Wiersze WierszeObecnosci(const std::string& nazwisko, const std::string& imie) {
    const std::string pusty = kMargines + "|" + std::string(14, ' ') + kPolaDni;
    return {kMargines + "|" + platform::PadRight(nazwisko, 14) + kPolaDni,
            kMargines + "|" + platform::PadRight(imie, 14) + kPolaDni, pusty, pusty,
            kMargines +
                "|--------------|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
                "---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|-----|"};
  }

  // The month comes padded to 11 characters, the length of "Październik", so "Maj" is followed by
  // eight spaces before the one that precedes the year. The year is fixed, so only list dates of
  // 2009 fit.
  Wiersze PoczatekObecnosci(const std::string& miesiac) const {
    return {"",
            kMargines + NazwaPlatnika + "    Lista Obecności pracowników " + kMargines + " za " +
                miesiac + " 2009",
            kMargines + kRamkaObecnosci,
            kMargines +
                "|Imie          | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 |10 |11 |12 |13 |14 |15 |16 "
                "|17 |18 |19 |20 |21 |22 |23 |24 |25 |26 |27 |28 |29 |30 |31 |Razem|",
            kMargines +
                "|Nazwisko      |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |   "
                "|   |   |   |   |   |   |   |   |   |   |   |   |   |   |   |IlDni|",
            kMargines + kRamkaObecnosci};
  }

  static Wiersze KoniecObecnosci() {
    return {kMargines + kRamkaObecnosci,
            "",
            kMargines +
                " CH = chorobowe,Op = Opieka,Uw = urlop Wypoczynkowy, Ub = urlop bezplatny, NU = "
                "nieobecnośc usprawiedliwiona, NN= nieobecnośc nieusprawiedliwiona",
            kMargines + " UW= urlop wychowawczy, Um= urlop macierzyński, Sp= spóźnienie",
            "",
            "",
            kMargines + "  wykonał Kowalska Anna ...............   "};
  }

  static Wiersze Razem(std::initializer_list<Wiersze> czesci) {
    Wiersze razem;
    for (const Wiersze& czesc : czesci)
      razem.insert(razem.end(), czesc.begin(), czesc.end());
    return razem;
  }

  // GoogleTest builds a new fixture for each test, so the captured documents are counted from zero
  // every time.
  testkit::PrinterCapture drukarka_;
};

TEST_F(WydrukiKadroweTest, TheEmployeeListNumbersEveryEmployeeAcrossTheLists) {
  ListyPracownikow();
  Drukuj(frmDrukiKadr->CmdDrukujListeO);
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  const testkit::CapturedDocument& wydruk = drukarka_.Documents()[0];
  EXPECT_TRUE(wydruk.ended);
  const Wiersze oczekiwane =
      Razem({PoczatekListy(),
             {WierszListy("  1", "BRZĘCZYSZCZYKIEWICZ", "GRZEGORZ", "79030512345"),
              kMargines + kKreskaListy, WierszListy("  2", "NOWAK", "ANNA", "85123104567"),
              kMargines + kKreskaListy, WierszListy("  3", "WIŚNIEWSKI", "ADAM", "80010112345"),
              kMargines + kKreskaListy, WierszListy("  4", "ZIELIŃSKA", "OLGA", "81010112345"),
              kMargines + kKreskaListy, WierszListy("  5", "ŻAK", "EWA", "90010112345"),
              kMargines + kKreskaListy},
             KoniecListy()});
  EXPECT_TRUE(testkit::SameLines(wydruk.Texts(), oczekiwane));
  EXPECT_EQ(platform::Len(wydruk.Texts()[6]), 2u + 119u);
  // PoczatekListy was called after printing and would have followed a changed NazwaListy; this
  // check makes sure that walking the lists left it empty.
  EXPECT_EQ(NazwaListy, "");
}

TEST_F(WydrukiKadroweTest, AnswerNoPrintsNeitherPrintout) {
  ListyPracownikow();
  frmDrukiKadr.Show();
  // Counted after the window has opened, so that only the two printer questions, one per button,
  // make up the difference.
  const std::size_t przedDrukiem = dialogi_.Shown().size();
  for (platform::CommandButton* przycisk :
       {&frmDrukiKadr->CmdDrukujListeO, &frmDrukiKadr->cmdListaObecnosci}) {
    dialogi_.Answer(answer::kNo);
    przycisk->Click();
  }
  EXPECT_TRUE(drukarka_.Documents().empty());
  EXPECT_EQ(dialogi_.Shown().size(), przedDrukiem + 2);
}

TEST_F(WydrukiKadroweTest, APayerWithoutEmployeesPrintsTheFramesOfBoth) {
  // With an empty instal.dat there is no employee to print, and each heading is followed directly
  // by its closing lines.
  folder_.WriteFile("ABC\\instal.dat", "");
  Drukuj(frmDrukiKadr->CmdDrukujListeO);
  dialogi_.Answer(answer::kYes);
  frmDrukiKadr->cmdListaObecnosci.Click();
  ASSERT_EQ(drukarka_.Documents().size(), 2u);
  EXPECT_TRUE(testkit::SameLines(drukarka_.Documents()[0].Texts(),
                                 Razem({PoczatekListy(), KoniecListy()})));
  EXPECT_TRUE(testkit::SameLines(drukarka_.Documents()[1].Texts(),
                                 Razem({PoczatekObecnosci("Marzec     "), KoniecObecnosci()})));
}

TEST_F(WydrukiKadroweTest, TheEmployeeListStoppedByAMissingPersonFileEndsItsDocument) {
  ZapiszListy({"KADR", "BRAK"});
  ZapiszOsoby("KADR", {testkit::Osoba("NOWAK", "ANNA", "85123104567", 1)});
  // Opening the window walks the same lists and already meets the missing file, so this answer
  // must be waiting before Show. The next two answer the printer question and the message raised
  // while printing.
  dialogi_.Answer(answer::kOk);
  frmDrukiKadr.Show();
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDrukiKadr->CmdDrukujListeO.Click();
  EXPECT_EQ(OstatniDialog(), "Brak założonego zbioru personalnego dla " + folder_.Text() +
                                 "\\ABC\\person\\BRAK.per| Załóz ten zbiór lub go usuń w "
                                 "Instalacyjne> Instalacja list|16");
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  EXPECT_TRUE(drukarka_.Documents()[0].ended);
  // KADR is printed before BRAK fails: the two extra lines are its one employee row and the rule
  // below it, and no footer follows.
  EXPECT_EQ(drukarka_.Documents()[0].Texts().size(), PoczatekListy().size() + 2);
}

TEST_F(WydrukiKadroweTest, TheAttendanceSheetHasFiveLinesPerActiveEmployeeInLandscape) {
  ListyPracownikow();
  Drukuj(frmDrukiKadr->cmdListaObecnosci);
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  const testkit::CapturedDocument& wydruk = drukarka_.Documents()[0];
  EXPECT_TRUE(wydruk.ended);
  EXPECT_TRUE(testkit::SameLines(
      wydruk.Texts(),
      Razem({PoczatekObecnosci("Marzec     "), WierszeObecnosci("BRZĘCZYSZCZYKI", "GRZEGORZ"),
             WierszeObecnosci("ŻAK", "EWA"), KoniecObecnosci()})));
  EXPECT_EQ(platform::Len(wydruk.Texts()[2]), 2u + 146u);
  for (const testkit::CapturedPage& strona : wydruk.pages)
    EXPECT_EQ(strona.orientation, platform::kLandscape);
  EXPECT_EQ(wydruk.pages[0].lines[1].font.name, "Courier New");
  EXPECT_EQ(wydruk.pages[0].lines[1].font.size, 9);
  // Landscape must not outlast the sheet, since the printer object is shared by later printouts.
  EXPECT_EQ(platform::Printer.Orientation(), platform::kPortrait);
}

TEST_F(WydrukiKadroweTest, TheSheetIsTitledWithTheListMonthAndAlwaysHas31Days) {
  ZapiszListy({"KADR"});
  ZapiszOsoby("KADR", {});
  const struct {
    const char* dataListy;
    const char* miesiac;
  } przypadki[] = {
      {"15-10-2009", "Październik"}, {"15-05-2009", "Maj        "}, {"28-02-2009", "Luty       "}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dataListy);
    testkit::ZmienDateListy(p.dataListy);
    frmDrukiKadr.Show();
    dialogi_.Answer(answer::kYes);
    frmDrukiKadr->cmdListaObecnosci.Click();
    // The window keeps the date it was opened at, so it is closed in each round for the next date
    // to take effect. The documents pile up in the capture, which is why the newest is read with
    // back().
    frmDrukiKadr.Unload();
    EXPECT_TRUE(testkit::SameLines(drukarka_.Documents().back().Texts(),
                                   Razem({PoczatekObecnosci(p.miesiac), KoniecObecnosci()})));
  }
}

// The window opened at 15-03-2009 heads, names and dates both printouts with
// the list and list date of its opening after another list has been chosen and
// the list date has moved to 2010.
TEST_F(WydrukiKadroweTest, BothPrintoutsKeepTheListAndDateTheWindowWasOpenedAt) {
  ListyPracownikow();
  // Taken, like the document name below, before another list is chosen, because both are built
  // from globals that the choice may change.
  const Wiersze poczatekListy = PoczatekListy();
  const std::string dokument = "Lista pracowników ABC " + SkrotListy + " 03 2009";
  frmDrukiKadr.Show();
  testkit::WybierzListe("OBSLUGA");
  testkit::ZmienDateListy("29-01-2010");
  dialogi_.Answer(answer::kYes).Answer(answer::kYes);
  frmDrukiKadr->CmdDrukujListeO.Click();
  frmDrukiKadr->cmdListaObecnosci.Click();

  ASSERT_EQ(drukarka_.Documents().size(), 2u);
  const Wiersze lista = drukarka_.Documents()[0].Texts();
  // Guards the six-line slice below against running past the end of a shorter printout.
  ASSERT_GT(lista.size(), poczatekListy.size());
  EXPECT_TRUE(testkit::SameLines({lista.begin(), lista.begin() + 6}, poczatekListy));
  EXPECT_EQ(lista.back(), KoniecListy().back());
  EXPECT_EQ(drukarka_.Documents()[0].name, dokument);
  const Wiersze obecnosc = drukarka_.Documents()[1].Texts();
  ASSERT_GT(obecnosc.size(), 2u);
  EXPECT_EQ(obecnosc[1], PoczatekObecnosci("Marzec     ")[1]);
}

// Unlike the employee list, the sheet answers this failure with the message about the payer and
// closes its window. The document is still ended and the printer turned back to portrait.
TEST_F(WydrukiKadroweTest, AMissingPersonFileAbandonsTheSheetAndClosesTheWindow) {
  ZapiszListy({"KADR", "BRAK"});
  ZapiszOsoby("KADR", {testkit::Osoba("NOWAK", "ANNA", "85123104567", 1)});
  dialogi_.Answer(answer::kOk);
  frmDrukiKadr.Show();
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDrukiKadr->cmdListaObecnosci.Click();
  EXPECT_EQ(OstatniDialog(),
            "Nie wybrano Płatnika ! -> Instalacyjne ->Dane Płatnika -> Wybór |Trelvin|0");
  EXPECT_FALSE(frmDrukiKadr.IsLoaded());
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  EXPECT_TRUE(drukarka_.Documents()[0].ended);
  EXPECT_EQ(platform::Printer.Orientation(), platform::kPortrait);
}

}  // namespace
