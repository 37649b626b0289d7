// The workbook reader on a small workbook kept beside the tests: numbers with
// and without a fraction, texts, a date, empty cells, a range inside a larger
// sheet, a sheet chosen by name or by position, and the errors of a missing file, a file that
// is no workbook, a missing sheet and a bad range; and stand-in reader programs
// that hang, crash or answer wrongly, each only an error of the read.
#include "platform/workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  std::filesystem::create_symlink(folder / "brak.xls", folder / "nigdzie.xls");
  std::filesystem::create_directory_symlink(folder, folder / "folder.xls");
  ASSERT_EQ(::mkfifo((folder / "kolejka.xls").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "urzadzenie.xls");
  const struct {
    std::string plik;
    const char* arkusz;
    const char* zakres;
    int blad;
  } przypadki[] = {
      {(folder / "brak.xls").string(), "Arkusz1", "A1:J15", platform::err::kFileNotFound},
      {(folder / "nigdzie.xls").string(), "Arkusz1", "A1:J15", platform::err::kFileNotFound},
      {folder.string(), "Arkusz1", "A1:J15", platform::err::kPathFileAccess},
      {(folder / "folder.xls").string(), "Arkusz1", "A1:J15", platform::err::kPathFileAccess},
      {(folder / "kolejka.xls").string(), "Arkusz1", "A1:J15", platform::err::kPathFileAccess},
      {(folder / "urzadzenie.xls").string(), "Arkusz1", "A1:J15", platform::err::kPathFileAccess},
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

// A stand-in for the reader program for the time of a test: a script whose body
// is given, which first records its arguments, one a line, beside itself.
class StandInReader {
 public:
  explicit StandInReader(const std::string& body)
      : folder_(testkit::MakeTemporaryFolder("trelvin-reader-")),
        previous_(platform::SetWorkbookReader(folder_ / "czytnik")) {
    std::ofstream(folder_ / "czytnik")
        << "#!/bin/sh\n"
        << "printf '%s\\n' \"$@\" > '" << Arguments().string() << "'\n"
        << body << "\n";
    std::filesystem::permissions(folder_ / "czytnik", std::filesystem::perms::owner_all);
  }
  ~StandInReader() {
    platform::SetWorkbookReader(previous_);
    std::filesystem::remove_all(folder_);
  }
  StandInReader(const StandInReader&) = delete;
  StandInReader& operator=(const StandInReader&) = delete;

  std::string ArgumentsGiven() const {
    std::ifstream in(Arguments());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path Arguments() const { return folder_ / "argumenty.txt"; }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST(WorkbookTest, TheReaderIsGivenTheSheetTheFileAndTheRangeAsArguments) {
  const std::string zeszyt = ZeszytTestowy();
  const StandInReader czytnik("exit 0");
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::ReadWorkbookRange(zeszyt, "Arkusz 1", "B2:C2"); }),
            platform::err::kSubscriptOutOfRange);
  EXPECT_EQ(czytnik.ArgumentsGiven(), "--sheet\nArkusz 1\n" + zeszyt + "\nB2:C2\n");
  EXPECT_EQ(testkit::ErrorNumber([&] { platform::ReadWorkbookRange(zeszyt, 2, "A1"); }),
            platform::err::kSubscriptOutOfRange);
  EXPECT_EQ(czytnik.ArgumentsGiven(), "--position\n2\n" + zeszyt + "\nA1\n");
}

TEST(WorkbookTest, AReaderThatCrashesHangsOrAnswersWronglyIsNoWorkbook) {
  const struct {
    const char* opis;
    const char* skrypt;
    int blad;
  } przypadki[] = {
      {"well-formed cells", "printf 'CT\\003\\000\\000\\000abcEZ'", 0},
      {"well-formed cells, then a failure", "printf 'CT\\003\\000\\000\\000abcEZ'; exit 3",
       platform::err::kSubscriptOutOfRange},
      {"a crash", "kill -SEGV $$", platform::err::kSubscriptOutOfRange},
      {"a cell too few", "printf 'CEZ'", platform::err::kSubscriptOutOfRange},
      {"text instead of cells", "echo 'Arkusz1: abc'", platform::err::kSubscriptOutOfRange},
      {"no file, said", "printf 'X5\\000\\000\\000Z'", platform::err::kFileNotFound},
      {"endless output", "exec cat /dev/zero", platform::err::kSubscriptOutOfRange},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const StandInReader czytnik(p.skrypt);
    EXPECT_EQ(
        testkit::ErrorNumber([] { platform::ReadWorkbookRange(ZeszytTestowy(), 1, "A1:B1"); }),
        p.blad);
  }
}

// A hanging reader is killed once its time is out, long before it would end by
// itself (a minute), however loaded the machine: at the program's own time and
// at a time a program set. The test programs' generous time is given back after.
TEST(WorkbookTest, AReaderThatHangsIsKilledAfterItsTime) {
  using std::chrono::milliseconds;
  const struct {
    const char* opis;
    milliseconds ustawiony;
    milliseconds czas;
  } przypadki[] = {
      {"the program's own time", milliseconds::zero(), platform::kWorkbookReaderTime},
      {"a time set", milliseconds(1500), milliseconds(1500)},
  };
  const StandInReader czytnik("exec sleep 60");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const milliseconds poprzedni = platform::SetWorkbookReaderTime(p.ustawiony);
    EXPECT_EQ(platform::WorkbookReaderTime(), p.czas);
    const auto poczatek = std::chrono::steady_clock::now();
    EXPECT_EQ(testkit::ErrorNumber([] { platform::ReadWorkbookRange(ZeszytTestowy(), 1, "A1"); }),
              platform::err::kSubscriptOutOfRange);
    const auto trwalo = std::chrono::steady_clock::now() - poczatek;
    platform::SetWorkbookReaderTime(poprzedni);
    EXPECT_GE(trwalo, p.czas);
    EXPECT_LT(trwalo, std::chrono::seconds(30));
  }
}

// A reader that is not there, may not be run or holds no program is told apart
// from a missing or damaged workbook.
TEST(WorkbookTest, AReaderProgramThatIsMissingOrCannotStartIsError429) {
  const std::filesystem::path folder = testkit::MakeTemporaryFolder("czytnik");
  std::ofstream(folder / "bez_prawa") << "#!/bin/sh\nexit 0\n";
  std::ofstream(folder / "smieci") << "to nie program\n";
  std::filesystem::permissions(folder / "smieci", std::filesystem::perms::owner_all);
  const std::filesystem::path czytniki[] = {"/brak/trelvin_workbook_reader", folder / "bez_prawa",
                                            folder / "smieci", folder};
  for (const std::filesystem::path& czytnik : czytniki) {
    SCOPED_TRACE(czytnik);
    const std::filesystem::path poprzedni = platform::SetWorkbookReader(czytnik);
    EXPECT_EQ(testkit::ErrorNumber([] { platform::ReadWorkbookRange(ZeszytTestowy(), 1, "A1"); }),
              platform::err::kCannotCreateObject);
    platform::SetWorkbookReader(poprzedni);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
