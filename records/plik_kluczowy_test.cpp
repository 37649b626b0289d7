// The keyed file on a small record of three items whose key is its code in
// capitals: the search, change, deletion and append by key, a missing key, two
// records of one key, what each operation reads, and damaged or missing files.
#include "records/plik_kluczowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/text.h"
#include "testkit/data_folder.h"
#include "testkit/error_number.h"
#include "testkit/full_disk.h"

namespace {

using trelvin::PlikKluczowy;

struct Wpis {
  std::string Kod;  // the key; a lower-case code counts in capitals
  std::string Nazwa;
  int Numer = 0;
};

Wpis CzytajWpis(platform::RecordReader& plik) {
  Wpis wpis;
  plik.Input(wpis.Kod, wpis.Nazwa, wpis.Numer);
  return wpis;
}

void ZapiszWpis(platform::RecordWriter& plik, const Wpis& wpis) {
  plik.Write(wpis.Kod);
  plik.Write(wpis.Nazwa);
  plik.Write(wpis.Numer);
}

// The key leaves the counted form in the record, as the citizenship of the
// person records is left counted.
std::string KluczWpisu(Wpis& wpis) {
  wpis.Kod = platform::UCase(wpis.Kod);
  return wpis.Kod;
}

std::string LiniaWpisu(const std::string& kod, const std::string& nazwa, int numer) {
  return "\"" + kod + "\"\r\n\"" + nazwa + "\"\r\n" + std::to_string(numer) + "\r\n";
}

const std::string kAnna = LiniaWpisu("a1", "ANNA", 1);
const std::string kBogdan = LiniaWpisu("b2", "BOGDAN", 2);
const std::string kAdam = LiniaWpisu("A1", "ADAM", 3);

class KeyedFile : public testing::Test {
 protected:
  PlikKluczowy<Wpis> Plik() {
    return {data_.Text() + "\\wpisy.dta", CzytajWpis, ZapiszWpis, [this](Wpis& wpis) {
              przeczytane_.push_back(wpis.Nazwa);
              return KluczWpisu(wpis);
            }};
  }

  void Zapisz(const std::string& zawartosc) const { data_.WriteFile("wpisy.dta", zawartosc); }
  std::string Zawartosc() const { return data_.ReadFile("wpisy.dta"); }
  bool KopiaZostala() const { return std::filesystem::exists(data_.Path() / "tymcz.dta"); }

  testkit::DataFolder data_;
  std::vector<std::string> przeczytane_;  // each record whose key was taken: the records read
};

TEST_F(KeyedFile, SearchGivesTheFirstRecordOfTheKeyAndReadsNoFurther) {
  Zapisz(kAnna + kBogdan + kAdam + "\"c3\"\r\n");  // a damaged record after the match
  const auto znaleziony = Plik().Znajdz("A1");
  ASSERT_TRUE(znaleziony.has_value());
  EXPECT_EQ(znaleziony->Nazwa, "ANNA");
  EXPECT_EQ(znaleziony->Kod, "A1");  // as the key left it
  EXPECT_EQ(przeczytane_, std::vector<std::string>{"ANNA"});
}

TEST_F(KeyedFile, SearchForAMissingKeyReadsEveryRecordAndGivesNothing) {
  Zapisz(kAnna + kBogdan + kAdam);
  EXPECT_FALSE(Plik().Znajdz("Z9").has_value());
  EXPECT_FALSE(Plik().Znajdz("a1").has_value());  // keys compare exactly, after counting
  EXPECT_EQ(przeczytane_.size(), 6u);
  EXPECT_EQ(przeczytane_.back(), "ADAM");
}

TEST_F(KeyedFile, ReadingAllGivesEveryRecordAsItsKeyLeavesIt) {
  Zapisz(kAnna + kBogdan);
  const std::vector<Wpis> wpisy = Plik().Wszystkie();
  ASSERT_EQ(wpisy.size(), 2u);
  EXPECT_EQ(wpisy[0].Kod, "A1");
  EXPECT_EQ(wpisy[1].Numer, 2);
  EXPECT_EQ(przeczytane_, (std::vector<std::string>{"ANNA", "BOGDAN"}));
}

TEST_F(KeyedFile, ChangeReachesEveryRecordOfTheKeyAndWritesTheOthersCounted) {
  Zapisz(kAnna + kBogdan + kAdam);
  const int zmienione = Plik().Zmien("A1", "tymcz.dta", [](Wpis& w) { w.Nazwa += " Z"; });
  EXPECT_EQ(zmienione, 2);
  EXPECT_EQ(Zawartosc(), LiniaWpisu("A1", "ANNA Z", 1) + LiniaWpisu("B2", "BOGDAN", 2) +
                             LiniaWpisu("A1", "ADAM Z", 3));
  EXPECT_EQ(przeczytane_, (std::vector<std::string>{"ANNA", "BOGDAN", "ADAM"}));
  EXPECT_FALSE(KopiaZostala());
}

TEST_F(KeyedFile, ChangeOfAMissingKeyLeavesTheFileAsItWas) {
  Zapisz(kAnna + kBogdan);
  EXPECT_EQ(Plik().Zmien("Z9", "tymcz.dta", [](Wpis& w) { w.Nazwa = "?"; }), 0);
  EXPECT_EQ(Zawartosc(), kAnna + kBogdan);  // not even the keys counted
  EXPECT_FALSE(KopiaZostala());
}

// Deletions from the file ANNA (a1), BOGDAN (b2), ADAM (A1); the records kept
// are renumbered 1, 2, 3 ...
struct DeletionCase {
  const char* opis;
  std::string klucz;
  std::function<bool(const Wpis&)> czyUsunac;
  int usuniete;
  std::string zostaje;
  std::vector<std::string> pytani;
};

void PrintTo(const DeletionCase& c, std::ostream* os) {
  *os << c.opis;
}

class KeyedFileDeletion : public KeyedFile, public testing::WithParamInterface<DeletionCase> {};

TEST_P(KeyedFileDeletion, LeavesOutTheRecordsOfTheKeyTheQuestionAllows) {
  const DeletionCase& c = GetParam();
  Zapisz(kAnna + kBogdan + kAdam);
  std::vector<std::string> pytani;
  std::function<bool(const Wpis&)> czyUsunac;
  if (c.czyUsunac) {
    czyUsunac = [&](const Wpis& w) {
      pytani.push_back(w.Nazwa);
      return c.czyUsunac(w);
    };
  }
  const int usuniete =
      Plik().Usun(c.klucz, "tymcz.dta", czyUsunac, [](Wpis& w, int numer) { w.Numer = numer; });
  EXPECT_EQ(usuniete, c.usuniete);
  EXPECT_EQ(Zawartosc(), c.zostaje);
  EXPECT_EQ(pytani, c.pytani);
  EXPECT_EQ(przeczytane_.size(), 3u);
  EXPECT_FALSE(KopiaZostala());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedFileDeletion,
    testing::Values(
        DeletionCase{
            "every record of the key", "A1", nullptr, 2, LiniaWpisu("B2", "BOGDAN", 1), {}},
        DeletionCase{"only those the question allows",
                     "A1",
                     [](const Wpis& w) { return w.Nazwa == "ADAM"; },
                     1,
                     LiniaWpisu("A1", "ANNA", 1) + LiniaWpisu("B2", "BOGDAN", 2),
                     {"ANNA", "ADAM"}},
        DeletionCase{"a missing key still rewrites the file",
                     "Z9",
                     [](const Wpis&) { return true; },
                     0,
                     LiniaWpisu("A1", "ANNA", 1) + LiniaWpisu("B2", "BOGDAN", 2) +
                         LiniaWpisu("A1", "ADAM", 3),
                     {}}));

TEST_F(KeyedFile, AppendAddsAtTheEndAndMakesAMissingFile) {
  Plik().Dopisz({"c3", "CEZARY", 1});
  Plik().Dopisz({"A1", "ANNA", 2});
  EXPECT_EQ(Zawartosc(), LiniaWpisu("c3", "CEZARY", 1) + LiniaWpisu("A1", "ANNA", 2));
  EXPECT_TRUE(przeczytane_.empty());
}

TEST_F(KeyedFile, AppendThroughACopyKeepsTheRecordsAsRead) {
  Zapisz(kAnna + kBogdan);
  Plik().Dopisz({"a1", "ADAM", 3}, "tymcz.dta");  // no search for the key
  EXPECT_EQ(Zawartosc(), kAnna + kBogdan + LiniaWpisu("a1", "ADAM", 3));
  EXPECT_TRUE(przeczytane_.empty());
  EXPECT_FALSE(KopiaZostala());
}

TEST_F(KeyedFile, AppendThroughACopyToAMissingFileIsError53) {
  EXPECT_EQ(testkit::ErrorNumber([&] {
              Plik().Dopisz({"c3", "CEZARY", 1}, "tymcz.dta");
            }),
            platform::err::kFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(data_.Path() / "wpisy.dta"));
  EXPECT_FALSE(KopiaZostala());
}

TEST_F(KeyedFile, EveryRewriteOfAFileEndingInsideARecordIsError62AndChangesNothing) {
  const std::string ucieta = kAnna + "\"b2\"\r\n\"BOGDAN\"\r\n";
  Zapisz(ucieta);
  const std::vector<std::function<void()>> zmiany = {
      [&] { Plik().Zmien("A1", "tymcz.dta", [](Wpis& w) { w.Numer = 9; }); },
      [&] { Plik().Usun("A1", "tymcz.dta"); },
      [&] {
        Plik().Dopisz({"c3", "CEZARY", 3}, "tymcz.dta");
      },
  };
  for (const auto& zmiana : zmiany) {
    EXPECT_EQ(testkit::ErrorNumber(zmiana), platform::err::kInputPastEnd);
    EXPECT_EQ(Zawartosc(), ucieta);
    EXPECT_FALSE(KopiaZostala());
  }
}

TEST_F(KeyedFile, ARewriteNotByKeyWritesEachRecordAsTheCallbackLeftIt) {
  Zapisz(kAnna + kBogdan);
  trelvin::Przepisanie<Wpis> przepisanie;
  przepisanie.naRekord = [](Wpis& w, int pozycja) {
    w.Nazwa += std::to_string(pozycja);
    return pozycja == 1 ? trelvin::Los::kPomin : trelvin::Los::kZapisz;
  };
  Plik().Przepisz("tymcz.dta", przepisanie);
  EXPECT_EQ(Zawartosc(), LiniaWpisu("b2", "BOGDAN2", 2));
}

// Every entry of a folder, by name.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file named like the temporary file of its own rewrite, in any letter case:
// the rewrite's copy is a file of its own, so a failed rewrite keeps the file
// byte for byte, a good one replaces it, and no copy stays either way.
TEST(KeyedFileNamedLikeItsTemporaryFile, KeepsOrReplacesItWhole) {
  const struct {
    const char* plik;
    const char* tymczasowy;
  } przypadki[] = {
      {"TYMCZ.dta", "TYMCZ.dta"}, {"TYMCZ.dta", "tymcz.dta"}, {"BAZA1.dta", "baza1.dta"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    testkit::DataFolder data;
    const PlikKluczowy<Wpis> plik(data.Text() + "\\bazy\\" + p.plik, CzytajWpis, ZapiszWpis,
                                  KluczWpisu);
    const std::string uszkodzony = kAnna + "\"b2\"\r\n";
    data.WriteFile(std::string("bazy\\") + p.plik, uszkodzony);
    EXPECT_EQ(testkit::ErrorNumber([&] {
                plik.Dopisz({"c3", "CEZARY", 3}, p.tymczasowy);
              }),
              platform::err::kInputPastEnd);
    EXPECT_EQ(data.ReadFile(std::string("bazy\\") + p.plik), uszkodzony);
    EXPECT_EQ(Entries(data.Path() / "bazy"), std::vector<std::string>{p.plik});

    data.WriteFile(std::string("bazy\\") + p.plik, kAnna);
    plik.Dopisz({"c3", "CEZARY", 3}, p.tymczasowy);
    EXPECT_EQ(data.ReadFile(std::string("bazy\\") + p.plik), kAnna + LiniaWpisu("c3", "CEZARY", 3));
    EXPECT_EQ(Entries(data.Path() / "bazy"), std::vector<std::string>{p.plik});
  }
}

// A disk with room for only part of the record: the append fails with the
// write error and the file keeps exactly what it had, so it still reads.
TEST_F(KeyedFile, AnAppendThatFindsTheDiskFullLeavesTheFileAsItWas) {
  Zapisz(kAnna);
  const int blad = testkit::ErrorNumberOnFullDisk(kAnna.size() + 5, [&] {
    Plik().Dopisz({"c3", "CEZARY", 3});
  });
  EXPECT_EQ(blad, platform::err::kPathFileAccess);
  EXPECT_EQ(Zawartosc(), kAnna);
  EXPECT_EQ(Plik().Wszystkie().size(), 1u);
}

TEST_F(KeyedFile, AnAppendThatFindsTheDiskFullLeavesNoNewFile) {
  EXPECT_EQ(testkit::ErrorNumberOnFullDisk(5,
                                           [&] {
                                             Plik().Dopisz({"c3", "CEZARY", 3});
                                           }),
            platform::err::kPathFileAccess);
  EXPECT_FALSE(std::filesystem::exists(data_.Path() / "wpisy.dta"));
}

}  // namespace
