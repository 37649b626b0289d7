// The contribution set's record: a set rewritten byte for byte, the empty texts
// and empty items it holds, amounts an older correction stored as regional
// texts, a record cut short, its path and the identity that joins a person's
// records.
#include "records/rekord_rcp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/error.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// One record as the build writes it: a text ordinal, quoted texts, bare numbers,
// empty texts in items 12 and 13, empty lines for the items that hold nothing.
std::string RekordZbudowany(const std::string& lp, const std::string& podstawa) {
  // The ordinal is quoted here, but `podstawa` goes into item 8 exactly as given, so a caller
  // chooses between a bare number and a quoted text.
  std::string r = "\"" + lp +
                  "\"\r\n\"NOWAK\"\r\n\"ANNA\"\r\n\"85031512345\"\r\n\"011000\"\r\n"
                  "\"  1  2\"\r\n0\r\n" +
                  podstawa +
                  "\r\n3100.5\r\n2690.4\r\n\r\n\"\"\r\n\"\"\r\n"
                  "241.23\r\n\"\"\r\n\"POLSKIE\"\r\n0\r\n0\r\n2\r\n98.5\r\n0\r\n0\r\n0\r\n"
                  "\"331\"\r\n\"04-03-2009\"\r\n\"07-03-2009\"\r\n4\r\n\r\n98.5\r\n";
  // Items 30 to 47 are the second to fourth interruption periods, six empty lines for each; the
  // first period was filled above.
  for (int i = 30; i <= 47; ++i)
    r += "\r\n";
  // Items 48 to 51 are the four KwotaCh amounts, followed by the empty items 52 and 53.
  r += "310.4\r\n0\r\n0\r\n0\r\n\r\n\r\n";
  // Items 54 to 65 are the three BZP groups of four, all empty.
  for (int i = 54; i <= 65; ++i)
    r += "\r\n";
  // Items 66 to 69 are empty, then come the correction, the tax, the five switches, the two fund
  // bases and the identity card. Four empty items stand before the final "1", so the record ends
  // exactly at item 84.
  r += "\r\n\r\n\r\n\r\n-30\r\n312.4\r\n1\r\n1\r\n1\r\n0\r\n1\r\n3100.5\r\n0\r\n\"AB123456\"\r\n"
       "\r\n\r\n\r\n\r\n\"1\"\r\n";
  return r;
}

class RekordRCPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
  }
  void TearDown() override { testkit::ResetState(); }

  // The path is spelled out instead of taken from SciezkaZbioruRCP, so the reading tests do not
  // depend on the function another test checks.
  std::string Sciezka() const { return SciezkaDanych + "\\ORVETA\\zus\\rcp0903.dta"; }

  testkit::DataFolder folder;
};

TEST_F(RekordRCPTest, BuiltSetIsReadAndWrittenBackByteForByte) {
  // Two records in a row show that the reader stops exactly at item 84: one item too many or too
  // few would shift the whole second record.
  const std::string zbior = RekordZbudowany(" 1", "3100.5") + RekordZbudowany(" 2", "0");
  folder.WriteFile("ORVETA\\zus\\rcp0903.dta", zbior);

  const std::vector<RekordRCP> rekordy = CzytajZbiorRCP(Sciezka());

  // This must stop the test on a wrong count, because the next line takes the first element.
  ASSERT_EQ(rekordy.size(), 2u);
  const RekordRCP& r = rekordy[0];
  EXPECT_EQ(r.Lp.Text(), " 1");
  EXPECT_EQ(r.Etat, "  1  2");
  EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), 3100.5);
  // A quoted empty text and an empty line are different values: items 12 and 13 come back as
  // texts, item 11 as empty. The writer needs the difference to put back "" in one place and
  // nothing in the other.
  EXPECT_EQ(r.Pole12.Kind(), platform::VariantKind::kText);
  EXPECT_EQ(r.Pole12.Text(), "");
  EXPECT_EQ(r.Pole13.Kind(), platform::VariantKind::kText);
  for (const platform::Variant* pusty : {&r.Pole11, &r.Pole28, &r.Pole34, &r.Pole52, &r.Pole53,
                                         &r.Pole66, &r.Pole69, &r.Pole81, &r.Pole83})
    EXPECT_TRUE(pusty->IsEmpty());
  EXPECT_DOUBLE_EQ(r.KorektaDodatkow.Number(), -30);
  // The accident switch is the only one of the five set to 0, so a switch list read one place off
  // would show here or in the next line.
  EXPECT_EQ(r.FlagaWypadkowa, 0);
  EXPECT_EQ(r.FlagaZdrowotna, 1);
  EXPECT_EQ(r.DowodOsobisty, "AB123456");
  EXPECT_EQ(r.WskaznikFP, "1");

  {
    // The block closes the copy before its bytes are compared with the source.
    platform::RecordWriter kopia(SciezkaDanych + "\\ORVETA\\zus\\kopia.dta");
    for (const RekordRCP& rekord : rekordy)
      ZapiszRekordRCP(kopia, rekord);
  }
  EXPECT_EQ(folder.ReadFile("ORVETA\\zus\\kopia.dta"), zbior);
}

TEST_F(RekordRCPTest, AmountsStoredAsRegionalTextsAreReadAsNumbers) {
  folder.WriteFile("ORVETA\\zus\\rcp0903.dta", RekordZbudowany(" 1", "\"1234,56\""));

  const RekordRCP r = CzytajZbiorRCP(Sciezka()).at(0);

  // The kind is checked as well as the value, since KwotaRCP would give the same number from a
  // text left unconverted.
  EXPECT_EQ(r.PodstawaZUS.Kind(), platform::VariantKind::kNumber);
  EXPECT_DOUBLE_EQ(r.PodstawaZUS.Number(), 1234.56);
  EXPECT_DOUBLE_EQ(KwotaRCP(platform::Variant("12,5")), 12.5);
  EXPECT_DOUBLE_EQ(KwotaRCP(platform::Variant()), 0);
}

TEST_F(RekordRCPTest, RecordCutShortAndMissingFileAreErrors) {
  const std::string rekord = RekordZbudowany(" 1", "100");
  // The first record is whole and the second is cut at half its length, so the error comes from
  // inside the second and the whole read fails, the good record included.
  folder.WriteFile("ORVETA\\zus\\rcp0903.dta", rekord + rekord.substr(0, rekord.size() / 2));

  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajZbiorRCP(Sciezka()); }), platform::err::kInputPastEnd);
  // The folder exists from the step above and just the file name differs, which gives the error
  // for the file and not the one for the folder.
  EXPECT_EQ(testkit::ErrorNumber([&] { CzytajZbiorRCP(Sciezka() + "x"); }),
            platform::err::kFileNotFound);
}

TEST_F(RekordRCPTest, PathOfAPeriodTakesOnlyPlainNames) {
  EXPECT_EQ(SciezkaZbioruRCP("0403"), SciezkaDanych + "\\ORVETA\\zus\\rcp0403.dta");
  // The text "04\3" has the right length of four, so it is the digit test that refuses it.
  EXPECT_EQ(testkit::ErrorNumber([] { SciezkaZbioruRCP("04\\3"); }), platform::err::kBadFileName);
  // The period is valid this time, so the refusal can come only from the payer's name.
  SkrotPlatnika = "..";
  EXPECT_EQ(testkit::ErrorNumber([] { SciezkaZbioruRCP("0403"); }), platform::err::kBadFileName);
}

TEST_F(RekordRCPTest, IdentityTakesCapitalsAndAForeignersPaddedPassport) {
  struct Przypadek {
    const char* obywatelstwo;
    const char* paszport;
    const char* klucz;
  };
  // The Polish cases carry the passport "X1" to show that it is ignored. The last one has 15
  // characters and is cut to the first 11, "AB123456789".
  for (const Przypadek& p : std::vector<Przypadek>{
           {"POLSKIE", "X1", "85031512345"},
           {"polska", "X1", "85031512345"},
           {"", "X1", "85031512345"},
           {"0", "X1", "85031512345"},
           {"0xyz", "X1", "85031512345"},
           {"NIEMIECKIE", "AB123", "AB123      "},
           {"NIEMIECKIE", "AB123      ", "AB123      "},
           {"NIEMIECKIE", "AB1234567890123", "AB123456789"},
       }) {
    SCOPED_TRACE(std::string(p.obywatelstwo) + "/" + p.paszport);
    RekordRCP r;
    r.Nazwisko = "Nowak";
    r.Imie = "Anna";
    // The PESEL is filled in for the foreigners too, so their cases prove that the key still comes
    // from the passport.
    r.Pesel = "85031512345";
    r.KodUbezpieczenia = "011000";
    r.Obywatelstwo = p.obywatelstwo;
    r.Paszport = p.paszport;
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(TozsamoscOsobyRCP(r), (TozsamoscRCP{"NOWAK", "ANNA", p.klucz, "011000"}));
  }
}

}  // namespace
