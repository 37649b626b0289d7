// The printed jubilee, holiday-benefit and 13th-salary lists, started by their
// buttons on the payroll list window's pages, compared line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "additional_lists/lista_trzynastki.h"
#include "additional_lists/listy_podatkowe.h"
#include "additional_lists/zakladki_fixture.h"
#include "common/global_state.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "common/ustawienia.h"
#include "payroll/frm_lista.h"
#include "platform/paths.h"
#include "printing/zestawienie_potracen.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/stawki_roku.h"
#include "summaries/wydruki_list_fixture.h"
#include "testkit/golden_file.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

class WydrukiListTest : public ZakladkiTest {
 protected:
  RekordListyDodatkowej LiniaWydruku(RodzajListyDodatkowej rodzaj, const RekordOsoby& osoba,
                                     double podstawa, double podatek) const {
    RekordListyDodatkowej l = LiniaOsoby(rodzaj, osoba);
    l.Podstawa = podstawa;
    l.Podatek = podatek;
    l.DoWyplaty = podstawa - podatek;
    l.KwotaROR = 0.0;
    return l;
  }
  void Drukuj(platform::CommandButton& przycisk, const std::string& okres = "") {
    dialogi.Answer(answer::kYes).Type(okres);
    przycisk.Click();
  }
  // The employer's rates the 13th-salary printouts are read at: the year's
  // record's (disability 4,5 %, accident 1,67 %, Labour Fund 2,45 %, FGŚP 0,1 %,
  // health 9 % of which 7,75 % deducted from the tax) and a bridging-pension
  // fund of 1,5 %.
  void UstawStawkiZakladu() {
    ZmienStawki([](RekordStawek& r) { r.StaFEP = 1.5; });
  }
  // Kowalski's 13th salary of 1 000 zł in a month whose card of 3 000 zł lifts
  // him above the minimum pay, so the Labour Fund is due on it, his card
  // recording his pension and disability switches as given.
  void ZapiszTrzynastkeKowalskiego(int przelacznikEmerytalnyIRentowy = 1) const {
    RekordListyDodatkowej l = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
    l.Brutto = 1000.0;
    l.Kwota1 = 1000.0;
    l.StawkaPodatku = .19;
    ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {l});
    RekordKarty karta = testkit::Karta(kowalski.Nazwisko, kowalski.Imie, kowalski.Pesel, DataListy);
    karta.PodstawaZUS = 3000;
    karta.FlagaEmerytalna = przelacznikEmerytalnyIRentowy;
    karta.FlagaRentowa = przelacznikEmerytalnyIRentowy;
    testkit::ZapiszKarty(SciezkaPlikuKart(SkrotListy, OkresDatyListy(DataListy)), {karta});
  }
  static RekordOsoby Cudzoziemiec(const char* nazwisko, const char* imie, const char* paszport,
                                  int nr) {
    RekordOsoby o = testkit::Osoba(nazwisko, imie, "", nr);
    o.Obywatelstwo = "UKRAIŃSKIE";
    o.Paszport = paszport;
    return o;
  }
  // The 13th-salary line the creation makes for the person, with the gross given.
  RekordListyDodatkowej LiniaTrzynastki(const RekordOsoby& o, double brutto) {
    RekordListyDodatkowej l =
        NowaLiniaOsoby(RodzajListyDodatkowej::kTrzynastki, o.Nazwisko, o.Imie,
                       o.Paszport.empty() ? o.Pesel : o.Paszport, o.KodUbezpieczenia,
                       SciezkaPlikuPlac(), SciezkaPlikuOsob(), StawkiZRekordu(Stawki(), 0));
    l.Brutto = brutto;
    l.Kwota1 = 1000.0;
    l.StawkaPodatku = .19;
    return l;
  }
  // Prints the 13th-salary list; the number, the gross and the names of each
  // employee's line of its first document, and whether a totals line begins
  // with `suma`.
  std::vector<std::string> PozycjeTrzynastki(const std::string& suma, bool& zSuma) {
    Otworz();
    dialogi.Answer(answer::kYes).Type("");
    DrukujListeTrzynastki(AktualnaLista());
    const std::vector<std::string> linie = drukarka.Documents().at(0).Texts();
    std::vector<std::string> pozycje;
    for (const std::string& t : linie)
      if (t.rfind("|       ", 0) == 0 && t.size() > 10 && t[8] != ' ')
        pozycje.push_back(t.substr(0, 18) + t.substr(t.size() - 48));
    zSuma = std::any_of(linie.begin(), linie.end(),
                        [&](const std::string& t) { return t.rfind(suma, 0) == 0; });
    return pozycje;
  }
  testkit::PrinterCapture drukarka;
};

// Long names are cut to their columns; an account number written with its
// blanks is printed whole, its column as wide as it.
TEST_F(WydrukiListTest, TheJubileeListPrintsTheLinesWithABase) {
  RekordListyDodatkowej dluga =
      LiniaWydruku(RodzajListyDodatkowej::kJubileusze, kowalski, 5000, 950);
  dluga.Imie = "MAKSYMILIANNA-ELŻBIETA";
  dluga.Nazwisko = "GRZEGORZEWSKA-BRZĘCZYSZCZYKIEWICZ";
  dluga.NaKontoROR = "1";
  dluga.NumerKontaROR = "12 1020 3040 0000 1234 5678 9012";
  dluga.KwotaROR = 4050.0;
  dluga.DoWyplaty = 0.0;
  RekordListyDodatkowej inna = LiniaWydruku(RodzajListyDodatkowej::kJubileusze, nowak, 700, 700);
  inna.NaKontoROR = "0";
  ZapiszLinie(RodzajListyDodatkowej::kJubileusze,
              {dluga, LiniaWydruku(RodzajListyDodatkowej::kJubileusze, kowalski, 0, 0), inna});
  Otworz();
  Zakladka(4);
  Drukuj(Strony().jubileusze.CmdDrukowanie4);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "additional_lists/testdata/jubileusze.txt"));
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
}

TEST_F(WydrukiListTest, TheHolidayListOfATypedPeriodAndAnEmptyList) {
  DataListy = "15-03-2004";
  ZapiszLinie(RodzajListyDodatkowej::kUrlopy, {}, "0402");
  Otworz();
  DataListy = "15-03-2004";
  OkresListy = "0403";
  dialogi.Answer(answer::kYes).Type("0402");
  DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, AktualnaLista());
  EXPECT_TRUE(
      testkit::MatchesGoldenFile(drukarka, "additional_lists/testdata/swiadczenia_puste.txt"));
  // The period typed is the printout's own; the shared one stays the list date's.
  EXPECT_EQ(OkresListy, "0403");
}

// Each printout names itself in its heading: the set's tax summary printed
// right after the holiday-benefit list carries its own title, not the list's.
TEST_F(WydrukiListTest, TheTaxSummaryAfterTheHolidayListPrintsItsOwnHeading) {
  ZapiszLinie(RodzajListyDodatkowej::kUrlopy,
              {LiniaWydruku(RodzajListyDodatkowej::kUrlopy, nowak, 1000, 120)});
  UstawieniaProgramu ustawienia;
  ustawienia.SciezkaDanych = folder.Text();
  ustawienia.SkrotPlatnika = "ORVETA";
  ustawienia.RodzajDrukarki = "L";
  ustawienia.Zestaw = "Z";
  ustawienia.DataListy = DataListy;
  ZapiszUstawienia(folder.Text(), ustawienia);
  RekordKarty karta = testkit::Karta("NOWAK", "ANNA", "78050312345", DataListy);
  karta.PodatekNetto = 250;
  testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\OBS0903.dta", {karta});
  Otworz();
  dialogi.Answer(answer::kYes).Type("");
  DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, AktualnaLista());
  dialogi.Answer(answer::kYes);
  DrukujZestawieniePotracen(6);

  ASSERT_EQ(drukarka.Documents().size(), 2u);
  const std::vector<std::string> urlopy = drukarka.Documents()[0].Texts();
  const std::vector<std::string> podatki = drukarka.Documents()[1].Texts();
  ASSERT_GE(podatki.size(), 4u);
  EXPECT_EQ(urlopy.at(2).rfind("   LISTA  Świadczenia urlopowe ORVETA Nr listy ", 0), 0u);
  EXPECT_EQ(podatki[2],
            "   LISTA  Podatek netto  ORVETA Nr listy /2009 za miesiac 03 2009 " + NazwaListy);
  EXPECT_EQ(podatki[3], "    Podatek netto ");
}

TEST_F(WydrukiListTest, AMissingFileOrNoAtThePrinterQuestion) {
  Otworz();
  dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);
  DrukujListePodatkowa(RodzajListyDodatkowej::kJubileusze, AktualnaLista());
  EXPECT_EQ(dialogi.Prompts().back(), "Brak zbioru nagród jubileuszowych !");
  EXPECT_EQ(dialogi.Shown().back().title, "Rezygnacja");
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);

  dialogi.Answer(answer::kNo).Answer(answer::kOk);
  DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, AktualnaLista());
  EXPECT_EQ(dialogi.Prompts().back(), "Zrezygnowałeś z drukowania !");
  EXPECT_EQ(drukarka.Documents().size(), 1u);
}

// Kowalski with two lines, one of base 0, Nowak with a stored percentage, paid
// to his account, and a line of nobody on the list.
TEST_F(WydrukiListTest, TheThirteenthSalaryListRecomputesEachLine) {
  auto linia = [this](const RekordOsoby& o, double brutto, double podstawa) {
    RekordListyDodatkowej l = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, o);
    l.Brutto = brutto;
    l.Kwota1 = podstawa;
    l.StawkaPodatku = .19;
    return l;
  };
  RekordListyDodatkowej procent = linia(nowak, 85, 1000);
  procent.StawkaPodatku = 19.0;
  procent.NaKontoROR = "1";
  procent.NumerKontaROR = "22 2222";
  RekordListyDodatkowej obcy = linia(nowak, 50, 50);
  obcy.Pesel = "00000000000";
  RekordListyDodatkowej ujemny = linia(kowalski, 300, 100);
  ujemny.StawkaPodatku = .01;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki,
              {procent, linia(kowalski, 204, 2400), obcy, linia(kowalski, 300, 0), ujemny});
  Otworz();
  UstawStawkiZakladu();
  Zakladka(3);
  Wybierz(1);
  Drukuj(Strony().trzynastki.CmddrukTrzyn);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "additional_lists/testdata/trzynastki.txt"));
  EXPECT_EQ(IdWybranejOsoby, nowak.Pesel) << "the employee chosen before stays chosen";
  EXPECT_TRUE(drukarka.Documents().back().ended);
}

// The Labour Fund and the FGŚP by the rule of the person's month whatever the
// list's group: an insured employee's 13th salary on a contract list (group
// "u") bears both. No bridging pension on a 13th salary, group "n" neither.
TEST_F(WydrukiListTest, TheFundsFollowThePersonWhateverTheListsGroup) {
  ZapiszTrzynastkeKowalskiego();
  const struct {
    const char* grupa;
    const char* fp;
    const char* pomostowa;
    const char* razem;
  } przypadki[] = {
      {"U", "2,45% =    24,50 zł", "1,50% =     0,00 zł", "=   184,80 zł"},
      {"n", "2,45% =    24,50 zł", "1,50% =     0,00 zł", "=   184,80 zł"},
  };
  for (const auto& p : przypadki) {
    testkit::PrinterCapture wydruk;
    nowak.Grupa = p.grupa;
    ZapiszOsoby({kowalski, nowak});
    Otworz();
    UstawStawkiZakladu();
    dialogi.Answer(answer::kYes).Type("");
    DrukujListeTrzynastki(AktualnaLista());
    const std::vector<std::string> linie = wydruk.Documents().at(0).Texts();
    auto linia = [&](const std::string& poczatek) {
      for (const std::string& t : linie)
        if (t.rfind(poczatek, 0) == 0)
          return t;
      return std::string();
    };
    EXPECT_EQ(linia(" Składka zakładu na Fundusz Pracy"),
              " Składka zakładu na Fundusz Pracy                     " + std::string(p.fp))
        << p.grupa;
    EXPECT_EQ(linia(" Składka zakładu na ubezpieczenie emerytalne pomostowe"),
              " Składka zakładu na ubezpieczenie emerytalne pomostowe" + std::string(p.pomostowa))
        << p.grupa;
    EXPECT_EQ(linia(" Razem składki"),
              " Razem składki ubezpieczeniowe zakładu pracy                " + std::string(p.razem))
        << p.grupa;
    frmlista.Unload();
  }
}

// Kowalski's 13th salary of 1000 with his pay record's switches: the employer's
// pension (the employees' own, 9,76 %) and disability (4,5 %) only where his
// switch is on, and so the Labour Fund and the FGŚP, which stand on the pension
// base; accident whatever the switches; no bridging pension.
TEST_F(WydrukiListTest, TheThirteenthSalaryListChargesTheEmployerByTheEmployeesSwitches) {
  nowak.Grupa = "n";
  ZapiszOsoby({kowalski, nowak});
  const struct {
    const char* opis;
    int przelacznik;  // pension and disability
    std::vector<std::string> skladki;
  } przypadki[] = {
      {"switches on",
       1,
       {"24,50 zł", "1,00 zł", "45,00 zł", "97,60 zł", "16,70 zł", "0,00 zł", "184,80 zł"}},
      {"pension and disability off",
       0,
       {"0,00 zł", "0,00 zł", "0,00 zł", "0,00 zł", "16,70 zł", "0,00 zł", "16,70 zł"}},
  };
  for (const auto& p : przypadki) {
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Emerytalna = p.przelacznik;
    placa.Rentowa = p.przelacznik;
    ZapiszPlace({placa, PlacaOsoby(nowak, 2)});
    ZapiszTrzynastkeKowalskiego(p.przelacznik);
    testkit::PrinterCapture wydruk;
    Otworz();
    UstawStawkiZakladu();
    dialogi.Answer(answer::kYes).Type("");
    DrukujListeTrzynastki(AktualnaLista());
    EXPECT_EQ(SkladkiZakladuWydruku(wydruk.Documents().at(0).Texts()), p.skladki) << p.opis;
    frmlista.Unload();
  }
}

// A teachers' list (group "n") whose teacher has the bridging-pension switch on
// in his pay record, printed from the 13th-salary page's button: the payroll
// charges the bridging pension on a month's pay only, so the printout charges
// none and its employer total leaves it out.
TEST_F(WydrukiListTest, AThirteenthSalaryOfATeachersListBearsNoBridgingPension) {
  ZapiszTrzynastkeKowalskiego();
  nowak.Grupa = "n";
  ZapiszOsoby({kowalski, nowak});
  RekordPlacy placa = PlacaOsoby(kowalski, 1);
  placa.EFPomostowy = 1.0;
  ZapiszPlace({placa, PlacaOsoby(nowak, 2)});
  Otworz();
  UstawStawkiZakladu();
  Zakladka(3);
  Wybierz(0);
  Drukuj(Strony().trzynastki.CmddrukTrzyn);
  EXPECT_EQ(SkladkiZakladuWydruku(drukarka.Documents().at(0).Texts()),
            (std::vector<std::string>{"24,50 zł", "1,00 zł", "45,00 zł", "97,60 zł", "16,70 zł",
                                      "0,00 zł", "184,80 zł"}));
}

// The lines hold a foreigner's passport cut to 11 characters; the person file
// holds it whole, so a passport of 12 or more characters must still find them.
TEST_F(WydrukiListTest, ForeignersWithLongPassportsArePrintedWithTheirGross) {
  const RekordOsoby szewczenko = Cudzoziemiec("SZEWCZENKO", "IWAN", "FE1234567890", 3);
  const RekordOsoby bondarenko = Cudzoziemiec("BONDARENKO", "OKSANA", "EK1234567890123", 4);
  const RekordOsoby kowalenko = Cudzoziemiec("KOWALENKO", "PETRO", "AB1234567", 5);
  ZapiszOsoby({kowalski, szewczenko, bondarenko, kowalenko});
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki,
              {LiniaTrzynastki(kowalski, 1000), LiniaTrzynastki(szewczenko, 500),
               LiniaTrzynastki(bondarenko, 250), LiniaTrzynastki(kowalenko, 100)});
  const std::vector<RekordListyDodatkowej> zapisane = Linie(RodzajListyDodatkowej::kTrzynastki);
  ASSERT_EQ(zapisane.size(), 4u);
  EXPECT_EQ(zapisane[1].Pesel.Text(), "FE123456789");
  EXPECT_EQ(zapisane[2].Pesel.Text(), "EK123456789");
  bool zSuma = false;
  EXPECT_EQ(PozycjeTrzynastki("| SUMA   | 1850,00|", zSuma),
            (std::vector<std::string>{
                "|       1| 1000,00| JAN             KOWALSKI                     |",
                "|       2|  500,00| IWAN            SZEWCZENKO                   |",
                "|       3|  250,00| OKSANA          BONDARENKO                   |",
                "|       4|  100,00| PETRO           KOWALENKO                    |",
            }));
  EXPECT_TRUE(zSuma);
}

// The year's file holds Nowak's 13th salary computed and paid in February
// beside Kowalski's of March, the month of the list date: March's printout
// lists March's alone, and its totals are of it.
TEST_F(WydrukiListTest, TheThirteenthSalaryListOfAMonthListsThatMonthsLinesAlone) {
  RekordListyDodatkowej luty = LiniaTrzynastki(nowak, 3615.91);
  luty.Pole32 = std::string("27-02-2009");
  RekordListyDodatkowej marzec = LiniaTrzynastki(kowalski, 530.4);
  marzec.Pole32 = DataListy;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {luty, marzec});
  bool zSuma = false;
  EXPECT_EQ(PozycjeTrzynastki("| SUMA   |  530,40|", zSuma),
            (std::vector<std::string>{
                "|       1|  530,40| JAN             KOWALSKI                     |",
            }));
  EXPECT_TRUE(zSuma);
}

// Two foreigners whose passports agree in the 11 characters a line keeps: the
// lines of that key are printed once, under the first of them in the person
// file, in the order of the list file, and counted once in the totals.
TEST_F(WydrukiListTest, LinesOfAKeyTwoPeopleShareArePrintedOnceUnderTheFirst) {
  const RekordOsoby szewczenko = Cudzoziemiec("SZEWCZENKO", "IWAN", "FE1234567890", 3);
  const RekordOsoby kowalenko = Cudzoziemiec("KOWALENKO", "PETRO", "FE1234567899", 4);
  ZapiszOsoby({kowalenko, kowalski, szewczenko});
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki,
              {LiniaTrzynastki(szewczenko, 500), LiniaTrzynastki(kowalski, 1000),
               LiniaTrzynastki(kowalenko, 250)});
  bool zSuma = false;
  EXPECT_EQ(PozycjeTrzynastki("| SUMA   | 1750,00|", zSuma),
            (std::vector<std::string>{
                "|       1|  500,00| IWAN            SZEWCZENKO                   |",
                "|       2|  250,00| PETRO           KOWALENKO                    |",
                "|       3| 1000,00| JAN             KOWALSKI                     |",
            }));
  EXPECT_TRUE(zSuma);
}

// 100 000,00 is one digit wider than its column: printed whole, the column
// widens in the rulings, the titles, the employee's lines and the totals alike.
TEST_F(WydrukiListTest, AThirteenthSalaryWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  RekordListyDodatkowej l = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
  l.Brutto = 100000.0;
  l.Kwota1 = 1000.0;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {l});
  Otworz();
  dialogi.Answer(answer::kYes).Type("");
  DrukujListeTrzynastki(AktualnaLista());
  const std::vector<std::string> linie = drukarka.Documents().at(0).Texts();
  const auto poczatek = [&linie](const std::string& tekst) {
    return std::find_if(linie.begin(), linie.end(),
                        [&tekst](const std::string& t) { return t.rfind(tekst, 0) == 0; });
  };
  const auto tytul = poczatek("| Nr.Kol.|Trzynast |SklEmer |");
  const auto pozycja = poczatek("|       1|100000,00|");
  const auto suma = poczatek("| SUMA   |100000,00|");
  ASSERT_NE(tytul, linie.end());
  ASSERT_NE(pozycja, linie.end());
  ASSERT_NE(suma, linie.end());
  const std::vector<std::size_t> kreski = PozycjeKresek(*tytul);
  for (const auto& t : {*(tytul - 1), *(tytul + 1), *(tytul + 2), *pozycja, *(pozycja + 1),
                        *(pozycja + 2), *(suma - 1), *suma, *(suma + 1), *(suma + 2)})
    EXPECT_EQ(PozycjeKresek(t), kreski) << t;
}

// 1 000 000,00 is one digit wider than its column: printed whole, and every
// line of the table keeps its bars under the titles'.
TEST_F(WydrukiListTest, ATaxListAmountWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  ZapiszLinie(RodzajListyDodatkowej::kJubileusze,
              {LiniaWydruku(RodzajListyDodatkowej::kJubileusze, kowalski, 1000000, 120000),
               LiniaWydruku(RodzajListyDodatkowej::kJubileusze, nowak, 700, 70)});
  Otworz();
  dialogi.Answer(answer::kYes).Type("");
  DrukujListePodatkowa(RodzajListyDodatkowej::kJubileusze, AktualnaLista());
  const std::vector<std::string> linie = drukarka.Documents().at(0).Texts();
  const auto tytul = std::find_if(linie.begin(), linie.end(),
                                  [](const std::string& t) { return t.rfind("| Lp. |", 0) == 0; });
  ASSERT_NE(tytul, linie.end());
  ASSERT_GE(linie.end() - tytul, 9);
  EXPECT_EQ(*(tytul + 2),
            "|   1 | JAN             KOWALSKI        |1000000,00|120000,00|880000,00|"
            "     0,00|880000,00|                          |");
  EXPECT_EQ(*(tytul + 7),
            "|  X  | Razem                           |1000700,00|120070,00|880630,00|"
            "       - |880630,00|            X             |");
  const std::vector<std::size_t> kreski = PozycjeKresek(*tytul);
  for (auto t = tytul - 1; t != tytul + 9; ++t)
    EXPECT_EQ(PozycjeKresek(*t), kreski) << *t;
}

TEST_F(WydrukiListTest, TwentyFourLinesEndTheFirstDocument) {
  std::vector<RekordListyDodatkowej> linie;
  for (int i = 0; i < 24; ++i) {
    RekordListyDodatkowej l = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
    l.Brutto = 100.0;
    l.Kwota1 = 1000.0;
    linie.push_back(l);
  }
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, linie);
  Otworz();
  dialogi.Answer(answer::kYes).Type("");
  DrukujListeTrzynastki(AktualnaLista());
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "additional_lists/testdata/trzynastki_24.txt"));
}

TEST_F(WydrukiListTest, AListWithoutMatchingLinesPrintsDashedTotals) {
  RekordListyDodatkowej obcy = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
  obcy.Pesel = "00000000000";
  obcy.Brutto = 100.0;
  obcy.Kwota1 = 1000.0;
  ZapiszLinie(RodzajListyDodatkowej::kTrzynastki, {obcy});
  Otworz();
  dialogi.Answer(answer::kYes).Type("");
  DrukujListeTrzynastki(AktualnaLista());
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  const std::vector<std::string> linie = drukarka.Documents()[0].Texts();
  EXPECT_NE(std::find(linie.begin(), linie.end(),
                      "| SUMA   |      - |      - |      - |      - |      - |      - |        - "
                      "| Posumowanie listy                            |"),
            linie.end());
  EXPECT_TRUE(drukarka.Documents()[0].ended);
}

TEST_F(WydrukiListTest, AMissingThirteenthSalaryListEndsTheBegunDocument) {
  Otworz();
  dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);
  DrukujListeTrzynastki(AktualnaLista());
  EXPECT_EQ(dialogi.Prompts().back(),
            "Lista nie została wydrukowana: nie znaleziono pliku (błąd nr 53), plik " +
                platform::LinuxPath(Sciezka(RodzajListyDodatkowej::kTrzynastki)).string() + ".");
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
}

// A printout that cannot read a file ends the begun document and says the
// cause naming that file: the holiday-benefit list or the 13th salary list
// cut inside its last line, or the person file the 13th salary reads cut
// inside its first record.
TEST_F(WydrukiListTest, AFileThatCannotBeReadEndsThePrintoutNamingIt) {
  const struct {
    const char* opis;
    RodzajListyDodatkowej rodzaj;
    bool plikOsob;
    void (*drukuj)();
  } przypadki[] = {
      {"holiday list", RodzajListyDodatkowej::kUrlopy, false,
       [] { DrukujListePodatkowa(RodzajListyDodatkowej::kUrlopy, AktualnaLista()); }},
      {"13th salary list", RodzajListyDodatkowej::kTrzynastki, false,
       [] { DrukujListeTrzynastki(AktualnaLista()); }},
      {"13th salary's person file", RodzajListyDodatkowej::kTrzynastki, true,
       [] { DrukujListeTrzynastki(AktualnaLista()); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszOsoby({kowalski, nowak});
    ZapiszLinie(p.rodzaj, {LiniaWydruku(p.rodzaj, kowalski, 1000, 120),
                           LiniaWydruku(p.rodzaj, nowak, 2000, 240)});
    Otworz();
    const std::filesystem::path plik =
        platform::LinuxPath(p.plikOsob ? SciezkaPlikuOsob() : Sciezka(p.rodzaj));
    std::filesystem::resize_file(plik, p.plikOsob ? 20 : std::filesystem::file_size(plik) - 10);
    const std::size_t dokumenty = drukarka.Documents().size();
    dialogi.Answer(answer::kYes).Type("").Answer(answer::kOk);

    p.drukuj();

    EXPECT_EQ(dialogi.Prompts().back(),
              "Lista nie została wydrukowana: plik kończy się przed końcem danych (błąd nr 62), "
              "plik " +
                  plik.string() + ".");
    ASSERT_EQ(drukarka.Documents().size(), dokumenty + 1);
    EXPECT_TRUE(drukarka.Documents().back().ended);
    frmlista.Unload();
  }
}

// The window was opened for Biuro at 31-03-2009; then another list is chosen
// (with its own person file and lists, holding WISNIEWSKI) and the list date
// moves to April 2010. Each page's printout prints Biuro's lines of March 2009
// and leaves the current list's names as the choice set them.
TEST_F(WydrukiListTest, ThePagesPrintoutsKeepTheListAndDateTheWindowWasOpenedAt) {
  const RekordOsoby wisniewski = Osoba("WISNIEWSKI", "PIOTR", "70010112345", 1);
  const auto zPodstawa = [](RekordListyDodatkowej l) {
    l.Podstawa = 1000.0;
    l.Podatek = 120.0;
    l.DoWyplaty = 880.0;
    l.Brutto = 1000.0;
    l.Kwota1 = 1000.0;
    return l;
  };
  for (RodzajListyDodatkowej rodzaj :
       {RodzajListyDodatkowej::kTrzynastki, RodzajListyDodatkowej::kJubileusze,
        RodzajListyDodatkowej::kUrlopy}) {
    ZapiszLinie(rodzaj, {zPodstawa(LiniaOsoby(rodzaj, kowalski))});
    for (const char* okres : {"0903", "1004"})
      testkit::ZapiszListeDodatkowa(SciezkaListyDodatkowej(rodzaj, "NAUCZ", okres),
                                    {zPodstawa(LiniaOsoby(rodzaj, wisniewski))});
  }
  ZapiszPlikOsob(SciezkaPlikuOsob("NAUCZ"), kTymczasowyOsob, {wisniewski});
  const std::string biuro = NazwaListy;
  Otworz();
  WybierzListe(1);
  SciezkaOsob = SciezkaPlikuOsob();
  DataListy = "30-04-2010";
  OkresListy = "1004";

  const struct {
    const char* wydruk;
    int zakladka;
    platform::CommandButton& przycisk;
    std::string naglowek;
  } przypadki[] = {
      {"13th salary", 3, Strony().trzynastki.CmddrukTrzyn,
       "   LISTA  Trzynasta pensja      ORVETA Nr listy /2009 za miesiac 03 2009 " + biuro},
      {"jubilee awards", 4, Strony().jubileusze.CmdDrukowanie4,
       "   LISTA  Nagrody Jubileuszowe  ORVETA Nr listy /2009 za miesiac 03 2009 " + biuro},
      {"holiday benefits", 5, Strony().swiadczenia.CmdDrukujUrl,
       "   LISTA  Świadczenia urlopowe ORVETA Nr listy /2009 za miesiac 03 2009 " + biuro},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wydruk);
    testkit::PrinterCapture wydruk;
    Zakladka(p.zakladka);
    Drukuj(p.przycisk);

    const std::vector<std::string> linie = wydruk.Texts();
    const auto z = [&](const std::string& fragment) {
      return std::count_if(linie.begin(), linie.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
      });
    };
    EXPECT_EQ(z(p.naglowek), 1);
    EXPECT_EQ(z("KOWALSKI"), 1);
    EXPECT_EQ(z("WISNIEWSKI"), 0);
    EXPECT_EQ(z("  Data 31-03-2009   wykonał "), 1);
    EXPECT_EQ(SkrotListy, "NAUCZ");
    EXPECT_EQ(SciezkaOsob, SciezkaPlikuOsob("NAUCZ"));
    EXPECT_EQ(DataListy, "30-04-2010");
    EXPECT_EQ(OkresListy, "1004");
  }
}

}  // namespace
}  // namespace trelvin
