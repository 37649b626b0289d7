// The PIT-11 year file: its place, a new record line by line, item 91 in both
// of its forms, the key of an employee and a record read back as written.
#include "records/rekord_pit11.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/error.h"
#include "platform/text.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::RekordPit11;

// The path functions read globals, so the state is reset before and after each test and nothing
// carries over. The folder is a member, so it exists before SetUp and outlasts TearDown.
class RekordPit11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = folder.Text();
    trelvin::SkrotPlatnika = "ORVETA";
    trelvin::SkrotListy = "B";
  }
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

// The lines of a file, without their CR LF ends.
std::vector<std::string> LiniePit11(const std::string& tekst) {
  std::vector<std::string> linie;
  // Blank lines are kept, since empty items are written that way, but a closing CR LF adds no
  // extra line: "a\r\n\r\nb" gives "a", "" and "b". When no CR LF is left, substr cuts the
  // oversized count at the end of the text.
  for (std::size_t od = 0; od < tekst.size();) {
    const std::size_t koniec = tekst.find("\r\n", od);
    linie.push_back(tekst.substr(od, koniec - od));
    od = koniec == std::string::npos ? tekst.size() : koniec + 2;
  }
  return linie;
}

TEST_F(RekordPit11Test, TheFileOfAnyMonthOfTheYearIsNamedWithMonth12) {
  // A March and a December date must give the same file, as only the year's last two digits are
  // taken from the date.
  for (const char* data : {"15-03-2009", "31-12-2009"}) {
    trelvin::DataListy = data;
    EXPECT_EQ(trelvin::SciezkaPlikuPit11(), folder.Text() + "\\ORVETA\\PIT11\\B0912.dta");
    EXPECT_EQ(trelvin::OkresKarty, "0912");
  }
  // A short name with a folder step in it is not a plain name, so the path is refused.
  trelvin::SkrotListy = "..\\X";
  EXPECT_EQ(testkit::ErrorNumber([] { trelvin::SciezkaPlikuPit11(); }), 52);
}

TEST_F(RekordPit11Test, ANewRecordHoldsThePersonAndEmptyAmountsLineByLine) {
  trelvin::RekordOsoby osoba = testkit::Osoba("KOWALSKI", "JAN", "70010112345", 1);
  osoba.Paszport = "AB123";
  osoba.StatusAktywnosci = 2;
  {
    // The enclosing block destroys the writer, and so closes the file, before it is read back.
    platform::RecordWriter plik(folder.Text() + "\\nowy.dta");
    trelvin::ZapiszRekordPit11(plik, trelvin::NowyRekordPit11(osoba));
  }
  const std::vector<std::string> linie = LiniePit11(folder.ReadFile("nowy.dta"));
  ASSERT_EQ(linie.size(), 108u);
  EXPECT_EQ(linie[0], "\"<Poczatek>\"");
  EXPECT_EQ(linie[1], "\"KOWALSKI\"");
  EXPECT_EQ(linie[4], "\"70010112345\"");
  EXPECT_EQ(linie[28], "\"AB123\"");
  EXPECT_EQ(linie[31], "2");
  // Items count from 1 and lines from 0, hence item - 1. Three kinds of emptiness are told apart:
  // the number 0 in item 42, empty text in items 105 and 107, and blank lines elsewhere.
  for (int item = 33; item <= 107; ++item) {
    const std::string oczekiwana = item == 42 ? "0" : item == 105 || item == 107 ? "\"\"" : "";
    EXPECT_EQ(linie[item - 1], oczekiwana) << "item " << item;
  }
  EXPECT_EQ(linie[107], "\"Koniec\"");
}

TEST_F(RekordPit11Test, ARecordReadsBackAsWrittenWithItsAmountsInTheirPlaces) {
  RekordPit11 r = trelvin::NowyRekordPit11(testkit::Osoba("NOWAK", "ADAM", "1", 1));
  r.RazemPlaca = 1000.5;
  // Most values equal their item number, so a field written in the wrong place shows up at once.
  // The items around Pole45 and at the ends of several arrays are chosen because a slip in the
  // order would appear there.
  r.RMII[1] = 44.0;
  r.Pole45 = std::string("x");
  r.RMII[2] = 46.0;
  r.KUII[4] = 57.0;
  r.SkladkiZDRiII[0] = 58.0;
  r.NFZII[5] = 69.0;
  r.ZaliczkaII[8] = 87.0;
  r.SumaNFZ = 91.0;
  r.Ulga11 = 104.0;
  {
    platform::RecordWriter plik(folder.Text() + "\\r.dta");
    trelvin::ZapiszRekordPit11(plik, r);
    // The second copy proves that reading one record consumes exactly its own items: one too many
    // or too few would misalign rekordy[1].
    trelvin::ZapiszRekordPit11(plik, r);
  }
  const std::vector<std::string> linie = LiniePit11(folder.ReadFile("r.dta"));
  const std::vector<std::pair<int, std::string>> pozycje = {
      {33, "1000.5"}, {44, "44"}, {45, "\"x\""}, {46, "46"}, {57, "57"},
      {58, "58"},     {69, "69"}, {87, "87"},    {91, "91"}, {104, "104"}};
  for (const auto& [item, tekst] : pozycje)
    EXPECT_EQ(linie[item - 1], tekst) << "item " << item;
  const std::vector<RekordPit11> rekordy = trelvin::CzytajPlikPit11(folder.Text() + "\\r.dta");
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[1].Nazwisko, "NOWAK");
  EXPECT_EQ(rekordy[1].RMII[2].Number(), 46.0);
  EXPECT_EQ(rekordy[1].Koniec, "Koniec");
}

TEST_F(RekordPit11Test, Item91ReadsAsANumberInEitherForm) {
  RekordPit11 r;
  const std::vector<std::pair<platform::Variant, double>> przypadki = {
      {platform::Variant(std::string("05,50")), 5.5},
      {platform::Variant(std::string("1 234,25")), 1234.25},
      {platform::Variant(5.5), 5.5},
      {platform::Variant(), 0.0}};
  for (const auto& [pozycja, wartosc] : przypadki) {
    r.SumaNFZ = pozycja;
    EXPECT_DOUBLE_EQ(trelvin::SumaNFZRekordu(r), wartosc);
  }
}

TEST_F(RekordPit11Test, ARecordIsTheEmployeesByPeselOrPassport) {
  RekordPit11 r;
  r.Pesel = "70010112345 ";
  r.Paszport = "";
  EXPECT_TRUE(trelvin::RekordPit11Osoby(r, "70010112345", true));
  EXPECT_FALSE(trelvin::RekordPit11Osoby(r, "70010112345", false));
  // The PESEL is filled in here, so only the guard on the blank passport keeps the empty key from
  // matching.
  EXPECT_FALSE(trelvin::RekordPit11Osoby(r, "", true)) << "an empty passport is no key";
  r.Pesel = "";
  r.Paszport = "AB123";
  EXPECT_TRUE(trelvin::RekordPit11Osoby(r, "AB123", false));
  EXPECT_FALSE(trelvin::RekordPit11Osoby(r, "AB12", true));
}

TEST_F(RekordPit11Test, AFileCutShortIsError62) {
  // Two of the 108 items are present, so the record starts normally and reading fails at the
  // third.
  folder.WriteFile("cut.dta", "\"<Poczatek>\"\r\n\"KOWALSKI\"\r\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { trelvin::CzytajPlikPit11(folder.Text() + "\\cut.dta"); }),
            62);
}

}  // namespace
