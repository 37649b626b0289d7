// The workbook reader on a small workbook kept beside the tests: numbers with
// and without a fraction, texts, a date, empty cells, a range inside a larger
// sheet, a sheet chosen by name or by position, and the errors of a missing file, a file that
// is no workbook, a missing sheet and a bad range.
#include "platform/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testkit/error_number.h"
#include "testkit/shipped_master_files.h"
#include "testkit/temporary_folder.h"

namespace {

using platform::Variant;
using platform::VariantKind;

std::string ZeszytTestowy() {
  return testkit::SourceTreeFile("platform/testdata/zeszyt.xls").string();
}

// A cell as "n:<number>", "t:<text>" or "-" for empty, so that the kind counts
// as well as the value (an empty cell equals the number 0 as values compare).
std::string OpisKomorki(const Variant& komorka) {
  switch (komorka.Kind()) {
    case VariantKind::kNumber:
      return "n:" + komorka.Text();
    case VariantKind::kText:
      return "t:" + komorka.Text();
    default:
      return "-";
  }
}

std::vector<std::vector<std::string>> Opisy(const std::vector<std::vector<Variant>>& komorki) {
  std::vector<std::vector<std::string>> opisy;
  for (const auto& wiersz : komorki) {
    auto& linia = opisy.emplace_back();
    for (const Variant& komorka : wiersz)
      linia.push_back(OpisKomorki(komorka));
  }
  return opisy;
}

TEST(WorkbookTest, RangesReadTheCellsOfTheNamedSheetRowByRow) {
  using Wiersze = std::vector<std::vector<std::string>>;
  const struct {
    const char* arkusz;
    const char* zakres;
    Wiersze komorki;
  } przypadki[] = {
      {"Arkusz1",
       "A2:J3",
       {{"n:2005", "t:styczeń", "n:1234.5", "n:.25", "-", "-", "-", "-", "-", "n:1234.75"},
        {"n:2005", "t:2005-03-31", "n:-12", "-", "-", "-", "-", "-", "-", "-"}}},
      {"Arkusz1", "A1:C1", {{"t:Rok", "t:Miesiąc", "t:Wynagrodzenie zasadnicze"}}},
      {"Arkusz1", "D4:E5", {{"-", "t:ąęłóśżź ĄĘŁ"}, {"-", "-"}}},
      {"Arkusz1", "J15", {{"n:99"}}},
      {"Arkusz1", "L17:M18", {{"t:poza tabelą", "-"}, {"-", "-"}}},
      {"Arkusz1", "Z40:AA40", {{"-", "-"}}},
      {"Pierwszy", "A1:B2", {{"t:tylko w pierwszym", "-"}, {"-", "-"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.arkusz) + " " + p.zakres);
    EXPECT_EQ(Opisy(platform::ReadWorkbookRange(ZeszytTestowy(), p.arkusz, p.zakres)), p.komorki);
  }
}

TEST(WorkbookTest, ASheetChosenByPositionCountsFromOne) {
  using Wiersze = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Opisy(platform::ReadWorkbookRange(ZeszytTestowy(), 1, "A1:B1")),
            (Wiersze{{"t:tylko w pierwszym", "-"}}));
  EXPECT_EQ(Opisy(platform::ReadWorkbookRange(ZeszytTestowy(), 2, "A1:B1")),
            (Wiersze{{"t:Rok", "t:Miesiąc"}}));
  for (const int pozycja : {0, -1, 3}) {
    SCOPED_TRACE(pozycja);
    EXPECT_EQ(testkit::ErrorNumber(
                  [&] { platform::ReadWorkbookRange(ZeszytTestowy(), pozycja, "A1:B1"); }),
              platform::err::kSubscriptOutOfRange);
  }
  EXPECT_EQ(testkit::ErrorNumber([] { platform::ReadWorkbookRange("/brak/zeszyt.xls", 1, "A1"); }),
            platform::err::kFileNotFound);
}

TEST(WorkbookTest, AWholeTableOfFifteenRowsOfTenCells) {
  const auto komorki = platform::ReadWorkbookRange(ZeszytTestowy(), "Arkusz1", "A1:J15");
  ASSERT_EQ(komorki.size(), 15u);
  for (const auto& wiersz : komorki)
    EXPECT_EQ(wiersz.size(), 10u);
  EXPECT_EQ(komorki[0][9].Text(), "Razem");
  EXPECT_EQ(komorki[14][9].Number(), 99);
}

TEST(WorkbookTest, AMissingFileAFileThatIsNoWorkbookAMissingSheetAndABadRangeFail) {
  const std::filesystem::path folder = testkit::MakeTemporaryFolder("zeszyt");
  const std::string tekstowy = (folder / "tekst.xls").string();
  std::ofstream(tekstowy) << "to nie jest zeszyt\n";
  const struct {
    std::string plik;
    const char* arkusz;
    const char* zakres;
    int blad;
  } przypadki[] = {
      {(folder / "brak.xls").string(), "Arkusz1", "A1:J15", platform::err::kFileNotFound},
      {folder.string(), "Arkusz1", "A1:J15", platform::err::kFileNotFound},
      {tekstowy, "Arkusz1", "A1:J15", platform::err::kSubscriptOutOfRange},
      {ZeszytTestowy(), "Arkusz2", "A1:J15", platform::err::kSubscriptOutOfRange},
      {testkit::SourceTreeFile("platform/testdata/bez_arkusza.xls").string(), "Arkusz1", "A1:J15",
       platform::err::kSubscriptOutOfRange},
      {ZeszytTestowy(), "arkusz1 ", "A1:J15", platform::err::kSubscriptOutOfRange},
      {ZeszytTestowy(), "Arkusz1", "1A:J15", platform::err::kInvalidCall},
      {ZeszytTestowy(), "Arkusz1", "J15:A1", platform::err::kInvalidCall},
      {ZeszytTestowy(), "Arkusz1", "A0", platform::err::kInvalidCall},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik + " " + p.arkusz + " " + p.zakres);
    EXPECT_EQ(
        testkit::ErrorNumber([&] { platform::ReadWorkbookRange(p.plik, p.arkusz, p.zakres); }),
        p.blad);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
