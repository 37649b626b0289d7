// The printout of the contribution set: a person's line and the totals character
// for character, long and short names, the ordinal in its three places or whole, an empty
// set, only saved corrections, and a missing or broken set ending the document.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "common/kolumny_tabeli.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/zus_fixture.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_zus;

// On a base of 3000 the rates come to 9.76% or 292,80, 1.5% or 45,00 and 2.45% or 73,50. The
// health base is 3000 less these three, 2588,70, and 9% of it rounds to 232,98.
const char kLiniaNowak[] =
    "|  1| NOWAK                ANNA          |    3000,00|    292,80|     45,00|     73,50|"
    "    2588,70|    232,98|";
const char kRazemNowak[] =
    "|   | Razem                              |    3000,00|    292,80|     45,00|     73,50|"
    "    2588,70|    232,98|";

// A person whose pension, disability and sickness contributions are all due.
RekordRCP OsobaWydruku(const std::string& nazwisko, const std::string& imie,
                       const std::string& pesel, double podstawa) {
  RekordRCP r = RekordZus(nazwisko, imie, pesel, podstawa);
  // Without both switches the line would not charge the 45,00 and 73,50 that the expected lines
  // hold; a test wanting one off clears it afterwards.
  r.FlagaRentowa = r.FlagaChorobowa = 1;
  return r;
}

class WydrukRCPTest : public ZusTest {
 protected:
  void SetUp() override {
    ZusTest::SetUp();
    NazwiskoAdministratora = "KOWALSKA";
    ImieAdministratora = "EWA";
  }

  // Opens the grid on the set and prints it.
  std::vector<std::string> Drukuj(const std::vector<RekordRCP>& zbior) {
    // The set must be on disk before frmRCP is first used, since loading reads the file and a
    // missing or empty set closes the window.
    ZapiszZbior(zbior);
    frmRCP->CmdDrukujRCA.Click();
    // The capture gathers the whole test's documents, so this helper can be called only once in a
    // test.
    EXPECT_EQ(drukarka.Documents().size(), 1u);
    EXPECT_TRUE(drukarka.Documents().back().ended);
    return drukarka.Texts();
  }

  testkit::PrinterCapture drukarka;
};

TEST_F(WydrukRCPTest, OnePersonPrintsTheInsuredPersonsShares) {
  const std::vector<std::string> linie =
      Drukuj({OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000)});

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "social_insurance/testdata/jedna_osoba.txt"));
  ASSERT_GE(linie.size(), 10u);
  EXPECT_EQ(linie[7], kLiniaNowak);
  EXPECT_EQ(linie[9], kRazemNowak);
  // The title is checked because the blank line before it is printed before the font is set.
  EXPECT_EQ(drukarka.Documents()[0].pages[0].lines[1].font.name, "Courier New");
}

// The line charges what the settlement file declares: pension and disability
// on the base under the yearly ceiling (item 8), sickness on the whole base
// (item 9), nothing whose switch is off.
TEST_F(WydrukRCPTest, ALineChargesWhatTheSettlementFileDeclares) {
  RekordRCP pulap = OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000);
  // Only the capped base is lowered: pension and disability fall to 97,60 and 15,00, while
  // sickness stays at 2.45% of the whole 3000, 73,50.
  pulap.PodstawaZUS = 1000;
  RekordRCP bezChorobowej = OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000);
  bezChorobowej.FlagaChorobowa = 0;
  const struct {
    const char* opis;
    RekordRCP rekord;
    const char* kwoty;  // base to sickness
  } przypadki[] = {
      {"under the ceiling", pulap, "|    1000,00|     97,60|     15,00|     73,50|"},
      {"sickness switch off", bezChorobowej, "|    3000,00|    292,80|     45,00|      0,00|"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    OdNowa();
    testkit::PrinterCapture wlasna;
    ZapiszZbior({p.rekord});

    frmRCP->CmdDrukujRCA.Click();

    ASSERT_GE(wlasna.Texts().size(), 8u);
    // The ordinal and names take 41 characters: 1 + 3 + 2 + 20 + 1 + 14. The next 46 are the base
    // cell of 12 with its bar, three cells of 11 and the closing bar.
    EXPECT_EQ(wlasna.Texts()[7].substr(41, 46), p.kwoty);
  }
}

TEST_F(WydrukRCPTest, NamesAndOrdinalsFillTheirPlaces) {
  struct Przypadek {
    std::string nazwisko;
    std::string imie;
    std::string lp;
    std::string poczatek;
  };
  // The surname of 27 letters is cut to 20, while the ordinal 1234 is kept whole and widens its
  // column by one. The leading space of " 12" goes when the ordinal is read as a number, and
  // alignment to 3 puts one back.
  for (const Przypadek& p : std::vector<Przypadek>{
           {"KONSTANTYNOPOLITAŃCZYKOWSKA", "EWA", " 1",
            "|  1| KONSTANTYNOPOLITAŃCZ EWA           |"},
           {"NOWAK", "ANNA", " 12", "| 12| NOWAK                ANNA          |"},
           {"NOWAK", "ANNA", "1234", "|1234| NOWAK                ANNA          |"},
       }) {
    SCOPED_TRACE(p.nazwisko + p.lp);
    OdNowa();
    testkit::PrinterCapture wlasna;
    RekordRCP r = OsobaWydruku(p.nazwisko, p.imie, "85031512345", 3000);
    r.Lp = p.lp;
    ZapiszZbior({r});

    frmRCP->CmdDrukujRCA.Click();

    ASSERT_GE(wlasna.Texts().size(), 8u);
    EXPECT_EQ(wlasna.Texts()[7].substr(0, p.poczatek.size()), p.poczatek);
    // The heading must widen with the person's line, so their bars have to stand at the same
    // places even for 1234.
    EXPECT_EQ(PozycjeKresek(wlasna.Texts()[7]), PozycjeKresek(wlasna.Texts()[4]));
  }
}

TEST_F(WydrukRCPTest, EmptySetPrintsHeadingTotalsAndFooter) {
  ZapiszZbior({OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000)});
  ASSERT_TRUE(frmRCP->Visible());
  // The set is emptied only once the window is open, as loading an empty one would close it.
  // Printing reads the file again and so finds no people.
  ZapiszZbior({});

  frmRCP->CmdDrukujRCA.Click();

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "social_insurance/testdata/pusty_zbior.txt"));
  EXPECT_TRUE(drukarka.Documents().back().ended);
}

TEST_F(WydrukRCPTest, OnlySavedCorrectionsArePrinted) {
  ZapiszZbior({OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000)});
  // This changes the grid cell alone; the file still holds 3000, which is what the printout reads.
  frmRCP->MSFlexGrid1.SetTextMatrix(1, 5, "5000");

  frmRCP->CmdDrukujRCA.Click();
  EXPECT_EQ(drukarka.Texts().at(7), kLiniaNowak);

  frmRCP->MSFlexGrid1.SetTextMatrix(1, 5, "5000");
  frmRCP->cmdZapiszZmiany.Click();
  frmRCP->CmdDrukujRCA.Click();
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  EXPECT_EQ(drukarka.Documents()[1].Texts().at(7).substr(41, 12), "|    5000,00");
}

// A base one digit wider than its column and contributions wider than theirs
// are printed whole; the columns widen in the heading, the rulings and every
// line, the other person's line among them.
TEST_F(WydrukRCPTest, AnAmountWiderThanItsColumnWidensTheWholeTable) {
  // The second base gives 123456789,00 (12 characters in a column of 11), pension 12049382,61 (11
  // in 10) and health base 106530863,22 (12 in 11). The other contributions take exactly 10, so
  // just three columns widen by one.
  const std::vector<std::string> linie =
      Drukuj({OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000),
              OsobaWydruku("KOWALSKI", "JAN", "80010112345", 123456789)});
  ASSERT_GE(linie.size(), 12u);
  EXPECT_EQ(linie[4],
            "|Lp.| Nazwisko i imie                    |Postawa ZUS |Skł.Emeryt "
            "|Skł.Rentow|Skł.Chorob|PodstawaZdr |Skł.Zdrowo|");
  EXPECT_EQ(linie[7],
            "|  1| NOWAK                ANNA          |     3000,00|     292,80|     45,00|"
            "     73,50|     2588,70|    232,98|");
  EXPECT_NE(linie[9].find("|123456789,00|12049382,61|1851851,84|"), std::string::npos);
  for (std::size_t i = 3; i < 12; ++i)
    EXPECT_EQ(PozycjeKresek(linie[i]), PozycjeKresek(linie[4])) << linie[i];
}

TEST_F(WydrukRCPTest, MissingOrBrokenSetEndsTheDocument) {
  ZapiszZbior({OsobaWydruku("NOWAK", "ANNA", "85031512345", 3000)});
  ASSERT_TRUE(frmRCP->Visible());
  const std::string zbior = BajtyZbioru();
  struct Przypadek {
    std::string tresc;  // empty: no set file
    std::string komunikat;
    int styl;
    int odpowiedz;
  };
  // A missing file fails while being opened, step 3, which has its own message. The other case
  // appends 100 bytes of a second record, so the first reads whole and the next runs past the end:
  // error 62 in step 4.
  for (const Przypadek& p : std::vector<Przypadek>{
           {"", "Zestawienie to można wykonać tylko po wykonaniu zestawu RCP do ZUS !",
            platform::mb::kYesNo + platform::mb::kInformation, platform::answer::kYes},
           {zbior + zbior.substr(0, 100), "Błąd nr.62 w linii 4", platform::mb::kCritical,
            platform::answer::kOk},
       }) {
    SCOPED_TRACE(p.komunikat);
    if (p.tresc.empty())
      std::filesystem::remove(folder.Path() / "ORVETA" / "zus" / "rcp0903.dta");
    else
      folder.WriteFile("ORVETA\\zus\\rcp0903.dta", p.tresc);
    testkit::PrinterCapture wlasna;
    testkit::ScriptedDialogs dialogi;
    // The answer is queued before the click because the message appears during it; the printing
    // code does not use the reply.
    dialogi.Answer(p.odpowiedz);

    frmRCP->CmdDrukujRCA.Click();

    ASSERT_EQ(dialogi.Shown().size(), 1u);
    EXPECT_EQ(dialogi.Shown()[0].prompt, p.komunikat);
    EXPECT_EQ(dialogi.Shown()[0].style, p.styl);
    // The title is printed before the set is read, so a document has already begun when the
    // reading fails and must still be ended.
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    EXPECT_TRUE(wlasna.Documents()[0].ended);
    EXPECT_TRUE(frmRCP->Visible());
  }
}

}  // namespace
