// The person file: records the original wrote kept byte for byte by a change of
// another record, the key rules of its operations, the deletion, the append and
// the writing of a whole file, and damaged files.
#include "records/rekord_osoby.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/error.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/full_disk.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::RegulaKlucza;
using trelvin::RekordOsoby;

// What varies between the records of the tests, as the lines of the file.
struct Osoba {
  std::string nazwisko;
  std::string imie;
  std::string pesel;
  std::string paszport;
  std::string obywatelstwo;
  std::string pole28;  // the line as written: quoted, bare or empty
  // Written twice by LinieOsoby: quoted as item 37 (NumerIP) and bare as item 40 (NumerOsoby).
  int numer;
  std::string koniec;
};

// The 41 lines of a record as the original wrote it.
std::vector<std::string> LinieOsoby(const Osoba& o) {
  // Text items are quoted, while the whole numbers of items 39 and 40 stand bare. Item 28 is
  // inserted as given, because its quotes, or their absence, decide the kind it is read as.
  auto q = [](const std::string& t) { return "\"" + t + "\""; };
  return {q("<Poczatek>"),
          q(o.nazwisko),
          q(o.imie),
          q(""),
          q(o.pesel),
          q("7781234567"),
          q("ABC123456"),
          q("011000"),
          q("4"),
          q("31-12-1985"),
          q("Kalisz"),
          q("JAN"),
          q("MARIA"),
          q("62-800"),
          q("Kalisz"),
          q("Śródmiejska"),
          q("12"),
          q("3"),
          q("Kalisz"),
          q("kaliski"),
          q("wielkopolskie"),
          q("  1  1"),
          q("n"),
          q("627654321"),
          q("US Kalisz"),
          q("ZUS Ostrów"),
          q("Kalisz"),
          o.pole28,
          q(o.paszport),
          q("jan@poczta.pl"),
          q("601234567"),
          q(""),
          q(""),
          q(o.obywatelstwo),
          q("01-09-2005X          "),
          q(""),
          q(std::to_string(o.numer)),
          q(""),
          "1",
          std::to_string(o.numer),
          q(o.koniec)};
}

// The literals here are UTF-8 and the file is Windows-1250, so the text is converted once it is
// joined. Tests can then compare the result with the raw bytes of the file.
std::string TekstPlikuOsob(const std::vector<std::vector<std::string>>& rekordy) {
  std::string tekst;
  for (const auto& rekord : rekordy) {
    for (const auto& linia : rekord)
      tekst += linia + "\r\n";
  }
  return platform::FromUtf8(tekst, platform::CodePage::kWindows1250);
}

// Together the three cover the forms of item 28: quoted text, a bare number and an empty line. The
// second has no PESEL and a foreign citizenship, so its key is the passport number, and it ends
// with the other spelling of the marker.
const Osoba kKowalska{"KOWALSKA", "ANNA", "85123101234", "", "POLSKIE", "\"rez\"", 1, "<koniec>"};
const Osoba kSzewczenko{"SZEWCZENKO", "OKSANA", "", "EK1234567", "UKRAIŃSKIE", "12", 2, "<Koniec>"};
const Osoba kNowak{"NOWAK", "PIOTR", "90010112345", "", "POLSKIE", "", 3, "<koniec>"};

class PlikOsob : public testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    trelvin::SciezkaDanych = data_.Text();
    trelvin::SkrotPlatnika = "SZKOLA";
    trelvin::SkrotListy = "NAUCZ";
    // The path is built from the globals above, so it has to be asked for after they are set.
    sciezka_ = trelvin::SciezkaPlikuOsob();
  }

  // The file is made from plain lines, not by ZapiszRekordOsoby, so a mistake shared by the reader
  // and the writer cannot hide itself in the test data.
  void Zapisz(const std::vector<Osoba>& osoby) {
    std::vector<std::vector<std::string>> rekordy;
    for (const Osoba& o : osoby)
      rekordy.push_back(LinieOsoby(o));
    data_.WriteFile(kWzgledna, TekstPlikuOsob(rekordy));
  }

  std::string Zawartosc() const { return data_.ReadFile(kWzgledna); }
  // Looks in the person folder, where the temporary files are made; the tests use it to see that
  // none was left behind.
  bool Istnieje(const char* nazwa) const {
    return std::filesystem::exists(data_.Path() / "SZKOLA" / "person" / nazwa);
  }

  // Must agree with the payer and list set in SetUp: the tests write and read the file by this
  // name, while the functions under test use sciezka_.
  static constexpr const char* kWzgledna = "SZKOLA\\person\\NAUCZ.per";
  testkit::DataFolder data_;
  std::string sciezka_;
};

TEST_F(PlikOsob, PathIsBuiltFromThePayerAndTheList) {
  EXPECT_EQ(sciezka_, data_.Text() + "\\SZKOLA\\person\\NAUCZ.per");
}

TEST_F(PlikOsob, ChangingOneRecordKeepsTheOthersByteForByte) {
  Zapisz({kKowalska, kSzewczenko, kNowak});
  // The middle record is changed, so there is a record to be copied on either side of it. It is
  // found by its passport number.
  const int zmienione =
      trelvin::ZmienOsoby(sciezka_, "EK1234567", RegulaKlucza::kPelna, [](RekordOsoby& r) {
        r.Nazwisko = "SZEWCZENKO-NOWAK";
        r.Koniec = "<koniec>";
      });
  EXPECT_EQ(zmienione, 1);
  // The expected bytes come from the same line builder with just the two changed fields replaced.
  // Item 28 of the changed record must therefore still be a bare 12, and the empty item of the
  // last record must still have no quotes.
  Osoba zmieniona = kSzewczenko;
  zmieniona.nazwisko = "SZEWCZENKO-NOWAK";
  zmieniona.koniec = "<koniec>";
  EXPECT_EQ(Zawartosc(),
            TekstPlikuOsob({LinieOsoby(kKowalska), LinieOsoby(zmieniona), LinieOsoby(kNowak)}));
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

TEST_F(PlikOsob, ReadingKeepsField28ByKind) {
  Zapisz({kKowalska, kSzewczenko, kNowak});
  const std::vector<RekordOsoby> osoby =
      trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kZeroLubPuste);
  ASSERT_EQ(osoby.size(), 3u);
  EXPECT_EQ(osoby[0].Pole28, platform::Variant("rez"));
  // A bare 12 has to stay a number: read as text, it would be written back in quotes and the bytes
  // of an untouched record would change.
  EXPECT_EQ(osoby[1].Pole28.Kind(), platform::VariantKind::kNumber);
  EXPECT_EQ(osoby[1].Pole28.Number(), 12);
  EXPECT_TRUE(osoby[2].Pole28.IsEmpty());
  // The file holds these letters in Windows-1250, so equality with a UTF-8 literal shows that
  // reading converts them.
  EXPECT_EQ(osoby[1].Ulica, "Śródmiejska");
  // The ten blanks after "X" belong to the value; a reader that trimmed items would lose them.
  EXPECT_EQ(osoby[1].DataZatrudnienia, "01-09-2005X          ");
  EXPECT_EQ(osoby[2].Nazwisko, "NOWAK");
  EXPECT_EQ(osoby[2].NumerOsoby, 3);
  EXPECT_EQ(osoby[2].StatusAktywnosci, 1);
  EXPECT_EQ(osoby[2].Koniec, "<koniec>");
}

// The key of a record whose citizenship was stored in each of the forms the
// operations count differently, under the rule each operation uses.
struct OperationCase {
  const char* operacja;
  std::string obywatelstwo;
  RegulaKlucza regula;
  // False means that the search by PESEL must return nothing, because the rule leaves the stored
  // citizenship uncounted.
  bool znalezionyPoPeselu;
};

// GoogleTest finds this by argument-dependent lookup and prints the operation's name for a
// parameter instead of its raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) {
  *os << c.operacja;
}

// PlikOsob already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class KeyOfAnOperation : public PlikOsob, public testing::WithParamInterface<OperationCase> {};

TEST_P(KeyOfAnOperation, FindsTheRecordByPeselOnlyWhenItsRuleCountsTheCitizenship) {
  Osoba osoba = kNowak;
  osoba.obywatelstwo = GetParam().obywatelstwo;
  // A passport number gives the record another possible key, so a citizenship that is not counted
  // does not leave it without one.
  osoba.paszport = "AB7654321";
  Zapisz({kKowalska, osoba});
  const auto poPeselu = trelvin::ZnajdzOsobe(sciezka_, kNowak.pesel, GetParam().regula);
  EXPECT_EQ(poPeselu.has_value(), GetParam().znalezionyPoPeselu) << GetParam().operacja;
  if (poPeselu) {
    // The record comes back with the counted citizenship, not the stored one: "", "0" or "01" has
    // become "POLSKIE".
    EXPECT_EQ(poPeselu->Obywatelstwo, "POLSKIE") << GetParam().operacja;
  }
}

// The same stored value gives different answers under different rules: "01" counts under kPelna
// but not under kZeroLubPuste, and an empty item counts under both but not under kWaska.
INSTANTIATE_TEST_SUITE_P(
    PersonFile, KeyOfAnOperation,
    testing::Values(OperationCase{"card's load, empty", "", RegulaKlucza::kZeroLubPuste, true},
                    OperationCase{"card's load, 0", "0", RegulaKlucza::kZeroLubPuste, true},
                    OperationCase{"card's load, 01", "01", RegulaKlucza::kZeroLubPuste, false},
                    OperationCase{"deletion, 01", "01", RegulaKlucza::kPelna, true},
                    OperationCase{"card's save, empty", "", RegulaKlucza::kPelna, true},
                    OperationCase{"narrow, empty", "", RegulaKlucza::kWaska, false}));

TEST_F(PlikOsob, ChangesEveryRecordOfTheKeyAndCountsTheirCitizenships) {
  // Two records share one PESEL, the second with citizenship "0". Both are changed because kPelna
  // counts "0" as Polish, and Kowalska between them must keep her telephone number.
  Osoba drugi = kNowak;
  drugi.obywatelstwo = "0";
  drugi.numer = 4;
  Zapisz({kNowak, kKowalska, drugi});
  const int zmienione = trelvin::ZmienOsoby(sciezka_, kNowak.pesel, RegulaKlucza::kPelna,
                                            [](RekordOsoby& r) { r.Telefon = "627000111"; });
  EXPECT_EQ(zmienione, 2);
  const auto osoby = trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kWaska);
  ASSERT_EQ(osoby.size(), 3u);
  EXPECT_EQ(osoby[0].Telefon, "627000111");
  EXPECT_EQ(osoby[1].Telefon, "627654321");
  EXPECT_EQ(osoby[2].Telefon, "627000111");
  EXPECT_EQ(osoby[2].Obywatelstwo, "POLSKIE");
}

TEST_F(PlikOsob, AChangeMatchingNoRecordLeavesTheFileAsItWas) {
  Osoba zero = kNowak;
  // A rewrite would turn this "0" into "POLSKIE", so equal bytes below prove that the file was not
  // replaced, even by a copy with no record changed.
  zero.obywatelstwo = "0";
  Zapisz({kKowalska, zero});
  const std::string przed = Zawartosc();
  EXPECT_EQ(trelvin::ZmienOsoby(sciezka_, "99999999999", RegulaKlucza::kPelna,
                                [](RekordOsoby& r) { r.Nazwisko = "X"; }),
            0);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

TEST_F(PlikOsob, ATypedDoubleQuoteKeepsTheFileInStep) {
  Zapisz({kKowalska, kNowak});
  // Items are delimited by double quotes, so one inside a value would end the item early and push
  // the following fields out of place. The writer puts two apostrophes for each.
  trelvin::ZmienOsoby(sciezka_, kKowalska.pesel, RegulaKlucza::kPelna,
                      [](RekordOsoby& r) { r.Ulica = "Aleja \"Róż\""; });
  const auto osoby = trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kPelna);
  ASSERT_EQ(osoby.size(), 2u);
  EXPECT_EQ(osoby[0].Ulica, "Aleja ''Róż''");
  // NrDomu is the item right after Ulica and would be the first to go wrong if the reader lost its
  // place.
  EXPECT_EQ(osoby[0].NrDomu, "12");
  EXPECT_EQ(osoby[1].Nazwisko, "NOWAK");
}

TEST_F(PlikOsob, AFileEndingInsideARecordIsError62AndChangesNothing) {
  std::vector<std::string> ucieta = LinieOsoby(kNowak);
  // Only item 41, the closing marker, is missing: the smallest cut that still leaves a record
  // incomplete.
  ucieta.resize(40);
  data_.WriteFile(kWzgledna, TekstPlikuOsob({LinieOsoby(kKowalska), ucieta}));
  const std::string przed = Zawartosc();
  EXPECT_EQ(testkit::ErrorNumber([&] { trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kPelna); }),
            platform::err::kInputPastEnd);
  // The record to be changed is whole and comes first; the error arises in the one after it. The
  // original must survive although a match was already found and changed.
  EXPECT_EQ(testkit::ErrorNumber([&] {
              trelvin::ZmienOsoby(sciezka_, kKowalska.pesel, RegulaKlucza::kPelna,
                                  [](RekordOsoby& r) { r.Nazwisko = "X"; });
            }),
            platform::err::kInputPastEnd);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

TEST_F(PlikOsob, AMissingFileIsError53) {
  // The folder is made so that just the file is missing; without the folder the error would be 76.
  std::filesystem::create_directories(data_.Path() / "SZKOLA" / "person");
  EXPECT_EQ(testkit::ErrorNumber([&] { trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kPelna); }),
            platform::err::kFileNotFound);
  EXPECT_EQ(testkit::ErrorNumber(
                [&] { trelvin::ZnajdzOsobe(sciezka_, kNowak.pesel, RegulaKlucza::kPelna); }),
            platform::err::kFileNotFound);
}

TEST_F(PlikOsob, TheSearchStopsAtTheFirstMatchBeforeADamagedRecord) {
  std::vector<std::string> ucieta = LinieOsoby(kNowak);
  // Ten lines are left of the second record, so reading on past the first would raise error 62. A
  // result here shows that the search stops at its match.
  ucieta.resize(10);
  data_.WriteFile(kWzgledna, TekstPlikuOsob({LinieOsoby(kKowalska), ucieta}));
  const auto znaleziona = trelvin::ZnajdzOsobe(sciezka_, kKowalska.pesel, RegulaKlucza::kPelna);
  ASSERT_TRUE(znaleziona.has_value());
  EXPECT_EQ(znaleziona->Imie, "ANNA");
}

TEST_F(PlikOsob, DeletingTheSecondOfFourRenumbersTheRest) {
  Osoba czwarta = kNowak;
  czwarta.pesel = "92020254321";
  czwarta.numer = 4;
  // The empty citizenship is there to be counted during the deletion, although this record is not
  // the one deleted.
  Osoba trzecia = kNowak;
  trzecia.obywatelstwo = "";
  Zapisz({kKowalska, kSzewczenko, trzecia, czwarta});
  // Collects the names the predicate is asked about, to show that it is consulted for the matching
  // key alone.
  std::vector<std::string> pytani;
  const int usuniete =
      trelvin::UsunOsobe(sciezka_, "EK1234567", RegulaKlucza::kPelna, [&](const RekordOsoby& r) {
        pytani.push_back(r.Nazwisko);
        return true;
      });
  EXPECT_EQ(usuniete, 1);
  EXPECT_EQ(pytani, std::vector<std::string>{"SZEWCZENKO"});
  // The narrow rule does not count an empty citizenship, so the "POLSKIE" found below must have
  // been written by the deletion and not supplied by this reading.
  const auto osoby = trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kWaska);
  ASSERT_EQ(osoby.size(), 3u);
  EXPECT_EQ(osoby[0].Nazwisko, "KOWALSKA");
  EXPECT_EQ(osoby[1].Pesel, kNowak.pesel);
  EXPECT_EQ(osoby[1].Obywatelstwo, "POLSKIE");
  EXPECT_EQ(osoby[2].Pesel, "92020254321");
  // Numbers follow the position in the file: the records that held 3 and 4 now hold 2 and 3.
  EXPECT_EQ(osoby[0].NumerOsoby, 1);
  EXPECT_EQ(osoby[1].NumerOsoby, 2);
  EXPECT_EQ(osoby[2].NumerOsoby, 3);
  EXPECT_FALSE(Istnieje("tym.dta"));
}

TEST_F(PlikOsob, DeletionDeclinedKeepsTheRecord) {
  Zapisz({kKowalska, kNowak});
  // The key matches, but the predicate has the last word, so the count is 0 and both records
  // remain.
  EXPECT_EQ(trelvin::UsunOsobe(sciezka_, kNowak.pesel, RegulaKlucza::kPelna,
                               [](const RekordOsoby&) { return false; }),
            0);
  EXPECT_EQ(trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kPelna).size(), 2u);
}

TEST_F(PlikOsob, AppendingMakesAMissingFileAndAddsAtTheEnd) {
  std::filesystem::create_directories(data_.Path() / "SZKOLA" / "person");
  RekordOsoby nowa = trelvin::RekordZastepczyOsoby();
  nowa.Nazwisko = "WIŚNIEWSKA";
  nowa.Pesel = "88050512345";
  trelvin::DopiszOsobe(sciezka_, nowa);
  // The PESEL is left as it was, so the second append also shows that a repeated key is accepted
  // and both records are kept.
  nowa.Nazwisko = "ZIELIŃSKI";
  nowa.NumerOsoby = 2;
  trelvin::DopiszOsobe(sciezka_, nowa);
  const auto osoby = trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kPelna);
  ASSERT_EQ(osoby.size(), 2u);
  EXPECT_EQ(osoby[0].Nazwisko, "WIŚNIEWSKA");
  EXPECT_EQ(osoby[1].NumerOsoby, 2);
}

// Adding an employee when the disk has room for only part of the record: the
// error goes to the caller and the person file still reads as before.
TEST_F(PlikOsob, AddingAPersonOnAFullDiskLeavesTheFileReadable) {
  Zapisz({kKowalska, kNowak});
  const std::string przed = Zawartosc();
  RekordOsoby nowa = trelvin::RekordZastepczyOsoby();
  nowa.Nazwisko = "WIŚNIEWSKA";
  // Forty bytes beyond the present length cannot hold the record, whose 41 line ends alone take
  // 82. The append therefore fails part of the way through, and the bytes already added must be
  // gone afterwards.
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(przed.size() + 40,
                                           [&] { trelvin::DopiszOsobe(sciezka_, nowa); }),
            platform::err::kPathFileAccess);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_EQ(trelvin::CzytajOsoby(sciezka_, RegulaKlucza::kPelna).size(), 2u);
}

TEST_F(PlikOsob, ThePlaceholderFileHoldsExactlyItsRecord) {
  std::filesystem::create_directories(data_.Path() / "SZKOLA" / "person");
  trelvin::ZapiszPlikOsob(sciezka_, trelvin::kTymczasowyOsob, {trelvin::RekordZastepczyOsoby()});
  std::string oczekiwany = "\"<Poczatek>\"\r\n\"Nowe\"\r\n\"Imie\"\r\n\"\"\r\n\"00000000000\"\r\n";
  // Fields 6 to 27 are text left empty, written as a pair of quotes. The empty Variant of field 28
  // gives a line with no quotes at all, so it cannot join either loop.
  for (int pole = 6; pole <= 27; ++pole)
    oczekiwany += "\"\"\r\n";
  oczekiwany += "\r\n";  // field 28: an empty item
  for (int pole = 29; pole <= 33; ++pole)
    oczekiwany += "\"\"\r\n";
  // Fields 34 to 41: the citizenship, four empty texts, status 0 and number 1 as bare numbers,
  // then the marker.
  oczekiwany += "\"POLSKIE\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n1\r\n\"<koniec>\"\r\n";
  EXPECT_EQ(Zawartosc(), oczekiwany);
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

}  // namespace
