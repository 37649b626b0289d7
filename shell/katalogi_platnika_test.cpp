// The master files shipped with the program as a payer's folder tree receives
// them: the KEDU template whose numbered lines the full settlement set replaces,
// and the two letter templates the RTF editor opens.
#include "shell/katalogi_platnika.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/rtf.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/shipped_master_files.h"

namespace {

using namespace trelvin;
namespace fs = std::filesystem;

// Binary mode keeps each CR LF and every code page byte as stored. A file that cannot be opened
// reads as "".
std::string ZawartoscWzorca(const fs::path& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(wejscie), {});
}

// The lines of a file whose every line ends with CR LF.
std::vector<std::string> LinieCrLf(const std::string& tekst) {
  std::vector<std::string> linie;
  std::size_t poczatek = 0;
  // After each turn poczatek stands just past the last CR LF found. For "a\r\nb\r\n" it goes 0, 3,
  // 6 and ends at the size; for "a\r\nb" it stops at 3 of 4, the check below fails and "b" is not
  // returned.
  for (std::size_t koniec; (koniec = tekst.find("\r\n", poczatek)) != std::string::npos;
       poczatek = koniec + 2)
    linie.push_back(tekst.substr(poczatek, koniec - poczatek));
  EXPECT_EQ(poczatek, tekst.size()) << "text after the last CR LF";
  return linie;
}

class KatalogiPlatnika : public ::testing::Test {
 protected:
  // The master files, the program folder and SciezkaDanych must be set before the tree is made:
  // ZalozKatalogiPlatnika builds under the data folder and silently skips master files it does not
  // find, which would show only when a test reads the copy.
  void SetUp() override {
    testkit::ResetState();
    testkit::InstallShippedMasterFiles(folder.Home() / "program");
    platform::SetProgramFolder(folder.Home() / "program");
    SciezkaDanych = folder.Text();
    ZalozKatalogiPlatnika("FIRMALAKA", DrzewoPlatnika::kDodany);
  }
  void TearDown() override { platform::SetProgramFolder(poprzedni_); }

  // Takes a path inside the payer's folder with forward slashes, since it reads through
  // std::filesystem and not through the platform calls that made the tree.
  std::string Kopia(const std::string& sciezka) const {
    return ZawartoscWzorca(folder.Path() / "FIRMALAKA" / sciezka);
  }

  // Read while the fixture is constructed, before SetUp changes the program folder, so TearDown
  // can put the earlier one back.
  const fs::path poprzedni_ = platform::ProgramFolder();
  testkit::DataFolder folder;
};

// The full settlement set copies the template line by line, replaces lines by
// number in the settlement declaration (lines 1-142) and writes its own
// contribution report where the template's empty one stands.
TEST_F(KatalogiPlatnika, TheKeduTemplateHoldsTheDeclarationLinesAndAnEmptyContributionReport) {
  const std::string wzorzec = Kopia("Zus/wzorc.kdu");
  EXPECT_EQ(wzorzec, ZawartoscWzorca(testkit::ShippedMasterFolder() / "wzorc.kdu"));
  const std::vector<std::string> linie = LinieCrLf(wzorzec);
  ASSERT_GE(linie.size(), 143u);
  struct Linia {
    int numer;
    std::string tekst;
  };
  // Numbers count from 1. The blank lines are compared by their exact width, and a line added to
  // or removed from the template above an entry would shift it and fail here.
  const Linia oczekiwane[] = {
      {1, "<!DOCTYPE KEDU PUBLIC '-//ZUS//DTD KEDU 1.3//PL'["},
      {2, "<!ENTITY wersja '001.300' >"},
      {3, "<!ENTITY strona.kodowa 'ISO 8859-2' >]>"},
      {12, "<ZUSDRA.DP>"},
      {29, "<ZUSDRA>"},
      {31, " "},
      {32, std::string(8, ' ')},
      {37, "<DIPL>"},
      {50, "</DIPL>"},
      {51, "<INN7>"},
      {52, std::string(6, ' ')},
      {55, std::string(4, ' ')},
      {108, "<ZDRAV>"},
      {109, std::string(10, ' ')},
      {111, std::string(11, ' ')},
      {129, "<OPLS>"},
      {136, std::string(8, ' ')},
      {137, std::string(8, ' ')},
      {139, "</ZUSDRA>"},
      {142, "</ZUSDRA.DP>"},
      {143, "<ZUSRCA.DP>"},
  };
  for (const Linia& l : oczekiwane)
    EXPECT_EQ(linie[static_cast<std::size_t>(l.numer - 1)], l.tekst) << "line " << l.numer;
  const auto rca = std::find(linie.begin(), linie.end(), "<ZUSRCA>");
  ASSERT_NE(rca, linie.end());
  EXPECT_EQ(*(rca + 1), "</ZUSRCA>") << "no person in the template";
  EXPECT_EQ(linie.back(), "</KEDU>");
}

TEST_F(KatalogiPlatnika, TheLetterTemplatesAreCourierRtfThatTheEditorReads) {
  struct Przypadek {
    const char* plik;
    const char* tresc;
    const char* miejsceDoWymiany;
  };
  for (const Przypadek& p :
       {Przypadek{"Dokumenty/AngażN.rtf", "ustalam  Pani/Panu wynagrodzenie miesięczne",
                  "OsobaUpoważniona"},
        Przypadek{"Dokumenty/DodatekT.rtf", "przyznaję Pani/Panu dodatek trudnościowy",
                  "PODPIS PRACODAWCY"}}) {
    SCOPED_TRACE(p.plik);
    const std::string rtf = Kopia(p.plik);
    // A failed ASSERT leaves the whole test, so the second template is not checked when the first
    // is not RTF.
    ASSERT_TRUE(platform::IsRtf(rtf));
    const platform::RichText dokument = platform::ReadRtf(rtf, platform::CharFormat{});
    // The phrases are sought in the decoded text, not in the raw RTF, and as UTF-8 so that their
    // Polish letters compare with the literals above.
    const std::string tekst = platform::EncodeUtf8(dokument.text);
    EXPECT_NE(tekst.find(p.tresc), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(p.miejsceDoWymiany), std::string::npos) << tekst;
    // Guards front() below, which must not be called on an empty container. Only the first
    // format's font is compared.
    ASSERT_FALSE(dokument.formats.empty());
    EXPECT_EQ(dokument.formats.front().fontName, "Courier");
  }
}

}  // namespace
