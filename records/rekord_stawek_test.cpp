// The yearly rates file: which record a year reads, what it puts into the shared
// variables, the rate fractions, and the rewrite, append and creation of the file.
#include "records/rekord_stawek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/error.h"
#include "platform/files.h"
#include "records/stawki_roku.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::RekordStawek;

// The 38 lines of a record as the rates window writes it, numbered from 1 like
// the fields.
class Linie {
 public:
  // Each entry stands as it does in the file: text carries its own quotes, a number is bare and an
  // empty item is an empty line. The year and the two names are wrapped in quotes here, so an
  // empty `rok` gives the line "" and not an empty line.
  explicit Linie(const std::string& rok, const std::string& imie = "Anna",
                 const std::string& nazwisko = "Kowalska")
      : linie_{"\"18\"",
               "\"32\"",
               "\"0\"",
               "\"0\"",
               "\"85528\"",
               "\"999999\"",
               "\"0\"",
               "\"0\"",
               "46.33",
               "111.25",
               "6",
               "19.52",
               "2.45",
               "1.67",
               "9",
               "2.45",
               ".1",
               "21",
               "0",
               "1",
               "1",
               "153",
               "0",
               "0",
               "1276",
               "8.5",
               "95790",
               "",
               "139.06",
               "7.75",
               "2505.35",
               "2570.73",
               "\"brutto\"",
               "4.5",
               "0",
               "\"" + rok + "\"",
               "\"" + imie + "\"",
               "\"" + nazwisko + "\""} {}

  // `numer` counts from 1 and must lie in 1 to 38, as nothing checks it: Pole(11, ...) replaces
  // linie_[10]. `linia` is the raw line, quotes included and line end left out. The object itself
  // is changed and returned, so calls can be chained.
  Linie& Pole(int numer, const std::string& linia) {
    linie_[numer - 1] = linia;
    return *this;
  }

  // The last line gets its line end too, so the texts of several records joined together form a
  // valid file.
  std::string Tekst() const {
    std::string tekst;
    for (const std::string& linia : linie_)
      tekst += linia + "\r\n";
    return tekst;
  }

 private:
  std::vector<std::string> linie_;
};

// Tests here set shared variables such as SciezkaDanych and DataListy, so the state is reset
// before each one. Every test also gets its own fixture object and with it its own `folder`.
class RekordStawekTest : public ::testing::Test {
 protected:
  void SetUp() override { testkit::ResetState(); }

  // The sources hold UTF-8 while the file is in Windows-1250, so the joined text is converted once
  // here. A test that compares Plik() with text holding Polish letters must convert its expected
  // text the same way; plain ASCII text compares directly.
  void ZapiszPlik(const std::vector<Linie>& rekordy) const {
    std::string tekst;
    for (const Linie& rekord : rekordy)
      tekst += rekord.Tekst();
    folder.WriteFile("dane\\Dane.dta", platform::FromUtf8(tekst, platform::CodePage::kWindows1250));
  }

  std::string Plik() const { return folder.ReadFile("dane\\Dane.dta"); }
  std::string Sciezka() const { return folder.Text() + "\\dane\\Dane.dta"; }
  // Beside the rates file itself, so the rewrite tests can check that nothing is left of it in
  // that folder.
  std::string Tymczasowy() const { return folder.Text() + "\\dane\\TYMCZ.dta"; }

  testkit::DataFolder folder;
};

// The year `rok` read from the file: the administrator's first name of its
// record, or "brak <rok>" for the refusal of a year the file holds no record of.
std::string ImieRoku(const std::string& sciezka, const std::string& rok) {
  // The last argument is the payer's own accident rate; 0 leaves the record's rate in use. Only
  // the missing-year refusal becomes text. Other errors, such as 53, 62 or 76, pass through, which
  // lets the tests wrap this call in ErrorNumber.
  try {
    return trelvin::CzytajStawkiRoku(sciezka, rok, 0).rekord.ImieAdministratora.Text();
  } catch (const trelvin::BrakStawekRoku& brak) {
    return "brak " + brak.Rok();
  }
}

struct WyborRoku {
  std::string rok;
  std::string imie;        // the administrator of the year's record, or the refusal
  std::string doWpisania;  // the administrator of the record the rates window offers
};

class WyborRokuTest : public RekordStawekTest, public ::testing::WithParamInterface<WyborRoku> {};

// No other year's record stands in for a year the file does not hold, and the
// reading writes no shared name; the rates window alone offers the last record.
TEST_P(WyborRokuTest, ReadsTheYearsRecordOrRefusesTheYear) {
  // The two records differ in the first name, so the name read tells which record was taken. 2008
  // stands first, so finding "Jan" for it shows a choice by year and not by the last place.
  ZapiszPlik({Linie("2008", "Jan"), Linie("2009", "Ewa")});
  EXPECT_EQ(ImieRoku(Sciezka(), GetParam().rok), GetParam().imie);
  // Checked before the second read, so it speaks for CzytajStawkiRoku alone.
  EXPECT_EQ(trelvin::ImieAdministratora, "");
  EXPECT_EQ(trelvin::RekordDoWpisaniaRoku(Sciezka(), GetParam().rok).ImieAdministratora.Text(),
            GetParam().doWpisania);
}

// 2009 is both the match and the last record, 2008 a match that is not last. 2010 and the empty
// year match nothing: the strict reader refuses them, while RekordDoWpisaniaRoku falls back to the
// last record, "Ewa".
INSTANTIATE_TEST_SUITE_P(RekordStawek, WyborRokuTest,
                         ::testing::Values(WyborRoku{"2009", "Ewa", "Ewa"},
                                           WyborRoku{"2008", "Jan", "Jan"},
                                           WyborRoku{"2010", "brak 2010", "Ewa"},
                                           WyborRoku{"", "brak ", "Ewa"}));

// A window's own year reads that year's record, the shared variables left as
// they stand; a year the file has no record of is refused as a file cut short
// by each reader, no other year's record standing in for it.
TEST_F(RekordStawekTest, TheReadersOfAYearTakeOnlyItsOwnRecord) {
  // The readers below take a year and no path, so the data folder has to be set before they are
  // called.
  trelvin::SciezkaDanych = folder.Text();
  ZapiszPlik({Linie("2008", "Jan"), Linie("2009", "Ewa")});
  EXPECT_EQ(trelvin::RekordStawekRoku("2008").ImieAdministratora.Text(), "Jan");
  EXPECT_EQ(trelvin::ImieAdministratora, "");
  // Seen by its number, the refusal is 62, the same as for a damaged file; the last check of this
  // test sees it by its type, BrakStawekRoku, which carries the year.
  EXPECT_EQ(testkit::ErrorNumber([] { trelvin::RekordStawekRoku("2010"); }), 62);
  EXPECT_EQ(testkit::ErrorNumber([] { trelvin::UlamekRentowyPracodawcyRoku("2010"); }), 62);
  EXPECT_EQ(testkit::ErrorNumber([] { trelvin::MinBruttoRoku("2010"); }), 62);
  EXPECT_EQ(ImieRoku(Sciezka(), "2010"), "brak 2010");
}

TEST_F(RekordStawekTest, TheYearIsTheEndOfTheListDate) {
  trelvin::DataListy = "15-03-2009";
  EXPECT_EQ(trelvin::RokListy(), "2009");
}

TEST_F(RekordStawekTest, ARecordWithoutYearIsChosenOnlyAsTheLastOne) {
  // Two records have an empty year, the first and the last. A plain search for an empty year would
  // stop at "Jan"; getting "Ola" shows that the last place decides.
  ZapiszPlik({Linie("", "Jan"), Linie("2009", "Ewa"), Linie("", "Ola")});
  EXPECT_EQ(trelvin::RekordDoWpisaniaRoku(Sciezka(), "").ImieAdministratora.Text(), "Ola");
  EXPECT_EQ(ImieRoku(Sciezka(), ""), "brak ");
  EXPECT_EQ(ImieRoku(Sciezka(), "2009"), "Ewa");
}

TEST_F(RekordStawekTest, OfTwoRecordsOfOneYearTheFirstIsRead) {
  // Reading stops at the first match, whereas a rewrite changes both records of such a pair.
  ZapiszPlik({Linie("2009", "Jan"), Linie("2009", "Ewa")});
  EXPECT_EQ(ImieRoku(Sciezka(), "2009"), "Jan");
}

TEST_F(RekordStawekTest, TheYearsValuesComeFromItsRecordAndNoSharedNameChanges) {
  ZapiszPlik({Linie("2009", "Małgorzata", "Wiśniewska")
                  .Pole(26, "\"8.5\"")  // a number in quotes counts by its value
                  .Pole(27, "")         // an empty number counts as 0
                  .Pole(33, "\"mzasadnicza\"")});
  // The tax rates and thresholds are compared as text, since the file holds them in quotes; the
  // amounts are compared as numbers, whether their line was quoted, bare or empty.
  const trelvin::StawkiRoku s = trelvin::CzytajStawkiRoku(Sciezka(), "2009", 0);
  EXPECT_EQ(s.rok, "2009");
  EXPECT_EQ(s.Stawka1, "18");
  EXPECT_EQ(s.Stawka2, "32");
  EXPECT_EQ(s.Stawka3, "0");
  EXPECT_EQ(s.ProgI, "85528");
  EXPECT_EQ(s.ProgII, "999999");
  EXPECT_EQ(s.Solidarnosc, 1);
  EXPECT_EQ(s.ZwiazekZawodowy, 1);
  EXPECT_EQ(s.MinBrutto, 1276);
  EXPECT_EQ(s.Trzynastka, 8.5);
  EXPECT_EQ(s.KwotaGRE, 0);
  EXPECT_EQ(s.PRKu, 139.06);
  EXPECT_EQ(s.KwPodstZDRwlasciciela, 2505.35);
  EXPECT_EQ(s.KwPodstZUSswiadczSoc, platform::Variant(2570.73));
  EXPECT_EQ(s.PodstawaDoKZP, "mzasadnicza");
  EXPECT_EQ(s.rekord.ImieAdministratora.Text(), "Małgorzata");
  EXPECT_EQ(trelvin::ImieAdministratora, "");
}

// A damaged file stays told as a damaged file: error 62, not a missing year.
TEST_F(RekordStawekTest, AFileEndingInsideARecordIsError62AndNoMissingYear) {
  std::string tekst = Linie("2008", "Jan").Tekst() + Linie("2009", "Ewa").Tekst();
  // The 20 bytes are the surname line (12), the first-name line (7) and the line feed after the
  // year. The year 2009 is therefore still in the file, and the failure comes from the missing
  // fields after it.
  tekst.resize(tekst.size() - 20);
  folder.WriteFile("dane\\Dane.dta", tekst);
  EXPECT_EQ(testkit::ErrorNumber([&] { ImieRoku(Sciezka(), "2009"); }), 62);
  EXPECT_EQ(trelvin::ImieAdministratora, "");
}

TEST_F(RekordStawekTest, AMissingFileIs53AndAMissingFolder76) {
  // The order matters: at first the folder "dane" does not exist, which gives 76. Once it is made,
  // only the file is lacking, which gives 53.
  EXPECT_EQ(testkit::ErrorNumber([&] { ImieRoku(Sciezka(), "2009"); }), 76);
  platform::MkDir(folder.Text() + "\\dane");
  EXPECT_EQ(testkit::ErrorNumber([&] { ImieRoku(Sciezka(), "2009"); }), 53);
}

// The first two members are raw file lines, so a quoted number keeps its quotes; the last two are
// the expected fractions.
struct Rentowe {
  std::string ubrent;      // field 11
  std::string sklRentPrd;  // field 34
  double rentowa;
  double rentowaPracodawcy;
};

class RentoweTest : public RekordStawekTest, public ::testing::WithParamInterface<Rentowe> {};

TEST_P(RentoweTest, AnEmptyOrZeroEmployersRateHalvesTheDisabilityRate) {
  ZapiszPlik({Linie("2009").Pole(11, GetParam().ubrent).Pole(34, GetParam().sklRentPrd)});
  // The halved rate is only a result of the reading. Comparing the bytes before and after shows
  // that it is not stored back in the record.
  const std::string przed = Plik();
  const trelvin::StawkiRoku s = trelvin::CzytajStawkiRoku(Sciezka(), "2009", 0);
  EXPECT_DOUBLE_EQ(s.StawkaRentowa, GetParam().rentowa);
  EXPECT_DOUBLE_EQ(s.StawkaRentowaPracodawcy, GetParam().rentowaPracodawcy);
  EXPECT_EQ(Plik(), przed);
}

INSTANTIATE_TEST_SUITE_P(RekordStawek, RentoweTest,
                         ::testing::Values(Rentowe{"6", "", 0.03, 0.03},
                                           Rentowe{"6", "4.5", 0.06, 0.045},
                                           Rentowe{"13", "", 0.065, 0.065},
                                           Rentowe{"13", "0", 0.065, 0.065},
                                           Rentowe{"\"6\"", "\"4.5\"", 0.06, 0.045}));

TEST_F(RekordStawekTest, FractionsArePercentagesOverAHundredAndThePensionOverTwo) {
  // The default record has 0 in field 35, which would give 0 whatever the divisor; 1.5 makes the
  // check of StawkaFEP tell something.
  ZapiszPlik({Linie("2009").Pole(35, "1.5")});
  const trelvin::StawkiRoku s = trelvin::CzytajStawkiRoku(Sciezka(), "2009", 0);
  // 19.52 / 200 = 0.0976: half of the percentage, then over a hundred.
  EXPECT_DOUBLE_EQ(s.StawkaEmerytalna, 0.0976);
  EXPECT_DOUBLE_EQ(s.StawkaChorobowa, 0.0245);
  EXPECT_DOUBLE_EQ(s.StawkaWypadkowa, 0.0167);
  EXPECT_DOUBLE_EQ(s.StawkaKasyChorych, 0.09);
  EXPECT_DOUBLE_EQ(s.StawkaFP, 0.0245);
  EXPECT_DOUBLE_EQ(s.StawkaFGSP, 0.001);
  EXPECT_DOUBLE_EQ(s.StawkaZDI, 0.0775);
  EXPECT_DOUBLE_EQ(s.StawkaFEP, 0.015);
  // Written as a subtraction because rounding can move its result away from the literal 0.0125 by
  // more than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(s.StawkaZdrowotnaNieodliczana, 0.09 - 0.0775);
}

struct Wypadkowa {
  double stawkaPlatnika;
  double stawkaWypadkowa;
};

class WypadkowaTest : public RekordStawekTest, public ::testing::WithParamInterface<Wypadkowa> {};

TEST_P(WypadkowaTest, ThePayersOwnAccidentRateWinsWhenAboveZero) {
  // The default record holds 1.67, the same as the payer's rate in the first case. With 1.8 in the
  // record the two sources give different results, 0.0167 and 0.018.
  ZapiszPlik({Linie("2009").Pole(14, "1.8")});
  EXPECT_DOUBLE_EQ(
      trelvin::CzytajStawkiRoku(Sciezka(), "2009", GetParam().stawkaPlatnika).StawkaWypadkowa,
      GetParam().stawkaWypadkowa);
}

// Zero and a negative rate both count as no rate of the payer's own, so the record's 1.8 / 100 is
// used.
INSTANTIATE_TEST_SUITE_P(RekordStawek, WypadkowaTest,
                         ::testing::Values(Wypadkowa{1.67, 0.0167}, Wypadkowa{0, 0.018},
                                           Wypadkowa{-1, 0.018}));

// The change handed to ZmienRekordyRoku, which applies it to the records of the year asked for. It
// edits the record in place and leaves the year alone.
void UstawAdministratora(RekordStawek& rekord) {
  rekord.ImieAdministratora = "Zofia";
  rekord.NazwiskoAdministratora = "Dąbrowska";
}

TEST_F(RekordStawekTest, ARewriteChangesEveryRecordOfTheYearAndNothingElse) {
  // A quoted text in field 28 and a quoted number in field 26 differ from the default form, so the
  // byte comparison below also proves that a record of another year keeps its quotes.
  const Linie r2008 = Linie("2008", "Jan", "Nowak").Pole(28, "\"x\"").Pole(26, "\"8.5\"");
  ZapiszPlik({r2008, Linie("2009", "Jan"), Linie("2009", "Ewa")});
  const trelvin::ZmianaStawek zmiana =
      trelvin::ZmienRekordyRoku(Sciezka(), Tymczasowy(), "2009", UstawAdministratora);
  EXPECT_EQ(zmiana.zmienione, 2);
  // `ostatni` is the last record after the change, not as it was read.
  EXPECT_EQ(zmiana.ostatni.NazwiskoAdministratora.Text(), "Dąbrowska");
  const Linie nowy = Linie("2009", "Zofia", "Dąbrowska");
  EXPECT_EQ(Plik(), platform::FromUtf8(r2008.Tekst() + nowy.Tekst() + nowy.Tekst(),
                                       platform::CodePage::kWindows1250));
  EXPECT_FALSE(platform::FileExists(Tymczasowy()));
}

TEST_F(RekordStawekTest, ARewriteWithoutTheYearKeepsTheFileAsItWas) {
  // The empty field 9 and the quoted number in field 30 would show up in the comparison if the
  // file were written again in a normalised form.
  ZapiszPlik({Linie("2008").Pole(9, "").Pole(30, "\"7.75\""), Linie("2009")});
  const std::string przed = Plik();
  const std::string tymczd = folder.Text() + "\\dane\\tymczd.dta";
  const trelvin::ZmianaStawek zmiana =
      trelvin::ZmienRekordyRoku(Sciezka(), tymczd, "2010", UstawAdministratora);
  EXPECT_EQ(zmiana.zmienione, 0);
  // Even with nothing changed, `ostatni` holds the last record of the file, here one of another
  // year than the one asked for.
  EXPECT_EQ(zmiana.ostatni.Rok.Text(), "2009");
  EXPECT_EQ(Plik(), przed);
  EXPECT_FALSE(platform::FileExists(tymczd));
}

TEST_F(RekordStawekTest, AFailedRewriteLeavesTheFileAndNoTemporaryFile) {
  // A full record of the year comes first and a second one breaks off after one line, so the error
  // strikes after a matching record has already gone by. The old file must still be there byte for
  // byte.
  std::string tekst = Linie("2009").Tekst() + "\"18\"\r\n";
  folder.WriteFile("dane\\Dane.dta", tekst);
  EXPECT_EQ(testkit::ErrorNumber([&] {
              trelvin::ZmienRekordyRoku(Sciezka(), Tymczasowy(), "2009", UstawAdministratora);
            }),
            62);
  EXPECT_EQ(Plik(), tekst);
  EXPECT_FALSE(platform::FileExists(Tymczasowy()));
}

TEST_F(RekordStawekTest, ARewriteOfAMissingFileIs53AndWritesNothing) {
  // Without this folder the error would be 76 for the path instead of 53 for the file.
  platform::MkDir(folder.Text() + "\\dane");
  EXPECT_EQ(testkit::ErrorNumber([&] {
              trelvin::ZmienRekordyRoku(Sciezka(), Tymczasowy(), "2009", UstawAdministratora);
            }),
            53);
  EXPECT_FALSE(platform::FileExists(Tymczasowy()));
  EXPECT_FALSE(platform::FileExists(Sciezka()));
}

TEST_F(RekordStawekTest, AppendingAddsOneRecordAfterTheOthers) {
  ZapiszPlik({Linie("2008")});
  const std::string przed = Plik();
  RekordStawek rekord = trelvin::RekordRokuZPliku(Sciezka(), "2008");
  rekord.Rok = "2009";
  trelvin::DopiszRekordStawek(Sciezka(), rekord);
  // The record went through numbers and back, so this also fixes how they are written: .1 stays
  // without a leading zero and an empty field stays an empty line.
  EXPECT_EQ(Plik(), przed + Linie("2009").Tekst());
  EXPECT_EQ(ImieRoku(Sciezka(), "2009"), "Anna");
}

// Adding a year when the disk has room for only part of the record: the error
// goes to the caller and the rates file still reads as before.
TEST_F(RekordStawekTest, AppendingOnAFullDiskLeavesTheFileReadable) {
  ZapiszPlik({Linie("2008")});
  const std::string przed = Plik();
  RekordStawek rekord = trelvin::RekordRokuZPliku(Sciezka(), "2008");
  rekord.Rok = "2009";
  // Room for 60 bytes beyond the old file is less than a record needs: its 38 line ends alone take
  // 76. The write thus fails part of the way through.
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(przed.size() + 60,
                                           [&] { trelvin::DopiszRekordStawek(Sciezka(), rekord); }),
            platform::err::kPathFileAccess);
  // The part already written must be gone as well, or the next reading would meet a record cut
  // short.
  EXPECT_EQ(Plik(), przed);
  EXPECT_EQ(ImieRoku(Sciezka(), "2009"), "brak 2009");
}

// A rates file made anew starts from no other year's rates: its one record
// holds the year and the administrator in force, every rate empty.
TEST_F(RekordStawekTest, ANewFilesFirstRecordHoldsTheYearAndTheAdministratorOnly) {
  platform::MkDir(folder.Text() + "\\dane");
  // An empty name is set on purpose: it is written as a quoted empty text, while a rate without a
  // value is an empty line.
  trelvin::ImieAdministratora = "";
  trelvin::NazwiskoAdministratora = "Wiśniewska";
  trelvin::ZalozPlikStawek(Sciezka(), trelvin::PierwszyRekordStawek("2009"));
  std::string oczekiwany;
  for (int pole = 1; pole <= 35; ++pole)
    oczekiwany += "\r\n";
  oczekiwany += "\"2009\"\r\n\"\"\r\n\"Wiśniewska\"\r\n";  // fields 36-38
  EXPECT_EQ(Plik(), platform::FromUtf8(oczekiwany, platform::CodePage::kWindows1250));
}

TEST_F(RekordStawekTest, ANewFileReplacesAnOldOne) {
  ZapiszPlik({Linie("2008"), Linie("2009")});
  // In a default record the year and the names are empty values and not empty texts, so all 38
  // lines come out without quotes.
  trelvin::ZalozPlikStawek(Sciezka(), RekordStawek{});
  std::string pusty;
  for (int pole = 1; pole <= 38; ++pole)
    pusty += "\r\n";
  EXPECT_EQ(Plik(), pusty);
}

}  // namespace
