// The working-time year file: the file made from the person file, blocks found
// or appended, the lines' shapes, the rewrite, and the day rules the windows
// share (the row rule, holiday hours, public holidays).
#include "records/rekord_czasu_pracy.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/files.h"
#include "records/rekord_osoby.h"
#include "records/rekord_urlopow.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

const char kPlikCzasu[] = "ORVETA\\godziny\\CPPROD2024.dta";

std::vector<std::string> LinieCzasu(const std::string& tresc) {
  std::vector<std::string> linie;
  std::istringstream strumien(tresc);
  for (std::string linia; std::getline(strumien, linia);)
    linie.push_back(linia);
  return linie;
}

class RekordCzasuPracyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "15-03-2024";
    folder.WriteFile("ORVETA\\godziny\\.keep", "");
  }
  void TearDown() override { testkit::ResetState(); }

  // KOWALCZYK EWA's block, found or made.
  static RekordCzasuPracy BlokKowalczyk() {
    return ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                                           SciezkaPlikuOsob(), "KOWALCZYK", "EWA", "80010112345");
  }
  static void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) {
    if (!platform::FolderExists(SciezkaDanych + "\\ORVETA\\person"))
      platform::MkDir(SciezkaDanych + "\\ORVETA\\person");
    platform::RecordWriter plik(SciezkaPlikuOsob());
    for (const RekordOsoby& osoba : osoby)
      ZapiszRekordOsoby(plik, osoba);
  }
  static void ZapiszBloki(const std::vector<RekordCzasuPracy>& bloki) {
    platform::RecordWriter plik(SciezkaPlikuCzasuPracy());
    for (const RekordCzasuPracy& blok : bloki)
      ZapiszRekordCzasuPracy(plik, blok);
  }
  std::vector<std::string> Linie() const { return LinieCzasu(folder.ReadFile(kPlikCzasu)); }

  testkit::DataFolder folder;
};

TEST_F(RekordCzasuPracyTest, EmptyFileGetsTheEmployeesBlockOf385Lines) {
  folder.WriteFile(kPlikCzasu, "");
  const RekordCzasuPracy rekord = BlokKowalczyk();
  EXPECT_EQ(rekord.Naglowek.Pesel.Text(), "80010112345");
  const std::vector<std::string> linie = Linie();
  ASSERT_EQ(linie.size(), 385u);
  EXPECT_EQ(linie[0], "\"KOWALCZYK\",\"EWA\",\"80010112345\",\"  1/  1\",,,,,\r");
  EXPECT_EQ(linie[1], "1,,,,,\r");
  EXPECT_EQ(linie[2], "1,,,,,,,,,,,,,\r");
  EXPECT_EQ(linie[32], "31,,,,,,,,,,,,,\r");
  EXPECT_EQ(linie[33], "2,,,,,\r");
  EXPECT_EQ(linie[384], "31,,,,,,,,,,,,,\r");
  EXPECT_EQ(rekord.Naglowek.Etat.Text(), "  1/  1");
}

TEST_F(RekordCzasuPracyTest, MissingFileIsMadeForTheActivePersonsOnly) {
  RekordOsoby aktywna = testkit::Osoba("KOWALCZYK", "EWA", "80010112345", 1);
  aktywna.Etat = "  1  2";
  RekordOsoby nieaktywna = testkit::Osoba("KOWAL", "JAN", "70010112345", 2);
  nieaktywna.StatusAktywnosci = 2;
  ZapiszOsoby({nieaktywna, aktywna});
  BlokKowalczyk();
  const std::vector<RekordCzasuPracy> bloki = CzytajCzasPracy(SciezkaPlikuCzasuPracy());
  ASSERT_EQ(bloki.size(), 1u);
  EXPECT_EQ(bloki[0].Naglowek.Etat.Text(), "  1  2");
  EXPECT_EQ(Linie()[0], "\"KOWALCZYK\",\"EWA\",\"80010112345\",\"  1  2\",,,,,\r");
}

// An employee hired after the year file was made gets her block appended with
// the fraction of her card, as those present at the making have theirs.
TEST_F(RekordCzasuPracyTest, ABlockAppendedForALateHireTakesHerCardsFraction) {
  RekordOsoby kowal = testkit::Osoba("KOWAL", "JAN", "70010112345", 1);
  ZapiszOsoby({kowal});
  ZapiszBloki({NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", kowal.Etat)});
  RekordOsoby kowalczyk = testkit::Osoba("KOWALCZYK", "EWA", "80010112345", 2);
  kowalczyk.Etat = "  1  2";
  ZapiszOsoby({kowal, kowalczyk});

  EXPECT_EQ(BlokKowalczyk().Naglowek.Etat.Text(), "  1  2");
  const std::vector<std::string> linie = Linie();
  ASSERT_EQ(linie.size(), 770u);
  EXPECT_EQ(linie[385], "\"KOWALCZYK\",\"EWA\",\"80010112345\",\"  1  2\",,,,,\r");
}

// A foreigner with a PESEL is keyed by his passport. A new file gives his block
// the passport; a file made before blocks took the key rule holds it under his
// PESEL, where it is found and no second block is appended; a file that holds
// both (split by an earlier version) is read at the passport's.
TEST_F(RekordCzasuPracyTest, AForeignersBlockIsFoundUnderHisPassportOrAnOlderFilesPesel) {
  ZapiszOsoby(
      {testkit::Cudzoziemiec("MÜLLER", "HANS", "NIEMIECKIE", "75050512345", "C01X00T47", 1)});
  RekordCzasuPracy podPeselem = NowyRekordCzasuPracy("MÜLLER", "HANS", "75050512345", "  1  2");
  podPeselem.Miesiace[2].Dni[4].Gp = "6";
  RekordCzasuPracy podPaszportem = NowyRekordCzasuPracy("MÜLLER", "HANS", "C01X00T47", "  1/  1");
  podPaszportem.Miesiace[2].Dni[4].Gp = "7";
  const struct {
    const char* opis;
    std::vector<RekordCzasuPracy> plik;  // none: no file yet
    std::vector<std::string> klucze;     // of the blocks afterwards
    std::string godziny;                 // of the block found, 5 March
  } przypadki[] = {
      {"no file", {}, {"C01X00T47"}, ""},
      {"older file", {podPeselem}, {"75050512345"}, "6"},
      {"split file", {podPeselem, podPaszportem}, {"75050512345", "C01X00T47"}, "7"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    if (platform::FileExists(SciezkaPlikuCzasuPracy()))
      platform::Kill(SciezkaPlikuCzasuPracy());
    if (!p.plik.empty())
      ZapiszBloki(p.plik);
    const RekordCzasuPracy rekord =
        ZnajdzLubUtworzRekordCzasuPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                                        SciezkaPlikuOsob(), "MÜLLER", "HANS", "C01X00T47");
    EXPECT_EQ(rekord.Miesiace[2].Dni[4].Gp.Text(), p.godziny);
    std::vector<std::string> klucze;
    for (const RekordCzasuPracy& blok : CzytajCzasPracy(SciezkaPlikuCzasuPracy()))
      klucze.push_back(blok.Naglowek.Pesel.Text());
    EXPECT_EQ(klucze, p.klucze);
  }
}

TEST_F(RekordCzasuPracyTest, MissingPersonFileLeavesNoYearFileAndTheNextOpeningTriesAgain) {
  platform::MkDir(SciezkaDanych + "\\ORVETA\\person");
  EXPECT_EQ(testkit::ErrorNumber([] { BlokKowalczyk(); }), platform::err::kFileNotFound);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuCzasuPracy()));
  ZapiszOsoby({testkit::Osoba("KOWALCZYK", "EWA", "80010112345", 1)});
  BlokKowalczyk();
  EXPECT_EQ(Linie().size(), 385u);
}

// The search stops at the chosen block: a third block cut short is never read.
TEST_F(RekordCzasuPracyTest, SearchStopsAtTheFirstBlockOfTheKey) {
  RekordCzasuPracy drugi = NowyRekordCzasuPracy("KOWALCZYK", "EWA", "80010112345", "  1  1");
  drugi.Miesiace[2].Dni[4].Gp = "8";
  ZapiszBloki({NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1"), drugi});
  folder.WriteFile(kPlikCzasu, folder.ReadFile(kPlikCzasu) + "\"NOWY\",\"ADAM\"\r\n");
  const RekordCzasuPracy rekord = BlokKowalczyk();
  EXPECT_EQ(rekord.Miesiace[2].Dni[4].Gp.Text(), "8");
  EXPECT_EQ(rekord.Naglowek.Nazwisko.Text(), "KOWALCZYK");
}

TEST_F(RekordCzasuPracyTest, RewriteKeepsEveryItemAsReadAndChangesOnlyWhatItIsGiven) {
  RekordCzasuPracy blok = NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1");
  blok.Naglowek.Pole07 = "zapas";
  blok.Miesiace[0].Dni[0].Pole12 = 3.5;
  blok.Miesiace[1].LimitDni = "21";
  ZapiszBloki({blok, NowyRekordCzasuPracy("KOWALCZYK", "EWA", "80010112345", "  1  1")});
  const std::string przed = folder.ReadFile(kPlikCzasu);
  EXPECT_TRUE(PrzepiszCzasPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaRocznegoCzasuPracy(),
                                [](RekordCzasuPracy&) { return true; }));
  EXPECT_EQ(folder.ReadFile(kPlikCzasu), przed);
  EXPECT_TRUE(PrzepiszCzasPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaRocznegoCzasuPracy(),
                                [](RekordCzasuPracy& r) {
                                  if (r.Naglowek.Pesel.Text() != "80010112345")
                                    return false;
                                  r.Miesiace[11].Dni[30].Gp = "Ala \"ma\" kota";
                                  return true;
                                }));
  const std::vector<std::string> linie = Linie();
  const std::vector<std::string> stare = LinieCzasu(przed);
  ASSERT_EQ(linie.size(), 770u);
  for (std::size_t i = 0; i + 1 < linie.size(); ++i)
    EXPECT_EQ(linie[i], stare[i]) << i;
  EXPECT_EQ(linie.back(), "31,\"Ala ''ma'' kota\",,,,,,,,,,,,\r");
  EXPECT_FALSE(platform::FileExists(SciezkaTymczasowaRocznegoCzasuPracy()));
}

TEST_F(RekordCzasuPracyTest, RewriteChangingNoBlockLeavesTheFileAsItWas) {
  ZapiszBloki({NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1")});
  const std::string przed = folder.ReadFile(kPlikCzasu);
  EXPECT_FALSE(PrzepiszCzasPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                                 [](RekordCzasuPracy& r) {
                                   r.Miesiace[0].LimitDni = "20";
                                   return false;
                                 }));
  EXPECT_EQ(folder.ReadFile(kPlikCzasu), przed);
}

TEST_F(RekordCzasuPracyTest, RewriteOfAShortenedFileLeavesItAsItWas) {
  ZapiszBloki({NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1")});
  const std::string obciety = folder.ReadFile(kPlikCzasu).substr(0, 500);
  folder.WriteFile(kPlikCzasu, obciety);
  EXPECT_EQ(testkit::ErrorNumber([] {
              PrzepiszCzasPracy(SciezkaPlikuCzasuPracy(), SciezkaTymczasowaCzasuPracy(),
                                [](RekordCzasuPracy&) { return true; });
            }),
            platform::err::kInputPastEnd);
  EXPECT_EQ(folder.ReadFile(kPlikCzasu), obciety);
}

// The blocks a rewrite does not change keep their text byte for byte, even
// where another program wrote it in its own way (LF line ends, "1.50"); of the
// changed block only the changed lines differ.
TEST_F(RekordCzasuPracyTest, RewriteCopiesTheBlocksItDoesNotChangeAsTheyStand) {
  ZapiszBloki({NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1")});
  std::string obcy = folder.ReadFile(kPlikCzasu);
  obcy.replace(obcy.find("\r\n3,,,,,,,,,,,,,\r\n") + 2, 3, "3,1.50,");  // Jan 3 hours
  for (std::size_t i = obcy.find("\r\n"); i != std::string::npos; i = obcy.find("\r\n", i))
    obcy.erase(i, 1);
  ZapiszBloki({NowyRekordCzasuPracy("KOWALCZYK", "EWA", "80010112345", "  1  1")});
  const std::string kowalczyk = folder.ReadFile(kPlikCzasu);
  folder.WriteFile(kPlikCzasu, obcy + kowalczyk);

  ZmianaCzasuPracy zmiana;
  zmiana.blok = [](RekordCzasuPracy& r) {
    r.Miesiace[2].Dni[4].Gp = 8;
    return true;
  };
  SpisCzasuPracy spis(SciezkaPlikuCzasuPracy());
  EXPECT_TRUE(spis.Przepisz(SciezkaTymczasowaCzasuPracy(), "80010112345", zmiana));
  const std::string po = folder.ReadFile(kPlikCzasu);
  ASSERT_EQ(po.substr(0, obcy.size()), obcy);
  std::vector<std::string> oczekiwane = LinieCzasu(kowalczyk);
  oczekiwane[1 + 2 * 32 + 1 + 4] = "5,8,,,,,,,,,,,,\r";
  EXPECT_EQ(LinieCzasu(po.substr(obcy.size())), oczekiwane);
  EXPECT_EQ(CzytajCzasPracy(SciezkaPlikuCzasuPracy())[0].Miesiace[0].Dni[2].Gp.Number(), 1.5);
  EXPECT_FALSE(platform::FileExists(SciezkaTymczasowaCzasuPracy()));
}

// The steps for every other block read and write only their lines: a month
// line numbered by its place and a day marked, the rest of the file as it was.
TEST_F(RekordCzasuPracyTest, RewriteOfMonthAndDayLinesChangesOnlyThoseLines) {
  RekordCzasuPracy kowal = NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1");
  kowal.Miesiace[3].NrMiesiaca = 7;
  ZapiszBloki({kowal, NowyRekordCzasuPracy("KOWALCZYK", "EWA", "80010112345", "  1  1")});
  std::vector<std::string> oczekiwane = Linie();
  ZmianaCzasuPracy zmiana;
  zmiana.miesiac = [](LiniaMiesiacaCzasuPracy& linia, int m) {
    const bool inny = linia.NrMiesiaca.Number() != m;
    linia.NrMiesiaca = m;
    return inny;
  };
  zmiana.czytajDzien = [](int m, int d) { return m == 5 && (d == 1 || d == 3); };
  zmiana.dzien = [](DzienCzasuPracy& dzien) {
    dzien.Swieto = "S";
    return true;
  };
  EXPECT_TRUE(
      SpisCzasuPracy(SciezkaPlikuCzasuPracy()).Przepisz(SciezkaTymczasowaCzasuPracy(), "", zmiana));
  const std::size_t maj = 1 + 4 * 32;
  oczekiwane[1 + 3 * 32] = "4,,,,,\r";
  for (std::size_t blok : {0u, 385u}) {
    oczekiwane[blok + maj + 1] = "1,,,,,,,,,,,,,\"S\"\r";
    oczekiwane[blok + maj + 3] = "3,,,,,,,,,,,,,\"S\"\r";
  }
  EXPECT_EQ(Linie(), oczekiwane);
}

// A file whose last line has no line end (cut by another program) gets its
// last block written again whole, so that a block appended later starts a
// line of its own.
TEST_F(RekordCzasuPracyTest, RewriteEndsALastLineLeftOpen) {
  RekordCzasuPracy ostatni = NowyRekordCzasuPracy("KOWALCZYK", "EWA", "80010112345", "  1  1");
  ostatni.Miesiace[11].Dni[30].Swieto = "S";  // a last item that is there without its line end
  ZapiszBloki({NowyRekordCzasuPracy("KOWAL", "JAN", "70010112345", "  1  1"), ostatni});
  const std::string caly = folder.ReadFile(kPlikCzasu);
  folder.WriteFile(kPlikCzasu, caly.substr(0, caly.size() - 2));
  ZmianaCzasuPracy zmiana;
  zmiana.blok = [](RekordCzasuPracy&) { return true; };
  EXPECT_TRUE(SpisCzasuPracy(SciezkaPlikuCzasuPracy())
                  .Przepisz(SciezkaTymczasowaCzasuPracy(), "70010112345", zmiana));
  EXPECT_EQ(folder.ReadFile(kPlikCzasu), caly);
}

TEST(CzasPracyDzien, RowRuleAdjustsHoursWorkedFromTheLimit) {
  struct Przypadek {
    KomorkiDnia przed;
    std::string gp, lpg;
  };
  const std::vector<Przypadek> przypadki = {
      {{"", "", "", "", "8", "U4", "", "", ""}, "4", "4"},
      {{"8", "", "", "8", "8", "U8", "", "", ""}, "", ""},
      {{"8", "", "", "8", "8", "", "", "8", ""}, "", ""},
      {{"8", "", "", "8", "8", "", "", "C", ""}, "", ""},
      {{"8", "", "", "8", "8", "", "", "c", ""}, "", ""},
      {{"", "", "", "", "8", "", "2.5", "", ""}, "5.5", "5.5"},
      {{"", "", "", "", "8", "U4", "6", "", ""}, "2", "2"},
      {{"x", "", "", "x", "x", "", "", "", ""}, "", ""},
      {{"10", "", "", "12", "8", "", "", "", ""}, "10", "12"},
  };
  for (const Przypadek& p : przypadki) {
    KomorkiDnia dzien = p.przed;
    DopasujGodzinyDnia(dzien);
    EXPECT_EQ(dzien.Gp, p.gp) << p.przed.GUr << p.przed.GN << p.przed.GCh;
    EXPECT_EQ(dzien.lpg, p.lpg) << p.przed.GUr << p.przed.GN << p.przed.GCh;
  }
}

// A day away as a whole counts no hours worked whatever its hours item holds;
// a part of a day away keeps the hours the row rule left it.
TEST(CzasPracyDzien, ADayAwayAsAWholeCountsNoHoursWorked) {
  struct Przypadek {
    const char *gp, *limit, *gur, *gn, *gch;
    double godziny;
  };
  const Przypadek przypadki[] = {
      {"8", "8", "", "", "", 8},   {"8", "8", "", "", "C", 0},   {"8", "8", "", "", "c", 0},
      {"8", "8", "U8", "", "", 0}, {"8", "", "U8", "", "", 0},   {"8", "8", "U", "", "", 0},
      {"4", "8", "U4", "", "", 4}, {"5", "8", "", "3", "", 5},   {"6", "8", "", "", "2", 6},
      {"C", "8", "", "", "C", 0},  {"7.5", "", "", "", "", 7.5},
  };
  for (const Przypadek& p : przypadki) {
    DzienCzasuPracy dzien;
    dzien.Gp = p.gp;
    dzien.Limit = p.limit;
    dzien.GUr = p.gur;
    dzien.GN = p.gn;
    dzien.GCh = p.gch;
    EXPECT_EQ(GodzinyPracyDnia(dzien), p.godziny) << p.gp << p.gur << p.gn << p.gch;
  }
}

TEST(CzasPracyDzien, HolidayEntriesAndPublicHolidaysReadInEitherCase) {
  EXPECT_EQ(GodzinyUrlopu("U9"), 9);
  EXPECT_EQ(GodzinyUrlopu("u8"), 8);
  EXPECT_EQ(GodzinyUrlopu("U10"), 0);
  EXPECT_EQ(GodzinyUrlopu(""), 0);
  EXPECT_TRUE(JestUrlopem(platform::Variant("u8")));
  EXPECT_TRUE(JestSwietem(platform::Variant("s")));
  EXPECT_TRUE(JestSwietem(platform::Variant("S")));
  EXPECT_FALSE(JestSwietem(platform::Variant("S ")));
}

}  // namespace
