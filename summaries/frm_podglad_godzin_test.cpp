// The hours list: an employee's lines, the totals and employer's contributions,
// the sums file item by item, page breaks, the group letter, a missing list;
// the window's preview; the pay slips with their page breaks.
#include "summaries/frm_podglad_godzin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_stawek.h"
#include "summaries/lista_godzin.h"
#include "summaries/wydruki_list_fixture.h"
#include "testkit/data_folder.h"
#include "testkit/folder_tree.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/wybor_listy.h"

namespace trelvin {
namespace {

namespace answer = platform::answer;

RekordListyDodatkowej LiniaGodzin(const std::string& nazwisko, double brutto) {
  RekordListyDodatkowej r;
  r.Nazwisko = nazwisko;
  r.Imie = "Jan";
  r.Pesel = "85031512345";
  r.Podstawa = 3000.0;
  r.Brutto = brutto;
  r.PodstawaZdrowotna = 431.45;
  r.SkladkaZdrowotna = 33.51;
  r.SkladkaZDRI = 33.44;
  r.StawkaPodatku = .18;
  r.Podatek = 40.0;
  r.KwotaROR = 0.0;
  r.DoWyplaty = 400.0;
  r.Godziny1 = 10.0;
  r.Godziny2 = 10.0;
  r.Godziny3 = 0.0;
  r.Stawka1 = 25.0;
  r.Stawka2 = 25.0;
  r.Stawka6 = 30.0;
  r.Kwota1 = 250.0;
  r.Kwota2 = 250.0;
  r.RazemKwota = 500.0;
  r.Pole32 = "15-03-2009";
  r.EtatG = "  1  1";
  return r;
}

const std::string kWierszGodzin1 =
    "|       1|  10,00|  10,00|     - |     - |     - |     - |     - |  500,00|   48,80|   40,00"
    "|      - |      - | Jan                   |";
const std::string kWierszGodzin2 =
    "|        |  25,00|  25,00|     - |     - |     - |  30,00|     - |  500,00|    7,50|   33,51"
    "|  100,00|  400,00| Kowalski              |";
const std::string kWierszGodzin3 =
    "| 3000,00| 250,00| 250,00|     - |     - |     - |     - |     - |  431,45|   12,25|   33,44"
    "|  400,00|        |                       |";

class ListaGodzinTest : public ::testing::Test {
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

  static void ZapiszGodziny(const std::vector<RekordListyDodatkowej>& linie) {
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "0903"), linie);
  }
  static std::vector<RekordListyDodatkowej> Osoby(int ile) {
    return std::vector<RekordListyDodatkowej>(static_cast<std::size_t>(ile),
                                              LiniaGodzin("Kowalski", 500.0));
  }

  // The printed lines of the first document without the margin.
  std::vector<std::string> Drukuj(platform::CommandButton& przycisk) {
    dialogi.Answer(answer::kYes).Type("");
    przycisk.Click();
    std::vector<std::string> linie;
    for (const std::string& l : drukarka.Texts())
      linie.push_back(l.rfind("   ", 0) == 0 ? l.substr(3) : l);
    return linie;
  }
  std::vector<std::string> Strona(std::size_t numer) const {
    std::vector<std::string> linie;
    for (const std::string& l : drukarka.Documents().at(0).pages.at(numer).Texts())
      linie.push_back(l.rfind("   ", 0) == 0 ? l.substr(3) : l);
    return linie;
  }

  WartosciStawek stawki = StawkiMarca2009();  // written as the list year's record
  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogi;
  testkit::PrinterCapture drukarka;
};

std::vector<std::string> Od(const std::vector<std::string>& w, const std::string& linia,
                            std::size_t ile) {
  const auto i = std::find(w.begin(), w.end(), linia);
  if (i == w.end() || static_cast<std::size_t>(w.end() - i) < ile)
    return {};
  return {i, i + static_cast<std::ptrdiff_t>(ile)};
}

TEST_F(ListaGodzinTest, PrintsTheEmployeeTheTotalsAndTheSumsFileItemByItem) {
  RekordListyDodatkowej bezBrutto = LiniaGodzin("Nowak", 0.0);
  bezBrutto.StawkaPodatku = .32;
  bezBrutto.Stawka7 = 40.0;
  ZapiszGodziny({LiniaGodzin("Kowalski", 500.0), bezBrutto});
  const std::vector<std::string> w = Drukuj(frmPodgladGodzin->cmdDrukujListeG);

  EXPECT_EQ(Od(w, kWierszGodzin1, 4),
            (std::vector<std::string>{kWierszGodzin1, kWierszGodzin2, kWierszGodzin3,
                                      kLiniaPojedynczaGodzin}));
  EXPECT_EQ(Od(w,
               "| SUMA   |  10,00|  10,00|   0,00|   0,00|   0,00|   0,00|   0,00|  500,00"
               "|   48,80|   40,00|    0,00|    0,00| Posumowanie listy     |",
               3),
            (std::vector<std::string>{
                "| SUMA   |  10,00|  10,00|   0,00|   0,00|   0,00|   0,00|   0,00|  500,00"
                "|   48,80|   40,00|    0,00|    0,00| Posumowanie listy     |",
                "|        |     - |     - |     - |     - |     - |     - |     - |  500,00"
                "|    7,50|   33,51|  100,00|  400,00|                       |",
                "| RAZEM  | 250,00| 250,00|     - |     - |     - |     - |     - |  431,45"
                "|   12,25|   33,44|  400,00|        |                       |"}));
  EXPECT_EQ(Od(w, " Składka zakładu na Fundusz Pracy                     2,45% =    12,25 zł", 7),
            (std::vector<std::string>{
                " Składka zakładu na Fundusz Pracy                     2,45% =    12,25 zł",
                " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,10% =     0,50 zł",
                " Składka zakładu na ubezpieczenie rentowe             6,50% =    32,50 zł",
                " Składka zakładu na ubezpieczenie emerytalne          9,76% =    48,80 zł",
                " Składka zakładu na ubezpieczenie wypadkowe           1,67% =     8,35 zł",
                " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł",
                " Razem składki ubezpieczeniowe zakładu pracy                =   102,40 zł"}));
  EXPECT_TRUE(drukarka.Documents().at(0).ended);
  EXPECT_EQ(folder.ReadFile("ORVETA\\sumy\\GADM0903.dta"),
            "\"" + SciezkaDanych +
                "\\ORVETA\\sumy\\GADM0903.dta\",,500,431.45,33.51,33.44,.32,40,"
                "0,400,10,10,0,0,0,0,0,12.25,48.8,7.5,12.25,32.5,400,30,40,\"15-03-2009\",250,250,"
                "0,0,0,0,"
                "0,500,0,48.8,100,\"  1  1\",.5\r\n");
}

// 6,5 % of 100,10 is 6,5065: each employee's contribution rounds to 6,51, as
// the pay card and the settlement file have it, while the rate of the list's
// base of 200,20 would give 13,01.
TEST_F(ListaGodzinTest, TheEmployersDisabilityIsTheSumOfEachEmployeesRoundedContribution) {
  ZapiszGodziny({LiniaGodzin("Kowalski", 100.10), LiniaGodzin("Nowak", 100.10)});
  const std::vector<std::string> w = Drukuj(frmPodgladGodzin->cmdDrukujListeG);
  EXPECT_EQ(Od(w, " Składka zakładu na ubezpieczenie rentowe             6,50% =    13,02 zł", 5),
            (std::vector<std::string>{
                " Składka zakładu na ubezpieczenie rentowe             6,50% =    13,02 zł",
                " Składka zakładu na ubezpieczenie emerytalne          9,76% =    19,54 zł",
                " Składka zakładu na ubezpieczenie wypadkowe           1,67% =     3,34 zł",
                " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =     0,00 zł",
                " Razem składki ubezpieczeniowe zakładu pracy                =    41,00 zł"}));
}

// The list printed with a gross, then printed again once the gross is 0:
// dashes, and the sums file written again with its sums empty, so that it no
// longer holds what the list held before.
TEST_F(ListaGodzinTest, AListEmptiedOfItsGrossPrintsDashesAndEmptiesItsSums) {
  ZapiszGodziny({LiniaGodzin("Nowak", 500.0)});
  Drukuj(frmPodgladGodzin->cmdDrukujListeG);
  ZapiszGodziny({LiniaGodzin("Nowak", 0.0)});
  testkit::PrinterCapture druga;
  dialogi.Answer(answer::kYes).Type("");
  frmPodgladGodzin->cmdDrukujListeG.Click();
  std::vector<std::string> w;
  for (const std::string& l : druga.Texts())
    w.push_back(l.rfind("   ", 0) == 0 ? l.substr(3) : l);
  EXPECT_EQ(std::count(w.begin(), w.end(), kWierszGodzin1), 0);
  EXPECT_FALSE(Od(w,
                  "| SUMA   |     - |     - |     - |     - |     - |     - |     - |      - "
                  "|      - |      - |      - |      - | Posumowanie listy     |",
                  1)
                   .empty());
  EXPECT_FALSE(Od(w, " Razem składki ubezpieczeniowe zakładu pracy                =     0,00 zł", 1)
                   .empty());
  EXPECT_EQ(folder.ReadFile("ORVETA\\sumy\\GADM0903.dta"),
            "\"" + SciezkaDanych +
                "\\ORVETA\\sumy\\GADM0903.dta\",,,,,,.18,,,,,,,,,,,,,,,,,30,,\"15-03-2009\","
                ",,,,,,,,,,,\"  1  1\",\r\n");
}

// The employer is charged by the payroll's rule. Pension and disability per
// employee under the yearly ceiling of 282 600: the first employee's year
// before the line is 300 000, so his 10 000 bears neither (his own pension a
// dash); the second's 1 000 bears 97,60 and 65,00. The Labour Fund and FGŚP
// stand on the same pension base: 2,45 % and 0,10 % of 1 000; accident has no
// ceiling: 1,67 % of 11 000. The Labour
// Fund's minimum-pay test (4 806) is made on the employee's whole month: a
// half-timer's card of 1 201,50 with his 1 000 of hours stays below it, another
// one's with 3 000 of additional payments as well reaches it, a full-timer's
// card of 4 000 reaches it with the hours.
TEST_F(ListaGodzinTest, TheEmployerIsChargedByThePayrollsCeilingAndLabourFundRules) {
  stawki.KwotaGRE = 282600;
  struct Osoba {
    std::string nazwisko, pesel;
    double brutto, placaPrzed, karta, dodatki;
  };
  struct Przypadek {
    const char* opis;
    double minBrutto;
    std::vector<Osoba> osoby;
    std::vector<std::string> skladki;  // FP, FGŚP, disability, pension, accident, bridging, total
    std::string sumy;                  // items 18 to 22 and 36 of the sums file
  };
  for (const Przypadek& p : {
           Przypadek{
               "ceiling",
               0,
               {{"Wiśniewski", "70010112345", 10000, 300000, 0, 0},
                {"Kowalski", "80010112345", 1000, 3000, 0, 0}},
               {"24,50 zł", "1,00 zł", "65,00 zł", "97,60 zł", "183,70 zł", "0,00 zł", "371,80 zł"},
               "24.5|97.6,15,269.5,65|97.6"},
           Przypadek{"labour fund on the whole month",
                     4806,
                     {{"Wójcik", "90010112345", 1000, 3000, 1201.50, 0},
                      {"Zając", "91010112345", 1000, 3000, 1201.50, 3000},
                      {"Kowalski", "80010112345", 1000, 3000, 4000, 0}},
                     {"49,00 zł", "3,00 zł", "195,00 zł", "292,80 zł", "50,10 zł", "0,00 zł",
                      "589,90 zł"},
                     "49|292.8,45,73.5,195|292.8"},
       }) {
    SCOPED_TRACE(p.opis);
    stawki.MinBrutto = p.minBrutto;
    testkit::ZapiszStawkiRoku(stawki, RokListy());
    std::vector<RekordListyDodatkowej> linie;
    std::vector<RekordKarty> karty;
    std::vector<RekordListyDodatkowej> dodatki;
    for (const Osoba& o : p.osoby) {
      RekordListyDodatkowej l = LiniaGodzin(o.nazwisko, o.brutto);
      l.Pesel = o.pesel;
      l.Podstawa = o.placaPrzed;
      // No health base stored: the contributions are worked out as the page
      // works them, under the ceiling.
      l.PodstawaZdrowotna = platform::Variant();
      linie.push_back(l);
      if (o.karta > 0) {
        RekordKarty k = testkit::Karta(o.nazwisko, "Jan", o.pesel, "15-03-2009");
        k.PodstawaZUS = o.karta;
        karty.push_back(k);
      }
      if (o.dodatki > 0) {
        RekordListyDodatkowej d = l;
        d.Kwota1 = o.dodatki;
        d.Kwota2 = 0.0;
        for (platform::Variant* kod : {&d.Godziny1, &d.Godziny2, &d.Godziny3, &d.Godziny4,
                                       &d.Godziny5, &d.Godziny6, &d.Godziny7})
          *kod = "000";
        dodatki.push_back(d);
      }
    }
    ZapiszGodziny(linie);
    testkit::ZapiszKarty(SciezkaPlikuKart("0903"), karty);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "ADM", "0903"), dodatki);
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
    EXPECT_EQ(SkladkiZakladuWydruku(wydruk.Texts()), p.skladki);
    if (p.osoby.front().placaPrzed > 282600) {
      const std::vector<std::string> t = wydruk.Texts();
      ASSERT_GE(t.size(), 14u);
      EXPECT_NE(std::find_if(t.begin(), t.end(),
                             [](const std::string& l) {
                               return l.find("|10000,00|      - |") != std::string::npos;
                             }),
                t.end())
          << "the first employee's own pension";
    }
    // Items 18 and 19 to 22, and 36, as the sums file holds them.
    const std::vector<std::string> pola = PolaSumy(folder.ReadFile("ORVETA\\sumy\\GADM0903.dta"));
    ASSERT_GE(pola.size(), 36u);
    EXPECT_EQ(pola[17] + "|" + pola[18] + "," + pola[19] + "," + pola[20] + "," + pola[21] + "|" +
                  pola[35],
              p.sumy);
  }
}

// The cells of a printed line between its bars, without their blanks.
std::vector<std::string> Komorki(const std::string& linia) {
  std::vector<std::string> komorki;
  std::size_t poczatek = 1;
  for (std::size_t koniec; (koniec = linia.find('|', poczatek)) != std::string::npos;
       poczatek = koniec + 1)
    komorki.push_back(platform::Trim(linia.substr(poczatek, koniec - poczatek)));
  return komorki;
}

// Two employees of 1000 zł each, far below the yearly ceiling: Nowak with every
// switch on, Kowalski with his pay record's switches of the case. His own
// pension, disability and sickness are printed only where his switch is on
// (9,76 %, 1,5 % and 2,45 % of 1000), and the employer is charged pension
// (9,76 %) and disability (6,5 %) only for an employee whose switch is on;
// accident (1,67 %) on both, 2000; the Labour Fund (2,45 %) and the FGŚP
// (0,10 %) on both while Kowalski is insured for pension or disability, else
// on Nowak's 1000 alone (24,50 and 1,00), as the set charges them.
TEST_F(ListaGodzinTest, TheEmployeesSwitchesSpareHisOwnAndTheEmployersContributions) {
  stawki.KwotaGRE = 282600;
  stawki.MinBrutto = 0;
  testkit::ZapiszStawkiRoku(stawki, RokListy());
  std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
  struct Przypadek {
    const char* opis;
    int emerytalna, rentowa, chorobowa;
    std::vector<std::string> wlasne;   // Kowalski's pension, disability, sickness
    std::vector<std::string> skladki;  // FP, FGŚP, disability, pension, accident, bridging, total
    std::string sumy;                  // items 22 and 36 of the sums file
  };
  for (const Przypadek& p : {
           Przypadek{"all on",
                     1,
                     1,
                     1,
                     {"97,60", "15,00", "24,50"},
                     {"49,00 zł", "2,00 zł", "130,00 zł", "195,20 zł", "33,40 zł", "0,00 zł",
                      "409,60 zł"},
                     "130|195.2"},
           Przypadek{
               "pension and disability off",
               0,
               0,
               1,
               {"-", "-", "24,50"},
               {"24,50 zł", "1,00 zł", "65,00 zł", "97,60 zł", "33,40 zł", "0,00 zł", "221,50 zł"},
               "65|97.6"},
           Przypadek{
               "disability off",
               1,
               0,
               1,
               {"97,60", "-", "24,50"},
               {"49,00 zł", "2,00 zł", "65,00 zł", "195,20 zł", "33,40 zł", "0,00 zł", "344,60 zł"},
               "65|195.2"},
           Przypadek{"sickness off",
                     1,
                     1,
                     0,
                     {"97,60", "15,00", "-"},
                     {"49,00 zł", "2,00 zł", "130,00 zł", "195,20 zł", "33,40 zł", "0,00 zł",
                      "409,60 zł"},
                     "130|195.2"},
       }) {
    SCOPED_TRACE(p.opis);
    // Each line as its page stored it under the switches: 1 000 less the
    // contributions charged.
    RekordListyDodatkowej kowalski = LiniaGodzin("Kowalski", 1000);
    kowalski.Pesel = "80010112345";
    kowalski.PodstawaZdrowotna = 1000 - p.emerytalna * 97.6 - p.rentowa * 15.0 - p.chorobowa * 24.5;
    RekordListyDodatkowej nowak = LiniaGodzin("Nowak", 1000);
    nowak.Pesel = "70010112345";
    nowak.PodstawaZdrowotna = 862.9;
    ZapiszGodziny({kowalski, nowak});
    RekordPlacy placa = testkit::Placa("Kowalski", "Jan", "80010112345", 1);
    placa.Emerytalna = p.emerytalna;
    placa.Rentowa = p.rentowa;
    placa.Chorobowa = p.chorobowa;
    ZapiszPlikPlac(SciezkaPlikuPlac(), kTymczasowyPlac,
                   {placa, testkit::Placa("Nowak", "Jan", "70010112345", 2)});
    testkit::PrinterCapture wydruk;
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();

    const std::vector<std::string> t = wydruk.Texts();
    const auto pierwsza = std::find_if(t.begin(), t.end(), [](const std::string& l) {
      return l.find("|       1|") != std::string::npos;
    });
    ASSERT_GE(t.end() - pierwsza, 3);
    // SklEmer, SklRent and SklChor stand in the tenth cell of his three lines,
    // after the margin's.
    EXPECT_EQ((std::vector<std::string>{Komorki(*pierwsza).at(10), Komorki(*(pierwsza + 1)).at(10),
                                        Komorki(*(pierwsza + 2)).at(10)}),
              p.wlasne);
    EXPECT_EQ(SkladkiZakladuWydruku(t), p.skladki);
    const std::vector<std::string> pola = PolaSumy(folder.ReadFile("ORVETA\\sumy\\GADM0903.dta"));
    ASSERT_GE(pola.size(), 36u);
    EXPECT_EQ(pola[21] + "|" + pola[35], p.sumy);
  }
}

// Sixty employees' first two kinds add up to 15000,00, one digit wider than
// their columns, so the whole printout takes those two columns one wider.
TEST_F(ListaGodzinTest, PagesBreakAfterThe24thAnd48thEmployeeOnly) {
  const std::string podwojnaSzersza =
      "|========|========|========|=======|=======|=======|=======|=======|========|========|"
      "========|========|========|=======================|";
  const std::string tytulSzerszy =
      "| Nr.Kol.|Planowa |Zastepc |Indywid|Wychowa|Bibliot|DowozDz|Inne   |Razem   |SklEmer.|"
      "Podatek |Potrace.|ROR     | Imie                  |";
  struct Przypadek {
    int osob;
    std::vector<int> pierwsziNaStronach;  // the first number on each page after the first
  };
  for (const Przypadek& p : {Przypadek{24, {}}, Przypadek{60, {25, 49}}}) {
    SCOPED_TRACE(p.osob);
    testkit::PrinterCapture osobna;
    ZapiszGodziny(Osoby(p.osob));
    dialogi.Answer(answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
    const auto& strony = osobna.Documents().at(0).pages;
    ASSERT_EQ(strony.size(), p.osob == 24 ? 2u : 3u);
    const std::vector<std::string> druga = strony[1].Texts();
    EXPECT_EQ(druga.at(0), "");
    EXPECT_EQ(druga.at(1), "");
    EXPECT_EQ(druga.at(2), "   " + (p.osob == 24 ? kLiniaPodwojnaGodzin : podwojnaSzersza));
    EXPECT_EQ(druga.at(3), "   " + (p.osob == 24 ? kTytulyGodzin[0] : tytulSzerszy));
    if (p.osob == 24) {
      EXPECT_EQ(druga.at(6), "   " + std::string(kLiniaPodwojnaGodzin));
    }
    for (std::size_t s = 0; s < p.pierwsziNaStronach.size(); ++s)
      EXPECT_EQ(strony[s + 1].Texts().at(7).substr(3, 9),
                "| " + platform::PadLeft(std::to_string(p.pierwsziNaStronach[s]), 7));
  }
}

// Whatever the list's group letter, or without one that of the last employee
// of its person file: no bridging pension, which the payroll charges on a
// month's card pay only, a teachers' list ("n") too; the Labour Fund follows
// the people's month, on a contract list ("u") too.
TEST_F(ListaGodzinTest, NoGroupAddsTheBridgingPensionAndGroupUPaysTheLabourFund) {
  struct Przypadek {
    std::string grupaListy;
    std::optional<std::string> grupaOstatniejOsoby;
    std::string fp, fep;
  };
  for (const Przypadek& p :
       {Przypadek{"u", "a", "12,25", "0,00"}, Przypadek{" ", "U", "12,25", "0,00"},
        Przypadek{"n", "a", "12,25", "0,00"}, Przypadek{" ", "N", "12,25", "0,00"},
        Przypadek{" ", "n", "12,25", "0,00"}, Przypadek{" ", std::nullopt, "12,25", "0,00"}}) {
    SCOPED_TRACE(p.grupaListy + p.grupaOstatniejOsoby.value_or("no person file"));
    GrupaListy = p.grupaListy;
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "person");
    if (p.grupaOstatniejOsoby) {
      std::filesystem::create_directories(folder.Path() / "ORVETA" / "person");
      RekordOsoby pierwsza = testkit::Osoba("Kowalski", "Jan", "85031512345", 1);
      pierwsza.Grupa = "u";
      RekordOsoby ostatnia = testkit::Osoba("Nowak", "Anna", "78050312345", 2);
      ostatnia.Grupa = *p.grupaOstatniejOsoby;
      ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {pierwsza, ostatnia});
    }
    ZapiszGodziny({LiniaGodzin("Kowalski", 500.0)});
    frmPodgladGodzin->lstListaG.SetFocus();
    std::vector<std::string> w;
    for (int i = 0; i < frmPodgladGodzin->lstListaG.ListCount(); ++i)
      w.push_back(frmPodgladGodzin->lstListaG.List(i));
    EXPECT_EQ(w.at(w.size() - 7), " Składka zakładu na Fundusz Pracy                     2,45% =" +
                                      platform::PadLeft(p.fp, 9) + " zł");
    EXPECT_EQ(w.at(w.size() - 2), " Składka zakładu na ubezpieczenie emerytalne pomostowe1,50% =" +
                                      platform::PadLeft(p.fep, 9) + " zł");
    frmPodgladGodzin.Unload();
  }
}

TEST_F(ListaGodzinTest, NamesAndAccountsAreCutAndABankPaymentShowsInItsColumn) {
  RekordListyDodatkowej r = LiniaGodzin("Konstantynopolitańczykiewicz", 500.0);
  r.Imie = "Maria Magdalena Aleksandra";
  r.NumerKontaROR = "12 3456 7890 1234 5678 9012 3456";
  r.KwotaROR = 400.0;
  r.DoWyplaty = 0.0;
  ZapiszGodziny({r});
  frmPodgladGodzin->lstListaG.SetFocus();
  EXPECT_EQ(frmPodgladGodzin->lstListaG.List(0).substr(101), "|  400,00| Maria Magdalena Aleksa|");
  EXPECT_EQ(frmPodgladGodzin->lstListaG.List(1).substr(92),
            "|  100,00|      - | Konstantynopolitańczyk|");
  EXPECT_EQ(platform::Right(frmPodgladGodzin->lstListaG.List(2), 25), "|12 3456 7890 1234 5678 |");
}

TEST_F(ListaGodzinTest, AMissingListIsNamedAndEndsTheDocumentWithoutASumsFile) {
  dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);
  frmPodgladGodzin->cmdDrukujListeG.Click();
  EXPECT_EQ(dialogi.Shown().back().prompt, "Nie ma założoneg zbioru godzin !");
  EXPECT_EQ(dialogi.Shown().back().title, "Brak zbioru");
  EXPECT_TRUE(drukarka.Documents().at(0).ended);
  EXPECT_FALSE(platform::FileExists(SciezkaPlikuSumGodzin("ADM", "0903")));
}

TEST_F(ListaGodzinTest, TheWindowOpensWithTitlesAndFillsItsListOnceAtEachFocus) {
  ZapiszGodziny(Osoby(30));
  EXPECT_EQ(frmPodgladGodzin->Caption(), "Godziny nadliczbowe Administracja ADM");
  EXPECT_EQ(frmPodgladGodzin->lstNaglowekG.ListCount(), 3);
  EXPECT_EQ(frmPodgladGodzin->lstListaG.ListCount(), 0);
  frmPodgladGodzin->lstListaG.SetFocus();
  frmPodgladGodzin->cmdKoniec.SetFocus();
  frmPodgladGodzin->lstListaG.SetFocus();
  EXPECT_EQ(frmPodgladGodzin->lstListaG.ListCount(), 30 * 4 + 5 + 7);
  EXPECT_EQ(frmPodgladGodzin->lstListaG.List(120), kLiniaPodwojnaGodzin);
  frmPodgladGodzin->cmdKoniec.Click();
  EXPECT_FALSE(frmPodgladGodzin.IsLoaded());
}

// The window opened for ADM in March previews and prints ADM's March and writes
// ADM's sums of March, its list's fingerprint beside them, after another list has been chosen and
// the list date has moved to April 2010: the other list's hours are not read and its files and
// April's stay as they were.
// A full disk while the printout writes its sums file and the fingerprint of
// its list beside it: the fingerprint not fitting, or the sums file after it,
// is the file the message names; neither is left half written, no empty
// fingerprint is made where there was none, and the earlier sums stay.
TEST_F(ListaGodzinTest, ASumsFileAndItsFingerprintOnAFullDiskLeaveNeitherHalf) {
  ZapiszGodziny({LiniaGodzin("Kowalski", 500.0)});
  Drukuj(frmPodgladGodzin->cmdDrukujListeG);
  std::filesystem::remove(
      folder.Path() /
      "ORVETA/sumy/GADM0903.dta.odc");  // sums printed before fingerprints were kept
  ZapiszGodziny({LiniaGodzin("Kowalski", 700.0)});
  SumyIOdciskNaPelnymDysku(folder, "ORVETA/sumy/GADM0903.dta",
                           SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "0903"),
                           "Błąd nr.75 w linii 5", [this] {
                             dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);
                             frmPodgladGodzin->cmdDrukujListeG.Click();
                             return dialogi.Prompts().back();
                           });
}

TEST_F(ListaGodzinTest, TheWindowKeepsTheListAndMonthItWasOpenedFor) {
  ZapiszGodziny({LiniaGodzin("Kowalski", 500.0)});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "UMO", "0903"),
      {LiniaGodzin("Obcy", 700.0)});
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "ADM", "1004"),
      {LiniaGodzin("Kwiecien", 900.0)});
  frmPodgladGodzin.Get();
  testkit::WybierzListe("UMO");
  testkit::ZmienDateListy("30-04-2010");
  const auto przed = testkit::FolderTree(folder.Path());

  frmPodgladGodzin->lstListaG.SetFocus();
  const std::vector<std::string> w = Drukuj(frmPodgladGodzin->cmdDrukujListeG);

  EXPECT_EQ(testkit::ChangedEntries(przed, testkit::FolderTree(folder.Path())),
            (std::vector<std::string>{"ORVETA/sumy", "ORVETA/sumy/GADM0903.dta",
                                      "ORVETA/sumy/GADM0903.dta.odc"}));
  EXPECT_EQ(Od(w, kWierszGodzin1, 1), std::vector<std::string>{kWierszGodzin1});
  EXPECT_EQ(frmPodgladGodzin->lstListaG.List(0), kWierszGodzin1);
  for (const std::string& linia : w)
    EXPECT_EQ(linia.find("Obcy"), std::string::npos) << linia;
}

// The window opened in March 2009 prints after the list date has moved to 2010,
// whose rates differ (the payer's disability 4,5 %, the minimum pay 1317): the employer's
// disability is 2009's 6,5 %, and the Labour Fund still charges the month's 500 of pay, above
// 2009's minimum pay of 400.
TEST_F(ListaGodzinTest, TheEmployersLinesTakeTheRatesOfTheListMonthsYear) {
  RekordStawek stawki2009 = testkit::RekordStawekZWartosci(stawki, "2009");
  stawki2009.Ubrent = 1.5;
  stawki2009.SklRentPrd = 6.5;
  stawki2009.MinBrutto = 400.0;
  stawki2009.Rok = std::string("2009");
  RekordStawek stawki2010 = stawki2009;
  stawki2010.SklRentPrd = 4.5;
  stawki2010.MinBrutto = 1317.0;
  stawki2010.Rok = std::string("2010");
  testkit::ZapiszStawki(SciezkaDanych, {stawki2009, stawki2010});
  ZapiszGodziny({LiniaGodzin("Kowalski", 500.0)});
  frmPodgladGodzin.Get();
  testkit::ZmienDateListy("30-04-2010");

  const std::vector<std::string> w = Drukuj(frmPodgladGodzin->cmdDrukujListeG);
  EXPECT_EQ(Od(w, " Składka zakładu na Fundusz Pracy                     2,45% =    12,25 zł", 3),
            (std::vector<std::string>{
                " Składka zakładu na Fundusz Pracy                     2,45% =    12,25 zł",
                " Składka zakładu na Fundusz Gwarant.Św.Pracowniczych 0,10% =     0,50 zł",
                " Składka zakładu na ubezpieczenie rentowe             6,50% =    32,50 zł"}));
}

TEST_F(ListaGodzinTest, SlipsSkipAZeroGrossAndBreakAfterEveryTwelfthWithoutCuttingOne) {
  std::vector<RekordListyDodatkowej> linie = Osoby(13);
  linie.insert(linie.begin() + 1, LiniaGodzin("Nowak", 0.0));
  ZapiszGodziny(linie);
  const std::vector<std::string> w = Drukuj(frmPodgladGodzin->cmdDrukujPaskiG);
  EXPECT_EQ(std::count(w.begin(), w.end(), kWierszGodzin3), 13);
  EXPECT_EQ(w.at(3 + 5), kWierszGodzin1);  // the heading, then ruling, three titles and ruling
  const auto& strony = drukarka.Documents().at(0).pages;
  for (const auto& strona : strony) {
    const std::vector<std::string> t = strona.Texts();
    std::size_t tytuly = 0, konce = 0;
    for (const std::string& l : t) {
      tytuly += l == "   " + std::string(kTytulyGodzin[0]);
      konce += l.find("|        |                       |") != std::string::npos;
    }
    EXPECT_EQ(tytuly, konce) << "a slip cut by the page end";
  }
  const std::vector<std::string> po12 = Strona(strony.size() - 1);
  EXPECT_EQ(po12.at(0), "");
  EXPECT_EQ(po12.at(1), "");
  EXPECT_NE(std::find(po12.begin(), po12.end(),
                      "|      13|  10,00|  10,00|     - |     - |     - |     - |     - |  500,00"
                      "|   48,80|   40,00|      - |      - | Jan                   |"),
            po12.end());
  EXPECT_NE(std::find(po12.begin(), po12.end(), kWierszGodzin3), po12.end())
      << "the last slip's individual health part";
}

// An amount one digit wider than its 7-character column widens that column in
// the list, its preview and the slip: the titles, rulings and every line keep
// their bars one above the other.
TEST_F(ListaGodzinTest, AnAmountWiderThanItsColumnIsPrintedWholeUnderAWidenedHeading) {
  // No health base stored: its contributions are worked out from its gross.
  RekordListyDodatkowej szeroka = LiniaGodzin("Kowalski", 14658.59);
  szeroka.Kwota1 = 14408.59;
  szeroka.PodstawaZdrowotna = platform::Variant();
  ZapiszGodziny({szeroka, LiniaGodzin("Nowak", 500.0)});
  frmPodgladGodzin->lstListaG.SetFocus();
  std::vector<std::string> podglad;
  for (int i = 0; i < frmPodgladGodzin->lstNaglowekG.ListCount(); ++i)
    podglad.push_back(frmPodgladGodzin->lstNaglowekG.List(i));
  for (int i = 0; i < frmPodgladGodzin->lstListaG.ListCount(); ++i)
    podglad.push_back(frmPodgladGodzin->lstListaG.List(i));
  struct Przypadek {
    const char* wydruk;
    std::vector<std::string> linie;
  };
  for (const Przypadek& p : {Przypadek{"list", Drukuj(frmPodgladGodzin->cmdDrukujListeG)},
                             Przypadek{"preview", podglad}}) {
    SCOPED_TRACE(p.wydruk);
    const auto tytul = std::find_if(p.linie.begin(), p.linie.end(), [](const std::string& l) {
      return l.rfind("| Nr.Kol.|Planowa |", 0) == 0;
    });
    ASSERT_NE(tytul, p.linie.end());
    const auto wiersz = std::find_if(p.linie.begin(), p.linie.end(), [](const std::string& l) {
      return l.rfind("| 3000,00|14408,59| 250,00|     - |", 0) == 0;
    });
    ASSERT_NE(wiersz, p.linie.end());
    for (const std::string& l : p.linie) {
      if (l.rfind("|", 0) == 0) {
        EXPECT_EQ(PozycjeKresek(l), PozycjeKresek(*tytul)) << l;
      }
    }
    EXPECT_NE(std::find(p.linie.begin(), p.linie.end(),
                        "|========|========|=======|=======|=======|=======|=======|=======|"
                        "========|========|========|========|========|=======================|"),
              p.linie.end());
    EXPECT_NE(std::find(p.linie.begin(), p.linie.end(),
                        "| RAZEM  |14658,59| 500,00|     - |     - |     - |     - |     - |"
                        "  431,45|  371,39|   66,88|  800,00|        |                       |"),
              p.linie.end());
  }
}

TEST_F(ListaGodzinTest, ASlipWithAnAmountWiderThanItsColumnWidensItsOwnHeading) {
  RekordListyDodatkowej szeroka = LiniaGodzin("Kowalski", 500.0);
  szeroka.Kwota1 = 14408.59;
  ZapiszGodziny({szeroka});
  const std::vector<std::string> w = Drukuj(frmPodgladGodzin->cmdDrukujPaskiG);
  const auto tytul =
      std::find(w.begin(), w.end(),
                "| Nr.Kol.|Planowa |Zastepc|Indywid|Wychowa|Bibliot|DowozDz|Inne   "
                "|Razem   |SklEmer.|Podatek |Potrace.|ROR     | Imie                  |");
  ASSERT_NE(tytul, w.end());
  EXPECT_EQ(PozycjeKresek(*(tytul + 6)), PozycjeKresek(*tytul));
  EXPECT_EQ(*(tytul + 6),
            "| 3000,00|14408,59| 250,00|     - |     - |     - |     - |     - "
            "|  431,45|   12,25|   33,44|  400,00|        |                       |");
}

}  // namespace
}  // namespace trelvin
