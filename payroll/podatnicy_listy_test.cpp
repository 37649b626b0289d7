// The employees of a list as its additional lists' lines find them by their
// keys, light or with the whole records: the birth date and group of the first
// person of a key, the switches of the first pay record of it, a foreigner by
// his passport, the persons' keys in file order, and missing or cut files.
#include "payroll/podatnicy_listy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/skladki_i_podatek.h"
#include "platform/error.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace trelvin {
namespace {

// Each test starts and ends with testkit::ResetState, so state left by an earlier test cannot
// reach it and its own does not reach the next. The two data files lie in the fixture's own
// folder; until a test calls ZapiszPliki or one of the writers, neither exists, which the
// missing-file test relies on.
class PodatnicyListyTest : public ::testing::Test {
 protected:
  void SetUp() override { testkit::ResetState(); }
  void TearDown() override { testkit::ResetState(); }

  void ZapiszPliki(const std::vector<RekordOsoby>& osoby, const std::vector<RekordPlacy>& place) {
    ZapiszPlikOsob(sciezkaOsob, kTymczasowyOsob, osoby);
    ZapiszPlikPlac(sciezkaPlac, kTymczasowyPlac, place);
  }

  // Must stay declared before the two paths: members are initialised in declaration order and both
  // paths are built from folder.Text().
  testkit::DataFolder folder;
  const std::string sciezkaOsob = folder.Text() + "\\osoby.dta";
  const std::string sciezkaPlac = folder.Text() + "\\place.dta";
};

// Takes the record by value and returns the changed copy, so a record can be built inside an
// initialiser list. An empty `dataUrodzenia` leaves the birth date to be worked out from the
// PESEL.
RekordOsoby ZDanymi(RekordOsoby osoba, const std::string& dataUrodzenia, const std::string& grupa) {
  osoba.DataUrodzenia = dataUrodzenia;
  osoba.Grupa = grupa;
  return osoba;
}

RekordPlacy ZPrzelacznikami(RekordPlacy placa, int emerytalna, int rentowa, int chorobowa) {
  placa.Emerytalna = emerytalna;
  placa.Rentowa = rentowa;
  placa.Chorobowa = chorobowa;
  return placa;
}

// With an empty `dataListy` the line keeps the default of Pole32, and the tests then expect the
// date handed to Linii instead.
RekordListyDodatkowej Linia(const std::string& klucz, const std::string& dataListy) {
  RekordListyDodatkowej linia;
  linia.Pesel = klucz;
  if (!dataListy.empty())
    linia.Pole32 = dataListy;
  return linia;
}

// Puts every compared value in one string. Empty fields still leave their separating spaces, so an
// unknown person reads "31-03-2009", three spaces, "111", and a known one without a group has two
// spaces before the switches.
std::string Opis(const PodatnikListy& p) {
  return p.dataListy + " " + p.dataUrodzenia + " " + p.grupa + " " +
         std::to_string(p.skladki.emerytalna) + std::to_string(p.skladki.rentowa) +
         std::to_string(p.skladki.chorobowa);
}

TEST_F(PodatnicyListyTest, TheIndexFindsEachLinesEmployeeAsTheWholeRecordsDo) {
  // WOJCIK has a person record but no pay record: her birth date comes from the PESEL and her
  // switches are expected all on, "111".
  RekordOsoby wojcik = ZDanymi(testkit::Osoba("WOJCIK", "EWA", "90010112345", 5), "", "a");
  wojcik.Obywatelstwo = "0";  // counted as Polish
  // The foreigner's pay record has no PESEL, so only the passport can join it to his person
  // record. The passport has 14 characters while the key expected below is its first 11,
  // "FE123456789".
  RekordPlacy placaSzewczenki =
      ZPrzelacznikami(testkit::Placa("SZEWCZENKO", "IWAN", "", 4), 1, 0, 1);
  placaSzewczenki.Obywatelstwo = "UKRAIŃSKIE";
  placaSzewczenki.Paszport = "FE123456789012";
  // NOWAK stands twice under one key with different data in both files. The first of each must
  // win: 15-03-1985 and "n" over 01-01-1999 and "p", switches "111" over "000".
  ZapiszPliki(
      {ZDanymi(testkit::Osoba("KOWALSKI", "JAN", "80010112345", 1), "", "a"),
       ZDanymi(testkit::Osoba("NOWAK", "ANNA", "85031512345", 2), "15-03-1985", "n"),
       ZDanymi(testkit::Osoba("NOWAK", "ANNA", "85031512345", 3), "01-01-1999", "p"),
       ZDanymi(testkit::Cudzoziemiec("SZEWCZENKO", "IWAN", "UKRAIŃSKIE", "", "FE123456789012", 4),
               "02-02-2002", "u"),
       wojcik},
      {ZPrzelacznikami(testkit::Placa("KOWALSKI", "JAN", "80010112345", 1), 0, 1, 0),
       ZPrzelacznikami(testkit::Placa("NOWAK", "ANNA", "85031512345", 2), 1, 1, 1),
       ZPrzelacznikami(testkit::Placa("NOWAK", "ANNA", "85031512345", 3), 0, 0, 0),
       placaSzewczenki});

  IndeksPodatnikow indeks(sciezkaOsob);
  indeks.DodajPlikPlac(sciezkaPlac);
  const PodatnicyListy podatnicy(sciezkaOsob, sciezkaPlac);

  // Five persons give four keys: the repeated NOWAK counts once, at her first place in the file.
  EXPECT_EQ(indeks.Klucze(),
            (std::vector<std::string>{"80010112345", "85031512345", "FE123456789", "90010112345"}));
  // The last key is in neither file: its birth date stays empty although the digits would give
  // one, and its switches are on.
  const struct {
    const char* klucz;
    const char* dataLinii;
    const char* podatnik;
  } przypadki[] = {
      {"80010112345", "", "31-03-2009 01-01-1980 a 010"},
      {"85031512345", "28-02-2009", "28-02-2009 15-03-1985 n 111"},
      {"FE123456789", "", "31-03-2009 02-02-2002 u 101"},
      {"90010112345", "", "31-03-2009 01-01-1990 a 111"},
      {"70010112345", "", "31-03-2009   111"},
  };
  // Each line is looked up in three ways that must agree: by the index, by the whole records, and
  // by whole records read for that one key.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.klucz);
    const RekordListyDodatkowej linia = Linia(p.klucz, p.dataLinii);
    EXPECT_EQ(Opis(indeks.Linii(linia, "31-03-2009")), p.podatnik);
    EXPECT_EQ(Opis(podatnicy.Linii(linia, "31-03-2009")), p.podatnik);
    EXPECT_EQ(Opis(PodatnicyListy(sciezkaOsob, sciezkaPlac, p.klucz).Linii(linia, "31-03-2009")),
              p.podatnik);
  }
}

// The index of a printout needs its person file; a missing pay file leaves
// every switch on, a cut one fails, as the whole records' reading does.
TEST_F(PodatnicyListyTest, AMissingPersonFileFailsTheIndexAndAMissingPayFileLeavesTheSwitchesOn) {
  // The index reads its person file in the constructor, so the error comes before any lookup. The
  // whole records accept the same missing file and answer with blanks, as the next check shows.
  EXPECT_EQ(testkit::ErrorNumber([&] { IndeksPodatnikow indeks(sciezkaOsob); }),
            platform::err::kFileNotFound);
  EXPECT_EQ(
      Opis(PodatnicyListy(sciezkaOsob, sciezkaPlac).Linii(Linia("80010112345", ""), "31-03-2009")),
      "31-03-2009   111");

  ZapiszPlikOsob(sciezkaOsob, kTymczasowyOsob,
                 {testkit::Osoba("KOWALSKI", "JAN", "80010112345", 1)});
  IndeksPodatnikow indeks(sciezkaOsob);
  indeks.DodajPlikPlac(sciezkaPlac);
  EXPECT_EQ(Opis(indeks.Linii(Linia("80010112345", ""), "31-03-2009")),
            "31-03-2009 01-01-1980  111");

  // The pay file now exists but is cut to its first 200 bytes, inside a record, so the reading
  // must fail rather than pass for a missing file.
  ZapiszPlikPlac(sciezkaPlac, kTymczasowyPlac,
                 {ZPrzelacznikami(testkit::Placa("KOWALSKI", "JAN", "80010112345", 1), 0, 0, 0)});
  folder.WriteFile("place.dta", folder.ReadFile("place.dta").substr(0, 200));
  EXPECT_EQ(testkit::ErrorNumber([&] { indeks.DodajPlikPlac(sciezkaPlac); }),
            platform::err::kInputPastEnd);
  EXPECT_EQ(testkit::ErrorNumber([&] { PodatnicyListy podatnicy(sciezkaOsob, sciezkaPlac); }),
            platform::err::kInputPastEnd);
}

}  // namespace
}  // namespace trelvin
