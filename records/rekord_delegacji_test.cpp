// The trip files: the names a trip date gives, the header and leg lines as
// written and read back, the map between leg items and grid columns, and the
// numbering file's lines, bound and numbers.
#include "records/rekord_delegacji.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "records/licznik_delegacji.h"
#include "records/rekord_diety.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// Checks trip files, numbering files and the allowance table by working on real files in a data
// folder and comparing their text. SetUp points the global data path and payer at that folder, so
// the path functions the tests call resolve inside it. Numbering tests build the expected file
// with LinieLicznika and compare it whole with what Licznik reads back, which also shows that
// other months were left alone. Tests of pure conversions use plain TEST and need no folder.
class PlikiDelegacjiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first so that it cannot undo the two globals set below.
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    // Writing a placeholder file creates the folder, spelt in lower case; the tests of folder
    // spelling rely on this.
    folder.WriteFile("ORVETA\\delegacje\\.keep", "");
  }

  // value() throws on a text that is no date, so a mistyped date fails the test instead of giving
  // an empty month.
  static OkresDelegacji Okres(const std::string& data) { return OkresZDaty(data).value(); }

  std::string Licznik(const std::string& rok) {
    return folder.ReadFile("ORVETA\\delegacje\\NumD" + rok + ".dat");
  }

  // The twelve lines of a numbering file, each month's first and last numbers
  // from the table, mode "m".
  static std::string LinieLicznika(std::initializer_list<std::array<long, 3>> zmienione) {
    std::string plik;
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      // Both start from 0 for every month, so a month not named in the argument gets "0,0": {{3,
      // 1, 3}} gives 3,1,3,"m" for March and zeros for the other eleven.
      long pierwszy = 0;
      long ostatni = 0;
      for (const auto& z : zmienione) {
        if (z[0] == miesiac) {
          pierwszy = z[1];
          ostatni = z[2];
        }
      }
      plik += std::to_string(miesiac) + "," + std::to_string(pierwszy) + "," +
              std::to_string(ostatni) + ",\"m\"\r\n";
    }
    return plik;
  }

  // Names come back as spelt on disk, so a difference in case shows. The iterator promises no
  // order, which does not matter while the expected lists hold one name.
  std::vector<std::string> Podkatalogi() const {
    std::vector<std::string> nazwy;
    for (const auto& wpis : std::filesystem::directory_iterator(folder.Path() / "ORVETA"))
      nazwy.push_back(wpis.path().filename().string());
    return nazwy;
  }

  // The framework builds a new fixture object for each test, so no test sees files left by
  // another.
  testkit::DataFolder folder;
};

// The figures fit together: 41 times 1,5 allowances is 61,5, and at a rate of 4,1234 that is
// 253,59. Column 0 holds "7", unlike the numbers the tests pass, to show that PozycjaZKomorek does
// not use it.
KomorkiPozycji KomorkiNiemiec(const std::string& kurs, const std::string& wartoscPLN) {
  return {"7",      "Kalisz", "15-03-2007", "8,00", "Berlin", "16-03-2007", "20,00", "36,00",
          "Niemcy", "EUR",    "41",         "61,5", kurs,     wartoscPLN,   "1,5"};
}

TEST(OkresDelegacji, OnlyADayOfTheCalendarNamesTheTripMonth) {
  struct Przypadek {
    const char* data;
    bool jest;
    const char* rok;
    const char* miesiac;
  };
  // The refused dates cover a one-digit month, characters that are no digits, an empty text and
  // days the calendar lacks; 29 February passes in 2008 and fails in 2007.
  for (const Przypadek& p :
       {Przypadek{"15-03-2007", true, "07", "03"}, Przypadek{"01-12-2010", true, "10", "12"},
        Przypadek{"15-3-2007", false, "", ""}, Przypadek{"15-03-20x7", false, "", ""},
        Przypadek{"15-..-2007", false, "", ""}, Przypadek{"", false, "", ""},
        Przypadek{"29-02-2008", true, "08", "02"}, Przypadek{"31-02-2026", false, "", ""},
        Przypadek{"29-02-2007", false, "", ""}, Przypadek{"15-13-2007", false, "", ""}}) {
    const std::optional<OkresDelegacji> okres = OkresZDaty(p.data);
    // ASSERT stops the test here on a mismatch, so the optional is not dereferenced while empty.
    ASSERT_EQ(okres.has_value(), p.jest) << p.data;
    if (p.jest) {
      EXPECT_EQ(okres->rok, p.rok);
      EXPECT_EQ(okres->miesiac, p.miesiac);
    }
  }
}

TEST(OkresDelegacji, TheNameKeepsTheNumbersLastFiveDigits) {
  const OkresDelegacji marzec = OkresZDaty("15-03-2007").value();
  // The three numbers are one that needs zeros, one of exactly five digits and one that loses its
  // first digit.
  EXPECT_EQ(NazwaDelegacji(3, marzec), "000030703.det");
  EXPECT_EQ(NazwaDelegacji(99999, marzec), "999990703.det");
  EXPECT_EQ(NazwaDelegacji(123456, marzec), "234560703.det");
}

TEST_F(PlikiDelegacjiTest, ATripIsWrittenWholeAndReadBack) {
  Delegacja d;
  // Given as text, so the file must show it in quotes; a number would be written bare.
  d.naglowek.NumerDelegacji = "3";
  d.naglowek.Nazwisko = "KOWALSKI";
  d.naglowek.Imie = "JAN";
  d.naglowek.Pesel = "85010112345";
  d.naglowek.Ryczalt = 10.5;
  d.naglowek.Diety = 253.59;
  d.naglowek.Zaliczka = 100;
  // 10.5 + 253.59 - 100 = 164.09. The writer stores the amount as given and does not work it out.
  d.naglowek.DoWyplaty = 164.09;
  d.naglowek.SrodekTransportu = "Pociąg";
  d.pozycje.push_back(PozycjaZKomorek(KomorkiNiemiec("4,1234", "253,59"), 1));
  // Set after the conversion to put double quotes into a text item. The writer turns each into two
  // apostrophes, so this item does not read back as it was.
  d.pozycje.back().MiejscowoscPrzyjazdu = "Zakład \"Pod Lipą\"";
  const std::string sciezka = SciezkaDelegacji(3, Okres("15-03-2007"));
  ZapiszDelegacje(sciezka, d);

  // The expected text is converted to Windows-1250, the encoding of the file, because of the
  // Polish letters. The empty Pole11 leaves nothing between two commas while empty texts give a
  // pair of quotes, and numbers take a point where cell texts keep their comma.
  EXPECT_EQ(folder.ReadFile("ORVETA\\delegacje\\De000030703.det"),
            platform::FromUtf8(
                "\"3\",\"KOWALSKI\",\"JAN\",\"85010112345\",10.5,253.59,0,0,100,164.09,,\"\",\"\","
                "\"\",\"\",\"Pociąg\"\r\n"
                "1,\"Kalisz\",\"15-03-2007\",\"8,00\",\"Zakład ''Pod Lipą''\",\"16-03-2007\","
                "\"20,00\",\"36,00\",\"Niemcy\",\"EUR\",\"41\",\"1,5\",\"61,5\",\"4,1234\","
                "253.59\r\n",
                platform::CodePage::kWindows1250));
  // The file written on the way must be gone once it has replaced the trip file.
  EXPECT_FALSE(platform::FileExists(FolderDelegacji() + "\\DeTym.det"));

  const Delegacja wczytana = CzytajDelegacje(sciezka);
  EXPECT_EQ(wczytana.naglowek.NumerDelegacji, platform::Variant("3"));
  EXPECT_DOUBLE_EQ(wczytana.naglowek.Kwota(), 264.09);
  ASSERT_EQ(wczytana.pozycje.size(), 1u);
  const KomorkiPozycji komorki = KomorkiZPozycji(wczytana.pozycje[0]);
  // The row should return as it went in, apart from the leg number passed as 1 and the changed
  // quotes in column 4.
  KomorkiPozycji oczekiwane = KomorkiNiemiec("4,1234", "253,59");
  oczekiwane[0] = "1";
  oczekiwane[4] = "Zakład ''Pod Lipą''";
  EXPECT_EQ(komorki, oczekiwane);
}

TEST_F(PlikiDelegacjiTest, AHeaderSavedAfterEditingCarriesABareNumber) {
  folder.WriteFile("ORVETA\\delegacje\\De000030703.det",
                   "3,\"NOWAK\",\"EWA\",\"\",0,0,0,0,0,0,,\"\",\"\",\"\",\"\",\"BUS\"\r\n");
  const Delegacja d = CzytajDelegacje(SciezkaDelegacji(3, Okres("01-03-2007")));
  EXPECT_EQ(d.naglowek.NumerDelegacji, platform::Variant(3));
  EXPECT_EQ(d.naglowek.SrodekTransportu, "BUS");
  // A header with no leg lines is a valid trip file and gives no legs.
  EXPECT_TRUE(d.pozycje.empty());
}

TEST(PozycjaDelegacji, ARateOfNoValueIsStoredAsOneAndShownAsOne) {
  struct Przypadek {
    const char* kurs;
    const char* wartoscPLN;
    platform::Variant zapisanyKurs;
    double zapisanaWartosc;
  };
  // A zero, an empty text and a word all store the number 1; "4,0512" must stay a text. The PLN
  // value is parsed on its own, so "61,5" survives beside a zero rate.
  for (const Przypadek& p :
       {Przypadek{"0,0000", "61,5", 1, 61.5}, Przypadek{"", "", 1, 0},
        Przypadek{"kurs", "brak", 1, 0}, Przypadek{"4,0512", "249,15", "4,0512", 249.15}}) {
    const PozycjaDelegacji poz = PozycjaZKomorek(KomorkiNiemiec(p.kurs, p.wartoscPLN), 2);
    EXPECT_EQ(poz.NumerPozycji, 2);
    EXPECT_EQ(poz.KursWaluty, p.zapisanyKurs) << p.kurs;
    EXPECT_DOUBLE_EQ(poz.WartoscPLN, p.zapisanaWartosc) << p.wartoscPLN;
  }
  PozycjaDelegacji zZerem = PozycjaZKomorek(KomorkiNiemiec("1", "0"), 1);
  // Set directly because PozycjaZKomorek would have made it 1. The number 0 and the text "0,0000"
  // take different branches of WartoscKursu.
  zZerem.KursWaluty = 0;
  EXPECT_EQ(KomorkiZPozycji(zZerem)[12], "1");
  zZerem.KursWaluty = "0,0000";
  EXPECT_EQ(KomorkiZPozycji(zZerem)[12], "1");
}

TEST_F(PlikiDelegacjiTest, ATripFileCutInsideALineIsError62) {
  // The header is complete but the leg stops after three of its fifteen items.
  folder.WriteFile("ORVETA\\delegacje\\De000010703.det",
                   "\"1\",\"NOWAK\",\"EWA\",\"\",0,0,0,0,0,0,,\"\",\"\",\"\",\"\",\"BUS\"\r\n"
                   "1,\"Kalisz\",\"15-03-2007\"\r\n");
  EXPECT_EQ(
      testkit::ErrorNumber([&] { CzytajDelegacje(SciezkaDelegacji(1, Okres("01-03-2007"))); }), 62);
}

TEST_F(PlikiDelegacjiTest, NumbersOfAMonthStartAtOneAndGoOn) {
  const OkresDelegacji marzec = Okres("15-03-2007");
  ZalozLicznikDelegacji(marzec);
  EXPECT_EQ(Licznik("07"), LinieLicznika({}));
  EXPECT_EQ(OstatniNumerMiesiaca(marzec), 0);
  EXPECT_EQ(WezNumerDelegacji(marzec), 1);
  // The first number taken sets both the month's first and last number; the later ones move just
  // the last, ending at 3,1,3.
  EXPECT_EQ(Licznik("07"), LinieLicznika({{3, 1, 1}}));
  EXPECT_EQ(WezNumerDelegacji(marzec), 2);
  EXPECT_EQ(WezNumerDelegacji(marzec), 3);
  EXPECT_EQ(Licznik("07"), LinieLicznika({{3, 1, 3}}));
  EXPECT_EQ(OstatniNumerMiesiaca(marzec), 3);
  // April still gives 0 after three March trips, as months in mode "m" count separately.
  EXPECT_EQ(OstatniNumerMiesiaca(Okres("15-04-2007")), 0);

  const OkresDelegacji grudzien = Okres("31-12-2007");
  EXPECT_EQ(WezNumerDelegacji(grudzien), 1);
  EXPECT_EQ(Licznik("07"), LinieLicznika({{3, 1, 3}, {12, 1, 1}}));
}

TEST_F(PlikiDelegacjiTest, AMonthInAnotherModeGoesOnFromThePreviousMonth) {
  std::string plik = LinieLicznika({{2, 1, 7}});
  // Nine characters are the line's month, two zeros and quoted mode, so the replacement changes
  // the mode alone.
  plik.replace(plik.find("3,0,0,\"m\""), 9, "3,0,0,\"r\"");
  plik.replace(plik.find("4,0,0,\"m\""), 9, "4,0,0,\"r\"");
  folder.WriteFile("ORVETA\\delegacje\\NumD07.dat", plik);
  const OkresDelegacji marzec = Okres("15-03-2007");
  // March has no number of its own yet and is in mode "r", so the answer is February's last
  // number, 7.
  EXPECT_EQ(OstatniNumerMiesiaca(marzec), 7);
  EXPECT_EQ(WezNumerDelegacji(marzec), 8);
  // March now starts and ends at 8. The expected text has mode "m" throughout, so taking a number
  // also rewrites the mode of March and April.
  EXPECT_EQ(Licznik("07"), LinieLicznika({{2, 1, 7}, {3, 8, 8}}));
}

TEST_F(PlikiDelegacjiTest, AMissingOrShortNumberingFileGivesNoNumberAndStaysAsItWas) {
  const OkresDelegacji marzec = Okres("15-03-2007");
  EXPECT_EQ(testkit::ErrorNumber([&] { WezNumerDelegacji(marzec); }), 53);
  // Asking for the last number treats a missing file as 0, while taking a number fails with error
  // 53.
  EXPECT_EQ(OstatniNumerMiesiaca(marzec), 0);
  std::string jedenascie = LinieLicznika({{3, 1, 2}});
  // Cuts from the December line to the end, which leaves eleven lines.
  jedenascie.erase(jedenascie.find("12,"));
  folder.WriteFile("ORVETA\\delegacje\\NumD07.dat", jedenascie);
  EXPECT_EQ(testkit::ErrorNumber([&] { WezNumerDelegacji(marzec); }), 62);
  EXPECT_EQ(Licznik("07"), jedenascie);
  // Taking a number needs all twelve lines, but looking up March succeeds without December.
  EXPECT_EQ(OstatniNumerMiesiaca(marzec), 2);
}

TEST_F(PlikiDelegacjiTest, ANumberBeyondATripNumberGivesNoNumberAndStaysAsItWas) {
  struct Przypadek {
    const char* ostatni;
    int blad;
  };
  const OkresDelegacji marzec = Okres("15-03-2007");
  for (const Przypadek& p :
       {Przypadek{"1e300", 6}, Przypadek{"-1e300", 6}, Przypadek{"2147483648", 6},
        Przypadek{"1E400", 6}, Przypadek{"nan", 13}, Przypadek{"inf", 13}}) {
    SCOPED_TRACE(p.ostatni);
    std::string plik = LinieLicznika({});
    plik.replace(plik.find("3,0,0"), 5, std::string("3,1,") + p.ostatni);
    folder.WriteFile("ORVETA\\delegacje\\NumD07.dat", plik);
    EXPECT_EQ(testkit::ErrorNumber([&] { WezNumerDelegacji(marzec); }), p.blad);
    EXPECT_EQ(testkit::ErrorNumber([&] { OstatniNumerMiesiaca(marzec); }), p.blad);
    EXPECT_EQ(Licznik("07"), plik);
  }
}

TEST_F(PlikiDelegacjiTest, ALastNumberWithAFractionIsRoundedHalfToEven) {
  std::string plik = LinieLicznika({});
  // 6.5 lies halfway and goes to the even 6. 2147483647.4 is above the limit but rounds to it and
  // is accepted, so the bound applies to the rounded value.
  plik.replace(plik.find("3,0,0"), 5, "3,1,6.5");
  plik.replace(plik.find("4,0,0"), 5, "4,1,2147483647.4");
  folder.WriteFile("ORVETA\\delegacje\\NumD07.dat", plik);
  EXPECT_EQ(OstatniNumerMiesiaca(Okres("15-03-2007")), 6);
  EXPECT_EQ(OstatniNumerMiesiaca(Okres("15-04-2007")), 2147483647);
}

TEST_F(PlikiDelegacjiTest, ANewYearsFileAndFolderAreMadeOnlyWhenMissing) {
  // Removes the folder SetUp made, so that the call below has to create it.
  std::filesystem::remove_all(folder.Path() / "ORVETA" / "delegacje");
  const OkresDelegacji styczen = Okres("02-01-2008");
  ZalozLicznikDelegacji(styczen);
  EXPECT_EQ(Licznik("08"), LinieLicznika({}));
  // Changes the file between the two calls; a second call that wrote it anew would bring January
  // back to zeros.
  WezNumerDelegacji(styczen);
  ZalozLicznikDelegacji(styczen);
  EXPECT_EQ(Licznik("08"), LinieLicznika({{1, 1, 1}}));
}

// Earlier versions made the folder spelt "delegacje"; trips, numbering files and
// the allowance table stored there stay in use and no second folder is made.
TEST_F(PlikiDelegacjiTest, AFolderSpeltTheOldWayHoldsEveryTripFile) {
  const OkresDelegacji marzec = Okres("15-03-2007");
  ZalozLicznikDelegacji(marzec);
  Delegacja d;
  d.naglowek.NumerDelegacji = "1";
  d.naglowek.Nazwisko = "KOWALSKI";
  ZapiszDelegacje(SciezkaDelegacji(1, marzec), d);
  // The listing is compared because a file system that ignores case would find the files under
  // either spelling.
  EXPECT_EQ(Podkatalogi(), (std::vector<std::string>{"delegacje"}));
  for (const char* plik : {"NumD07.dat", "De000010703.det"})
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "ORVETA" / "delegacje" / plik)) << plik;

  std::filesystem::remove_all(folder.Path() / "ORVETA" / "delegacje");
  ZalozLicznikDelegacji(marzec);
  // With no folder to take over, the new one is spelt with a capital.
  EXPECT_EQ(Podkatalogi(), (std::vector<std::string>{"Delegacje"}));
}

TEST_F(PlikiDelegacjiTest, TheAllowanceTableKeepsTextsAndNumbersAsRead) {
  // The two lines swap the kinds: the allowance is a text and then a number, the accommodation a
  // number and then a text.
  folder.WriteFile("ORVETA\\delegacje\\DietyZaDobe.txt",
                   "\"Niemcy\",\"EUR\",\"41,5\",150\r\n\"Czechy\",\"CZK\",41.5,\"0,00\"\r\n");
  const std::vector<RekordDiety> tabela = CzytajTabeleDiet(SciezkaTabeliDiet());
  ASSERT_EQ(tabela.size(), 2u);
  EXPECT_EQ(TekstPozycjiDiety(tabela[0].Dieta), "41,5");
  EXPECT_EQ(TekstPozycjiDiety(tabela[0].Nocleg), "150");
  EXPECT_EQ(TekstPozycjiDiety(tabela[1].Dieta), "41,5");
  // Both allowances show as "41,5", so this checks that the second is still held as a number.
  EXPECT_EQ(tabela[1].Dieta, platform::Variant(41.5));
  EXPECT_EQ(TekstPozycjiDiety(tabela[1].Waluta), "CZK");
}

}  // namespace
