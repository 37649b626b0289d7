// The PIT-4 printout: every line with its font size for a natural person on a
// laser printer, the other payer kind and printer kinds, fields cut and padded to
// their boxes, the totals row as the window holds it, a refusal and a printer
// failure.
#include "income_tax/druk_pit4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "income_tax/frm_pit4.h"
#include "income_tax/pit4_fixture.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "testkit/printer_capture.h"

namespace trelvin {
namespace {

std::string Sp(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Each printed line as "<size>:<text>".
std::vector<std::string> LinieZRozmiarem(const testkit::PrinterCapture& capture) {
  std::vector<std::string> linie;
  for (const testkit::CapturedPage& strona : capture.Documents().back().pages) {
    for (const testkit::CapturedLine& l : strona.lines)
      linie.push_back(platform::Str(l.font.size).substr(1) + ":" + l.text);
  }
  return linie;
}

std::vector<std::string> Powtorz(int ile, const std::string& linia) {
  return std::vector<std::string>(static_cast<std::size_t>(ile), linia);
}

void Dolacz(std::vector<std::string>& linie,
            std::initializer_list<std::vector<std::string>> czesci) {
  for (const std::vector<std::string>& czesc : czesci)
    linie.insert(linie.end(), czesc.begin(), czesc.end());
}

class DrukPit4Test : public Pit4Test {
 protected:
  void SetUp() override {
    Pit4Test::SetUp();
    MarginesWydruku = "   ";
    RodzajDrukarki = "L";
    NipPlatnika = "1234567890";
    UrzadSkarbowyPlatnika = "US Poznań";
    RodzajPlatnika = "F";
    NazwaPlatnika = "ORVETA";
    NazwiskoPlatnika = "Kowalski";
    ImiePlatnika = "Jan";
    DataUrodzeniaPlatnika = "01-02-1960";
    WojewodztwoPlatnika = "wielkopolskie";
    PowiatPlatnika = "poznański";
    GminaPlatnika = "Swarzędz";
    UlicaPlatnika = "Długa";
    NumerDomuPlatnika = "12";
    LokalPlatnika = "3";
    MiejscowoscPlatnika = "Swarzędz";
    KodPocztowyPlatnika = "62-020";
    PocztaPlatnika = "Swarzędz";
    ImieAdministratora = "Anna";
    NazwiskoAdministratora = "Nowak";
  }

  // The page printed by "&Drukuj" after Yes, with the window's totals computed
  // from a count of 12 and amounts typed with decimal commas.
  std::vector<std::string> Drukuj(const std::string& sumaWyplat = "5000,5") {
    frmPit4->TxtIlosc1.SetText("12");
    frmPit4->txtSumaWyplat1.SetText(sumaWyplat);
    frmPit4->txtPobrane1.SetText("350,25");
    frmPit4->txtOdliczone1.SetText("300,25");
    frmPit4->txtZaliczka1.SetText("370");
    frmPit4->cmdWylicz.Click();
    dialogi.Answer(platform::answer::kYes);
    frmPit4->CmdDrukujPIT4.Click();
    return LinieZRozmiarem(drukarka);
  }

  testkit::PrinterCapture drukarka;
};

// The lines before the line of the tax office, without the printer kinds' lines.
std::vector<std::string> PoczatekStrony(const std::string& linia14) {
  std::vector<std::string> l = {"12:"};
  Dolacz(l, {Powtorz(3, "8:"),
             {"12:      1 2 3 4 5 6 7 8 9 0"},
             Powtorz(7, "7:"),
             {"12:" + Sp(29) + "0 3" + Sp(8) + "2 0 0 9", linia14}});
  return l;
}

TEST_F(DrukPit4Test, APageForANaturalPersonOnALaserPrinter) {
  std::vector<std::string> oczekiwane = PoczatekStrony("10:");
  const std::string M = "   ";
  Dolacz(
      oczekiwane,
      {Powtorz(7, "12:"),
       {"12:" + M + Sp(36) + "US Poznań"},
       Powtorz(4, "12:"),
       {"12:" + M + Sp(50) + "XX"},
       Powtorz(2, "12:"),
       {"12:" + M + Sp(5) + "Kowalski Jan 01-02-1960"},
       Powtorz(4, "8:"),
       {"12:" + M + "     P O L S K A       wielkopolskie" + Sp(18) + "poznański", "12:",
        "12:" + M + Sp(5) + "Swarzędz" + Sp(14) + "Długa" + Sp(25) + Sp(6) + "12" + Sp(6) + Sp(3) +
            "3",
        "12:", "12:" + M + Sp(5) + "Swarzędz" + Sp(12) + Sp(24) + "62-020" + Sp(10) + "Swarzędz"},
       Powtorz(5, "12:"),
       {"8:", "14:" + M + " Zestawienie zaliczek do PiT-4 za miesiąc 03-2009",
        "14:", "12:" + M + "|============|============|===================|===========|",
        "12:" + M + "| Liczba     |Suma brutto | Składka zdrowotna |Zaliczka na|",
        "12:" + M + "| pracowników|  wypłat    |Pobrana  |Odliczona|  podatek  |",
        "12:" + M + "|============|============|=========|=========|===========|",
        "12:" + M + "|------------|------------|---------|---------|-----------|",
        "12:" + M + "|          12|     5000,50|   350,25|   300,25|     370,00|",
        "12:" + M + "|============|============|=========|=========|===========|"},
       Powtorz(3, "12:"),
       {"12:" + M + " Wykonał  Anna" + Sp(16) + "  Nowak",
        "12:", "12:" + M + " .....................................15-03-2009", "12:"}});

  EXPECT_TRUE(testkit::SameLines(Drukuj(), oczekiwane));
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_EQ(drukarka.Documents()[0].name, "PIT-4 ORVETA 03 2009");
  const platform::TextFont& czcionka = drukarka.Documents()[0].pages[0].lines[0].font;
  EXPECT_EQ(czcionka.name, "Courier New");
  EXPECT_TRUE(czcionka.bold);
}

struct PrzypadekDrukarki {
  std::string rodzaj;
  std::string linia14;
  std::size_t liczbaLinii;
};

// A sum of wages one digit wider than its 12-character column is printed whole:
// the column widens in every line of the table, the health title still spans
// its two columns.
// The payer's NIP is spread into its boxes on the page only: a second
// printout, and every form after it, shows it as the first did.
TEST_F(DrukPit4Test, PrintingAgainShowsThePayersNipAsTheFirstTime) {
  const std::vector<std::string> pierwszy = Drukuj();
  EXPECT_TRUE(testkit::SameLines(Drukuj(), pierwszy));
  EXPECT_EQ(NipPlatnika, "1234567890");
}

TEST_F(DrukPit4Test, AnAmountWiderThanItsColumnWidensTheTable) {
  const std::vector<std::string> linie = Drukuj("1234567890,5");
  const std::string M = "12:   ";
  const auto naglowek =
      std::find(linie.begin(), linie.end(),
                M + "|============|=============|===================|===========|");
  ASSERT_NE(naglowek, linie.end());
  EXPECT_EQ(std::vector<std::string>(naglowek, naglowek + 7),
            (std::vector<std::string>{
                M + "|============|=============|===================|===========|",
                M + "| Liczba     |Suma brutto  | Składka zdrowotna |Zaliczka na|",
                M + "| pracowników|  wypłat     |Pobrana  |Odliczona|  podatek  |",
                M + "|============|=============|=========|=========|===========|",
                M + "|------------|-------------|---------|---------|-----------|",
                M + "|          12|1234567890,50|   350,25|   300,25|     370,00|",
                M + "|============|=============|=========|=========|===========|"}));
  for (std::size_t i = 2; i < 7; ++i)
    EXPECT_EQ(PozycjeKresek(naglowek[static_cast<std::ptrdiff_t>(i)]), PozycjeKresek(naglowek[3]))
        << i;
}

TEST_F(DrukPit4Test, ThePrinterKindChangesOnlyItsOwnEmptyLines) {
  for (const PrzypadekDrukarki& p :
       std::vector<PrzypadekDrukarki>{{"L", "10:", 61}, {"I", "12:", 61}, {"A", "12:", 63}}) {
    SCOPED_TRACE(p.rodzaj);
    RodzajDrukarki = p.rodzaj;
    const std::vector<std::string> linie = Drukuj();
    ASSERT_EQ(linie.size(), p.liczbaLinii);
    EXPECT_EQ(linie[13], p.linia14);
    const bool atrament = p.rodzaj == "A";
    EXPECT_EQ(linie[14], atrament ? "5:" : "12:");
    EXPECT_EQ(linie[atrament ? 27 : 26], atrament ? "4:" : "12:   " + Sp(50) + "XX");
  }
}

TEST_F(DrukPit4Test, AnotherPayerKindHasItsMarkAndName) {
  RodzajPlatnika = "P";
  const std::vector<std::string> linie = Drukuj();
  EXPECT_EQ(linie[26], "12:   " + Sp(14) + "XX");
  EXPECT_EQ(linie[29], "12:   " + Sp(5) + "ORVETA Kowalski");
}

TEST_F(DrukPit4Test, AddressFieldsAreCutOrPaddedToTheirBoxes) {
  UlicaPlatnika = "Aleja Wielkiego Księcia Konstantego";  // 35 characters
  NumerDomuPlatnika = "123456789";
  MiejscowoscPlatnika = "Wólka Wielka Nadwarciańska";
  KodPocztowyPlatnika = "62-0200";
  const std::vector<std::string> linie = Drukuj();
  EXPECT_EQ(linie[36], "12:   " + Sp(5) + "Swarzędz" + Sp(14) + "Aleja Wielkiego Księcia Konsta" +
                           Sp(6) + "12345678" + Sp(3) + "3");
  EXPECT_EQ(linie[38],
            "12:   " + Sp(5) + "Wólka Wielka Nadwarc" + Sp(24) + "62-020" + Sp(10) + "Swarzędz");
}

// The month printed is that of the list date the window was opened at (March
// 2009), whatever the date box or the main window's list date say later.
TEST_F(DrukPit4Test, TheMonthComesFromTheWindowsListDateAndNoPrintsNothing) {
  frmPit4->txtDataPIT4.SetText("01-12-2010");
  DataListy = "20-11-2009";
  OkresListy = "0912";
  dialogi.Answer(platform::answer::kNo);
  frmPit4->CmdDrukujPIT4.Click();
  EXPECT_TRUE(drukarka.Documents().empty());
  EXPECT_EQ(OkresListy, "0911");

  EXPECT_EQ(Drukuj()[12], "12:" + Sp(29) + "0 3" + Sp(8) + "2 0 0 9");
}

// A surface that runs out of paper when the totals' table begins.
class PapierDoZestawienia : public testkit::PrinterCapture {
 public:
  void Print(std::string_view text) override {
    if (text.find("Zestawienie zaliczek") != std::string_view::npos)
      FailNextOutput(27);
    testkit::PrinterCapture::Print(text);
  }
};

TEST_F(DrukPit4Test, APrinterFailureIsShownWithItsStepAndEndsTheDocument) {
  PapierDoZestawienia papier;
  dialogi.Answer(platform::answer::kOk);
  DrukujPit4(papier, {}, DataListy);

  ASSERT_EQ(dialogi.Shown().size(), 1u);
  EXPECT_EQ(dialogi.Shown()[0].prompt, "Błąd nr.27 w linii 3");
  ASSERT_EQ(papier.Documents().size(), 1u);
  EXPECT_TRUE(papier.Documents()[0].ended);
  EXPECT_EQ(papier.Texts().size(), 45u);  // the lines before the table
}

}  // namespace
}  // namespace trelvin
