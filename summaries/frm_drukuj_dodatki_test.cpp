// The additional-payments list: the computation kind by kind with exclusions,
// the ceiling and the tax threshold; the printout's and preview's lines, totals,
// employer's base and sums file; page breaks; the window; and the pay slips with
// the payroll window's exclusions.
#include "summaries/frm_drukuj_dodatki.h"
#include "records/rekord_stawek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "common/zmiene.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "summaries/lista_dodatkow.h"
#include "summaries/wydruki_list_fixture.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/full_disk.h"
#include "testkit/linie_rodzajow.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

namespace answer = platform::answer;

RekordListyDodatkowej LiniaDodatkow(const std::string& nazwisko) {
  RekordListyDodatkowej r;
  r.Nazwisko = nazwisko;
  r.Imie = "Jan";
  r.Pesel = "85031512345";
  r.Podstawa = 3000.0;
  r.BruttoOd01 = 10000.0;
  r.StawkaPodatku = .18;
  r.NaKontoROR = "";
  for (platform::Variant* kod :
       {&r.Godziny1, &r.Godziny2, &r.Godziny3, &r.Godziny4, &r.Godziny5, &r.Godziny6, &r.Godziny7})
    *kod = "000";
  r.Kwota1 = 1000.0;
  r.Kwota2 = 1000.0;
  r.Potracenie = 5.0;
  r.EtatG = "  1  1";
  return r;
}

TEST(LiczOsobeDodatkow, WorksEachKindOutWithItsExclusionsCeilingAndThreshold) {
  testkit::ResetState();
  const StawkiRoku stawki =
      StawkiZRekordu(testkit::RekordStawekZWartosci(StawkiMarca2009(), "2009"), 0);
  struct Przypadek {
    const char* opis;
    int rodzaj;  // 1 or 2
    double podstawa, bruttoOd01;
    const char* kod;
    double emerytalna, rentowa, chorobowa, skladkaNFZ, podatek, netto;
  };
  for (const Przypadek& p : {
           Przypadek{"kind 1 below both limits", 1, 3000, 10000, "000", 97.60, 15.00, 24.50, 10.79,
                     145, 640.24},
           Przypadek{"all excluded", 1, 3000, 10000, "111", 0, 0, 0, 0, 0, 1000},
           Przypadek{"kind 1 across the ceiling and above the threshold", 1, 90000, 5000, "000",
                     77.10, 11.85, 24.50, 11.08, 273, 533.76},
           Przypadek{"kind 2 at the ceiling", 2, 0, 95790, "000", 0, 0, 24.50, 12.19, 300, 587.71},
       }) {
    SCOPED_TRACE(p.opis);
    RekordListyDodatkowej r = LiniaDodatkow("Kowalski");
    r.Podstawa = p.podstawa;
    r.BruttoOd01 = p.bruttoOd01;
    (p.rodzaj == 1 ? r.Godziny1 : r.Godziny2) = p.kod;
    WybraneDodatki wybrane{};
    wybrane[static_cast<std::size_t>(p.rodzaj - 1)] = true;
    const OsobaDodatkow o = LiczOsobeDodatkow(r, wybrane, {}, stawki);
    EXPECT_DOUBLE_EQ(o.podstawa, 1000);
    EXPECT_DOUBLE_EQ(o.emerytalna, p.emerytalna);
    EXPECT_DOUBLE_EQ(o.rentowa, p.rentowa);
    EXPECT_DOUBLE_EQ(o.chorobowa, p.chorobowa);
    EXPECT_DOUBLE_EQ(o.skladkaNFZ, p.skladkaNFZ);
    EXPECT_DOUBLE_EQ(o.podatek, p.podatek);
    EXPECT_NEAR(o.netto, p.netto, 1e-9);
  }
  testkit::ResetState();
}

class DrukDodatkowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    DataListy = "15-03-2009";
    OkresListy = "0903";
    NazwaListy = "Administracja";
    NumerListy = " 1";
    OpisListy = "Administracja ADM";
    MarginesWydruku = "   ";
    GrupaListy = "a";
    testkit::ZapiszStawkiRoku(stawki, RokListy());
  }
  void TearDown() override { testkit::ResetState(); }

  static void ZapiszDodatki(const std::vector<RekordListyDodatkowej>& linie) {
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "0903"), linie);
  }
  std::vector<std::string> Podglad() {
    frmDrukujDodatki->CmdPodgladDodatki.Click();
    std::vector<std::string> w;
    for (int i = 0; i < frmDrukujDodatki->lstListaD.ListCount(); ++i)
      w.push_back(frmDrukujDodatki->lstListaD.List(i));
    return w;
  }
  std::vector<std::string> Drukuj(platform::CommandButton& przycisk) {
    dialogi.Answer(answer::kYes).Type("");
    przycisk.Click();
    std::vector<std::string> linie;
    for (const std::string& l : drukarka.Texts())
      linie.push_back(l.rfind("   ", 0) == 0 ? l.substr(3) : l);
    return linie;
  }
  std::string Sumy() const { return folder.ReadFile("ORVETA\\sumy\\ADMSUM0903.dta"); }

  WartosciStawek stawki = StawkiMarca2009();  // written as the list year's record
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

const std::string kWierszDodatkow1 =
    "| 1000,00|      - |      - |      - |   97,60|   24,50|  862,90|   10,79|  359,76|        - "
    "| Jan        Kowalski                  |";
const std::string kWierszDodatkow2 =
    "|      - |      - |      - | 1000,00|   15,00|  137,10|   66,87|  145,00|  640,24|    640,24"
    "|                                      |";

TEST_F(DrukDodatkowTest, APrintoutOfKind1ShowsItLeavesTheOthersDashedAndWritesTheSums) {
  ZapiszDodatki({LiniaDodatkow("Kowalski")});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  const auto i = std::find(w.begin(), w.end(), kWierszDodatkow1);
  ASSERT_NE(i, w.end());
  EXPECT_EQ(*(i + 1), kWierszDodatkow2);
  EXPECT_EQ(*(i + 2), kLiniaPojedynczaDodatkow);
  EXPECT_EQ(*(i + 4),
            "| 1000,00|      - |      - |      - |   97,60|   24,50|  862,90|   10,79"
            "|  359,76|       - | Posumowanie listy                     |");
  EXPECT_EQ(*(i + 7), " Składka zakładu na Fundusz Pracy                     2,45% =    24,50 zł");
  EXPECT_EQ(
      Sumy(),
      "\"" + SciezkaDanych +
          "\\ORVETA\\sumy\\ADMSUM0903.dta\",,1000,862.9,10.79,"
          "66.87,.18,145,0,640.24,,,,,,,,24.5,97.6,15,24.5,65,640.24,,,,,,,,,,,,5,97.6,359.76,"
          "\"  1  1\",1\r\n");
}

// 100 000,00 is one digit wider than its column: printed whole, its columns
// widen in every line, so that the bars of the rulings, the titles, the
// employee's lines and the totals stand one above the other.
TEST_F(DrukDodatkowTest, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsWidenedTitle) {
  RekordListyDodatkowej r = LiniaDodatkow("Kowalski");
  r.Kwota1 = 100000.0;
  ZapiszDodatki({r});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  const auto i = std::find_if(w.begin(), w.end(),
                              [](const std::string& l) { return l.rfind("|100000,00|", 0) == 0; });
  ASSERT_NE(i, w.end());
  const auto tytul = std::find(w.begin(), w.end(),
                               "|Dodatek1 |Mieszkan|Wyrównan|Ekwiwale |SklEmer "
                               "|SklChor |PodstZDR|NFZ     |RazemPot|ROR       "
                               "| Imie          Nazwisko               |");
  ASSERT_NE(tytul, w.end());
  const auto kreski = PozycjeKresek(*tytul);
  for (const auto& l :
       {*(tytul - 1), *(tytul + 1), *(tytul + 2), *i, *(i + 1), *(i + 2), *(i + 3), *(i + 5)})
    EXPECT_EQ(PozycjeKresek(l), kreski) << l;
  const auto razem = PozycjeKresek(*(i + 4));
  EXPECT_EQ(std::vector<std::size_t>(razem.begin(), razem.begin() + 10),
            std::vector<std::size_t>(kreski.begin(), kreski.begin() + 10));
  EXPECT_EQ(platform::Left(*(i + 4), 11), "|100000,00|");
  EXPECT_EQ(platform::Right(*(i + 4), 51), "|       - | Posumowanie listy                     |");
}

// The preview alike: 100 000,00 shown whole, the amount columns of its titles,
// rulings, the employee's lines and the totals widened together, the names,
// the account and the totals' cell after them as wide as before.
TEST_F(DrukDodatkowTest, APreviewShowsAnAmountWiderThanItsColumnWholeUnderItsWidenedTitle) {
  RekordListyDodatkowej r = LiniaDodatkow("Kowalski");
  r.Kwota1 = 100000.0;
  ZapiszDodatki({r});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Podglad();
  ASSERT_GE(w.size(), 6u);
  const platform::ListBox& tytuly = frmDrukujDodatki->lstNaglowekD;
  ASSERT_EQ(tytuly.ListCount(), 2);
  const auto kreski = PozycjeKresek(tytuly.List(0));
  const std::vector<std::size_t> kwot(kreski.begin(), kreski.begin() + 11);
  for (const std::string& l : {tytuly.List(1), w[0], w[1], w[2], w[3], w[4], w[5]}) {
    const auto pozycje = PozycjeKresek(l);
    ASSERT_GE(pozycje.size(), 11u) << l;
    EXPECT_EQ(std::vector<std::size_t>(pozycje.begin(), pozycje.begin() + 11), kwot) << l;
  }
  EXPECT_EQ(platform::Left(w[0], 11), "|100000,00|");
  EXPECT_EQ(platform::Left(w[4], 11), "|100000,00|");
  EXPECT_EQ(platform::Right(w[0], 40), "| Jan        Kowalski                  |");
  EXPECT_EQ(platform::Right(w[4], 47), "| Posumowanie listy                           |");
}

TEST_F(DrukDodatkowTest, APreviewWithNoBoxTickedListsNobodyAndWritesNoSumsFile) {
  ZapiszDodatki({LiniaDodatkow("Kowalski")});
  Podglad();
  const std::vector<std::string> w = Podglad();
  ASSERT_EQ(w.size(), 4u + 7u);
  EXPECT_EQ(w[0], kLiniaPodwojnaDodatkowKrotka);
  EXPECT_EQ(w[1],
            "|      - |      - |      - |      - |      - |      - |      - |      - "
            "|      - |        - | Posumowanie listy                           |");
  EXPECT_EQ(w[10], " Razem składki ubezpieczeniowe zakładu pracy                =     0,00 zł");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\sumy\\ADMSUM0903.dta"));
}

TEST_F(DrukDodatkowTest, TheEmployerBaseLeavesOutEmployeesFreedFromContributions) {
  RekordListyDodatkowej bezSkladek = LiniaDodatkow("Nowak");
  bezSkladek.Godziny1 = "010";
  ZapiszDodatki({LiniaDodatkow("Kowalski"), bezSkladek});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Podglad();
  EXPECT_EQ(w.at(w.size() - 7),
            " Składka zakładu na Fundusz Pracy                     2,45% =    24,50 zł");
  EXPECT_EQ(Sumy().substr(Sumy().find(",,") + 2, 5), "1000,");
}

// The employer is charged by the payroll's rule. Pension and disability per
// employee under the yearly ceiling of 282 600: the first employee's year
// before the line is 300 000, so his 10 000 bears neither; the second's 1 000
// bears 97,60 and 65,00. The Labour Fund and FGŚP stand on the same pension
// base: 2,45 % and 0,10 % of 1 000; accident has no ceiling: 1,67 % of
// 11 000. The Labour Fund's minimum-pay test
// (4 806) is made on the employee's whole month: a half-timer's card of
// 1 201,50 with her 1 000 stays below it and bears none, another's with 3 000
// of hours as well reaches it, a full-timer's card of 4 000 reaches it.
TEST_F(DrukDodatkowTest, TheEmployerIsChargedByThePayrollsCeilingAndLabourFundRules) {
  stawki.KwotaGRE = 282600;
  struct Osoba {
    std::string nazwisko, pesel;
    double kwota, placaPrzed, karta, godziny;
  };
  struct Przypadek {
    const char* opis;
    double minBrutto;
    std::vector<Osoba> osoby;
    std::vector<std::string> skladki;  // FP, FGŚP, disability, pension, accident, bridging, total
    std::string sumy;                  // items 3, 18, 22 and 36 of the sums file
  };
  for (const Przypadek& p : {
           Przypadek{
               "ceiling",
               0,
               {{"Wiśniewski", "70010112345", 10000, 300000, 0, 0},
                {"Kowalski", "80010112345", 1000, 3000, 0, 0}},
               {"24,50 zł", "1,00 zł", "65,00 zł", "97,60 zł", "183,70 zł", "0,00 zł", "371,80 zł"},
               "11000|24.5|65|97.6"},
           Przypadek{"labour fund on the whole month",
                     4806,
                     {{"Wójcik", "90010112345", 1000, 3000, 1201.50, 0},
                      {"Zając", "91010112345", 1000, 3000, 1201.50, 3000},
                      {"Kowalski", "80010112345", 1000, 3000, 4000, 0}},
                     {"49,00 zł", "3,00 zł", "195,00 zł", "292,80 zł", "50,10 zł", "0,00 zł",
                      "589,90 zł"},
                     "3000|49|195|292.8"},
       }) {
    SCOPED_TRACE(p.opis);
    stawki.MinBrutto = p.minBrutto;
    testkit::ZapiszStawkiRoku(stawki, RokListy());
    std::vector<RekordListyDodatkowej> linie, godziny;
    std::vector<RekordKarty> karty;
    for (const Osoba& o : p.osoby) {
      RekordListyDodatkowej l = LiniaDodatkow(o.nazwisko);
      l.Pesel = o.pesel;
      l.BruttoOd01 = 0.0;
      l.Podstawa = o.placaPrzed;
      l.Kwota1 = o.kwota;
      l.Kwota2 = 0.0;
      linie.push_back(l);
      if (o.karta > 0) {
        RekordKarty k = testkit::Karta(o.nazwisko, "Jan", o.pesel, "15-03-2009");
        k.PodstawaZUS = o.karta;
        karty.push_back(k);
      }
      if (o.godziny > 0) {
        RekordListyDodatkowej g = l;
        g.Brutto = o.godziny;
        godziny.push_back(g);
      }
    }
    ZapiszDodatki(linie);
    testkit::ZapiszKarty(SciezkaPlikuKart("0903"), karty);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "0903"), godziny);
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmDrukujDodatki->cmdDrukujDodatki.Click();
    EXPECT_EQ(SkladkiZakladuWydruku(wydruk.Texts()), p.skladki);
    const std::vector<std::string> pola = PolaSumy(Sumy());
    ASSERT_GE(pola.size(), 36u);
    EXPECT_EQ(pola[2] + "|" + pola[17] + "|" + pola[21] + "|" + pola[35], p.sumy);
  }
}

// Kowalski's 1000 zł of the first kind with his pay record's switches, far
// below the yearly ceiling, tax 18 %: his own pension, disability and sickness
// are printed only where his switch is on, his health base is the amount less
// those charged (7,75 % and 1,25 % of it), and the employer is charged pension
// (9,76 %) and disability (6,5 %) only where his switch is on; accident on
// 1000 whatever the switches, the Labour Fund and the FGŚP, due on the pension
// base, only while he is insured for pension or disability. Pension and
// disability off: base 975,50, health 12,19 and 75,60, tax 976 × 18 % = 175,68
// - 12,19 = 163.
// Sickness off: 887,40, 11,09 and 68,77, tax 887 × 18 % = 159,66 - 11,09 = 149.
TEST_F(DrukDodatkowTest, TheEmployeesSwitchesSpareHisOwnAndTheEmployersContributions) {
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  struct Przypadek {
    const char* opis;
    int emerytalna, rentowa, chorobowa;
    std::string linia1, linia2;
    std::vector<std::string> skladki;  // FP, FGŚP, disability, pension, accident, bridging, total
    std::string sumy;                  // items 22 and 36 of the sums file
  };
  for (const Przypadek& p : {
           Przypadek{
               "all on",
               1,
               1,
               1,
               kWierszDodatkow1,
               kWierszDodatkow2,
               {"24,50 zł", "1,00 zł", "65,00 zł", "97,60 zł", "16,70 zł", "0,00 zł", "204,80 zł"},
               "65|97.6"},
           Przypadek{
               "pension and disability off",
               0,
               0,
               1,
               "| 1000,00|      - |      - |      - |      - |   24,50|  975,50|   12,19"
               "|  275,29|        - | Jan        Kowalski                  |",
               "|      - |      - |      - | 1000,00|      - |   24,50|   75,60|  163,00"
               "|  724,71|    724,71|                                      |",
               {"0,00 zł", "0,00 zł", "0,00 zł", "0,00 zł", "16,70 zł", "0,00 zł", "16,70 zł"},
               "0|0"},
           Przypadek{
               "sickness off",
               1,
               1,
               0,
               "| 1000,00|      - |      - |      - |   97,60|      - |  887,40|   11,09"
               "|  341,46|        - | Jan        Kowalski                  |",
               "|      - |      - |      - | 1000,00|   15,00|  112,60|   68,77|  149,00"
               "|  658,54|    658,54|                                      |",
               {"24,50 zł", "1,00 zł", "65,00 zł", "97,60 zł", "16,70 zł", "0,00 zł", "204,80 zł"},
               "65|97.6"},
       }) {
    SCOPED_TRACE(p.opis);
    RekordListyDodatkowej linia = LiniaDodatkow("Kowalski");
    linia.Kwota2 = 0.0;
    ZapiszDodatki({linia});
    RekordPlacy placa = testkit::Placa("Kowalski", "Jan", "85031512345", 1);
    placa.Emerytalna = p.emerytalna;
    placa.Rentowa = p.rentowa;
    placa.Chorobowa = p.chorobowa;
    placa.BruttoOd01 = 10000.0;  // the year the line was computed after
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac, {placa});
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmDrukujDodatki->cmdDrukujDodatki.Click();
    std::vector<std::string> w;
    for (const std::string& l : wydruk.Texts())
      w.push_back(l.rfind("   ", 0) == 0 ? l.substr(3) : l);

    const auto i = std::find(w.begin(), w.end(), p.linia1);
    ASSERT_NE(i, w.end());
    EXPECT_EQ(*(i + 1), p.linia2);
    EXPECT_EQ(SkladkiZakladuWydruku(w), p.skladki);
    const std::vector<std::string> pola = PolaSumy(Sumy());
    ASSERT_GE(pola.size(), 36u);
    EXPECT_EQ(pola[21] + "|" + pola[35], p.sumy);
  }
}

// The funds are charged on a line as the contribution set charges them, by his
// person record: the FGŚP not with its FGŚP switch "1", nor on an owner;
// neither fund on a woman past 55 or a man past 60, the PESEL telling which
// (its tenth digit even for a woman); 0,10 % and 2,45 % of 1 000 otherwise.
// The other contributions stay as they were (disability 65,00, pension 97,60,
// accident 16,70).
TEST_F(DrukDodatkowTest, TheFundsAreChargedOnlyOnTheLinesTheSetChargesThemOn) {
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
  const std::string kobieta = "85031512345";
  const std::string mezczyzna = "85031512355";
  struct Przypadek {
    const char* opis;
    std::string imie, pesel, urodzony, fgsp, kod;
    std::string skladkaFP, skladkaFGSP, razem;
  };
  for (const Przypadek& p : {
           Przypadek{"a man of 50", "JAN", mezczyzna, "01-01-1959", "", "011000", "24,50 zł",
                     "1,00 zł", "204,80 zł"},
           Przypadek{"the FGŚP switch 1", "JAN", mezczyzna, "01-01-1959", "1", "011000", "24,50 zł",
                     "0,00 zł", "203,80 zł"},
           Przypadek{"a woman of 59", "ANNA", kobieta, "01-01-1950", "", "011000", "0,00 zł",
                     "0,00 zł", "179,30 zł"},
           Przypadek{"a man of 59", "JAN", mezczyzna, "01-01-1950", "", "011000", "24,50 zł",
                     "1,00 zł", "204,80 zł"},
           Przypadek{"an owner", "JAN", mezczyzna, "01-01-1959", "", "051000", "24,50 zł",
                     "0,00 zł", "203,80 zł"},
       }) {
    SCOPED_TRACE(p.opis);
    RekordListyDodatkowej linia = LiniaDodatkow("Kowalski");
    linia.Kwota2 = 0.0;
    linia.KodUbezpieczenia = p.kod;
    linia.Pesel = p.pesel;
    ZapiszDodatki({linia});
    RekordOsoby osoba = testkit::Osoba("KOWALSKI", p.imie, p.pesel, 1);
    osoba.DataUrodzenia = p.urodzony;
    osoba.FGSP = p.fgsp;
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {osoba});
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmDrukujDodatki->cmdDrukujDodatki.Click();

    EXPECT_EQ(SkladkiZakladuWydruku(wydruk.Texts()),
              (std::vector<std::string>{p.skladkaFP, p.skladkaFGSP, "65,00 zł", "97,60 zł",
                                        "16,70 zł", "0,00 zł", p.razem}));
  }
}

// The list printed with a payment, then printed again once the payment is 0:
// its sums are written again empty (the base 0), so that the file no longer
// holds what the list held before. A printout with no kind chosen keeps the
// file as it was.
TEST_F(DrukDodatkowTest, AListEmptiedOfItsPaymentsEmptiesItsSumsNoKindChosenKeepsThem) {
  ZapiszDodatki({LiniaDodatkow("Kowalski")});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  const std::string wydrukowane = Sumy();
  frmDrukujDodatki->chkDodatki(0).SetValue(0);
  Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  EXPECT_EQ(Sumy(), wydrukowane);
  RekordListyDodatkowej bezKwot = LiniaDodatkow("Kowalski");
  bezKwot.Kwota1 = 0.0;
  ZapiszDodatki({bezKwot});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  EXPECT_EQ(Sumy(), "\"" + SciezkaDanych +
                        "\\ORVETA\\sumy\\ADMSUM0903.dta\",,0,,,,.18,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                        "\"  1  1\",\r\n");
}

// The sums file written after a printout on a full disk: the message says the
// step, that the disk is full and which sums file stayed as it was; the file
// printed before stays byte for byte and no working file is left.
TEST_F(DrukDodatkowTest, ASumsFileOnAFullDiskIsToldByNameAndStaysAsItWas) {
  ZapiszDodatki({LiniaDodatkow("Kowalski")});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  const std::string wydrukowane = Sumy();
  RekordListyDodatkowej wiecej = LiniaDodatkow("Kowalski");
  wiecej.Kwota1 = 2000.0;
  ZapiszDodatki({wiecej});
  const auto przed = testkit::FolderTree(folder.Path());
  const std::string pokazane = testkit::TextOnFullDisk(50, [this] {
    dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);
    frmDrukujDodatki->cmdDrukujDodatki.Click();
    return dialogi.Prompts().back();
  });
  EXPECT_EQ(pokazane, testkit::FullDiskMessage(" Blad 75 w linii 12",
                                               folder.Path() / "ORVETA/sumy/ADMSUM0903.dta"));
  EXPECT_EQ(Sumy(), wydrukowane);
  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            std::vector<std::string>{});
}

// A full disk while the printout writes its sums file and the fingerprint of
// its list beside it: the fingerprint not fitting, or the sums file after it,
// is the file the message names, and not a file that was written; neither is
// left half written, no empty fingerprint is made where there was none, and the
// earlier sums stay.
TEST_F(DrukDodatkowTest, ASumsFileAndItsFingerprintOnAFullDiskLeaveNeitherHalf) {
  ZapiszDodatki({LiniaDodatkow("Kowalski")});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  std::filesystem::remove(
      folder.Path() /
      "ORVETA/sumy/ADMSUM0903.dta.odc");  // sums printed before fingerprints were kept
  RekordListyDodatkowej wiecej = LiniaDodatkow("Kowalski");
  wiecej.Kwota1 = 2000.0;
  ZapiszDodatki({wiecej});
  SumyIOdciskNaPelnymDysku(folder, "ORVETA/sumy/ADMSUM0903.dta",
                           SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "0903"),
                           " Blad 75 w linii 12", [this] {
                             dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);
                             frmDrukujDodatki->cmdDrukujDodatki.Click();
                             return dialogi.Prompts().back();
                           });
}

// The window opened for ADM in March previews, prints and writes the sums of
// ADM's March, its list's fingerprint beside them, after another list has been chosen and the list
// date has moved to April 2010: the other list's payments are not read and its files and April's
// stay as they were.
TEST_F(DrukDodatkowTest, TheWindowKeepsTheListAndMonthItWasOpenedFor) {
  ZapiszDodatki({LiniaDodatkow("Kowalski")});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "UMO", "0903"),
      {LiniaDodatkow("Obcy")});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "1004"),
      {LiniaDodatkow("Kwiecien")});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  testkit::WybierzListe("UMO");
  testkit::ZmienDateListy("30-04-2010");
  const auto przed = testkit::FolderTree(folder.Path());

  const std::vector<std::string> podglad = Podglad();
  const std::vector<std::string> w = Drukuj(frmDrukujDodatki->cmdDrukujDodatki);

  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            (std::vector<std::string>{"ORVETA/sumy", "ORVETA/sumy/ADMSUM0903.dta",
                                      "ORVETA/sumy/ADMSUM0903.dta.odc"}));
  EXPECT_NE(std::find(w.begin(), w.end(), kWierszDodatkow1), w.end());
  for (const std::vector<std::string>* linie : {&podglad, &w}) {
    for (const std::string& linia : *linie) {
      EXPECT_EQ(linia.find("Obcy"), std::string::npos) << linia;
      EXPECT_EQ(linia.find("Kwiecien"), std::string::npos) << linia;
    }
  }
  EXPECT_TRUE(std::any_of(podglad.begin(), podglad.end(), [](const std::string& l) {
    return l.find("Kowalski") != std::string::npos;
  }));
}

// 6,5 % of 100,10 is 6,5065: each employee's contribution rounds to 6,51, as
// the pay card and the settlement file have it, while the rate of the list's
// base of 200,20 would give 13,01.
TEST_F(DrukDodatkowTest, TheEmployersDisabilityIsTheSumOfEachEmployeesRoundedContribution) {
  std::vector<RekordListyDodatkowej> linie = {LiniaDodatkow("Kowalski"), LiniaDodatkow("Nowak")};
  for (RekordListyDodatkowej& linia : linie)
    linia.Kwota1 = 100.10;
  ZapiszDodatki(linie);
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  const auto i =
      std::find(w.begin(), w.end(),
                " Składka zakładu na ubezpieczenie rentowe             6,50% =    13,02 zł");
  ASSERT_NE(i, w.end());
  EXPECT_EQ(std::vector<std::string>(i + 1, i + 5),
            (std::vector<std::string>{
                " Składka zakładu na ubezpieczenie emerytalne          9,76% =    19,54 zł",
                " Składka zakładu na ubezpieczenie wypadkowe           1,67% =     3,34 zł",
                " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł",
                " Razem składki ubezpieczeniowe zakładu pracy                =    41,00 zł"}));
}

TEST_F(DrukDodatkowTest, ThePreviewShortensTheAccountAndABankPaymentMovesTheNet) {
  RekordListyDodatkowej r = LiniaDodatkow("Kowalski");
  r.NumerKontaROR = "12 3456 7890 1234 5678 9012 3456 7890";
  r.NaKontoROR = "1";
  ZapiszDodatki({r, LiniaDodatkow("Nowak")});
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Podglad();
  EXPECT_EQ(platform::Right(w[0], 51), "|    640,24| Jan        Kowalski                  |");
  EXPECT_EQ(platform::Right(w[1], 44), "|        - |12 3456 7890 1234 5678 9012 345|");
  EXPECT_EQ(platform::Len(w[4]), 132u);
  EXPECT_EQ(platform::Len(w[2]), 125u);
}

TEST_F(DrukDodatkowTest, The24thPrintedEmployeeEndsTheFirstPage) {
  std::vector<RekordListyDodatkowej> linie(25, LiniaDodatkow("Kowalski"));
  RekordListyDodatkowej zero = LiniaDodatkow("Nowak");
  zero.Kwota1 = 0.0;
  linie.insert(linie.begin(), zero);
  ZapiszDodatki(linie);
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  Drukuj(frmDrukujDodatki->cmdDrukujDodatki);
  const auto& strony = drukarka.Documents().at(0).pages;
  ASSERT_GE(strony.size(), 2u);
  const std::vector<std::string> druga = strony[1].Texts();
  EXPECT_EQ(druga.at(0), "");
  EXPECT_EQ(druga.at(2), "   " + std::string(kTytulyDodatkow[0]));
  EXPECT_EQ(druga.at(4), "   " + kWierszDodatkow1);
  const std::vector<std::string> pierwsza = strony[0].Texts();
  EXPECT_EQ(std::count(pierwsza.begin(), pierwsza.end(), "   " + kWierszDodatkow1), 24);
}

TEST_F(DrukDodatkowTest, AMissingListGivesTheErrorLineAndNoSumsFile) {
  folder.WriteFile("ORVETA\\Dodatki\\ADMDod0902.dta", "");
  dialogi.Answer(answer::kOk);
  Podglad();
  EXPECT_EQ(dialogi.Shown().at(0).prompt, " Blad 53 w linii 1");
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuSumDodatkow("ADM", "0903")));
}

TEST_F(DrukDodatkowTest, SlipsBreakAfterEveryFifthAndFollowThePayrollWindowsBoxes) {
  ZapiszDodatki(std::vector<RekordListyDodatkowej>(6, LiniaDodatkow("Kowalski")));
  frmDrukujDodatki->chkDodatki(0).SetValue(1);
  const std::vector<std::string> w = Drukuj(frmDrukujDodatki->cmdPaskiD);
  const std::string slip1 =
      "| 1000,00|      - |      - |      - |   97,60|   24,50|  862,90|   10,79|  359,76|        - "
      "| Jan        Kowalski           |";
  EXPECT_EQ(std::count(w.begin(), w.end(), slip1), 6);
  const auto& strony = drukarka.Documents().at(0).pages;
  ASSERT_EQ(strony.size(), 2u);
  EXPECT_EQ(strony[1].Texts().at(0), "");
  EXPECT_EQ(strony[1].Texts().at(2), "   " + std::string(kLiniaPodwojnaDodatkowKrotka));
  EXPECT_FALSE(frmlista.IsLoaded());
}

TEST_F(DrukDodatkowTest, SlipsBreakAfterTheFifthToTheTwentiethAlsoWhenItIsTheLast) {
  struct Przypadek {
    int pracownikow;
    std::size_t stron;
    bool pustaOstatnia;  // the last page holds only the two empty lines of a break
  };
  for (const Przypadek& p :
       {Przypadek{5, 2, true}, Przypadek{20, 5, true}, Przypadek{25, 5, false}}) {
    SCOPED_TRACE(p.pracownikow);
    testkit::PrinterCapture osobna;
    std::vector<RekordListyDodatkowej> linie(static_cast<std::size_t>(p.pracownikow),
                                             LiniaDodatkow("Kowalski"));
    RekordListyDodatkowej zero = LiniaDodatkow("Nowak");
    zero.Kwota1 = 0.0;
    linie.insert(linie.begin() + 2, zero);
    ZapiszDodatki(linie);
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    dialogi.Answer(answer::kYes).Type("");
    frmDrukujDodatki->cmdPaskiD.Click();
    const auto& strony = osobna.Documents().at(0).pages;
    ASSERT_EQ(strony.size(), p.stron);
    EXPECT_EQ(strony.back().Texts() == std::vector<std::string>({"", ""}), p.pustaOstatnia);
    EXPECT_TRUE(osobna.Documents().at(0).ended);
  }
}

// The numbers of a slip's two lines: each line's cells between its bars, a
// dash as 0.
std::vector<double> KwotyPaska(const std::string& linia) {
  std::vector<double> kwoty;
  std::size_t poczatek = linia.find('|');
  while (poczatek != std::string::npos) {
    const std::size_t koniec = linia.find('|', poczatek + 1);
    if (koniec == std::string::npos)
      break;
    std::string komorka = platform::Trim(linia.substr(poczatek + 1, koniec - poczatek - 1));
    std::replace(komorka.begin(), komorka.end(), ',', '.');
    kwoty.push_back(komorka == "-" ? 0 : std::atof(komorka.c_str()));
    poczatek = koniec;
  }
  return kwoty;
}

// A slip of each kind alone shows the kind's share of what its line withholds:
// the kinds take the room under the yearly ceiling and the tax in the line's
// order, each after the kinds before it, under each kind's own exclusion code,
// so the slips of a line's kinds add up to the line, to the grosz. By hand, at
// the rates of March 2009: kind 1 of 2 000 with 2 600 of room left bears
// pension 195,20, disability 30,00, sickness 49,00, health 21,57 + 133,75 and
// tax 1 726 x 32 % less 21,57 = 531: 1 039,48; kind 6 of 10 000 has 600 of room
// (pension 58,56, disability 9,00, sickness 245,00, health 121,09 + 750,78) and
// the rest of the line's tax, 11 413 x 32 % less 142,66 = 3 510, less 531:
// 2 979, so 5 836,57. A kind freed from contributions ("010") bears none and
// the tax of its 1 200 (216 less 15,00 = 201) before the kind after it.
TEST_F(DrukDodatkowTest, TheSlipsOfALinesKindsAddUpToTheLine) {
  struct Linia {
    double emerytalna, rentowa, chorobowa, skladkaNFZ, skladkaZDRI, podatek, netto;
  };
  struct Przypadek {
    const char* opis;
    void (*ustaw)(RekordListyDodatkowej&);
    std::vector<double> netto;  // the slip of each kind with an amount, in order
    Linia linia;
  };
  const Przypadek przypadki[] = {
      {"two kinds near the ceiling: 2 600 of room",
       testkit::DwaRodzajePrzyPulapie,
       {1039.48, 5836.57},
       {253.76, 39.00, 294.00, 142.66, 884.53, 3510, 6876.05}},
      {"two kinds far below the ceiling",
       testkit::DwaRodzajeDalekoOdPulapu,
       {640.24, 320.62},
       {146.40, 22.50, 36.75, 16.18, 100.31, 217, 960.86}},
      {"a kind freed from contributions beside a normal one",
       testkit::RodzajBezSkladekObokZwyklego,
       {891.00, 640.24},
       {97.60, 15.00, 24.50, 25.79, 159.87, 346, 1531.24}},
      {"one kind alone",
       testkit::JedenRodzaj,
       {640.24},
       {97.60, 15.00, 24.50, 10.79, 66.87, 145, 640.24}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordListyDodatkowej r = LiniaDodatkow("Kowalski");
    r.Podstawa = 0.0;
    r.BruttoOd01 = 0.0;
    r.Kwota1 = 0.0;
    r.Kwota2 = 0.0;
    p.ustaw(r);
    ZapiszDodatki({r});
    const platform::Variant* rodzaje[] = {&r.Kwota1, &r.Kwota2, &r.Kwota3, &r.Kwota4,
                                          &r.Kwota5, &r.Kwota6, &r.Kwota7};
    std::vector<double> netto;
    Linia suma{};
    for (int k = 0; k < 7; ++k) {
      if (LiczbaPola(*rodzaje[k]) == 0)
        continue;
      for (int i = 0; i < 7; ++i)
        frmDrukujDodatki->chkDodatki(i).SetValue(i == k ? 1 : 0);
      testkit::PrinterCapture paski;
      dialogi.Answer(answer::kYes).Type("");
      frmDrukujDodatki->cmdPaskiD.Click();
      const std::vector<std::string> w = paski.Texts();
      const auto tytul = std::find(w.begin(), w.end(), "   " + std::string(kTytulyDodatkow[1]));
      ASSERT_NE(tytul, w.end());
      ASSERT_LT(tytul + 2, w.end());
      const std::vector<double> l1 = KwotyPaska(*(tytul + 1));
      const std::vector<double> l2 = KwotyPaska(*(tytul + 2));
      ASSERT_GE(l1.size(), 10u);
      ASSERT_GE(l2.size(), 10u);
      netto.push_back(l2[8]);
      suma.emerytalna = Grosze(suma.emerytalna + l1[4]);
      suma.chorobowa = Grosze(suma.chorobowa + l1[5]);
      suma.skladkaNFZ = Grosze(suma.skladkaNFZ + l1[7]);
      suma.rentowa = Grosze(suma.rentowa + l2[4]);
      suma.skladkaZDRI = Grosze(suma.skladkaZDRI + l2[6]);
      suma.podatek = Grosze(suma.podatek + l2[7]);
      suma.netto = Grosze(suma.netto + l2[8]);
    }
    EXPECT_EQ(netto, p.netto);
    EXPECT_EQ(suma.emerytalna, p.linia.emerytalna);
    EXPECT_EQ(suma.rentowa, p.linia.rentowa);
    EXPECT_EQ(suma.chorobowa, p.linia.chorobowa);
    EXPECT_EQ(suma.skladkaNFZ, p.linia.skladkaNFZ);
    EXPECT_EQ(suma.skladkaZDRI, p.linia.skladkaZDRI);
    EXPECT_EQ(suma.podatek, p.linia.podatek);
    EXPECT_EQ(suma.netto, p.linia.netto);
  }
}

}  // namespace
}  // namespace trelvin
