// The monthly working-time window: the file made at the first opening, the
// month's rows and colours, the month buttons, the default fill and clearing,
// cell editing with the row rule, the save of one month and its failure, and
// the employee kept from the load by this and the annual window's save and
// printout.
#include "working_time/frm_czas_pracy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "testkit/full_disk.h"
#include "testkit/printer_capture.h"
#include "working_time/czas_pracy_fixture.h"
#include "working_time/frm_roczny_czas_pracy.h"

namespace trelvin {
namespace {

std::vector<std::string> KomorkiMiesiaca(int wiersz) {
  std::vector<std::string> komorki;
  for (int c = 2; c <= 10; ++c)
    komorki.push_back(frmCzasPracy->MSFlexGrid1.TextMatrix(wiersz, c));
  return komorki;
}

void EdytujKomorke(testkit::ScriptedDialogs& dialogi, int wiersz, int kolumna,
                   const std::string& odpowiedz) {
  dialogi.Type(odpowiedz);
  frmCzasPracy->MSFlexGrid1.ClickCell(wiersz, kolumna);
}

using FrmCzasPracyTest = CzasPracyTest;

TEST_F(FrmCzasPracyTest, FirstOpeningMakesTheFileForTheActivePersonsAndShowsTheListMonth) {
  RekordOsoby zielinska = testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 1);
  zielinska.Etat = "  1  2";
  RekordOsoby kowal = testkit::Osoba("KOWAL", "JAN", kPeselKowala, 2);
  kowal.StatusAktywnosci = 2;
  ZapiszOsoby({kowal, zielinska, testkit::Osoba("NOWAK", "ADAM", kPeselNowaka, 3)});
  PokazCzasPracy();
  EXPECT_EQ(frmCzasPracy->Caption(), "Rozliczenie czasu pracy dla :ZIELIŃSKA EWA 80010112345");
  EXPECT_EQ(frmCzasPracy->lbData.Caption(), "marzec,2024");
  EXPECT_EQ(frmCzasPracy->lbwskEtatu.Caption(), "  1  2");
  EXPECT_EQ(Linie().size(), 770u);
  const platform::MSFlexGrid& siatka = frmCzasPracy->MSFlexGrid1;
  ASSERT_EQ(siatka.Rows(), 33);
  EXPECT_EQ(siatka.TextMatrix(0, 10), "Swięto");
  EXPECT_EQ(siatka.TextMatrix(1, 0), " 1");
  EXPECT_EQ(siatka.TextMatrix(1, 1), "piątek,01,marzec,2024");
  EXPECT_EQ(siatka.TextMatrix(32, 1), "Razem         ");
  EXPECT_EQ(siatka.Cell(3, 1).foreColor, platform::color::kRed);  // Sunday
  EXPECT_TRUE(siatka.Cell(2, 5).fontBold);                        // Saturday
  EXPECT_NE(siatka.Cell(2, 5).foreColor, 0);
  EXPECT_EQ(siatka.Cell(4, 1).foreColor, 0);
  EXPECT_EQ(frmCzasPracy->lbIloscDniPracy.Caption(), "0");
}

// A newcomer's payer has no working-time folder yet: the first month opens
// with the folder, the file and his block made, and nothing to answer; the
// year window then opens on the same file.
TEST_F(FrmCzasPracyTest, TheFirstMonthOfANewEmployeeOpensWithoutAnErrorNumber) {
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "godziny");
  ZapiszOsoby({testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 1)});

  PokazCzasPracy();

  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_TRUE(frmCzasPracy.IsLoaded());
  EXPECT_EQ(frmCzasPracy->lbData.Caption(), "marzec,2024");
  const std::vector<RekordCzasuPracy> bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
  ASSERT_EQ(bloki.size(), 1u);
  EXPECT_EQ(bloki[0].Naglowek.Pesel.Text(), kPeselZielinskiej);
  PokazRocznyCzasPracy();
  EXPECT_TRUE(dialogi.Shown().empty());
}

// Without the list's person file the month says which files are missing and
// what to do, and shows the empty month.
TEST_F(FrmCzasPracyTest, AMonthWithoutThePersonFileNamesTheMissingFiles) {
  dialogi.Answer(platform::answer::kOk);

  PokazCzasPracy();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_NE(dialogi.Shown()[0].prompt.find(SciezkaNaDysku(SciezkaPlikuOsob())), std::string::npos);
  EXPECT_EQ(dialogi.Shown()[0].prompt.find("Błąd nr"), std::string::npos);
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(1, 1), "piątek,01,marzec,2024");
}

TEST_F(FrmCzasPracyTest, LeapFebruaryShowsThe29thAndFillsTheMissingDaysWithX) {
  DataListy = "10-02-2024";
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  const platform::MSFlexGrid& siatka = frmCzasPracy->MSFlexGrid1;
  EXPECT_EQ(siatka.TextMatrix(29, 1), "czwartek,29,luty,2024");
  EXPECT_EQ(siatka.TextMatrix(30, 1), "     X       ");
  EXPECT_EQ(siatka.TextMatrix(31, 1), "     X       ");
  frmCzasPracy->cmdWstawG.Click();
  EXPECT_EQ(KomorkiMiesiaca(30), std::vector<std::string>(9, "x"));
  EXPECT_EQ(KomorkiMiesiaca(29), (std::vector<std::string>{"8", "", "", "8", "8", "", "", "", ""}));
  EXPECT_EQ(KomorkiMiesiaca(3), std::vector<std::string>(9, ""));  // Saturday
  frmCzasPracy->cmdZeruj.Click();
  EXPECT_EQ(KomorkiMiesiaca(29), std::vector<std::string>(9, ""));
  EXPECT_EQ(KomorkiMiesiaca(31), std::vector<std::string>(9, "x"));
}

// A half-timer hired after the year's file was made: her month shows her
// fraction and the default fill gives her 4 hours a working day.
TEST_F(FrmCzasPracyTest, AHalfTimerHiredAfterTheFileWasMadeIsFilledWithHalfTheHours) {
  ZapiszBloki({Blok("KOWAL", kPeselKowala)});
  RekordOsoby zielinska = testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 2);
  zielinska.Etat = "  1  2";
  ZapiszOsoby({testkit::Osoba("KOWAL", "JAN", kPeselKowala, 1), zielinska});

  PokazCzasPracy();
  EXPECT_EQ(frmCzasPracy->lbwskEtatu.Caption(), "  1  2");
  frmCzasPracy->cmdWstawG.Click();
  EXPECT_EQ(KomorkiMiesiaca(4), (std::vector<std::string>{"4", "", "", "4", "4", "", "", "", ""}));
  frmCzasPracy->cmdZapiszZmiany.Click();
  frmCzasPracy.Unload();

  PokazCzasPracy();
  EXPECT_EQ(frmCzasPracy->lbwskEtatu.Caption(), "  1  2");
  EXPECT_EQ(KomorkiMiesiaca(4), (std::vector<std::string>{"4", "", "", "4", "4", "", "", "", ""}));
  EXPECT_TRUE(dialogi.Shown().empty());
}

// An employee hired in March 2024 (the 1st a Friday) after the year's file
// was made: the default fill gives each working day from the hire on the hours
// of her fraction of 8, and leaves the working days before the hire empty.
TEST_F(FrmCzasPracyTest, ALateHireIsFilledWithTheHoursOfHerFractionFromHerHireOn) {
  const struct {
    const char* etat;
    const char* zatrudnienie;
    int pierwszyDzien;  // the first working day filled
    const char* godziny;
  } przypadki[] = {
      {"  3  4", "13-03-2024", 13, "6"},
      {"  7  8", "01-03-2024", 1, "7"},
      {"  1  3", "04-03-2024", 4, "2.67"},
      {"  1  2", "11-02-2024", 1, "4"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.etat);
    ZapiszBloki({Blok("KOWAL", kPeselKowala)});
    RekordOsoby zielinska = testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 2);
    zielinska.Etat = p.etat;
    zielinska.DataZatrudnienia = p.zatrudnienie;
    ZapiszOsoby({testkit::Osoba("KOWAL", "JAN", kPeselKowala, 1), zielinska});

    PokazCzasPracy();
    EXPECT_EQ(frmCzasPracy->lbwskEtatu.Caption(), p.etat);
    frmCzasPracy->cmdWstawG.Click();
    for (int d : {1, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) {
      SCOPED_TRACE(d);
      const std::string h = d < p.pierwszyDzien ? "" : p.godziny;
      EXPECT_EQ(KomorkiMiesiaca(d), (std::vector<std::string>{h, "", "", h, h, "", "", "", ""}));
    }
    EXPECT_EQ(KomorkiMiesiaca(2), std::vector<std::string>(9, ""));
    frmCzasPracy->cmdZapiszZmiany.Click();
    frmCzasPracy.Unload();
    EXPECT_TRUE(dialogi.Shown().empty());
  }
}

TEST_F(FrmCzasPracyTest, DefaultFillKeepsOnlyThePublicHolidayMark) {
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(blok, 3, 6).Swieto = "s";  // Wednesday
  Dzien(blok, 3, 9).Swieto = "S";  // Saturday
  Dzien(blok, 3, 7).GUr = "U8";
  ZapiszBloki({blok});
  PokazCzasPracy();
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.Cell(6, 1).foreColor, platform::color::kBlue);
  frmCzasPracy->cmdWstawG.Click();
  EXPECT_EQ(KomorkiMiesiaca(6), (std::vector<std::string>{"", "", "", "", "", "", "", "", "s"}));
  EXPECT_EQ(KomorkiMiesiaca(9), (std::vector<std::string>{"", "", "", "", "", "", "", "", "S"}));
  // A day already holding a holiday keeps it; a day holding nothing gets the hours.
  EXPECT_EQ(KomorkiMiesiaca(7), (std::vector<std::string>{"", "", "", "", "", "U8", "", "", ""}));
  EXPECT_EQ(KomorkiMiesiaca(8), (std::vector<std::string>{"8", "", "", "8", "8", "", "", "", ""}));
}

TEST_F(FrmCzasPracyTest, EditingACellAdjustsTheRow) {
  struct Przypadek {
    int kolumna;
    std::string odpowiedz;
    std::vector<std::string> komorki;
  };
  const std::vector<Przypadek> przypadki = {
      {7, "u4", {"4", "", "", "4", "8", "U4", "", "", ""}},
      {9, "8", {"", "", "", "", "8", "", "", "8", ""}},
      {9, "c", {"", "", "", "", "8", "", "", "C", ""}},
      {8, "2.5", {"5.5", "", "", "5.5", "8", "", "2.5", "", ""}},
      {2, "6,5", {"6.5", "", "", "8", "8", "", "", "", ""}},
      {3, "0", {"8", "", "", "8", "8", "", "", "", ""}},
      {4, "", {"8", "", "", "8", "8", "", "", "", ""}},
  };
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  for (const Przypadek& p : przypadki) {
    frmCzasPracy->cmdZeruj.Click();
    frmCzasPracy->cmdWstawG.Click();
    EdytujKomorke(dialogi, 4, p.kolumna, p.odpowiedz);
    EXPECT_EQ(KomorkiMiesiaca(4), p.komorki) << p.kolumna << " " << p.odpowiedz;
  }
  dialogi.Cancel();
  frmCzasPracy->MSFlexGrid1.ClickCell(4, 2);
  EXPECT_EQ(KomorkiMiesiaca(4), (std::vector<std::string>{"8", "", "", "8", "8", "", "", "", ""}));
  const std::vector<testkit::ShownDialog>& pokazane = dialogi.Shown();
  EXPECT_EQ(pokazane[0].prompt, "Wpisz urlop np U8(8godz)");
  EXPECT_EQ(pokazane[0].title, "Wpisanie urlopu ! pozycja 4");
  EXPECT_EQ(pokazane[0].defaultText, "U8");
  EXPECT_EQ(pokazane[1].prompt, "Wpisz chorobowe np C)");
  EXPECT_EQ(pokazane[1].title, "Wpisanie chorobowego ! pozycja 4");
  EXPECT_EQ(pokazane[1].defaultText, "C");
  EXPECT_EQ(pokazane[3].prompt, "Wpisz nową wartość ");
  EXPECT_EQ(pokazane[3].title, "Wpisanie godzin ! pozycja 4");
}

// The holiday cell takes "U" and one digit of hours, the sickness cell "C" or
// a day's hours; "-5", "2,5" in the holiday cell, "U12", "abc", "NaN" and an
// Arabic-Indic three are refused naming the column, and the row and the saved
// file stay as they were. A sickness of "2,5" hours leaves 5,5 worked.
TEST_F(FrmCzasPracyTest, TheHolidayAndSicknessCellsTakeOnlyTheirMarksAndHours) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  frmCzasPracy->cmdWstawG.Click();
  frmCzasPracy->cmdZapiszZmiany.Click();
  const std::string przed = Plik();
  const std::vector<std::string> pelnyDzien = {"8", "", "", "8", "8", "", "", "", ""};
  const std::string urlop = "Błędny wpis w polu GUr (wpisz U i godziny urlopu od 1 do 9, np. U8)";
  const std::string choroba = "Błędna liczba w polu GCh";
  const struct {
    int kolumna;
    const char* odpowiedz;
    std::string komunikat;
  } odrzucone[] = {
      {7, "-5", urlop},
      {7, "2,5", urlop},
      {7, "U12", urlop},
      {7, "U0", urlop},
      {7, "U", urlop},
      {7, "abc", urlop},
      {7, "U٣", urlop},
      {9, "-5", choroba + " (ta liczba nie może być ujemna: wpisz ją bez minusa)"},
      {9, "0,005", choroba + " (godziny wpisz najwyżej z dwiema cyframi po przecinku)"},
      {9, "25", choroba},
      {9, "abc", choroba},
      {9, "NaN", choroba},
      {9, "٣", choroba},
      {9, "U12", choroba},
  };
  for (const auto& o : odrzucone) {
    SCOPED_TRACE(std::to_string(o.kolumna) + " " + o.odpowiedz);
    dialogi.Type(o.odpowiedz).Answer(platform::answer::kOk);
    frmCzasPracy->MSFlexGrid1.ClickCell(4, o.kolumna);
    EXPECT_EQ(dialogi.Prompts().back(), o.komunikat);
    EXPECT_EQ(KomorkiMiesiaca(4), pelnyDzien);
  }
  frmCzasPracy->cmdZapiszZmiany.Click();
  EXPECT_EQ(Plik(), przed);

  EdytujKomorke(dialogi, 4, 9, "2,5");
  EXPECT_EQ(KomorkiMiesiaca(4),
            (std::vector<std::string>{"5.5", "", "", "5.5", "8", "", "", "2.5", ""}));
  frmCzasPracy->cmdZeruj.Click();
  frmCzasPracy->cmdWstawG.Click();
  EdytujKomorke(dialogi, 4, 7, " u3 ");
  EXPECT_EQ(KomorkiMiesiaca(4),
            (std::vector<std::string>{"5", "", "", "5", "8", "U3", "", "", ""}));
}

TEST_F(FrmCzasPracyTest, LoadingSumsTheHoursAndCountsTheHolidayHours) {
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(blok, 3, 4).Gp = "8";
  Dzien(blok, 3, 4).G50 = "2";
  Dzien(blok, 3, 4).lpg = "99";
  Dzien(blok, 3, 5).GUr = "U8";
  Dzien(blok, 3, 5).Limit = "8";
  Dzien(blok, 3, 6).Gp = "7.5";
  ZapiszBloki({blok});
  PokazCzasPracy();
  const platform::MSFlexGrid& siatka = frmCzasPracy->MSFlexGrid1;
  EXPECT_EQ(siatka.TextMatrix(4, 5), "10");
  EXPECT_EQ(siatka.TextMatrix(5, 5), "");
  EXPECT_EQ(siatka.TextMatrix(32, 2), "15.5");
  EXPECT_EQ(siatka.TextMatrix(32, 7), "8");
  EXPECT_EQ(frmCzasPracy->lbIloscDniPracy.Caption(), "2");
  frmCzasPracy->cmdZapiszZmiany.Click();
  EXPECT_EQ(siatka.TextMatrix(32, 7), "8");
}

TEST_F(FrmCzasPracyTest, MonthButtonsStepThroughTheListYear) {
  DataListy = "31-03-2024";
  RekordCzasuPracy blok = Blok("ZIELIŃSKA", kPeselZielinskiej);
  Dzien(blok, 1, 2).Gp = "6";
  ZapiszBloki({blok});
  PokazCzasPracy();
  frmCzasPracy->cmdNext.Click();
  EXPECT_EQ(frmCzasPracy->lbData.Caption(), "kwiecień,2024");
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(31, 1), "     X       ");
  for (int i = 0; i < 3; ++i)
    frmCzasPracy->cmdWroc.Click();
  EXPECT_EQ(frmCzasPracy->lbData.Caption(), "styczeń,2024");
  frmCzasPracy->cmdWroc.Click();
  EXPECT_EQ(frmCzasPracy->lbData.Caption(), "grudzień,2024");
  frmCzasPracy->cmdNext.Click();
  EXPECT_EQ(frmCzasPracy->Miesiac(), 1);
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(2, 2), "6");
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.Rows(), 33);
}

// A month button over typed hours asks as the window's closing for another
// employee does: Tak saves them into the shown month through the window's
// save, Nie drops them; then the next month shows, and a further button asks
// nothing.
TEST_F(FrmCzasPracyTest, AMonthButtonOverTypedHoursAsksToSaveThem) {
  for (const int odpowiedz : {platform::answer::kYes, platform::answer::kNo}) {
    const bool tak = odpowiedz == platform::answer::kYes;
    SCOPED_TRACE(tak ? "Tak" : "Nie");
    ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
    const std::vector<std::string> przed = Linie();
    PokazCzasPracy();
    EdytujKomorke(dialogi, 4, 2, "6");
    const std::size_t poWpisaniu = dialogi.Shown().size();
    dialogi.Answer(odpowiedz);

    frmCzasPracy->cmdNext.Click();

    ASSERT_EQ(dialogi.Shown().size(), poWpisaniu + 1);
    EXPECT_EQ(dialogi.Shown().back().prompt,
              "Okno „" + frmCzasPracy->Caption() + "” ma niezapisane zmiany. Zapisać je?");
    EXPECT_EQ(dialogi.Shown().back().title, "Niezapisane zmiany");
    EXPECT_EQ(frmCzasPracy->lbData.Caption(), "kwiecień,2024");
    const std::vector<std::string> po = Linie();
    ASSERT_EQ(po.size(), przed.size());
    // Tak writes the shown month, March; nothing else changes.
    for (std::size_t i = 0; i < po.size(); ++i) {
      if (!tak || i < LiniaDnia(0, 3, 0) || i > LiniaDnia(0, 3, 31)) {
        EXPECT_EQ(po[i], przed[i]) << i;
      }
    }
    if (tak) {
      EXPECT_EQ(po[LiniaDnia(0, 3, 4)].substr(0, 6), "4,\"6\",");
    }
    frmCzasPracy->cmdWroc.Click();
    EXPECT_EQ(dialogi.Shown().size(), poWpisaniu + 1);
    EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(4, 2), tak ? "6" : "");
    frmCzasPracy.Unload();
  }
}

// Three blocks, the second chosen: the save after stepping writes only its
// March; a fourth block of the same key is changed too.
TEST_F(FrmCzasPracyTest, SaveWritesOnlyTheShownMonthOfTheEmployee) {
  DataListy = "15-02-2024";
  RekordCzasuPracy pierwszy = Blok("KOWAL", kPeselKowala);
  Dzien(pierwszy, 3, 1).Gp = "5";
  RekordCzasuPracy drugi = Blok("ZIELIŃSKA", kPeselZielinskiej);
  drugi.Miesiace[2].NrMiesiaca = "3";
  Dzien(drugi, 3, 1).Pole11 = "zapas";
  Dzien(drugi, 4, 1).Gp = "6";
  ZapiszBloki({pierwszy, drugi, Blok("NOWAK", kPeselNowaka)});
  const std::vector<std::string> przed = Linie();
  PokazCzasPracy();
  frmCzasPracy->cmdNext.Click();
  frmCzasPracy->cmdWstawG.Click();
  EdytujKomorke(dialogi, 2, 10, "a\"b");
  frmCzasPracy->cmdZapiszZmiany.Click();
  const std::vector<std::string> po = Linie();
  ASSERT_EQ(po.size(), przed.size());
  EXPECT_EQ(po[LiniaDnia(1, 3, 1)],
            "1,\"8\",\"\",\"\",\"8\",\"8\",\"\",\"\",\"\",,\"zapas\",,,\"\"\r");
  EXPECT_EQ(po[LiniaDnia(1, 3, 2)], "2,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",,,,,\"A''B\"\r");
  EXPECT_EQ(po[LiniaDnia(1, 3, 0)], "3,,,,,\r");
  for (std::size_t i = 0; i < po.size(); ++i) {
    if (i == LiniaDnia(1, 3, 0) || (i > LiniaDnia(1, 3, 0) && i <= LiniaDnia(1, 3, 31)))
      continue;
    EXPECT_EQ(po[i], przed[i]) << i;
  }
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(32, 2), "168");
  EXPECT_EQ(frmCzasPracy->lbIloscDniPracy.Caption(), "21");
}

// A foreigner's block carries his key, his passport, also when he has a PESEL
// (KOVALENKO). A file made from the person file keys her block so; a file made
// before, which keyed every block by the PESEL column, keeps her block under
// her PESEL, where the window finds and saves her month without appending a
// second block.
TEST_F(FrmCzasPracyTest, AForeignerWithPeselAndPassportHasOneBlockInNewAndOlderFiles) {
  const std::string pesel = "88052512345";
  const std::string paszport = "FX12345678902";
  ZapiszOsoby({testkit::Osoba("ZIELIŃSKA", "EWA", kPeselZielinskiej, 1),
               testkit::Cudzoziemiec("KOVALENKO", "OLENA", "UKRAIŃSKIE", pesel, paszport, 2),
               testkit::Cudzoziemiec("PETRENKO", "TARAS", "UKRAIŃSKIE", "", "FX12345678901", 3)});
  const struct {
    bool starszyPlik;
    std::vector<std::string> klucze;  // of the blocks after the save
  } przypadki[] = {
      {false, {kPeselZielinskiej, paszport, "FX12345678901"}},
      {true, {kPeselZielinskiej, pesel, ""}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.starszyPlik);
    if (platform::FileExists(SciezkaPlikuCzasuPracy()))
      platform::Kill(SciezkaPlikuCzasuPracy());
    if (p.starszyPlik) {
      RekordCzasuPracy jej = NowyRekordCzasuPracy("KOVALENKO", "OLENA", pesel, "  1/  1");
      Dzien(jej, 3, 4).Gp = "5";
      ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej), jej, Blok("PETRENKO", "")});
    }
    WybierzOsobe("KOVALENKO", "OLENA", paszport);
    PokazCzasPracy();
    EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(4, 2), p.starszyPlik ? "5" : "");
    EdytujKomorke(dialogi, 5, 2, "6");
    frmCzasPracy->cmdZapiszZmiany.Click();
    const std::vector<RekordCzasuPracy> bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
    std::vector<std::string> klucze;
    for (const RekordCzasuPracy& blok : bloki)
      klucze.push_back(blok.Naglowek.Pesel.Text());
    EXPECT_EQ(klucze, p.klucze);
    ASSERT_EQ(bloki.size(), 3u);
    EXPECT_EQ(bloki[1].Miesiace[2].Dni[4].Gp.Text(), "6");
    EXPECT_EQ(bloki[1].Miesiace[2].Dni[3].Gp.Text(), p.starszyPlik ? "5" : "");
    frmCzasPracy.Unload();
  }
}

// A save that cannot read the year file says why and names the file; the file
// and the grid stay as they were.
TEST_F(FrmCzasPracyTest, AFailedSaveSaysWhyNamingTheFileAndLeavesTheFileAndTheGrid) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  frmCzasPracy->cmdWstawG.Click();
  const std::string obciety = Plik().substr(0, 2000);
  folder.WriteFile(PlikWzgledny(), obciety);
  dialogi.Answer(platform::answer::kOk);
  frmCzasPracy->cmdZapiszZmiany.Click();
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt,
            "Zmiany nie zostały zapisane: plik kończy się przed końcem danych (błąd nr 62), plik " +
                (folder.Path() / "ORVETA/godziny/CPPROD2024.dta").string() + ".");
  EXPECT_EQ(dialogi.Shown()[0].style, platform::mb::kCritical);
  EXPECT_EQ(Plik(), obciety);
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(1, 2), "8");
}

// "Zapisz zmiany" on a full disk says so naming the year file, which stays
// byte for byte, and nothing else is shown.
TEST_F(FrmCzasPracyTest, ASaveOnAFullDiskSaysSoNamingTheFileAndLeavesIt) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  PokazCzasPracy();
  const std::string przed = Plik();
  const std::string pokazane = testkit::TextOnFullDisk(1000, [&] {
    frmCzasPracy->cmdWstawG.Click();
    dialogi.Answer(platform::answer::kOk);
    frmCzasPracy->cmdZapiszZmiany.Click();
    return dialogi.Prompts().back() + "|" + std::to_string(dialogi.Shown().size());
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage("Zmiany nie zostały zapisane",
                                               folder.Path() / "ORVETA/godziny/CPPROD2024.dta") +
                          "|1");
  EXPECT_EQ(Plik(), przed);
}

// The cells of hours and limits of both working-time windows take only a
// number typed whole, from 0, hours to the hundredth, within what a day or a
// month can hold; a refused answer
// leaves the cell, and the save writes the file as it was.
TEST_F(FrmCzasPracyTest, HoursAndLimitsNotTypedWholeBelowZeroOrTooLargeAreRefused) {
  struct Komorka {
    bool roczna;
    int wiersz, kolumna;
    std::string etykieta, zaDuzo, przyjeta, pokazana;
  };
  const std::vector<Komorka> komorki = {
      {false, 4, 2, "Gp", "24,5", "7,5", "7.5"},
      {false, 4, 6, "Limit", "25", "6,5", "6.5"},
      {false, 4, 8, "GN", "100", " 2,25 ", "2.25"},
      {true, 3, 34, "LimitDni", "32", "20", "20"},
      {true, 3, 35, "LimitGod", "1 200,50", "167,5", "167.5"},
  };
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej)});
  for (const Komorka& k : komorki) {
    SCOPED_TRACE(k.etykieta);
    if (k.roczna)
      PokazRocznyCzasPracy();
    else
      PokazCzasPracy();
    platform::MSFlexGrid& siatka =
        k.roczna ? frmRocznyCzasPracy->MSFlexGrid1 : frmCzasPracy->MSFlexGrid1;
    const auto zapisz = [&] {
      if (k.roczna) {
        dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
        frmRocznyCzasPracy->cmdZmiany.Click();
      } else {
        frmCzasPracy->cmdZapiszZmiany.Click();
      }
    };
    zapisz();
    const std::string przed = Plik();
    const std::string stara = siatka.TextMatrix(k.wiersz, k.kolumna);
    // A limit of days is a count of whole days: every refusal says so.
    const bool dni = k.etykieta == "LimitDni";
    const std::string calkowita = dni ? " (wpisz liczbę całkowitą od 0 do 31)" : "";
    for (const std::string& tekst : {std::string("1.200,50"), std::string("12zł50"),
                                     std::string("abc"), std::string("1e308"), k.zaDuzo}) {
      SCOPED_TRACE(tekst);
      dialogi.Type(tekst).Answer(platform::answer::kOk);
      siatka.ClickCell(k.wiersz, k.kolumna);
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + k.etykieta + calkowita);
      EXPECT_EQ(siatka.TextMatrix(k.wiersz, k.kolumna), stara);
    }
    for (const std::string& tekst : {std::string("-5"), std::string("-0"), std::string("0,005")}) {
      SCOPED_TRACE(tekst);
      dialogi.Type(tekst).Answer(platform::answer::kOk);
      siatka.ClickCell(k.wiersz, k.kolumna);
      const std::string powod = dni ? calkowita
                                : tekst == "0,005"
                                    ? " (godziny wpisz najwyżej z dwiema cyframi po przecinku)"
                                    : " (ta liczba nie może być ujemna: wpisz ją bez minusa)";
      EXPECT_EQ(dialogi.Prompts().back(), "Błędna liczba w polu " + k.etykieta + powod);
      EXPECT_EQ(siatka.TextMatrix(k.wiersz, k.kolumna), stara);
    }
    zapisz();
    EXPECT_EQ(Plik(), przed);
    dialogi.Type(k.przyjeta);
    siatka.ClickCell(k.wiersz, k.kolumna);
    EXPECT_EQ(siatka.TextMatrix(k.wiersz, k.kolumna), k.pokazana);
  }
}

// The window works for the employee it was loaded for; the card's menu loads
// it anew for another one.
TEST_F(FrmCzasPracyTest, WindowKeepsItsEmployeeUntilTheCardChoosesAnother) {
  ZapiszBloki({Blok("ZIELIŃSKA", kPeselZielinskiej), Blok("KOWAL", kPeselKowala)});
  PokazCzasPracy();
  frmCzasPracy->cmdWstawG.Click();
  WybierzOsobe("KOWAL", "JAN", kPeselKowala);
  frmCzasPracy->cmdZapiszZmiany.Click();
  EXPECT_EQ(Linie()[LiniaDnia(0, 3, 1)].substr(0, 6), "1,\"8\",");
  EXPECT_EQ(Linie()[LiniaDnia(1, 3, 1)], "1,,,,,,,,,,,,,\r");
  PokazCzasPracy();
  EXPECT_EQ(frmCzasPracy->Pracownik().klucz, kPeselKowala);
  EXPECT_EQ(frmCzasPracy->MSFlexGrid1.TextMatrix(1, 2), "");
  frmCzasPracy->cmdKoniec.Click();
  EXPECT_FALSE(frmCzasPracy.IsLoaded());
}

// KOWALSKI JAN's working-time window stays open while the payroll list chooses
// NOWAK ANNA: its save writes KOWALSKI's block and its printout names him;
// NOWAK's block keeps every byte. Each window is edited as its user would.
TEST_F(FrmCzasPracyTest, EachWindowSavesAndPrintsItsOwnEmployeeAfterAClickInTheList) {
  const char* kPeselKowalskiego = "80010112345";
  const char* kPeselNowakowej = "85121512345";
  const struct {
    const char* okno;
    std::function<void()> otworz;
    std::function<void()> edytuj;
    std::function<void()> zapisz;
    std::function<void()> drukuj;
    int dzien;
    const char* liniaDnia;
  } okna[] = {
      {"monthly", [] { PokazCzasPracy(); }, [] { frmCzasPracy->cmdWstawG.Click(); },
       [] { frmCzasPracy->cmdZapiszZmiany.Click(); },
       [] { frmCzasPracy->cmdDrukCzasuPracy.Click(); }, 1,
       "1,\"8\",\"\",\"\",\"8\",\"8\",\"\",\"\",\"\",,,,,\"\"\r"},
      {"annual", [] { PokazRocznyCzasPracy(); },
       [this] {
         dialogi.Type("s");
         frmRocznyCzasPracy->MSFlexGrid1.ClickCell(3, 6);
         dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
       },
       [] { frmRocznyCzasPracy->cmdZmiany.Click(); },
       [] { frmRocznyCzasPracy->cmdDrukujRC.Click(); }, 6, "6,\"S\",,,,,,,,,,,,\r"},
  };
  for (const auto& o : okna) {
    SCOPED_TRACE(o.okno);
    testkit::PrinterCapture drukarka;
    ZapiszBloki({NowyRekordCzasuPracy("NOWAK", "ANNA", kPeselNowakowej, "  1/  1"),
                 NowyRekordCzasuPracy("KOWALSKI", "JAN", kPeselKowalskiego, "  1/  1")});
    const std::vector<std::string> przed = Linie();
    WybierzOsobe("KOWALSKI", "JAN", kPeselKowalskiego);
    o.otworz();
    WybierzOsobe("NOWAK", "ANNA", kPeselNowakowej);

    o.edytuj();
    o.zapisz();
    dialogi.Answer(platform::answer::kYes);
    o.drukuj();

    const std::vector<std::string> po = Linie();
    ASSERT_EQ(po.size(), przed.size());
    EXPECT_EQ(std::vector(po.begin(), po.begin() + 385),
              std::vector(przed.begin(), przed.begin() + 385));
    EXPECT_EQ(po[LiniaDnia(1, 3, o.dzien)], o.liniaDnia);
    const std::vector<std::string> wydruk = drukarka.Texts();
    EXPECT_EQ(std::count(wydruk.begin(), wydruk.end(),
                         "    dla pracownika JAN KOWALSKI " + std::string(kPeselKowalskiego)),
              1);
    frmCzasPracy.Unload();
    frmRocznyCzasPracy.Unload();
  }
}

}  // namespace
}  // namespace trelvin
