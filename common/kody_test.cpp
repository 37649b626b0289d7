// The postal-code lookup: the five address globals from a table file in the
// program's "dane" folder, exact matching, and emptying when nothing matches.
#include "common/kody.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/global_state.h"
#include "platform/paths.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"

namespace {

// Four rows in Windows-1250, as the installation's table is written: "Śrem",
// "śremski", "Złotniki", "poznański", "Łódzkie" carry code page bytes.
constexpr char kTable[] =
    "\"62-800\",\"Kalisz\",\"Kalisz\",\"Kalisz\",\"Kalisz\",\"Wielkopolskie\"\r\n"
    "\"63-100\",\"\x8Crem\",\"\x8Crem\",\"\x8Crem\",\"\x9Cremski\",\"Wielkopolskie\"\r\n"
    "\"62-002\",\"Z\xB3otniki\",\"Suchy Las\",\"Suchy Las\",\"pozna\xF1ski\",\"Wielkopolskie\"\r\n"
    "\"98-200\",\"Sieradz\",\"Sieradz\",\"Sieradz\",\"sieradzki\",\"\xA3\xF3"
    "dzkie\"\r\n";

struct Address {
  std::string town, postOffice, commune, county, voivodeship;
  bool operator==(const Address&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the five texts when a comparison
// fails.
void PrintTo(const Address& a, std::ostream* out) {
  *out << a.town << " | " << a.postOffice << " | " << a.commune << " | " << a.county << " | "
       << a.voivodeship;
}

// The order must follow the fields of Address: all five are strings, so a swapped pair would still
// compile.
Address FoundAddress() {
  return {trelvin::MiejscowoscZKodu, trelvin::PocztaZKodu, trelvin::GminaZKodu,
          trelvin::PowiatZKodu, trelvin::WojewodztwoZKodu};
}

const Address kNothing{};
const Address kKalisz{"Kalisz", "Kalisz", "Kalisz", "Kalisz", "Wielkopolskie"};

// The program's folder points at a temporary folder for the test.
class PostalCodes : public testing::Test {
 protected:
  void SetUp() override { platform::SetProgramFolder(program.Path()); }
  // Both the program folder and the address globals are program-wide, so they are put back here
  // for the tests that run next.
  void TearDown() override {
    platform::SetProgramFolder(runningProgram);
    testkit::ResetState();
  }
  // Not part of SetUp, because some tests need the table absent or written under another name.
  void InstallTable() const { program.WriteFile("dane\\kody.dat", kTable); }

  // Read while the fixture is constructed, before SetUp changes the folder, so it holds the value
  // TearDown restores.
  std::filesystem::path runningProgram = platform::ProgramFolder();
  testkit::DataFolder program;
};

TEST_F(PostalCodes, AKnownCodeFillsTheFiveAddressFields) {
  InstallTable();
  struct Row {
    const char* code;
    Address address;
  };
  // The expected names are ordinary source text while the table holds code page bytes, so these
  // rows also check the conversion made on reading.
  for (const Row& row :
       {Row{"62-800", kKalisz}, Row{"63-100", {"Śrem", "Śrem", "Śrem", "śremski", "Wielkopolskie"}},
        Row{"62-002", {"Złotniki", "Suchy Las", "Suchy Las", "poznański", "Wielkopolskie"}},
        Row{"98-200", {"Sieradz", "Sieradz", "Sieradz", "sieradzki", "Łódzkie"}}}) {
    trelvin::SzukajKoduPocztowego(row.code);
    EXPECT_EQ(FoundAddress(), row.address) << row.code;
  }
}

TEST_F(PostalCodes, ACodeNotInTheTableEmptiesWhatAnEarlierLookupFound) {
  InstallTable();
  trelvin::SzukajKoduPocztowego("62-800");
  // Proves that the first lookup filled the fields; otherwise the empty result below could pass
  // without anything having been emptied.
  ASSERT_EQ(FoundAddress(), kKalisz);
  trelvin::SzukajKoduPocztowego("61-001");
  EXPECT_EQ(FoundAddress(), kNothing);
}

TEST_F(PostalCodes, OnlyTheExactCodeMatches) {
  InstallTable();
  // The last code carries the quotes that the table file has around its fields: they delimit the
  // text and are no part of the code compared.
  for (const char* code : {" 62-800", "62-800 ", "62800", "62-80", "", "\"62-800\""}) {
    // Fills the fields anew before each near miss, so that an empty result must come from the
    // lookup that follows.
    trelvin::SzukajKoduPocztowego("62-800");
    trelvin::SzukajKoduPocztowego(code);
    EXPECT_EQ(FoundAddress(), kNothing) << "[" << code << "]";
  }
}

TEST_F(PostalCodes, WithoutTheTableNoCodeMatches) {
  // Set by hand, since no lookup can fill them without a table: the fields must be emptied before
  // the lookup gives up on the missing file.
  trelvin::MiejscowoscZKodu = "Kalisz";
  trelvin::WojewodztwoZKodu = "Wielkopolskie";
  trelvin::SzukajKoduPocztowego("62-800");
  EXPECT_EQ(FoundAddress(), kNothing);
}

TEST_F(PostalCodes, TheTableIsFoundWithoutRegardToLetterCase) {
  // The lookup asks for "kody.dat", so on a file system that tells letter case apart this name is
  // found only if the path search ignores case.
  program.WriteFile("DANE\\Kody.DAT", kTable);
  trelvin::SzukajKoduPocztowego("62-800");
  EXPECT_EQ(FoundAddress(), kKalisz);
}

}  // namespace
