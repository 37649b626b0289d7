// The PIT-4R table: the year's saved months gathered, missing and damaged
// months, the average over the months read, the correction of an advance, the
// recount on any click and the printed table.
#include "income_tax/frm_dane_do_pit4r.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "income_tax/frm_pit4.h"
#include "income_tax/pit4_fixture.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "records/rekord_listy.h"
#include "records/rekord_pit4.h"
#include "testkit/printer_capture.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wpisane_liczby.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

class FrmDaneDoPit4RTest : public Pit4Test {
 protected:
  static FrmDaneDoPIT4R& Okno4R() { return *frmDaneDoPIT4R; }

  static void ZapiszMiesiac(const std::string& mm, double podatnicy, double doWplaty) {
    RekordPit4 r;
    r.Ilosc.wiersze[0] = podatnicy;
    r.KwotaDoWplaty = doWplaty;
    ZapiszPlikPit4(SciezkaPlikuPit4("09" + mm), r);
  }

  // Columns 1 and 2 of a month's row.
  static std::vector<std::string> Wiersz4R(int m) {
    return {Okno4R().MSFlexGrid1.TextMatrix(m, 1), Okno4R().MSFlexGrid1.TextMatrix(m, 2)};
  }

  static void ZapiszTrzyMiesiace() {
    ZapiszMiesiac("01", 10, 1000);
    ZapiszMiesiac("02", 12, 1200.5);
    ZapiszMiesiac("04", 11, 900);
  }
};

const std::vector<std::string> kBrakPit4 = {" Brak Pit4! ", "          x "};

TEST_F(FrmDaneDoPit4RTest, OpeningShowsTheYearAndTheMonths) {
  EXPECT_EQ(Okno4R().Caption(), "Dane do PIT4R  za rok 2009");
  EXPECT_EQ(Okno4R().MSFlexGrid1.Rows(), 13);
  EXPECT_EQ(Okno4R().MSFlexGrid1.TextMatrix(0, 2), "Należne zaliczki ");
  EXPECT_EQ(Okno4R().MSFlexGrid1.TextMatrix(10, 0), "Październik");
  EXPECT_EQ(Okno4R().MSFlexGrid1.ColWidth(1), 1800);
}

TEST_F(FrmDaneDoPit4RTest, WithoutAnyMonthEveryRowIsMarkedAndTheAverageKept) {
  Okno4R().txtRazemIloscOsob.SetText("7");
  Okno4R().cmdPobierzDane.Click();
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(Wiersz4R(m), kBrakPit4) << m;
  EXPECT_EQ(Okno4R().txtRazemIloscOsob.Text(), "7");
  EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "0");
}

TEST_F(FrmDaneDoPit4RTest, TheAverageIsOverTheMonthsRead) {
  ZapiszTrzyMiesiace();
  OkresListy = "0903";
  Okno4R().cmdPobierzDane.Click();
  EXPECT_EQ(Wiersz4R(1), (std::vector<std::string>{"10", "1000"}));
  EXPECT_EQ(Wiersz4R(2), (std::vector<std::string>{"12", "1200,5"}));
  EXPECT_EQ(Wiersz4R(3), kBrakPit4);
  EXPECT_EQ(Okno4R().txtRazemIloscOsob.Text(), "11");
  EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "3100,5");
  EXPECT_EQ(OkresListy, "0903") << "the list's month, for the windows opened next";
}

// In January and February of 2010 the window opens on 2010, the list date's
// year, and says how to reach 2009's; a list date of 2009, as it says, shows
// 2009's saved months. From March on, and in December, it says nothing.
TEST_F(FrmDaneDoPit4RTest, AtTheTurnOfTheYearItSaysHowToReachLastYears) {
  const std::string jak2009 =
      "To okno liczy rok daty listy 31-01-2010. Aby pobrać PIT-4R za rok 2009: zamknij to okno, "
      "w oknie głównym\nwpisz datę listy z roku 2009 (np. 31-12-2009), naciśnij „Akceptacja "
      "Daty” i otwórz to okno ponownie.\n";
  const struct {
    const char* dataListy;
    bool powiedziane;
  } przypadki[] = {
      {"31-01-2010", true}, {"28-02-2010", true}, {"01-03-2010", false}, {"31-12-2009", false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dataListy);
    frmDaneDoPIT4R.Unload();
    DataListy = p.dataListy;
    EXPECT_EQ(Okno4R().lblBrakPit4.Visible(), p.powiedziane);
    EXPECT_EQ(Okno4R().lblBrakPit4.Caption().starts_with("To okno liczy rok daty listy " +
                                                         std::string(p.dataListy) +
                                                         ". Aby pobrać PIT-4R za rok "),
              p.powiedziane);
  }

  ZapiszTrzyMiesiace();
  frmDaneDoPIT4R.Unload();
  DataListy = "31-01-2010";
  EXPECT_EQ(Okno4R().Caption(), "Dane do PIT4R  za rok 2010");
  EXPECT_EQ(Okno4R().lblBrakPit4.Caption(), jak2009);
  Okno4R().cmdPobierzDane.Click();
  EXPECT_EQ(Wiersz4R(1), kBrakPit4);
  EXPECT_TRUE(Okno4R().lblBrakPit4.Caption().starts_with(jak2009 + "Brak Pit4! – "));

  frmDaneDoPIT4R.Unload();
  DataListy = "31-12-2009";
  Okno4R().cmdPobierzDane.Click();
  EXPECT_EQ(Wiersz4R(1), (std::vector<std::string>{"10", "1000"}));
  EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "3100,5");
}

// A month marked " Brak Pit4! " is explained under the grid, with the window
// and buttons that gather and save it, for as long as a gathered month is so
// marked.
TEST_F(FrmDaneDoPit4RTest, AMarkedMonthIsExplainedWithTheStepsThatSaveIt) {
  const std::string wyjasnienie =
      "Brak Pit4! – PIT-4 tego miesiąca nie został pobrany i zapisany.\n"
      "Aby go uzupełnić: zamknij otwarte okno PIT-4, w oknie głównym wpisz\n"
      "datę listy z tego miesiąca i naciśnij „Akceptacja Daty”, otwórz\n"
      "Zbiorówki → „Pit4-(ver.17)”, naciśnij „Pobierz z kartotek”, a potem\n"
      "„Zapisz”. Następnie naciśnij tu ponownie „Pobierz dane z miesięcznych Pit4”.";
  const struct {
    const char* nazwa;
    std::vector<std::string> zapisane;  // the months whose PIT-4 is saved
    bool wyjasnione;
  } przypadki[] = {
      {"no month saved", {}, true},
      {"three months saved", {"01", "02", "04"}, true},
      {"every month saved",
       {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"},
       false},
  };
  EXPECT_FALSE(Okno4R().lblBrakPit4.Visible()) << "before any gathering";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    for (const std::string& mm : p.zapisane)
      ZapiszMiesiac(mm, 10, 1000);

    Okno4R().cmdPobierzDane.Click();

    EXPECT_EQ(Okno4R().lblBrakPit4.Visible(), p.wyjasnione);
    EXPECT_EQ(Okno4R().lblBrakPit4.Caption(), wyjasnienie);
    EXPECT_EQ(Wiersz4R(3) == kBrakPit4, p.wyjasnione);
  }
}

TEST_F(FrmDaneDoPit4RTest, ADamagedMonthIsShownAndTheMonthsNotReadStayEmpty) {
  ZapiszTrzyMiesiace();
  folder.WriteFile("ORVETA\\Pit4\\ORVETA0902.dta", "12\r\n0\r\n");
  dialogi.Answer(platform::answer::kOk);
  Okno4R().cmdPobierzDane.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.62 w linii 2");
  EXPECT_EQ(Wiersz4R(1), (std::vector<std::string>{"10", "1000"}));
  for (int m = 2; m <= 12; ++m)
    EXPECT_EQ(Wiersz4R(m), (std::vector<std::string>{"", ""})) << m;
  EXPECT_EQ(Okno4R().txtRazemIloscOsob.Text(), "10");
  EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "1000");
}

struct PrzypadekKorekty {
  const char* nazwa;
  std::optional<std::string> odpowiedz;  // none: Cancel
  std::string komorka;
  std::string razem;
};

TEST_F(FrmDaneDoPit4RTest, ACorrectionOfAnAdvanceRecountsTheYear) {
  const std::vector<PrzypadekKorekty> przypadki = {
      {"zero changes nothing", "0", "          x ", "poprzednia"},
      {"cancel changes nothing", std::nullopt, "          x ", "poprzednia"},
      {"a decimal comma counts whole", "1500,50", "1500,50", "4601"},
      {"blanks between thousands", "1 500,50", "1 500,50", "4601"},
  };
  ZapiszTrzyMiesiace();
  for (const PrzypadekKorekty& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Okno4R().cmdPobierzDane.Click();
    Okno4R().txtRazemZaliczka.SetText("poprzednia");
    if (p.odpowiedz)
      dialogi.Type(*p.odpowiedz);
    else
      dialogi.Cancel();
    Okno4R().MSFlexGrid1.ClickCell(3, 2);

    const testkit::ShownDialog& pytanie = dialogi.Shown().back();
    EXPECT_EQ(pytanie.title, " Zmiana wartości poz.3");
    EXPECT_EQ(pytanie.prompt,
              "Poz.3.          x \nAktualna wartość =           x \nWpisz poprawioną wartość !");
    EXPECT_EQ(pytanie.defaultText, "          x ");
    EXPECT_EQ(Okno4R().MSFlexGrid1.TextMatrix(3, 2), p.komorka);
    EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), p.razem);
  }
}

TEST_F(FrmDaneDoPit4RTest, ACorrectionNotTypedWholeOrTooLargeIsRefusedAndTheAdvanceKept) {
  ZapiszTrzyMiesiace();
  Okno4R().cmdPobierzDane.Click();
  const std::string stara = Okno4R().MSFlexGrid1.TextMatrix(1, 2);
  const std::string razem = Okno4R().txtRazemZaliczka.Text();
  for (const char* tekst : {"1.200,50", "12zł50", "abc", "1e308", "10 000 000 000 000", "15\"0"}) {
    SCOPED_TRACE(tekst);
    dialogi.Type(tekst).Answer(platform::answer::kOk);
    Okno4R().MSFlexGrid1.ClickCell(1, 2);
    EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu Należne zaliczki");
    EXPECT_EQ(Okno4R().MSFlexGrid1.TextMatrix(1, 2), stara);
    EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), razem);
  }
}

// The correction tried with the same values as every amount box: only "2,5" is
// an amount from 0 held to the grosz and goes into the month's cell.
TEST_F(FrmDaneDoPit4RTest, ACorrectionRefusesANegativeOrAPartOfAGroszAndKeepsWhatItTakes) {
  ZapiszTrzyMiesiace();
  Okno4R().cmdPobierzDane.Click();
  const testkit::PoleProbne pole{"Należne zaliczki", testkit::RodzajPola::kKwota};
  for (const std::string& wartosc : testkit::WartosciProbne()) {
    SCOPED_TRACE(wartosc);
    const std::size_t pokazane = dialogi.Shown().size();
    const std::string stara = Okno4R().MSFlexGrid1.TextMatrix(1, 2);
    const std::string razem = Okno4R().txtRazemZaliczka.Text();
    const std::optional<std::string> odmowa = testkit::OdmowaWartosci(pole, wartosc);
    dialogi.Type(wartosc);
    if (odmowa)
      dialogi.Answer(platform::answer::kOk);
    Okno4R().MSFlexGrid1.ClickCell(1, 2);
    if (odmowa) {
      ASSERT_EQ(dialogi.Shown().size(), pokazane + 2) << "the value was not refused";
      EXPECT_EQ(dialogi.Shown().back().prompt, *odmowa);
      EXPECT_EQ(Okno4R().MSFlexGrid1.TextMatrix(1, 2), stara);
      EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), razem);
    } else {
      EXPECT_EQ(Okno4R().MSFlexGrid1.TextMatrix(1, 2), wartosc);
    }
  }
}

// The months' PIT-4 were made from the cards of the set's lists: a card of the
// year whose fingerprint holds no record of its making is named before the
// months are gathered; Nie gathers nothing, Tak gathers the year. A month is
// compared with the cards of the set it was gathered over: February's PIT-4
// gathered over the set "A" names the card of A's list ADM after the set
// symbol became "B" (January and April, saved without a set, are compared
// over "B", which has no list).
TEST_F(FrmDaneDoPit4RTest, ACardOfTheYearWhoseYearCannotBeCheckedIsNamedBeforeTheGathering) {
  const struct {
    const char* nazwa;
    const char* zestawLutego;  // the set February's PIT-4 names
    const char* symbol;        // the set symbol at the gathering
  } przypadki[] = {
      {"the months saved without a set", "", "A"},
      {"February gathered over the set A, the symbol B since", "A", "B"},
  };
  ZapiszRejestrList({Lista("ADM", "A")});
  ZapiszKartyListy("ADM", {KartaPit4("Nowak", 3000, 232.98, 0, 250)}, "0902");
  folder.WriteFile("ORVETA\\karta\\ADM0902.rok", "");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZapiszTrzyMiesiace();
    RekordPit4 luty = CzytajPlikPit4(SciezkaPlikuPit4("0902"));
    luty.Zestaw = std::string(p.zestawLutego);
    ZapiszPlikPit4(SciezkaPlikuPit4("0902"), luty);
    SymbolZestawu = p.symbol;
    frmDaneDoPIT4R.Unload();
    testkit::ScriptedDialogs dialogi;

    dialogi.Answer(platform::answer::kNo);
    Okno4R().cmdPobierzDane.Click();
    ASSERT_EQ(dialogi.Shown().size(), 1u) << "no question";
    const std::string pytanie = dialogi.Shown().back().prompt;
    EXPECT_NE(pytanie.find("kartoteki listy płac ADM za 02-2009"), std::string::npos) << pytanie;
    // The window gathers and prints nothing: the question says so.
    EXPECT_TRUE(
        pytanie.ends_with("\nDane zostaną z nich pobrane tak, jak je wykonano. Wykonaj je "
                          "ponownie (kartoteka z listy płac), a potem pobierz dane "
                          "ponownie. Pobrać dane mimo to?"))
        << pytanie;
    EXPECT_EQ(Wiersz4R(1), (std::vector<std::string>{"", ""})) << "Nie";
    EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "");

    dialogi.Answer(platform::answer::kYes);
    Okno4R().cmdPobierzDane.Click();
    EXPECT_EQ(Wiersz4R(1), (std::vector<std::string>{"10", "1000"})) << "Tak";
  }
}

// March's PIT-4 gathered and saved in its window from the card of 250 zł of
// tax, then March changed: a month whose saved PIT-4 reports other advances
// than its cards and lines give now is marked as a missing one is, left out of
// the year's totals and explained with the steps that save it; saved again,
// it is read. A change of the set symbol alone marks nothing: the month is
// compared over the set its PIT-4 was gathered over.
TEST_F(FrmDaneDoPit4RTest, AMonthChangedAfterItsPit4WasSavedIsMarkedUntilItIsSavedAgain) {
  const std::string inny =
      "Inny Pit4! – zaliczki zapisanego PIT-4 tego miesiąca różnią się od tych,\n"
      "które dziś dają jego kartoteki i listy (miesiąc zmieniono po zapisaniu PIT-4).\n"
      "Aby go uzupełnić: ";
  const struct {
    const char* nazwa;
    std::function<void()> zmiana;
    std::vector<std::string> marzec;    // March's row after the change
    std::vector<std::string> zapisany;  // and after its PIT-4 is saved again
  } przypadki[] = {
      {"nothing changed", [] {}, {"1", "250"}, {"1", "250"}},
      {"the card's tax corrected",
       [] { ZapiszKartyListy("ADM", {KartaPit4("Nowak", 3000, 232.98, 0, 268)}); },
       {" Inny Pit4! ", "          x "},
       {"1", "268"}},
      {"a bonus line paid since",
       [] { ZapiszLinie(RodzajListyDodatkowej::kDodatki, "ADM", {LiniaPit4(500, 0, 0, 18)}); },
       {" Inny Pit4! ", "          x "},
       {"2", "268"}},
      // The month's PIT-4 stays the set's it was gathered over: saved again
      // under the set "B", which holds no list, it reports none.
      {"the set symbol changed", [] { SymbolZestawu = "B"; }, {"1", "250"}, {"0", "0"}},
      {"the set symbol changed and the card's tax corrected",
       [] {
         SymbolZestawu = "B";
         ZapiszKartyListy("ADM", {KartaPit4("Nowak", 3000, 232.98, 0, 268)});
       },
       {" Inny Pit4! ", "          x "},
       {"0", "0"}},
  };
  ZapiszRejestrList({Lista("ADM", "A")});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    SymbolZestawu = "A";
    for (const char* mm : {"01", "02", "04", "05", "06", "07", "08", "09", "10", "11", "12"})
      ZapiszMiesiac(mm, 0, 0);
    ZapiszKartyListy("ADM", {KartaPit4("Nowak", 3000, 232.98, 0, 250)});
    ZapiszLinie(RodzajListyDodatkowej::kDodatki, "ADM", {});
    frmPit4.Unload();
    frmPit4->CmdWyliczPIT4.Click();
    frmPit4->cmdZapiszPit4.Click();
    frmPit4.Unload();
    p.zmiana();

    Okno4R().cmdPobierzDane.Click();
    EXPECT_EQ(Wiersz4R(3), p.marzec);
    const bool oznaczony = p.marzec[0] != "1";
    EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), oznaczony ? "0" : "250");
    EXPECT_EQ(Okno4R().lblBrakPit4.Visible(), oznaczony);
    if (oznaczony) {
      EXPECT_TRUE(Okno4R().lblBrakPit4.Caption().starts_with(inny))
          << Okno4R().lblBrakPit4.Caption();
    }

    frmPit4->CmdWyliczPIT4.Click();
    // A set that gathers nothing over the month saved with figures is asked
    // about first.
    if (SymbolZestawu == "B")
      dialogi.Answer(platform::answer::kYes);
    frmPit4->cmdZapiszPit4.Click();
    frmPit4.Unload();
    Okno4R().cmdPobierzDane.Click();
    EXPECT_EQ(Wiersz4R(3), p.zapisany) << "saved again";
    EXPECT_FALSE(Okno4R().lblBrakPit4.Visible());
  }
}

TEST_F(FrmDaneDoPit4RTest, AClickOnAnotherColumnRecountsWithoutAsking) {
  ZapiszTrzyMiesiace();
  Okno4R().cmdPobierzDane.Click();
  Okno4R().MSFlexGrid1.SetTextMatrix(5, 2, "99,5");
  Okno4R().MSFlexGrid1.ClickCell(5, 0);
  EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "3200");
  Okno4R().MSFlexGrid1.ClickCell(2, 1);
  EXPECT_TRUE(dialogi.Shown().empty());
}

TEST_F(FrmDaneDoPit4RTest, ThePrintedTableHasTheMarginOfSevenAndLeavesThree) {
  testkit::PrinterCapture drukarka;
  ZapiszTrzyMiesiace();
  ImieAdministratora = "Anna";
  NazwiskoAdministratora = "Nowak";
  MarginesWydruku = " ";
  Okno4R().cmdPobierzDane.Click();

  dialogi.Answer(platform::answer::kNo);
  Okno4R().cmdDrukujPIT4r.Click();
  EXPECT_TRUE(drukarka.Documents().empty());
  EXPECT_EQ(MarginesWydruku, " ");

  dialogi.Answer(platform::answer::kYes);
  Okno4R().cmdDrukujPIT4r.Click();
  const std::string M = "       ";
  std::vector<std::string> oczekiwane = {"",
                                         "",
                                         "",
                                         "",
                                         M + "    Dane do PIT4R za rok 2009",
                                         M + "=======================================",
                                         "",
                                         "",
                                         M + "|===========|===========|===========|",
                                         M + "|  Miesiąc  | Ilość osób| Zaliczka  |",
                                         M + "|===========|===========|===========|"};
  for (const char* wiersz :
       {"|Styczeń    |         10|       1000|", "|Luty       |         12|     1200,5|",
        "|Marzec     |Brak Pit4! |         x |", "|Kwiecień   |         11|        900|"}) {
    oczekiwane.push_back(M + wiersz);
    oczekiwane.push_back(M + "|-----------|-----------|-----------|");
  }
  for (int m = 5; m <= 12; ++m) {
    oczekiwane.push_back(M + "|" + Okno4R().MSFlexGrid1.TextMatrix(m, 0) +
                         "|Brak Pit4! |         x |");
    oczekiwane.push_back(M + "|-----------|-----------|-----------|");
  }
  for (const std::string& l :
       {M + "|===========|===========|===========|", M + "|RazemSrednZ|         11|     3100,5|",
        M + "|===========|===========|===========|", std::string(), std::string(), M + "Anna Nowak",
        M + " ....................", M + " sporzadził "})
    oczekiwane.push_back(l);

  EXPECT_TRUE(testkit::SameLines(drukarka.Texts(), oczekiwane));
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_EQ(MarginesWydruku, "   ");
}

// The printer turned to landscape by an earlier printout still gives one
// portrait page, and is left turned as it was found.
TEST_F(FrmDaneDoPit4RTest, TheTableIsOnePortraitPageWhateverTheOrientationFound) {
  testkit::PrinterCapture drukarka;
  ZapiszTrzyMiesiace();
  Okno4R().cmdPobierzDane.Click();
  platform::Printer.SetOrientation(platform::kLandscape);
  dialogi.Answer(platform::answer::kYes);
  Okno4R().cmdDrukujPIT4r.Click();
  EXPECT_EQ(platform::Printer.Orientation(), platform::kLandscape);
  platform::Printer.SetOrientation(platform::kPortrait);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  ASSERT_EQ(drukarka.Documents()[0].pages.size(), 1u);
  EXPECT_EQ(drukarka.Documents()[0].pages[0].orientation, platform::kPortrait);
  EXPECT_EQ(drukarka.Texts().back(), "        sporzadził ");
}

// A corrected advance of twelve million is wider than its column: printed whole,
// the column widens in every line and the bars stay under the titles'.
TEST_F(FrmDaneDoPit4RTest, AnAdvanceWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  testkit::PrinterCapture drukarka;
  ZapiszTrzyMiesiace();
  Okno4R().cmdPobierzDane.Click();
  dialogi.Type("12 345 678,50");
  Okno4R().MSFlexGrid1.ClickCell(2, 2);
  dialogi.Answer(platform::answer::kYes);
  Okno4R().cmdDrukujPIT4r.Click();

  const std::vector<std::string> linie = drukarka.Texts();
  const std::string M = "       ";
  const auto tytul =
      std::find(linie.begin(), linie.end(), M + "|  Miesiąc  | Ilość osób| Zaliczka    |");
  ASSERT_NE(tytul, linie.end());
  ASSERT_GE(linie.end() - tytul, 29);
  EXPECT_EQ(tytul[4], M + "|Luty       |         12|12 345 678,50|");
  EXPECT_EQ(tytul[6], M + "|Marzec     |Brak Pit4! |           x |");
  EXPECT_EQ(tytul[27], M + "|RazemSrednZ|         11|   12347578,5|");
  const std::vector<std::size_t> kreski = PozycjeKresek(*tytul);
  for (auto l = tytul - 1; l != tytul + 29; ++l)
    EXPECT_EQ(PozycjeKresek(*l), kreski) << *l;
}

// The window opened in 2009 gathers and prints 2009's months after the list
// date has moved to April 2010: 2010's saved months are not read.
TEST_F(FrmDaneDoPit4RTest, TheYearIsTheOneTheWindowWasOpenedIn) {
  testkit::PrinterCapture drukarka;
  ZapiszTrzyMiesiace();
  RekordPit4 kwiecien;
  kwiecien.Ilosc.wiersze[0] = 99;
  kwiecien.KwotaDoWplaty = 9999;
  ZapiszPlikPit4(SciezkaPlikuPit4("1004"), kwiecien);
  Okno4R();
  testkit::ZmienDateListy("30-04-2010");

  Okno4R().cmdPobierzDane.Click();
  dialogi.Answer(platform::answer::kYes);
  Okno4R().cmdDrukujPIT4r.Click();

  EXPECT_EQ(Wiersz4R(1), (std::vector<std::string>{"10", "1000"}));
  EXPECT_EQ(Wiersz4R(4), (std::vector<std::string>{"11", "900"}));
  EXPECT_EQ(Okno4R().txtRazemZaliczka.Text(), "3100,5");
  const std::vector<std::string> w = drukarka.Texts();
  EXPECT_TRUE(std::any_of(w.begin(), w.end(), [](const std::string& l) {
    return l.find("Dane do PIT4R za rok 2009") != std::string::npos;
  }));
}

}  // namespace
}  // namespace trelvin
