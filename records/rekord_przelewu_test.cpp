// The transfer list line: the bytes it is written as, reading back what a build
// and a grid save write, the transfer date text, the address parts and the path
// refused for names that would leave the payer's folder.
#include "records/rekord_przelewu.h"

#include <gtest/gtest.h>

#include <string>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// The values set here are globals that the path builder reads, so each test starts from one known
// payer, set and list date. Resetting on both sides keeps a value changed inside a test from
// reaching the next one.
class RekordPrzelewuTest : public ::testing::Test {
 protected:
  // The reset comes first so that it cannot undo the assignments after it.
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    DataListy = "10-05-2009";
    SymbolZestawu = "AB";
  }
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

// The names are padded to 20 and 14 characters because the line holds them at those widths; the
// record read back compares equal only if the padding survives. Items 9 and 10 are left unset,
// which the written line shows as two empty items.
RekordPrzelewu PrzelewProbny() {
  RekordPrzelewu r;
  r.Lp = 1;
  r.Nazwisko = platform::PadRight("ŻÓŁKIEWSKA", 20);
  r.Imie = platform::PadRight("ANNA", 14);
  r.NumerKonta = "12102012340000000000001234";
  r.Kwota = 12.5;
  r.DataPrzelewu = "20090510";
  r.Adres = AdresPrzelewu("", "Łódź", "", "", "");
  r.Tresc = "Wpłata na ROR z Lista płac  za 10-05-2009";
  return r;
}

TEST_F(RekordPrzelewuTest, WritesTenItemsWithTheLastTwoEmptyAndReadsThemBack) {
  {
    // The inner block ends the writer's life before the file is read, so the bytes compared below
    // are the finished file.
    platform::RecordWriter plik(SciezkaDanych + "\\przelew.dat");
    ZapiszRekordPrzelewu(plik, PrzelewProbny());
  }
  // The file is in Windows-1250, while the literals here are UTF-8; without the conversion the
  // Polish letters would not match.
  const std::string bajty =
      platform::ToUtf8(folder.ReadFile("przelew.dat"), platform::CodePage::kWindows1250);
  // The address is 54 characters: 6 blanks for the absent postal code, 4 for the town and 44
  // blanks after it. The two commas before the line end close item 8 and separate the empty items
  // 9 and 10.
  EXPECT_EQ(bajty,
            "1,\"ŻÓŁKIEWSKA          \",\"ANNA          \",\"12102012340000000000001234\","
            "12.5,\"20090510\",\"      Łódź" +
                std::string(44, ' ') + "\",\"Wpłata na ROR z Lista płac  za 10-05-2009\",,\r\n");
  EXPECT_EQ(CzytajPrzelewy(SciezkaDanych + "\\przelew.dat"),
            std::vector<RekordPrzelewu>{PrzelewProbny()});
}

TEST_F(RekordPrzelewuTest, ReadsAnAmountWrittenAsTextAsTheNumberItBeginsWith) {
  folder.WriteFile("przelew.dat",
                   "2,\"A\",\"B\",\"1020\",\"12,5\",\"20090510\",\"\",\"T\",\"\",\"\"\r\n");
  const std::vector<RekordPrzelewu> przelewy = CzytajPrzelewy(SciezkaDanych + "\\przelew.dat");
  ASSERT_EQ(przelewy.size(), 1u);
  // The text is read up to the comma, so "12,5" gives 12 and not 12.5.
  EXPECT_EQ(przelewy[0].Kwota, 12);
  EXPECT_EQ(przelewy[0].Pole9, platform::Variant(""));
}

// A list saved with more decimals than grosze reads as the amount the program
// rounds it to, so that every reader of the file takes one amount.
TEST_F(RekordPrzelewuTest, ReadsTheAmountRoundedToGrosze) {
  struct Przypadek {
    const char* kwota;
    double wynik;
  };
  // A half grosz goes to the even neighbour: 10.005 is 1000.5 grosze and becomes 1000, while
  // 10.015 is 1001.5 and becomes 1002. A quoted amount is rounded the same way as a bare one.
  for (const Przypadek& p :
       {Przypadek{"10.005", 10}, Przypadek{"10.015", 10.02}, Przypadek{".004", 0},
        Przypadek{"\"10.005\"", 10}, Przypadek{"1234.5", 1234.5}}) {
    folder.WriteFile("przelew.dat", std::string("1,\"A\",\"B\",\"1020\",") + p.kwota +
                                        ",\"20090510\",\"\",\"T\",,\r\n");
    EXPECT_EQ(CzytajPrzelewy(SciezkaDanych + "\\przelew.dat").at(0).Kwota, p.wynik) << p.kwota;
  }
}

TEST_F(RekordPrzelewuTest, LineCutShortIsError62) {
  // The line stops after the amount, the fifth of its ten items.
  folder.WriteFile("przelew.dat", "1,\"A\",\"B\",\"1020\",12.5\r\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajPrzelewy(SciezkaDanych + "\\przelew.dat"); }), 62);
}

TEST_F(RekordPrzelewuTest, AddressKeepsItsPositionsWithOrWithoutAPostalCode) {
  // The postal code takes positions 1-6, the town 7-26 and the street 27-46, which leaves 8
  // characters for the two numbers. An absent code must still fill its 6 places, or the later
  // parts would shift.
  const std::string z = AdresPrzelewu("00-950", "Warszawa", "Marszałkowska", "12", "5");
  const std::string bez = AdresPrzelewu("", "Warszawa", "Marszałkowska", "12", "5");
  EXPECT_EQ(platform::Len(z), 54u);
  EXPECT_EQ(platform::Len(bez), 54u);
  EXPECT_EQ(platform::Mid(z, 7, 20), platform::Mid(bez, 7, 20));
  EXPECT_EQ(platform::Mid(bez, 27, 20), platform::PadRight("Marszałkowska", 20));
  // A code longer than 6 characters is cut, so it cannot push the town out of place.
  EXPECT_EQ(AdresPrzelewu("00-9501", "", "", "", ""), "00-950" + std::string(48, ' '));
}

TEST_F(RekordPrzelewuTest, PathNamesTheTransferDateAndSet) {
  EXPECT_EQ(DataPrzelewuZ("10-05-2009"), "20090510");
  EXPECT_EQ(SciezkaPrzelewow(), folder.Text() + "\\ORVETA\\ROR\\ROR20090510AB.dat");
}

TEST_F(RekordPrzelewuTest, PathIsRefusedForNamesThatLeaveThePayersFolder) {
  struct Przypadek {
    const char* platnik;
    const char* zestaw;
    const char* data;
  };
  // Each case spoils one part of the path and keeps the other two valid: the payer, the set (with
  // separators, then empty) and the date.
  for (const Przypadek& p :
       {Przypadek{"..", "AB", "10-05-2009"}, Przypadek{"ORVETA", "A\\..\\B", "10-05-2009"},
        Przypadek{"ORVETA", "", "10-05-2009"}, Przypadek{"ORVETA", "AB", "10-05-20/9"}}) {
    SkrotPlatnika = p.platnik;
    SymbolZestawu = p.zestaw;
    DataListy = p.data;
    EXPECT_EQ(testkit::ErrorNumber([] { SciezkaPrzelewow(); }), 52) << p.platnik << p.zestaw;
  }
}

}  // namespace
