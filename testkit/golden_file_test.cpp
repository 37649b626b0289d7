// Golden files: printed pages compared whole with the file, a missing or differing
// file named with the way to refresh it, and the refresh writing what was printed;
// a written file's lines as its golden file keeps them, and a failure naming
// the output.
#include "testkit/golden_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/printer.h"
#include "testkit/data_folder.h"
#include "testkit/printer_capture.h"
#include "testkit/record_layout.h"

namespace {

using platform::Printer;

// Two pages of a document: a heading with Polish letters, an empty line, and a
// line ending in blanks, then one line on the second page.
void PrintTwoPages() {
  Printer.Print(" LISTA płac za październik");
  Printer.Print();
  Printer.Print(" Razem   ");
  Printer.NewPage();
  Printer.Print(" strona 2");
  Printer.EndDoc();
}

const std::string kTwoPages = " LISTA płac za październik\n\n Razem   \n\f\n strona 2\n";

// Each test starts without TRELVIN_REFRESH_GOLDEN, also when the run refreshing
// the golden files set it, and the run's value comes back afterwards.
class GoldenFile : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv(kRefresh)) {
      runValue_ = value;
    }
    ClearRefresh();
  }
  void TearDown() override {
    if (runValue_) {
      SetRefresh(runValue_->c_str());
    } else {
      ClearRefresh();
    }
  }

  static void SetRefresh(const char* value) { setenv(kRefresh, value, 1); }
  static void ClearRefresh() { unsetenv(kRefresh); }

  // What was printed against the golden file of that name in the data folder.
  testing::AssertionResult Matches(const char* goldenFile) const {
    return testkit::MatchesGoldenFile(capture, data.Path() / goldenFile);
  }

  testkit::DataFolder data;
  testkit::PrinterCapture capture;

 private:
  static constexpr const char* kRefresh = "TRELVIN_REFRESH_GOLDEN";
  std::optional<std::string> runValue_;
};

std::string Message(const testing::AssertionResult& result) {
  return result.message();
}

TEST_F(GoldenFile, ComparesThePagesWholeWithAFormFeedLineBetweenThem) {
  data.WriteFile("lista.txt", kTwoPages);
  PrintTwoPages();

  EXPECT_TRUE(Matches("lista.txt"));
}

TEST_F(GoldenFile, NamesTheFirstDifferenceAndTheFileToRefresh) {
  PrintTwoPages();
  const struct {
    const char* golden;
    const char* message;
  } cases[] = {
      {" LISTA płac za październik\n\n Razem\n\f\n strona 2\n", "line 3 differs at character 7"},
      {" LISTA płac za październik\n\n Razem   \n strona 2\n", "line 4 differs at character 1"},
      {" LISTA płac za październik\n\n Razem   \n\f\n strona 2\n\n", "first missing line is \"\""},
  };
  for (const auto& golden : cases) {
    data.WriteFile("lista.txt", golden.golden);
    const testing::AssertionResult result = Matches("lista.txt");
    ASSERT_FALSE(result) << golden.message;
    EXPECT_NE(Message(result).find(golden.message), std::string::npos) << Message(result);
    EXPECT_NE(Message(result).find("lista.txt (TRELVIN_REFRESH_GOLDEN=1 rewrites it"),
              std::string::npos)
        << Message(result);
  }
}

TEST_F(GoldenFile, AMissingFileFailsWithTheWayToWriteIt) {
  PrintTwoPages();

  const testing::AssertionResult result = Matches("brak.txt");
  ASSERT_FALSE(result);
  EXPECT_NE(Message(result).find("brak.txt; write it from this printout with "
                                 "TRELVIN_REFRESH_GOLDEN=1"),
            std::string::npos)
      << Message(result);
}

TEST_F(GoldenFile, RefreshWritesThePrintedPagesOverTheFile) {
  data.WriteFile("wydruki\\lista.txt", "stara lista\r\n");
  PrintTwoPages();
  SetRefresh("1");
  EXPECT_TRUE(Matches("wydruki/lista.txt"));
  EXPECT_TRUE(Matches("nowy/folder/lista.txt"));
  ClearRefresh();
  EXPECT_EQ(data.ReadFile("wydruki\\lista.txt"), kTwoPages);
  EXPECT_EQ(data.ReadFile("nowy\\folder\\lista.txt"), kTwoPages);
  EXPECT_TRUE(Matches("wydruki/lista.txt"));
}

TEST_F(GoldenFile, OnlyTheValueOneAsksForARefresh) {
  data.WriteFile("lista.txt", "stara lista\n");
  PrintTwoPages();
  SetRefresh("0");

  EXPECT_FALSE(Matches("lista.txt"));
  EXPECT_EQ(data.ReadFile("lista.txt"), "stara lista\n");
}

TEST_F(GoldenFile, NothingPrintedMatchesAnEmptyFile) {
  data.WriteFile("pusta.txt", "");
  EXPECT_TRUE(Matches("pusta.txt"));
}

// A written file in its code page read as UTF-8 lines: CR LF ends a line
// unmarked, a line feed alone or a last line without an end is marked, and the
// temporary folder's path becomes its stand-in wherever it stands.
TEST_F(GoldenFile, AWrittenFileIsReadAsLinesWithItsLineEndsAndPlaceholders) {
  const std::string tekst = "\"ŚLUSARZ\",\"" + data.Text() + "\\karta\"\r\nzłoty\nkoniec";
  data.WriteFile("plik.dta", platform::FromUtf8(tekst, platform::CodePage::kWindows1250));

  EXPECT_EQ(testkit::WrittenFileLines(data.Path() / "plik.dta", platform::CodePage::kWindows1250,
                                      {{data.Text(), "<folder danych>"}}),
            (std::vector<std::string>{"\"ŚLUSARZ\",\"<folder danych>\\karta\"", "złoty<LF>",
                                      "koniec<no CR LF>"}));
}

// A named output's failure names the output, the golden file and the line.
TEST_F(GoldenFile, AFailureNamesTheOutputTheFileAndTheLine) {
  data.WriteFile("karta.txt", "pierwsza\ndruga\n");

  const testing::AssertionResult result = testkit::MatchesGoldenFile(
      "kartoteka A2603", {"pierwsza", "druha"}, data.Path() / "karta.txt");

  ASSERT_FALSE(result);
  EXPECT_NE(Message(result).find("output \"kartoteka A2603\": line 2 differs at character 4"),
            std::string::npos)
      << Message(result);
  EXPECT_NE(Message(result).find("karta.txt (TRELVIN_REFRESH_GOLDEN=1"), std::string::npos)
      << Message(result);
}

// A record file's failure names the record and the item, with its field name,
// where the lines first differ: within a line of several items, on a line of
// its own, and at a record the output lacks.
TEST_F(GoldenFile, ARecordFilesFailureNamesTheRecordAndTheItem) {
  const testkit::RecordLayout karta("records/rekord_karty.cpp", "ZaKazdymPolem");
  const testkit::RecordLayout sumy("records/rekord_sum_godzin.cpp", "Pola", {"SkladkaFGSPZakladu"});
  std::vector<std::string> karty(2 * karta.Names().size(), "0");
  std::string tekstKart;
  for (const std::string& linia : karty) {
    tekstKart += linia + "\n";
  }
  data.WriteFile("karta.txt", tekstKart);
  data.WriteFile("sumy.txt", "\"A2603\",,100,\"x,y\",7\n");
  std::vector<std::string> inneKarty = karty;
  inneKarty[karta.Names().size() + 26] = "20000";
  const struct {
    const char* nazwa;
    const testkit::RecordLayout* uklad;
    std::vector<std::string> linie;
    const char* plik;
    std::string miejsce;
  } przypadki[] = {
      {"an item within a line",
       &sumy,
       {"\"A2603\",,100,\"x,y\",8"},
       "sumy.txt",
       "record 1, item 5 (SumaSkladkaZdrowotna): line 1 differs"},
      {"a line of its own", &karta, inneKarty, "karta.txt",
       "record 2, item 27 (ROR): line 204 differs"},
      {"a missing record", &karta, {}, "karta.txt", "record 1, item 1 (Poczatek): 0 lines"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const testing::AssertionResult result =
        testkit::MatchesGoldenFile("plik", p.linie, data.Path() / p.plik, p.uklad);
    ASSERT_FALSE(result);
    EXPECT_NE(Message(result).find("output \"plik\": " + p.miejsce), std::string::npos)
        << Message(result);
  }
}

// The layouts name every item of their records, in the file's order: the walk's
// helpers, array fields and loops over fields' members included.
TEST(RecordLayout, NamesEveryItemOfTheRecordInTheFilesOrder) {
  const struct {
    testkit::RecordLayout uklad;
    std::size_t pozycje;
    std::size_t numer;  // an item looked at, from 1
    const char* nazwa;
  } przypadki[] = {
      {{"records/rekord_karty.cpp", "ZaKazdymPolem"}, 177, 50, "Potracenie1"},
      {{"records/rekord_rcp.cpp", "ZaKazdymPolemRCP"}, 84, 71, "PodatekBrutto"},
      {{"records/rekord_pit11.cpp", "KazdePole"}, 108, 45, "Pole45"},
      {{"records/rekord_pit4.cpp", "KazdePole"}, 65, 18, "SumaWyplat.razem"},
      {{"records/rekord_sum_listy.cpp", "ZaKazdymPolem"}, 66, 66, "SumaZasilkiDoWyplaty"},
      {{"records/rekord_sum_godzin.cpp", "Pola", {"SkladkaFGSPZakladu"}},
       39,
       39,
       "SkladkaFGSPZakladu"},
      {{"records/rekord_sum_dodatkow.cpp", "Pola", {"SkladkaFGSPZakladu"}},
       39,
       3,
       "SumaPodstawaZUS"},
      {{"records/rekord_listy_dodatkowej.cpp", "Pola"}, 44, 40, "RazemKwota"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::vector<std::string> nazwy = p.uklad.Names();
    EXPECT_EQ(nazwy.size(), p.pozycje);
    ASSERT_GE(nazwy.size(), p.numer);
    EXPECT_EQ(nazwy[p.numer - 1], p.nazwa);
  }
}

// A golden file that no output compares with any more is named; a folder whose
// every file is used passes.
TEST_F(GoldenFile, AGoldenFileNoOutputWritesIsNamed) {
  data.WriteFile("wzorce\\karta.txt", "");
  data.WriteFile("wzorce\\stara_lista.txt", "");
  data.WriteFile("wzorce\\stary_pasek.txt", "");

  const testing::AssertionResult result =
      testkit::NoUnusedGoldenFiles(data.Path() / "wzorce", {"karta.txt", "lista.txt"});

  ASSERT_FALSE(result);
  EXPECT_NE(Message(result).find("no output writes any more, in "), std::string::npos)
      << Message(result);
  EXPECT_TRUE(Message(result).ends_with(": stara_lista.txt stary_pasek.txt")) << Message(result);
  EXPECT_TRUE(testkit::NoUnusedGoldenFiles(data.Path() / "wzorce",
                                           {"karta.txt", "stara_lista.txt", "stary_pasek.txt"}));
}

}  // namespace
