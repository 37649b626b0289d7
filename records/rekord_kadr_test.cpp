// The personnel file: its creation and append from the person file, the search
// and the saves by key, records kept byte for byte, and damaged files.
#include "records/rekord_kadr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/error.h"
#include "records/rekord_osoby.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using trelvin::RegulaKlucza;
using trelvin::RekordKadr;
using trelvin::RekordOsoby;

// Starts from the placeholder person record and overrides only what these tests look at. The
// insurance number and tax number are the same for everybody, so a copied value can be checked on
// whichever employee is convenient.
RekordOsoby OsobaKadr(const std::string& nazwisko, const std::string& imie,
                      const std::string& pesel, const std::string& obywatelstwo,
                      const std::string& paszport = "") {
  RekordOsoby osoba = trelvin::RekordZastepczyOsoby();
  osoba.Nazwisko = nazwisko;
  osoba.Imie = imie;
  osoba.Pesel = pesel;
  osoba.Obywatelstwo = obywatelstwo;
  osoba.Paszport = paszport;
  osoba.Nip = "7781234567";
  osoba.KodUbezpieczenia = "011000";
  osoba.Ulica = "Kościuszki";
  return osoba;
}

// The three employees cover the ways a key is decided: citizenship "POLSKIE" and citizenship "0"
// both lead to the PESEL, while the third has a foreign citizenship and an empty PESEL, so only
// the passport number can find her.
const RekordOsoby kKadryKowalskiej = OsobaKadr("KOWALSKA", "ANNA", "85123101234", "POLSKIE");
const RekordOsoby kKadryNowaka = OsobaKadr("NOWAK", "PIOTR", "90010112345", "0");
const RekordOsoby kKadrySzewczenko =
    OsobaKadr("SZEWCZENKO", "OKSANA", "", "UKRAIŃSKIE", "EK1234567");

class PlikKadr : public testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the assignments below, so that it cannot undo them.
    testkit::ResetState();
    trelvin::SciezkaDanych = data_.Text();
    trelvin::SkrotPlatnika = "SZKOLA";
    trelvin::SkrotListy = "NAUCZ";
    // Only the folder is made here. Each test writes its own person file, and one leaves it out on
    // purpose.
    std::filesystem::create_directories(data_.Path() / "SZKOLA" / "person");
    // Must follow the three assignments above, because the path is built from them; it is the same
    // file that Zawartosc opens as SZKOLA\person\NAUCZ.kdr.
    sciezka_ = trelvin::SciezkaPlikuKadr();
  }

  void ZapiszOsoby(const std::vector<RekordOsoby>& osoby) {
    trelvin::ZapiszPlikOsob(trelvin::SciezkaPlikuOsob(), trelvin::kTymczasowyOsob, osoby);
  }

  // The raw text of the file, for the tests that compare it byte for byte, line ends and quotes
  // included.
  std::string Zawartosc() const { return data_.ReadFile("SZKOLA\\person\\NAUCZ.kdr"); }
  bool Istnieje(const char* nazwa) const {
    return std::filesystem::exists(data_.Path() / "SZKOLA" / "person" / nazwa);
  }

  // The records of the file in order, whatever their keys.
  std::vector<RekordKadr> Rekordy() const {
    // Reads without any key rule, so a citizenship appears exactly as the file stores it and not
    // as a search would count it. A file cut inside a record raises error 62 here instead of
    // giving a short list.
    platform::RecordReader plik(sciezka_);
    std::vector<RekordKadr> rekordy;
    while (!plik.Eof())
      rekordy.push_back(trelvin::CzytajRekordKadr(plik));
    return rekordy;
  }

  testkit::DataFolder data_;
  std::string sciezka_;
};

TEST_F(PlikKadr, CreationMakesARecordForEveryEmployeeWithTheCopiesAsRead) {
  ZapiszOsoby({kKadryKowalskiej, kKadryNowaka, kKadrySzewczenko});
  // This test writes no file at this path, so a creation that read SciezkaOsob instead of the
  // person file beside `sciezka_` could not produce the three records expected below.
  const std::string biezacaLista = data_.Text() + "\\SZKOLA\\person\\ADM.per";
  trelvin::SciezkaOsob = biezacaLista;
  trelvin::ZalozPlikKadr(sciezka_);
  // The list's person file is read beside its personnel file; the current
  // list, which may be another, stays as the list chooser set it.
  EXPECT_EQ(trelvin::SciezkaOsob, biezacaLista);
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  const RekordKadr& nowak = rekordy[1];
  EXPECT_EQ(nowak.Poczatek, "<Poczatek>");
  EXPECT_EQ(nowak.Nazwisko, "NOWAK");
  EXPECT_EQ(nowak.Nip, "7781234567");
  EXPECT_EQ(nowak.KodUbezpieczenia, "011000");
  // Creation copies the "0" as it stands. The append test expects "POLSKIE" for the same employee,
  // because there the citizenship is written as the key rule counts it.
  EXPECT_EQ(nowak.Obywatelstwo, "0");
  EXPECT_EQ(nowak.Plec, "");
  // The end mark also tells how a record was made: small "k" from the creation, capital "K" from
  // the append.
  EXPECT_EQ(nowak.Koniec, "<koniec>");
  EXPECT_EQ(rekordy[2].Paszport, "EK1234567");
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

TEST_F(PlikKadr, EveryRecordIs109QuotedLines) {
  ZapiszOsoby({kKadryKowalskiej});
  trelvin::ZalozPlikKadr(sciezka_);
  // The expected text is built by position: 10 lines here, 43 empty ones for fields 11 to 53, the
  // passport as field 54, 54 empty ones for fields 55 to 108 and the end mark, which makes 10 + 43
  // + 1 + 54 + 1 = 109.
  std::string oczekiwany =
      "\"<Poczatek>\"\r\n\"KOWALSKA\"\r\n\"ANNA\"\r\n\"\"\r\n\"85123101234\"\r\n"
      "\"7781234567\"\r\n\"\"\r\n\"011000\"\r\n\"\"\r\n\"POLSKIE\"\r\n";
  for (int pole = 11; pole <= 53; ++pole)
    oczekiwany += "\"\"\r\n";
  oczekiwany += "\"\"\r\n";  // field 54, the passport
  for (int pole = 55; pole <= 108; ++pole)
    oczekiwany += "\"\"\r\n";
  oczekiwany += "\"<koniec>\"\r\n";
  EXPECT_EQ(Zawartosc(), oczekiwany);
}

TEST_F(PlikKadr, CreationWithoutAPersonFileIsError53AndMakesNothing) {
  // The folder exists and only the person file is missing, so the error is 53 and not 76 for a
  // missing folder.
  EXPECT_EQ(testkit::ErrorNumber([&] { trelvin::ZalozPlikKadr(sciezka_); }),
            platform::err::kFileNotFound);
  EXPECT_FALSE(Istnieje("NAUCZ.kdr"));
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

TEST_F(PlikKadr, AppendAddsTheMissingEmployeeAndKeepsTheOthersByteForByte) {
  ZapiszOsoby({kKadryKowalskiej});
  trelvin::ZalozPlikKadr(sciezka_);
  // Gives the first record a value the person file does not have. If the append made the old
  // records anew from the person file, this text would be lost and the comparison below would
  // fail.
  trelvin::ZmienKadry(sciezka_, kKadryKowalskiej.Pesel, RegulaKlucza::kZeroLubPuste,
                      [](RekordKadr& r) { r.Stanowisko = "nauczyciel dyplomowany"; });
  const std::string przed = Zawartosc();
  ZapiszOsoby({kKadryKowalskiej, kKadryNowaka});

  EXPECT_TRUE(trelvin::DopiszKadry(sciezka_, kKadryNowaka.Pesel, RegulaKlucza::kZeroLubPuste));
  // Only the beginning is compared, since the new record has to follow the untouched old bytes.
  EXPECT_EQ(Zawartosc().substr(0, przed.size()), przed);
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[1].Nazwisko, "NOWAK");
  // The person file holds "0" for this employee; the append stores the counted citizenship.
  EXPECT_EQ(rekordy[1].Obywatelstwo, "POLSKIE");
  EXPECT_EQ(rekordy[1].Koniec, "<Koniec>");
}

TEST_F(PlikKadr, AppendForAKeyThePersonFileLacksChangesNothing) {
  ZapiszOsoby({kKadryKowalskiej});
  trelvin::ZalozPlikKadr(sciezka_);
  const std::string przed = Zawartosc();
  // An unknown employee is reported by the return value, not by an error.
  EXPECT_FALSE(trelvin::DopiszKadry(sciezka_, "99999999999", RegulaKlucza::kZeroLubPuste));
  EXPECT_EQ(Zawartosc(), przed);
}

TEST_F(PlikKadr, AnEmptyCitizenshipIsFoundByPeselAndSavedAsPolish) {
  ZapiszOsoby({kKadryKowalskiej, OsobaKadr("NOWAK", "PIOTR", "90010112345", "")});
  trelvin::ZalozPlikKadr(sciezka_);
  const auto znaleziony =
      trelvin::ZnajdzKadry(sciezka_, "90010112345", RegulaKlucza::kZeroLubPuste);
  ASSERT_TRUE(znaleziony.has_value());
  // Creation stored the empty text, so "POLSKIE" comes from the rule kZeroLubPuste, applied while
  // the record is read for its key.
  EXPECT_EQ(znaleziony->Obywatelstwo, "POLSKIE");
  EXPECT_EQ(trelvin::ZmienKadry(sciezka_, "90010112345", RegulaKlucza::kZeroLubPuste,
                                [](RekordKadr& r) { r.StanCywilny = "żonaty"; }),
            1);
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  // The change above sets only the marital status. The citizenship became "POLSKIE" in the file
  // because a save writes back the record with its counted citizenship.
  EXPECT_EQ(rekordy[1].Obywatelstwo, "POLSKIE");
  EXPECT_EQ(rekordy[1].StanCywilny, "żonaty");
}

TEST_F(PlikKadr, AForeignerIsFoundByPassport) {
  ZapiszOsoby({kKadryKowalskiej, kKadrySzewczenko});
  trelvin::ZalozPlikKadr(sciezka_);
  // The Polish employee stands first in the file and has another key, so the search has to pass
  // her record before it reaches this one.
  const auto znaleziony = trelvin::ZnajdzKadry(sciezka_, "EK1234567", RegulaKlucza::kZeroLubPuste);
  ASSERT_TRUE(znaleziony.has_value());
  EXPECT_EQ(znaleziony->Imie, "OKSANA");
  EXPECT_EQ(znaleziony->Paszport, "EK1234567");
}

TEST_F(PlikKadr, TheSearchShowsTheFirstOfTwoAndTheSaveChangesBoth) {
  // The same employee stands at places 0 and 2 with another between them, so a save that stopped
  // at the first match would leave the last record unchanged, and one that ignored the key would
  // change the middle one.
  ZapiszOsoby({kKadryNowaka, kKadryKowalskiej, kKadryNowaka});
  trelvin::ZalozPlikKadr(sciezka_);
  trelvin::ZmienKadry(sciezka_, kKadryNowaka.Pesel, RegulaKlucza::kZeroLubPuste,
                      [](RekordKadr& r) { r.JezykObcyI = "angielski B2"; });
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 3u);
  EXPECT_EQ(rekordy[0].JezykObcyI, "angielski B2");
  EXPECT_EQ(rekordy[1].JezykObcyI, "");
  EXPECT_EQ(rekordy[2].JezykObcyI, "angielski B2");

  const auto pierwszy =
      trelvin::ZnajdzKadry(sciezka_, kKadryNowaka.Pesel, RegulaKlucza::kZeroLubPuste);
  ASSERT_TRUE(pierwszy.has_value());
  EXPECT_EQ(pierwszy->Nazwisko, "NOWAK");
  EXPECT_EQ(pierwszy->JezykObcyI, "angielski B2");
}

TEST_F(PlikKadr, ASaveMatchingNoRecordLeavesTheFileAsItWas) {
  ZapiszOsoby({kKadryKowalskiej, kKadryNowaka});
  trelvin::ZalozPlikKadr(sciezka_);
  // The second record still holds citizenship "0", which a rewrite would turn into "POLSKIE".
  // Equal bytes therefore show that the file was not replaced at all, not merely that no record
  // was passed to the change.
  const std::string przed = Zawartosc();
  EXPECT_EQ(trelvin::ZmienKadry(sciezka_, "EK0000000", RegulaKlucza::kZeroLubPuste,
                                [](RekordKadr& r) { r.Plec = "KOBIETA"; }),
            0);
  EXPECT_EQ(Zawartosc(), przed);
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

TEST_F(PlikKadr, ATypedDoubleQuoteKeepsTheFileInStep) {
  ZapiszOsoby({kKadryKowalskiej, kKadryNowaka});
  trelvin::ZalozPlikKadr(sciezka_);
  trelvin::ZmienKadry(sciezka_, kKadryKowalskiej.Pesel, RegulaKlucza::kZeroLubPuste,
                      [](RekordKadr& r) {
                        // The double quote also delimits the items in the file, so each one typed
                        // is stored as two apostrophes. Left as it is, it could end the item early
                        // and shift the fields after it, which is why the next field and the next
                        // record are checked too.
                        r.Praca1 = "Szkoła \"Orlęta\"";
                        r.PracaOd1 = "01-09-2005";
                      });
  const std::vector<RekordKadr> rekordy = Rekordy();
  ASSERT_EQ(rekordy.size(), 2u);
  EXPECT_EQ(rekordy[0].Praca1, "Szkoła ''Orlęta''");
  EXPECT_EQ(rekordy[0].PracaOd1, "01-09-2005");
  EXPECT_EQ(rekordy[1].Nazwisko, "NOWAK");
}

TEST_F(PlikKadr, AFileEndingInsideARecordIsError62AndChangesNothing) {
  ZapiszOsoby({kKadryKowalskiej, kKadryNowaka});
  trelvin::ZalozPlikKadr(sciezka_);
  std::string ucieta = Zawartosc();
  // Cuts off the last line, so the second record keeps 108 of its 109 items while the first stays
  // whole.
  ucieta.resize(ucieta.size() - std::string("\"<koniec>\"\r\n").size());
  data_.WriteFile("SZKOLA\\person\\NAUCZ.kdr", ucieta);
  EXPECT_EQ(testkit::ErrorNumber([&] {
              // The key is that of the cut record, because a search for the first employee would
              // return before reaching the damage.
              trelvin::ZnajdzKadry(sciezka_, kKadryNowaka.Pesel, RegulaKlucza::kZeroLubPuste);
            }),
            platform::err::kInputPastEnd);
  EXPECT_EQ(testkit::ErrorNumber([&] {
              // The key matches the complete first record, yet the save fails as well, since it
              // has to read every record to rewrite the file. The change already made to the first
              // record must not reach the file.
              trelvin::ZmienKadry(sciezka_, kKadryKowalskiej.Pesel, RegulaKlucza::kZeroLubPuste,
                                  [](RekordKadr& r) { r.Plec = "KOBIETA"; });
            }),
            platform::err::kInputPastEnd);
  EXPECT_EQ(Zawartosc(), ucieta);
  EXPECT_FALSE(Istnieje("tymcz.dta"));
}

}  // namespace
