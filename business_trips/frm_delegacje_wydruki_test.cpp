// The trip register's printouts: a trip's settlement from the window's legs and
// totals, its fields cut and aligned, the allowances' sum and the amount line,
// the refusals before printing; the summary of the listed trips of the month.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "business_trips/frm_delegacje.h"
#include "business_trips/frm_delegacje_fixture.h"
#include "business_trips/wydruki_delegacji.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "platform/text.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/wybor_listy.h"

namespace {

using namespace trelvin;
using namespace delegacje_test;

constexpr char kPytanieODrukarke[] = "Upewnij się czy drukarka jest gotowa!|Sprawdź Drukarkę|36\n";

class FrmDelegacjeWydrukiTest : public DelegacjeTest {
 protected:
  void SetUp() override {
    DelegacjeTest::SetUp();
    NazwiskoAdministratora = "MAZUR";
    ImieAdministratora = "ANNA";
    MarginesWydruku = "  ";
  }

  // A chosen employee with one leg in the grid, its allowances and PLN amount
  // given, and the allowances' total the window shows for it.
  void JedenOdcinekWydruku(const std::string& iloscDiet, const std::string& wartoscPLN) {
    frmDelegacje.Show();
    frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
    KomorkiPozycji k = Odcinek("1", "Kalisz", "15-03-2007", "Berlin", "4,1234", wartoscPLN);
    k[14] = iloscDiet;
    frmDelegacje->MSFlexGrid3.AddItem(WierszTabem(k));
    frmDelegacje->txtDiety.SetText(wartoscPLN);
  }

  std::vector<std::string> DrukujRozliczenieDelegacji() {
    dialogi_.Answer(answer::kYes);
    frmDelegacje->CmdDrukujRozliczenie.Click();
    return drukarka_.Texts();
  }

  testkit::PrinterCapture drukarka_;
};

// Two legs entered as the user enters them: 100 and 50 PLN, lump sum 20, advance 30.
TEST_F(FrmDelegacjeWydrukiTest, TheSettlementOfTwoLegsPrintsWhatTheWindowShows) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  frmDelegacje->txtRyczalt.SetText("20");
  frmDelegacje->txtZaliczka.SetText("30");
  for (const char* stawka : {"100", "50"}) {
    frmDelegacje->txtMiejscowoscW.SetText("Kalisz");
    frmDelegacje->txtDataW.SetText("15-03-2007");
    frmDelegacje->txtGodzinaW.SetText("08,00");
    frmDelegacje->txtMiejscowoscP.SetText("Poznań");
    frmDelegacje->txtDataP.SetText("15-03-2007");
    frmDelegacje->txtGodzinaP.SetText("20,00");
    frmDelegacje->cmbStawka.SetText(stawka);
    frmDelegacje->cmdPrzelicz.Click();
    frmDelegacje->cmdDodajPozycje.Click();
  }
  DrukujRozliczenieDelegacji();

  EXPECT_EQ(Dialogi(), kPytanieODrukarke);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka_, "business_trips/testdata/rozliczenie.txt"));
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  EXPECT_TRUE(drukarka_.Documents()[0].ended);
  const testkit::CapturedLine& tytul = drukarka_.Documents()[0].pages[0].lines.at(2);
  EXPECT_EQ(tytul.font.name, "Courier New");
  EXPECT_EQ(tytul.font.size, 10);
  EXPECT_EQ(LiniaPodwojna, kLiniaPozycjiGruba);
}

// The amount to pay is the one a save stores: the allowances of 10 zł plus
// the lump sum typed, less the advance typed.
struct PrzypadekRozliczenia {
  const char* nazwa;
  const char* diety;  // the allowances of one leg, or of two joined by "+"
  const char* ryczalt;
  const char* zaliczka;
  int wiersz;  // the printed line looked at
  const char* linia;
};

const PrzypadekRozliczenia kRozliczenia[] = {
    {"counts one and two", "1+2", "2,50", "0,00", 20,
     "|Ryczałt         |Diety razem    3  |Noclegi  |Inne   |RazemWy|Zaliczka |"},
    {"count zero", "0", "2,50", "0,00", 16,
     "|Ryczałt         |Diety razem       |Noclegi  |Inne   |RazemWy|Zaliczka |"},
    {"count with a half", "0,5+2", "2,50", "0,00", 20,
     "|Ryczałt         |Diety razem  2,5  |Noclegi  |Inne   |RazemWy|Zaliczka |"},
    {"count twelve and a half", "12,5", "2,50", "0,00", 16,
     "|Ryczałt         |Diety razem  12,5 |Noclegi  |Inne   |RazemWy|Zaliczka |"},
    {"twelve fifty to pay", "1", "2,50", "0,00", 20,
     "|Kwota do wypłaty                                             |     12,5|"},
    {"fifty grosze to pay", "1", "0,00", "9,50", 20,
     "|Kwota do wypłaty                                             |      0,5|"},
    {"nothing to pay", "1", "0,00", "10", 20,
     "|Kwota do zwrotu                                              |        0|"},
    {"to return", "1", "0,00", "15", 20,
     "|Kwota do zwrotu                                              |       -5|"},
};

class FrmDelegacjeRozliczenieTest : public FrmDelegacjeWydrukiTest,
                                    public ::testing::WithParamInterface<PrzypadekRozliczenia> {};

TEST_P(FrmDelegacjeRozliczenieTest, TheTotalsShowTheAllowancesSumAndTheAmountLine) {
  const PrzypadekRozliczenia& p = GetParam();
  const std::string diety = p.diety;
  const std::size_t plus = diety.find('+');
  JedenOdcinekWydruku(diety.substr(0, plus), "10");
  if (plus != std::string::npos) {
    KomorkiPozycji drugi = Odcinek("2", "Berlin", "16-03-2007", "Kalisz", "1", "5");
    drugi[14] = diety.substr(plus + 1);
    frmDelegacje->MSFlexGrid3.AddItem(WierszTabem(drugi));
  }
  frmDelegacje->txtRyczalt.SetText(p.ryczalt);
  frmDelegacje->txtZaliczka.SetText(p.zaliczka);
  const std::vector<std::string> linie = DrukujRozliczenieDelegacji();
  ASSERT_GT(linie.size(), static_cast<std::size_t>(p.wiersz));
  EXPECT_TRUE(testkit::SameLines({linie[p.wiersz]}, {p.linia}));
  EXPECT_EQ(platform::Len(linie[p.wiersz]), 73u);
}

INSTANTIATE_TEST_SUITE_P(Rozliczenia, FrmDelegacjeRozliczenieTest,
                         ::testing::ValuesIn(kRozliczenia),
                         [](const ::testing::TestParamInfo<PrzypadekRozliczenia>& info) {
                           std::string nazwa = info.param.nazwa;
                           for (char& c : nazwa)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return nazwa;
                         });

// A text to pay that begins with no number is read as no amount to pay.
TEST(RozliczenieDelegacjiTest, AnAmountToPayThatIsNoNumberIsToBeReturned) {
  DaneRozliczenia dane;
  dane.pozycje.push_back(Odcinek("1", "Kalisz", "15-03-2007", "Berlin", "1", "5"));
  dane.doWyplaty = "zwrot";
  const LiniaZKwota linia = RozliczenieDelegacji(dane).kwota;
  EXPECT_EQ(linia.poczatek + linia.kwota + linia.koniec,
            "|Kwota do zwrotu                                              |    zwrot|");
}

// Long places are cut to their 16 characters; the tenth leg's amount, two
// digits wider than its column, is printed whole and widens the legs table's
// last column in the heading, the rulings and every leg's lines.
TEST_F(FrmDelegacjeWydrukiTest, LongPlacesAreCutAndAWiderAmountWidensItsColumn) {
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(1, 2);
  for (int n = 1; n <= 10; ++n) {
    KomorkiPozycji k =
        Odcinek(std::to_string(n), "Kalisz Pomorskie-Wieś", "15-03-2007", "Berlin", "1", "5");
    if (n == 10)
      k[13] = "12345678,90";
    frmDelegacje->MSFlexGrid3.AddItem(WierszTabem(k));
  }
  const std::vector<std::string> linie = DrukujRozliczenieDelegacji();
  EXPECT_TRUE(testkit::SameLines(
      {linie.at(7), linie.at(11), linie.at(47), linie.at(49)},
      {"|Miejscowość Wyja|DataWyjazd|GodWyja|RazemGodz|Waluta |WartosW| Pozycja   |",
       "|Kalisz Pomorskie|15-03-2007|   8,00|    12,00|    EUR|   20,5|  Poz.    1|",
       "|Kalisz Pomorskie|15-03-2007|   8,00|    12,00|    EUR|   20,5|  Poz.   10|",
       "|Berlin          |15-03-2007|  20,00|      0,5|     41|      1|12345678,90|"}));
  for (std::size_t i = 6; i <= 50; ++i)
    EXPECT_EQ(PozycjeKresek(linie.at(i)), PozycjeKresek(linie.at(7))) << linie.at(i);
}

// An amount to pay two digits wider than its column, from a lump sum typed
// that large, is printed whole: its column and the total due's widen, and the
// amount line's label spans up to the last column.
TEST_F(FrmDelegacjeWydrukiTest, AWiderAmountToPayWidensTheTotalsTable) {
  JedenOdcinekWydruku("1", "10");
  frmDelegacje->txtRyczalt.SetText("12345668,91");
  const std::vector<std::string> linie = DrukujRozliczenieDelegacji();
  ASSERT_GT(linie.size(), 21u);
  EXPECT_EQ(linie[16],
            "|Ryczałt         |Diety razem    1  |Noclegi  |Inne   |RazemWy    |Zaliczka   |");
  EXPECT_EQ(linie[20],
            "|Kwota do wypłaty                                                 |12345678,91|");
  for (std::size_t i : {15u, 17u, 18u, 19u, 21u})
    EXPECT_EQ(PozycjeKresek(linie[i]), PozycjeKresek(linie[16])) << linie[i];
  EXPECT_EQ(PozycjeKresek(linie[20]).back(), PozycjeKresek(linie[16]).back());
}

TEST_F(FrmDelegacjeWydrukiTest, TheSettlementIsRefusedWithoutLegsOrPrinterOrCounts) {
  frmDelegacje.Show();
  dialogi_.Answer(answer::kOk);
  frmDelegacje->CmdDrukujRozliczenie.Click();
  JedenOdcinekWydruku("1", "10");
  dialogi_.Answer(answer::kNo).Answer(answer::kOk);
  frmDelegacje->CmdDrukujRozliczenie.Click();
  KomorkiPozycji zly = Odcinek("2", "Berlin", "16-03-2007", "Kalisz", "1", "5");
  zly[14] = "abc";
  frmDelegacje->MSFlexGrid3.AddItem(WierszTabem(zly));
  dialogi_.Answer(answer::kOk);
  frmDelegacje->CmdDrukujRozliczenie.Click();

  EXPECT_EQ(Dialogi(),
            std::string("Zastanów się co robisz? |Brak wpisanej jakiejkolwiek pozycji!|16\n") +
                kPytanieODrukarke + "Zrezygnowałeś z drukowania !|Rezygnacja|64\n" +
                "Źle wpisana ilość diet w pozycji nr 2|Popraw dane!|16\n");
  EXPECT_TRUE(drukarka_.Documents().empty());
}

TEST_F(FrmDelegacjeWydrukiTest, APrinterFailureEndsTheDocumentAndSaysWhere) {
  JedenOdcinekWydruku("1", "10");
  drukarka_.FailNextOutput(482);
  dialogi_.Answer(answer::kYes).Answer(answer::kOk);
  frmDelegacje->CmdDrukujRozliczenie.Click();
  ASSERT_EQ(drukarka_.Documents().size(), 1u);
  EXPECT_TRUE(drukarka_.Documents()[0].ended);
  ASSERT_EQ(dialogi_.Shown().size(), 2u);
  EXPECT_NE(dialogi_.Shown()[1].prompt.find("482"), std::string::npos);
}

class FrmDelegacjeZestawienieTest : public FrmDelegacjeWydrukiTest {
 protected:
  std::vector<std::string> DrukujZestawienie() {
    dialogi_.Answer(answer::kYes);
    frmDelegacje->cmdDrukujZestawienie.Click();
    return drukarka_.Texts();
  }
};

// March trips printed with the clock in June 2009: the heading names March 2007;
// a trip number of four digits is printed whole in its column.
TEST_F(FrmDelegacjeZestawienieTest, TheSummaryPrintsTheListedTripsOfTheirMonth) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  ZapiszDelegacjeOsoby(1, "15-03-2007", "KOWALSKI", "JAN", 10, 20.5,
                       {Odcinek("1", "Kalisz", "05-03-2007", "Poznań", "1", "20,5")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.AddItem("00012\tKONSTANTYNOPOLITAŃCZYK\t06-03-2007\tBerlin\t1234,5");
  frmDelegacje->MSFlexGrid2.AddItem("1234\tNOWAK\t07-03-2007\tGorzów Wielkopolski\t7");
  DrukujZestawienie();
  EXPECT_EQ(Dialogi(), kPytanieODrukarke);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka_, "business_trips/testdata/zestawienie.txt"));
  EXPECT_EQ(LiniaPodwojna, kLiniaZestawieniaGruba);
}

TEST_F(FrmDelegacjeZestawienieTest, OneEmployeesListPrintsHisTotalAndAnEmptyListStillPrints) {
  ZapiszLicznik("07", {{3, 1, 2, "m"}});
  ZapiszDelegacjeOsoby(1, "15-03-2007", "KOWALSKI", "JAN", 10, 20.5,
                       {Odcinek("1", "Kalisz", "05-03-2007", "Poznań", "1", "20,5")});
  ZapiszDelegacjeOsoby(2, "15-03-2007", "NOWAK", "EWA", 5, 0,
                       {Odcinek("1", "Kalisz", "06-03-2007", "Praga", "1", "0")});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid1.ClickCell(2, 1);
  std::vector<std::string> linie = DrukujZestawienie();
  ASSERT_EQ(linie.size(), 16u);
  EXPECT_TRUE(testkit::SameLines(
      {linie[8], linie[11]}, {"  |    2|NOWAK           |06-03-2007|Praga           |        55|",
                              "  | Razem Kwota delegacji                            |  55 PLN"}));

  frmDelegacje->MSFlexGrid1.ClickCell(3, 1);
  linie = DrukujZestawienie();
  ASSERT_EQ(linie.size(), 16u + 14u);
  EXPECT_EQ(linie[16 + 9], "  | Razem Kwota delegacji                            |   PLN");
  EXPECT_EQ(
      linie.back(),
      "    Data 15-03-2007   wykonał MAZUR ANNA ............   zatwierdził  ................");
}

// The summary printed after the main window's list date has moved is dated
// with the list date the window was opened at; after another payer has been
// chosen it is refused and nothing is printed.
TEST_F(FrmDelegacjeZestawienieTest, TheSummaryKeepsTheListDateAndPayerOfTheWindow) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  ZapiszDelegacjeOsoby(1, "15-03-2007", "KOWALSKI", "JAN", 10, 20.5,
                       {Odcinek("1", "Kalisz", "05-03-2007", "Poznań", "1", "20,5")});
  frmDelegacje.Show();
  const std::string dataOkna = DataListy;
  testkit::ZmienDateListy("30-04-2010");
  const std::vector<std::string> linie = DrukujZestawienie();
  ASSERT_FALSE(linie.empty());
  EXPECT_EQ(linie.back().find("    Data " + dataOkna + " "), 0u) << linie.back();

  const std::string platnik = SkrotPlatnika;
  SkrotPlatnika = "INNY";
  testkit::PrinterCapture druga;
  dialogi_.Answer(answer::kOk);
  frmDelegacje->cmdDrukujZestawienie.Click();
  EXPECT_TRUE(druga.Documents().empty());
  EXPECT_EQ(dialogi_.Shown().back().prompt, "To okno otwarto dla płatnika " + platnik +
                                                ", a teraz wybrany jest płatnik INNY.\n"
                                                "Zamknij okno i otwórz je ponownie.");
}

// A trip's amount one digit wider than its column is printed whole; the column
// widens in the heading, the rulings and every trip's line.
TEST_F(FrmDelegacjeZestawienieTest, AWiderAmountWidensItsColumn) {
  ZapiszLicznik("07", {{3, 1, 1, "m"}});
  frmDelegacje.Show();
  frmDelegacje->MSFlexGrid2.AddItem("1\tKOWALSKI\t06-03-2007\tBerlin\t12345678,90");
  frmDelegacje->MSFlexGrid2.AddItem("2\tNOWAK\t07-03-2007\tPraga\t7");
  const std::vector<std::string> linie = DrukujZestawienie();
  const auto tytul =
      std::find(linie.begin(), linie.end(),
                "  | Lp. | Nazwisko       |DataWysta.|Miejscow.Wyjazdu|KwotaDeleg |");
  ASSERT_NE(tytul, linie.end());
  EXPECT_NE(std::find(linie.begin(), linie.end(),
                      "  |    1|KOWALSKI        |06-03-2007|Berlin          |12345678,90|"),
            linie.end());
  for (auto l = tytul - 1; l != tytul + 7; ++l)
    EXPECT_EQ(PozycjeKresek(*l), PozycjeKresek(*tytul)) << *l;
}

TEST_F(FrmDelegacjeZestawienieTest, NoAtThePrinterQuestionPrintsNothing) {
  frmDelegacje.Show();
  dialogi_.Answer(answer::kNo).Answer(answer::kOk);
  frmDelegacje->cmdDrukujZestawienie.Click();
  EXPECT_EQ(Dialogi(),
            std::string(kPytanieODrukarke) + "Zrezygnowałeś z drukowania !|Rezygnacja|64\n");
  EXPECT_TRUE(drukarka_.Documents().empty());
}

}  // namespace
