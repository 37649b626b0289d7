// The list registry: its line of nine quoted items, the list line of 49
// characters, the fields typed into the editor and the rewrite through tymcz.dat.
#include "records/rekord_listy.h"

#include <gtest/gtest.h>

#include <string>

#include "common/global_state.h"
#include "platform/files.h"
#include "platform/text.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

// The registry functions take no path: they reach instal.dat through SciezkaDanych and
// SkrotPlatnika, so both are set after ResetState and before a test body runs. The tests that use
// the file write under ORVETA for the same reason.
class RekordListyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
  }

  testkit::DataFolder folder;
};

// The name goes through PolaZWpisu and comes out blank-padded to 33 characters. Pole5 to Pole7
// stay empty, which gives the three empty items in the expected registry line.
RekordListy Lista(const std::string& nazwa, const std::string& skrot, const std::string& numer) {
  RekordListy r;
  PolaZWpisu(r, nazwa, skrot, "a", "A");
  r.NumerRekordu = numer;
  r.ZestawZUS = "AB";
  return r;
}

TEST_F(RekordListyTest, RegistryLineIsNineQuotedItems) {
  // The .keep file brings the ORVETA folder into being; there is no registry before the write.
  folder.WriteFile("ORVETA\\.keep", "");
  ZapiszRejestrList({Lista("Administracja", "ADM", " 1")});
  EXPECT_EQ(
      folder.ReadFile("ORVETA\\instal.dat"),
      "\"Administracja                    \",\"ADM\",\"a\",\"A\",\"\",\"\",\"\",\" 1\",\"AB\"\r\n");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\tymcz.dat"));
}

TEST_F(RekordListyTest, ReadingLeavesZestawZUSOnTheLastRecord) {
  folder.WriteFile("ORVETA\\instal.dat",
                   "\"Nauczyciele\",\"NAUCZ\",\"n\",\"B\",\"x\",\"y\",\"z\",\" 1\",\"AB\"\r\n"
                   "\"Kierowcy\",\"KIER\",\"p\",\"A\",\"\",\"\",\"\",\" 2\",\"ABC\"\r\n");
  const std::vector<RekordListy> rekordy = CzytajRejestrList();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[0].Pole5 + rekordy[0].Pole6 + rekordy[0].Pole7, "xyz");
  // Both rows carry a ninth item, and the global ends with "ABC" from the second, not "AB" from
  // the first.
  EXPECT_EQ(ZestawZUS, "ABC");
}

TEST_F(RekordListyTest, MissingRegistryIsError53) {
  folder.WriteFile("ORVETA\\.keep", "");
  EXPECT_EQ(testkit::ErrorNumber([] { CzytajRejestrList(); }), 53);
}

TEST(LiniaListy, IsFortyNineCharactersInFixedColumns) {
  RekordListy r = Lista("Pracownicy obsługi", "OBSL", " 2");
  // An upper-case group shows that LiniaListy lowers it: the expected line has "p".
  r.Grupa = "P";
  const std::string linia = LiniaListy(r);
  // Len counts characters; "ł" takes two bytes in UTF-8, so size() would not give 49. The short
  // name starts in column 35, Grupa stands in 46 and Zestaw in 49.
  EXPECT_EQ(platform::Len(linia), 49u);
  EXPECT_EQ(linia, "Pracownicy obsługi                OBSL       p  A");
}

TEST(PolaZWpisu, CutsAndSetsTheCaseOfTypedFields) {
  // The short name is cut to 8 characters before its blanks are trimmed: "  UMOWY123" becomes "
  // UMOWY1" and then "UMOWY1". Trimming first would keep all of "UMOWY123". Grupa and Zestaw keep
  // one character, or a blank when nothing was typed.
  const struct {
    const char *nazwa, *skrot, *grupa, *zestaw;
    const char *nazwaZapisana, *skrotZapisany, *grupaZapisana, *zestawZapisany;
  } przypadki[] = {
      {"Administracja", " ADM ", "A", "b", "Administracja                    ", "ADM", "a", "B"},
      {"Lista płac pracowników administracji szkoły", "ADMINISTRA", "np", "zx",
       "Lista płac pracowników administra", "ADMINIST", "n", "Z"},
      {"", "", "", "", "                                 ", "", " ", " "},
      {"Umowy", "  UMOWY123", "u", "a", "Umowy                            ", "UMOWY1", "u", "A"},
  };
  for (const auto& p : przypadki) {
    RekordListy r;
    PolaZWpisu(r, p.nazwa, p.skrot, p.grupa, p.zestaw);
    EXPECT_EQ(r.NazwaListy, p.nazwaZapisana) << p.nazwa;
    EXPECT_EQ(r.SkrotListy, p.skrotZapisany) << p.skrot;
    EXPECT_EQ(r.Grupa, p.grupaZapisana) << p.grupa;
    EXPECT_EQ(r.Zestaw, p.zestawZapisany) << p.zestaw;
  }
}

TEST(ListaZLinii, ComparesNamesWithoutTrailingBlanks) {
  const RekordListy r = Lista("Nauczyciele", "NAUCZ", " 1");
  EXPECT_TRUE(ListaZLinii(r, LiniaListy(r)));
  EXPECT_TRUE(ListaZLinii(r, "Nauczyciele"));
  // A longer name that begins with the list's name must not match, so a prefix comparison would
  // fail here.
  EXPECT_FALSE(ListaZLinii(r, "Nauczyciele emeryci"));
  EXPECT_FALSE(ListaZLinii(r, ""));
}

}  // namespace
