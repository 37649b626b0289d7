// The deletions of the list files: each question with Cancel and OK, only the
// period's file going, the year's 13th salaries of other months staying, the
// hours question and its missing file, and a confirmed deletion of a missing
// file.
#include "additional_lists/usuwanie_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "additional_lists/zakladki_fixture.h"
#include "platform/paths.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

// Clicks the delete button of each additional list and checks the question asked, the files left
// on disk and the state of the window. Answers are queued before a click, since the dialogs run
// inside it. The lists of pages 2 to 5 share one table and close the window once deleted; the
// hours list on page 1 has its own wording and only hides its frame. The 13th salaries get a
// further test, because their file serves a whole year and may have to lose only some of its
// lines.
class UsuwanieListTest : public ZakladkiTest {};

// zakladka and rodzaj must name the same page, as the button clicked is found by rodzaj alone.
// tytul also labels the failures of its case.
struct PrzypadekUsuwania {
  int zakladka;
  RodzajListyDodatkowej rodzaj;
  const char* innyOkres;  // a period whose file stays
  const char* pytanie;
  const char* tytul;
};

// Periods are year and month, so 0902 is February 2009. The 13th salary needs a period of another
// year, 0803, because every month of 2009 shares one file. Prompts and titles are compared whole,
// including the blank that ends each title.
const PrzypadekUsuwania kUsuwania[] = {
    {2, RodzajListyDodatkowej::kDodatki, "0902", "Czy napewno usunąć liste dodatków ?",
     "Usuwam dodatki! "},
    {3, RodzajListyDodatkowej::kTrzynastki, "0803", "Czy napewno usunąć całą list trzynastki ?",
     "Usuwam trzynastkę! "},
    {4, RodzajListyDodatkowej::kJubileusze, "0902", "Czy napewno usunąć liste jubileuszów ?",
     "Usuwam Jubileusze! "},
    {5, RodzajListyDodatkowej::kUrlopy, "0902", "Czy napewno usunąć liste Swiadczen urlopowych ?",
     "Usuwam świadczenia urlopowe! "},
};

// The default branch stands for the holiday benefits, so any kind without a case of its own, such
// as the hours list, would get that page's button.
platform::CommandButton& PrzyciskUsuwania(ZakladkiList& strony, RodzajListyDodatkowej rodzaj) {
  switch (rodzaj) {
    case RodzajListyDodatkowej::kDodatki:
      return strony.dodatki.cmdUsunDodatki;
    case RodzajListyDodatkowej::kTrzynastki:
      return strony.trzynastki.CmdUsunTrzynastke;
    case RodzajListyDodatkowej::kJubileusze:
      return strony.jubileusze.cmdUsunJub;
    default:
      return strony.swiadczenia.cmdUsunSwu;
  }
}

// The 13th-salary line here was never computed, so no other month has a claim on the file: the
// question is about the whole list, and the file itself goes once its last line does.
TEST_F(UsuwanieListTest, CancelKeepsAndOkDeletesOnlyThePeriodsFileAndClosesTheWindow) {
  for (const PrzypadekUsuwania& p : kUsuwania) {
    ZapiszLinie(p.rodzaj, {LiniaOsoby(p.rodzaj, kowalski)});
    ZapiszLinie(p.rodzaj, {}, p.innyOkres);
    Otworz();
    Zakladka(p.zakladka);

    // Cancel comes first because it must change nothing: the second click needs the file and the
    // window still there.
    dialogi.Cancel();
    PrzyciskUsuwania(Strony(), p.rodzaj).Click();
    EXPECT_TRUE(platform::FileExists(Sciezka(p.rodzaj))) << p.tytul;
    EXPECT_TRUE(frmlista.IsLoaded()) << p.tytul;

    dialogi.Answer(answer::kOk);
    PrzyciskUsuwania(Strony(), p.rodzaj).Click();
    EXPECT_FALSE(platform::FileExists(Sciezka(p.rodzaj))) << p.tytul;
    EXPECT_TRUE(platform::FileExists(Sciezka(p.rodzaj, p.innyOkres))) << p.tytul;
    EXPECT_FALSE(frmlista.IsLoaded()) << p.tytul;
    ASSERT_GE(dialogi.Shown().size(), 2u);
    // The last dialog shown is the question answered with OK, which also proves that a successful
    // deletion adds no message of its own.
    const auto& pytanie = dialogi.Shown()[dialogi.Shown().size() - 1];
    EXPECT_EQ(pytanie.prompt, p.pytanie);
    EXPECT_EQ(pytanie.title, p.tytul);
    EXPECT_EQ(pytanie.style, mb::kOkCancel | mb::kQuestion);
  }
}

// The year's 13th-salary file holds KOWALSKI's 13th computed in March, NOWAK's
// computed in June and a line of NOWAK's never computed. Deleting June's 13th
// salaries names March as staying; OK takes June's line and the line never
// computed, and KOWALSKI's March line stays byte for byte.
TEST_F(UsuwanieListTest, DeletingTheMonths13thKeepsEveryLineAnotherMonthComputed) {
  const RodzajListyDodatkowej trz = RodzajListyDodatkowej::kTrzynastki;
  const RekordListyDodatkowej marzec = TrzynastkaWyliczona(kowalski, "31-03-2009", 36000, 446);
  ZapiszLinie(trz, {marzec});
  // The file with March's line alone is recorded beforehand as the exact content that must remain
  // after June's deletion.
  const std::string marcowa = BajtyListy(trz);
  ZapiszLinie(
      trz, {marzec, LiniaOsoby(trz, nowak), TrzynastkaWyliczona(nowak, "30-06-2009", 32000, 396)});
  // The date moves to June before the window opens, since the window keeps the month it was opened
  // at. June 2009 still leads to the same year's file.
  testkit::ZmienDateListy("30-06-2009");
  Otworz();
  Zakladka(3);

  dialogi.Cancel();
  Strony().trzynastki.CmdUsunTrzynastke.Click();
  EXPECT_EQ(Linie(trz).size(), 3u);
  EXPECT_EQ(dialogi.Shown().back().prompt,
            "Czy napewno usunąć trzynastki z miesiąca 06-2009 ?\rTrzynastki wypłacone w "
            "miesiącach 03-2009 zostaną na liście.");
  EXPECT_EQ(dialogi.Shown().back().title, "Usuwam trzynastkę! ");

  dialogi.Answer(answer::kOk);
  Strony().trzynastki.CmdUsunTrzynastke.Click();
  ASSERT_TRUE(platform::FileExists(Sciezka(trz))) << "March's 13th salary went with June's";
  EXPECT_EQ(BajtyListy(trz), marcowa);
  // The window closes after a partial deletion too, although the file is still there.
  EXPECT_FALSE(frmlista.IsLoaded());
}

TEST_F(UsuwanieListTest, AConfirmedDeletionOfAMissingFileSaysSoAndTheWindowStays) {
  ZapiszLinie(RodzajListyDodatkowej::kJubileusze, {});
  Otworz();
  Zakladka(4);
  // The file is removed only once the page is open, so it is the deletion that finds it missing,
  // not the loading of the page.
  std::filesystem::remove(platform::LinuxPath(Sciezka(RodzajListyDodatkowej::kJubileusze)));
  // The first OK confirms the question, the second closes the message about the missing file.
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  Strony().jubileusze.cmdUsunJub.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Brak zbioru !");
  EXPECT_TRUE(frmlista.IsLoaded());
}

TEST_F(UsuwanieListTest, TheHoursListGoesOnlyAfterTheQuestionAndItsFrameHides) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny,
              {LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski)});
  Otworz();
  Zakladka(1);
  // Without this check the hidden frame at the end would prove nothing.
  ASSERT_TRUE(frmlista->Frame1.Visible());
  // The reference may be kept across both clicks, because deleting the hours list leaves the
  // window loaded.
  platform::CommandButton& usun = Strony().godziny.CmdUsunGodziny;

  dialogi.Cancel();
  usun.Click();
  EXPECT_TRUE(platform::FileExists(Sciezka(RodzajListyDodatkowej::kGodziny)));
  EXPECT_EQ(dialogi.Shown().back().title, "Usuwam godziny! ");
  EXPECT_EQ(dialogi.Shown().back().prompt, "Czy napewno usunąć liste godzin ?");

  dialogi.Answer(answer::kOk);
  usun.Click();
  EXPECT_FALSE(platform::FileExists(Sciezka(RodzajListyDodatkowej::kGodziny)));
  EXPECT_FALSE(frmlista->Frame1.Visible());
  EXPECT_TRUE(frmlista.IsLoaded());
}

// The hours list reports a missing file in its own words and title, not with the "Brak zbioru !"
// prompt of the other lists, and its frame stays visible because nothing was deleted.
TEST_F(UsuwanieListTest, AMissingHoursListIsNamedAndTheFrameStays) {
  ZapiszLinie(RodzajListyDodatkowej::kGodziny, {});
  Otworz();
  Zakladka(1);
  std::filesystem::remove(platform::LinuxPath(Sciezka(RodzajListyDodatkowej::kGodziny)));
  dialogi.Answer(answer::kOk).Answer(answer::kOk);
  Strony().godziny.CmdUsunGodziny.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Nie ma założoneg zbioru godzin !");
  EXPECT_EQ(dialogi.Shown().back().title, "Brak zbioru");
  EXPECT_EQ(dialogi.Shown().back().style, mb::kOkOnly | mb::kInformation);
  EXPECT_TRUE(frmlista->Frame1.Visible());
}

}  // namespace
}  // namespace trelvin
