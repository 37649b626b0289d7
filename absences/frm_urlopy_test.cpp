// The holiday window's loading and save: the sheet made from the pay file, a
// block appended for an employee it lacks, the year shown with its colours and
// counts, and the save into the window's own employee's block, which the
// payroll's holiday pay then reads.
#include <filesystem>
#include <string>
#include <vector>

#include "absences/urlopy_fixture.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "payroll/wylicz.h"
#include "payroll/zbiory_wyliczenia.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/wpisane_liczby.h"

namespace urlopy_test {
namespace {

// The January month line's name as the file holds it, in the Windows code page.
const std::string kStyczen = "\"Stycze\xF1    \"";

TEST_F(UrlopyTest, OpeningWithoutASheetMakesABlockForEveryPayRecordInFileOrder) {
  RekordPlacy jan = testkit::Placa("KOWAL", "Jan", kPeselJana, 1);
  jan.WskaznikEtatu = 0.5;
  RekordPlacy anna = testkit::Placa("NOWAK", "Anna", kPeselAnny, 2);
  anna.WskaznikEtatu = 1;
  ZapiszPlace({jan, anna});
  SciezkaPlac.clear();

  PokazUrlopy();

  // The sheet comes from the window's own list's pay file; the shared names of
  // the current list are the chooser's to change.
  EXPECT_TRUE(SciezkaPlac.empty());
  const auto linie = Linie();
  ASSERT_EQ(linie.size(), 2u * 385);
  EXPECT_EQ(linie[0], "\"KOWAL\",\"Jan\",\"" + std::string(kPeselJana) + "\",.5,,,,,");
  EXPECT_EQ(linie[1], kStyczen + ",");
  EXPECT_EQ(linie[2], "1,\"\"");
  EXPECT_EQ(linie[385], "\"NOWAK\",\"Anna\",\"" + std::string(kPeselAnny) + "\",1,,,,,");
  EXPECT_TRUE(dialogi.Shown().empty());
  EXPECT_EQ(Okno().Caption(), "Urlopy NOWAK Anna " + std::string(kPeselAnny));
  EXPECT_EQ(Okno().Label23.Caption(), "Urlopy w roku 2005");
  // A created block keeps the days February lacks empty; the window shows X.
  EXPECT_EQ(linie[LiniaDnia(1, 2, 30)], "30,\"\"");
  EXPECT_EQ(Siatka().TextMatrix(2, 30), "X");
  EXPECT_EQ(Siatka().TextMatrix(13, 32), "    X");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\Urlopy\\TYMCZ.dta"));
}

// A foreigner with a PESEL and a passport is keyed by her passport: the block
// the new sheet makes for her carries it, and her window finds it.
TEST_F(UrlopyTest, ANewSheetKeysAForeignersBlockByHerPassport) {
  RekordPlacy kovalenko = testkit::Placa("KOVALENKO", "Olena", "88052512345", 1);
  kovalenko.Obywatelstwo = "UKRAIŃSKIE";
  kovalenko.Paszport = "FX12345678902";
  kovalenko.WskaznikEtatu = 1;
  ZapiszPlace({kovalenko});
  Wybierz("FX12345678902", "KOVALENKO", "Olena");

  PokazUrlopy();

  EXPECT_TRUE(dialogi.Shown().empty());
  const auto linie = Linie();
  ASSERT_EQ(linie.size(), 385u);
  EXPECT_EQ(linie[0], "\"KOVALENKO\",\"Olena\",\"FX12345678902\",1,,,,,");
}

TEST_F(UrlopyTest, AMissingUrlopyFolderIsMadeWithTheSheet) {
  ZapiszPlace({testkit::Placa("NOWAK", "Anna", kPeselAnny, 1)});
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "Urlopy");

  PokazUrlopy();

  EXPECT_EQ(Linie().size(), 385u);
}

// The block takes the working-time fraction of the employee's own person
// record, not that of the file's last record.
TEST_F(UrlopyTest, AForeignerGetsABlockAppendedWithXOnTheDaysTheMonthsLack) {
  ZapiszPlace({testkit::Placa("NOWAK", "Anna", kPeselAnny, 1)});
  RekordOsoby smith = testkit::Osoba("SMITH", "John", "", 1);
  smith.Obywatelstwo = "BRYTYJSKIE";
  smith.Paszport = kPaszport;
  smith.Etat = "  1  2";
  RekordOsoby anna = testkit::Osoba("NOWAK", "Anna", kPeselAnny, 2);
  anna.Etat = "  3  4";
  ZapiszOsoby({smith, anna});
  Wybierz(kPaszport, "SMITH", "John");
  dialogi.Answer(platform::answer::kOk);

  PokazUrlopy();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Brak Rekordu dla SMITHJohn");
  EXPECT_EQ(dialogi.Shown()[0].title, "Dopisanie nowego rekordu");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
  const auto linie = Linie();
  ASSERT_EQ(linie.size(), 2u * 385);
  EXPECT_EQ(linie[385], "\"SMITH\",\"John\",\"XK1234567\",\"  1  2\",\"\",\"\",,0,\"\"");
  EXPECT_EQ(linie[386], kStyczen + ",\"\"");
  const struct {
    int miesiac, dzien;
    const char* linia;
  } dni[] = {{2, 28, "28,\"\""}, {2, 29, "29,\"X\""}, {2, 31, "31,\"X\""},
             {4, 30, "30,\"\""}, {4, 31, "31,\"X\""}, {12, 31, "31,\"\""}};
  for (const auto& d : dni)
    EXPECT_EQ(linie[LiniaDnia(1, d.miesiac, d.dzien)], d.linia) << d.miesiac << "/" << d.dzien;
  EXPECT_EQ(Siatka().TextMatrix(2, 29), "X");
}

// A foreigner is found in the person file by his whole passport number, however
// long: his block takes his own fraction, not that of a record listed before
// him whose number begins with his.
TEST_F(UrlopyTest, AForeignersBlockTakesHisOwnFractionWhateverTheLengthOfHisPassport) {
  for (const std::string paszport :
       {"FX1234567", "FX123456789", "FX1234567890", "FX1234567890123"}) {
    SCOPED_TRACE(paszport);
    RekordOsoby dluzszy = testkit::Osoba("BROWN", "Mary", "", 1);
    dluzszy.Obywatelstwo = "BRYTYJSKIE";
    dluzszy.Paszport = paszport + "9";
    dluzszy.Etat = "  1  2";
    RekordOsoby smith = testkit::Osoba("SMITH", "John", "", 2);
    smith.Obywatelstwo = "BRYTYJSKIE";
    smith.Paszport = paszport;
    smith.Etat = "  1  1";
    ZapiszOsoby({dluzszy, smith});
    ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
    const std::string przed = Plik();
    Wybierz(paszport, "SMITH", "John");
    dialogi.Answer(platform::answer::kOk);

    PokazUrlopy();

    EXPECT_EQ(Plik().substr(0, przed.size()), przed);
    ASSERT_EQ(Linie().size(), 2u * 385);
    EXPECT_EQ(Linie()[385], "\"SMITH\",\"John\",\"" + paszport + "\",\"  1  1\",\"\",\"\",,0,\"\"");
    frmUrlopy.Unload();
  }
}

TEST_F(UrlopyTest, ABlockForAnEmployeeWithoutAPersonRecordHasNoWorkingTimeFraction) {
  const struct {
    const char* przypadek;
    bool plikOsob;
  } przypadki[] = {{"no person file", false}, {"no record of him", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przypadek);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "person");
    if (p.plikOsob) {
      RekordOsoby anna = testkit::Osoba("NOWAK", "Anna", kPeselAnny, 1);
      anna.Etat = "  3  4";
      ZapiszOsoby({anna});
    }
    ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
    Wybierz(kPeselJana, "KOWAL", "Jan");
    dialogi.Answer(platform::answer::kOk);

    PokazUrlopy();

    ASSERT_EQ(Linie().size(), 2u * 385);
    EXPECT_EQ(Linie()[385],
              "\"KOWAL\",\"Jan\",\"" + std::string(kPeselJana) + "\",\"\",\"\",\"\",,0,\"\"");
    frmUrlopy.Unload();
  }
}

TEST_F(UrlopyTest, LoadingShowsEntriesCountsAndColours) {
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  anna.Naglowek.Przenies = "20";
  anna.Naglowek.UrlopNalezny = "26";
  anna.Naglowek.RozliczajWLiscie = "1";
  anna.Miesiace[2].UrlopowaStawka = "150,50";
  Dzien(anna, 3, 1) = {1, "s"};
  Dzien(anna, 3, 2) = {2, "u8"};
  Dzien(anna, 3, 3) = {3, "U10"};
  Dzien(anna, 3, 4) = {4, "U12"};
  Dzien(anna, 3, 6) = {6, "U8"};  // a Sunday
  Dzien(anna, 3, 8) = {8, "dyżur"};
  ZapiszBloki({Blok(kPeselJana, "KOWAL"), anna});

  PokazUrlopy();

  const platform::MSFlexGrid& s = Siatka();
  EXPECT_EQ(s.TextMatrix(3, 1), "S");
  EXPECT_EQ(s.Cell(3, 1).backColor, platform::color::kBlue);
  EXPECT_EQ(s.Cell(3, 1).foreColor, platform::color::kWhite);
  EXPECT_EQ(s.TextMatrix(3, 2), "u8");
  EXPECT_EQ(s.Cell(3, 2).backColor, platform::color::kYellow);
  EXPECT_EQ(s.Cell(3, 6).backColor, platform::color::kYellow);
  EXPECT_EQ(s.Cell(3, 13).backColor, platform::color::kRed);
  EXPECT_EQ(s.Cell(3, 12).backColor, platform::color::kGreen);
  EXPECT_EQ(s.TextMatrix(3, 8), "dyżur");
  // u8, U10 (0 hours), U12 (2 hours) and U8: four days, 18 hours.
  EXPECT_EQ(s.TextMatrix(3, 32), "150,50");
  EXPECT_EQ(s.TextMatrix(3, 33), "4");
  EXPECT_EQ(s.TextMatrix(3, 34), "602");
  EXPECT_EQ(s.TextMatrix(3, 35), "18");
  EXPECT_EQ(s.TextMatrix(1, 34), "0");  // an empty rate
  EXPECT_EQ(s.TextMatrix(13, 33), "4");
  EXPECT_EQ(s.Cell(13, 5).backColor, platform::color::kYellow);
  EXPECT_EQ(Okno().txtUrlopowaStawka.Text(), "150,50");
  EXPECT_EQ(Okno().txtPrzenies.Text(), "20");
  EXPECT_EQ(Okno().txtUrlopRazem.Text(), "46");
  EXPECT_TRUE(Okno().Option1.Value());
  EXPECT_EQ(Okno().LbZgodzin.Caption(), "2,25");
  EXPECT_EQ(Okno().LbDowykorzystania.Caption(), "43,75");
}

TEST_F(UrlopyTest, TwentyHoursCountTwoAndAHalfDaysAtLoadAndTwoAfterASave) {
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  anna.Naglowek.Przenies = "20";
  anna.Naglowek.UrlopNalezny = "26";
  Dzien(anna, 5, 2) = {2, "U8"};
  Dzien(anna, 5, 3) = {3, "U8"};
  Dzien(anna, 5, 4) = {4, "U4"};
  ZapiszBloki({anna});
  PokazUrlopy();
  EXPECT_EQ(Okno().LbZgodzin.Caption(), "2,5");
  EXPECT_EQ(Okno().LbDowykorzystania.Caption(), "43,5");
  dialogi.Answer(platform::answer::kOk);

  Okno().cmdZmiany.Click();

  EXPECT_EQ(Okno().LbDowykorzystania.Caption(), "44");
  EXPECT_EQ(Okno().LbZgodzin.Caption(), "2,5");
  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Zmiany zapisane  ");
  EXPECT_EQ(dialogi.Shown()[0].title, "Zapis danych");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kInformation);
}

// The window saves into the block it was loaded for, though the card has
// chosen another employee since; other blocks change only their header items 1
// to 4 into texts.
TEST_F(UrlopyTest, SavingWritesTheWindowsEmployeesBlockWhoeverIsChosenMeanwhile) {
  RekordUrlopow jan = Blok(kPeselJana, "KOWAL");
  Dzien(jan, 3, 2) = {2, "U8"};
  RekordUrlopow anna = Blok(kPeselAnny, "NOWAK");
  Dzien(anna, 3, 1) = {1, "s"};
  anna.Miesiace[0].UrlopowaStawka = "99";
  ZapiszBloki({jan, anna});
  const auto przed = Linie();
  PokazUrlopy();
  Okno().txtPrzenies.SetText("2");
  Okno().txtUrlopNalezny.SetText("26");
  Okno().Option1.SetValue(true);
  Okno().txtUrlopowaStawka.SetText("133,33");
  dialogi.Type("u4").Answer(platform::answer::kOk);
  Siatka().ClickCell(3, 9);
  Wybierz(kPeselJana, "KOWAL", "JAN");

  Okno().cmdZmiany.Click();

  const auto po = Linie();
  ASSERT_EQ(po.size(), przed.size());
  EXPECT_EQ(po[0], "\"KOWAL\",\"JAN\",\"" + std::string(kPeselJana) + "\",\"1\",,,,,");
  for (std::size_t i = 1; i < 385; ++i)
    EXPECT_EQ(po[i], przed[i]) << i;
  EXPECT_EQ(po[385],
            "\"NOWAK\",\"JAN\",\"" + std::string(kPeselAnny) + "\",\"1\",\"2\",\"26\",,,\"1\"");
  EXPECT_EQ(po[386], kStyczen + ",\"99\"");
  EXPECT_EQ(po[385 + 1 + 2 * 32], "\"Marzec     \",\"133,33\"");
  EXPECT_EQ(po[LiniaDnia(1, 3, 1)], "1,\"S\"");
  EXPECT_EQ(po[LiniaDnia(1, 3, 9)], "9,\"U4\"");
  EXPECT_EQ(po[LiniaDnia(1, 2, 30)], "30,\"X\"");
}

TEST_F(UrlopyTest, ANumberNotTypedWholeOrTooLargeIsRefusedAndTheSheetKept) {
  struct Pole {
    platform::TextBox FrmUrlopy::*pole;
    const char* etykieta;
    const char* tekst;
  };
  ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
  const std::string przed = Plik();
  PokazUrlopy();
  const char* const bledne[] = {"1.200,50", "12zł50", "abc", "1e308"};
  std::vector<Pole> pola;
  for (const char* tekst : bledne) {
    pola.push_back({&FrmUrlopy::txtPrzenies, "Przeniesienie urlopu z poprzedniego roku", tekst});
    pola.push_back({&FrmUrlopy::txtUrlopNalezny, "Należny urlop za aktualny rok", tekst});
    pola.push_back({&FrmUrlopy::txtUrlopowaStawka, "Stawka dzienna  urlopu", tekst});
  }
  pola.push_back({&FrmUrlopy::txtUrlopNalezny, "Należny urlop za aktualny rok", "367"});
  pola.push_back({&FrmUrlopy::txtUrlopowaStawka, "Stawka dzienna  urlopu", "10 000 000 000 000"});
  for (const Pole& p : pola) {
    SCOPED_TRACE(std::string(p.etykieta) + " " + p.tekst);
    (Okno().*p.pole).SetText(p.tekst);
    dialogi.Answer(platform::answer::kOk);
    Okno().cmdZmiany.Click();
    EXPECT_EQ(dialogi.Shown().back().prompt, "Błędna liczba w polu " + std::string(p.etykieta));
    EXPECT_EQ(Plik(), przed);
    (Okno().*p.pole).SetText("");
  }

  Okno().txtUrlopNalezny.SetText("26");
  Okno().txtUrlopowaStawka.SetText("1 200,50");
  dialogi.Answer(platform::answer::kOk);
  Okno().cmdZmiany.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Zmiany zapisane  ");
  EXPECT_EQ(Linie()[1 + 2 * 32], "\"Marzec     \",\"1 200,50\"");
}

// The days carried over and due are counts from 0, whole or with half a day;
// the rate an amount in złoty and grosze. Anything else is refused naming the
// box, and the sheet stays byte for byte; what is taken is kept as typed and
// counts in full, half a day too, when the window loads it again.
TEST_F(UrlopyTest, EveryBoxTakesOnlyANumberOfItsKindAndAHalfDayIsKept) {
  struct Pole {
    platform::TextBox FrmUrlopy::*pole;
    const char* etykieta;
    RodzajLiczby rodzaj;
  };
  const Pole pola[] = {
      {&FrmUrlopy::txtPrzenies, "Przeniesienie urlopu z poprzedniego roku",
       RodzajLiczby::kDniZPolowkami},
      {&FrmUrlopy::txtUrlopNalezny, "Należny urlop za aktualny rok", RodzajLiczby::kDniZPolowkami},
      {&FrmUrlopy::txtUrlopowaStawka, "Stawka dzienna  urlopu", RodzajLiczby::kKwota},
  };
  for (const Pole& p : pola) {
    for (const testkit::WpisanaLiczba& w : testkit::WpisaneLiczby(p.rodzaj)) {
      SCOPED_TRACE(std::string(p.etykieta) + " " + w.tekst);
      ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
      const std::string przed = Plik();
      testkit::ScriptedDialogs okna;
      PokazUrlopy();
      (Okno().*p.pole).SetText(w.tekst);
      okna.Answer(platform::answer::kOk);

      Okno().cmdZmiany.Click();

      if (w.odmowa) {
        EXPECT_EQ(okna.Prompts(), std::vector<std::string>{"Błędna liczba w polu " +
                                                           std::string(p.etykieta) + *w.odmowa});
        EXPECT_EQ(Plik(), przed);
      } else {
        EXPECT_EQ(okna.Prompts(), std::vector<std::string>{"Zmiany zapisane  "});
        Okno().Unload();
        PokazUrlopy();
        EXPECT_EQ((Okno().*p.pole).Text(), w.tekst);
        const bool dzien = p.rodzaj == RodzajLiczby::kDniZPolowkami;
        EXPECT_EQ(Okno().txtUrlopRazem.Text(), dzien ? "2,5" : "0");
        EXPECT_EQ(Okno().LbDowykorzystania.Caption(), dzien ? "2,5" : "0");
      }
      frmUrlopy.Destroy();
    }
  }
}

// A full disk stops the save at the holiday file's replace: the message says
// so naming the file, which stays byte for byte, and no save is confirmed.
TEST_F(UrlopyTest, AFullDiskIsToldNamingTheHolidayFileWhichStays) {
  ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
  PokazUrlopy();
  const auto przed = testkit::FolderTree(folder.Path() / "ORVETA" / "Urlopy");
  const std::string pokazane = testkit::TextOnFullDisk(100, [&] {
    Okno().txtPrzenies.SetText("3");
    dialogi.Answer(platform::answer::kOk);
    Okno().cmdZmiany.Click();
    return dialogi.Prompts().back() + "|" + std::to_string(dialogi.Shown().size());
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage("Błąd nr 75 w lini 2",
                                               platform::LinuxPath(SciezkaPlikuUrlopow())) +
                          "|1");
  EXPECT_EQ(testkit::FolderTree(folder.Path() / "ORVETA" / "Urlopy"), przed);
}

TEST_F(UrlopyTest, AFailedSaveNamesTheErrorAndLeavesTheSheet) {
  ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
  PokazUrlopy();
  platform::Kill(SciezkaPlikuUrlopow());
  dialogi.Answer(platform::answer::kOk);

  Okno().cmdZmiany.Click();

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr 53 w lini 2");
  EXPECT_EQ(dialogi.Shown()[0].style, mb::kCritical);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuUrlopow()));
}

TEST_F(UrlopyTest, ThePayrollTakesTheSavedRateAndHolidaysOfTheListMonth) {
  ZapiszBloki({Blok(kPeselAnny, "NOWAK")});
  PokazUrlopy();
  Okno().txtUrlopowaStawka.SetText("150,50");
  Okno().Option1.SetValue(true);
  dialogi.Type("U8").Type("U8").Answer(platform::answer::kOk);
  Siatka().ClickCell(3, 2);
  Siatka().ClickCell(3, 3);
  Okno().cmdZmiany.Click();

  DaneWyliczenia dane;
  dane.dataListy = DataListy;  // March
  dane.urlop = ZnajdzMiesiacUrlopu(SciezkaPlikuUrlopow(), kPeselAnny, 3);
  const WynikiPlacy wyniki = Wylicz(dane).wyniki;

  EXPECT_EQ(wyniki.UrlopDni, 2);
  EXPECT_DOUBLE_EQ(wyniki.Urlopowe, 301);
}

TEST_F(UrlopyTest, TheCardsMenuLoadsTheWindowAnewForAnotherEmployee) {
  ZapiszBloki({Blok(kPeselJana, "KOWAL"), Blok(kPeselAnny, "NOWAK")});
  PokazUrlopy();
  Wybierz(kPeselJana, "KOWAL", "Jan");

  PokazUrlopy();

  EXPECT_EQ(Okno().Pracownik().klucz, kPeselJana);
  EXPECT_EQ(Okno().Caption(), "Urlopy KOWAL Jan " + std::string(kPeselJana));
}

}  // namespace
}  // namespace urlopy_test
