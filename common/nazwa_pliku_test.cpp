// The checks of short names and list dates that become file and folder names.
#include "common/nazwa_pliku.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "testkit/error_number.h"

namespace {

TEST(ZwyklaNazwa, AcceptsLettersDigitsUnderscoreAndHyphenOnly) {
  const struct {
    const char* nazwa;
    bool zwykla;
  } przypadki[] = {
      {"ORVETA", true}, {"ZSP_NR-2", true}, {"ŁÓDŹ1", true},  {"adm", true},
      {"", false},      {"..", false},      {"A B", false},   {"A\\B", false},
      {"A/B", false},   {"C:", false},      {"A.B", false},   {"ABC ", false},
      {"A''B", false},  {"A,B", false},     {"A*", false},    {"\xe2\x82\xac", false},
      {"DANE", false},  {"dane", false},    {"Tymcz", false}, {"TYM", false},
      {"baza1", false}, {"DANE1", true},    {"TYMCZ2", true},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::ZwyklaNazwa(p.nazwa), p.zwykla) << '"' << p.nazwa << '"';
}

// Only the names the system keeps for itself, in any letter case, are reserved,
// and the message names the one typed.
TEST(NazwaZastrzezona, KnowsTheSystemsOwnNamesInAnyCase) {
  for (const char* nazwa : {"DANE", "Dane", "tymcz", "TYM", "Baza1"})
    EXPECT_TRUE(trelvin::NazwaZastrzezona(nazwa)) << nazwa;
  for (const char* nazwa : {"DANE1", "TYMCZA", "BAZA", "ORVETA", ""})
    EXPECT_FALSE(trelvin::NazwaZastrzezona(nazwa)) << nazwa;
  EXPECT_NE(trelvin::KomunikatNazwyZastrzezonej("Dane").find("\"Dane\""), std::string::npos);
}

// A typed surname becomes part of a file name: separators, blanks and dots turn
// into "_", one for each character, and the Polish letters stay.
TEST(ZnakiNazwyPliku, TurnsEveryCharacterAPlainNameCannotHoldIntoAnUnderscore) {
  const struct {
    const char* tekst;
    const char* nazwa;
  } przypadki[] = {
      {"O'Brien", "O_Brien"},
      {"ŻÓŁKIEWSKA-WÓJCIK", "ŻÓŁKIEWSKA-WÓJCIK"},
      {"..\\..\\x", "______x"},
      {"a/b c:d", "a_b_c_d"},
      {"", ""},
      {"Nowak_2", "Nowak_2"},
      {"\xe2\x82\xac", "_"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::ZnakiNazwyPliku(p.tekst), p.nazwa) << '"' << p.tekst << '"';
}

TEST(DataZCyfr, AcceptsOnlyDayMonthYearOfDigits) {
  const struct {
    const char* data;
    bool zCyfr;
  } przypadki[] = {
      {"15-03-2009", true},  {"00-00-0000", true},   {"15-03-09", false},    {"15.03.2009", false},
      {"1a-03-2009", false}, {"15-03-20\\9", false}, {"15-03-2009 ", false}, {"", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::DataZCyfr(p.data), p.zCyfr) << '"' << p.data << '"';
}

TEST(SprawdzCzescSciezki, AFailedCheckIsABadFileName) {
  EXPECT_NO_THROW(trelvin::SprawdzCzescSciezki(true));
  EXPECT_EQ(testkit::ErrorNumber([] { trelvin::SprawdzCzescSciezki(false); }),
            platform::err::kBadFileName);
}

}  // namespace

TEST(CzescNazwyPliku, RefusesSeparatorsDrivesAndTheParentFolder) {
  const struct {
    const char* czesc;
    bool dozwolona;
  } przypadki[] = {
      {"85123104567", true}, {"", true},       {"Umowa0503", true}, {"C01 X00.T47", true},
      {"ab/cd", false},      {"..\\x", false}, {"C:", false},       {"a..b", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(trelvin::CzescNazwyPliku(p.czesc), p.dozwolona) << '"' << p.czesc << '"';
}
