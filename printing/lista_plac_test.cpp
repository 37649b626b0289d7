// The printed payroll list: whole pages against golden files, page breaks over
// long lists, the sums file it leaves, and its failures.
#include "printing/lista_plac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "printing/lista_plac_fixture.h"
#include "printing/wydruk.h"
#include "records/stawki_roku.h"
#include "testkit/full_disk.h"
#include "testkit/golden_file.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;
namespace answer = platform::answer;

// Two employees whose card exercises the list's rules: sick periods coded "313"
// and "331" (the fourth one too), holiday days, benefits paid on behalf of social
// insurance, a bank payment above what is left, a negative health part, half
// time, a surname and an account too long for their columns; the other with
// unpaid days, the bridging-pension switch and no accident insurance.
std::vector<RekordKarty> MalaLista() {
  RekordKarty nowak =
      testkit::Karta("Nowak-Wiśniewska-Szczepańska", "Jan", "85010112345", "31-03-2009");
  nowak.Zasadnicza = 1200;
  nowak.Stazowy = 120;
  nowak.Premia = 200;
  nowak.PodstawaPodatku = 1310;
  nowak.KZPRata = 100;
  nowak.ZFMRata = 40;
  nowak.PodatekNetto = 180;
  nowak.PodatekBrutto = 430;
  nowak.KasaChorych = 250;
  nowak.SkladkaZDRI = -5;
  nowak.PodstawaZdrowotna = 1315;
  nowak.ROR = 900;
  nowak.Potracenie3 = 50;
  nowak.NumerKontaROR = "12 1020 1097 0000 7102 0123 4567 89";
  nowak.Rodzinny = 50.0;
  nowak.PodstawaZUS = 3000;
  nowak.Brutto = 1735.004;
  nowak.SkladkaEmerytalna = 300;
  nowak.SkladkaRentowa = 45;
  nowak.SkladkaChorobowa = 75;
  nowak.Liczbadni1 = 5;
  nowak.KodPrzerwy1 = "313";
  nowak.Liczbadni2 = 3;
  nowak.KodPrzerwy2 = "331";
  nowak.Liczbadni4 = 2.0;
  nowak.KodPrzerwy4 = "331";
  nowak.UrlopDni = 4;
  nowak.UrlopStawka = 150.5;
  nowak.Urlopowe = 999;
  nowak.ChoroboweZUS = 476;
  // The card run's tax of the benefit, 18 % in whole złoty, and the rest of it
  // sent to the account with the pay.
  nowak.PodatekOdZasilkow = 86;
  nowak.ZasilkiNaROR = 390;
  nowak.Chorobowe = 285.6;
  nowak.StawkaDziennaChorobowa = 95.2;
  nowak.UlgaZastosowana = 46.33;
  nowak.KosztyUzyskania = 111.25;
  nowak.ZastosStaPOD = 0.18;
  nowak.PodstawaFP = 3000;
  nowak.PodstawaFGSP = 3000;
  nowak.SklRentZP = 195;
  nowak.FlagaWypadkowa = 1;
  nowak.StawkaRentowaPracodawcy = 0.065;
  nowak.Etat = "  1  2";

  RekordKarty lis = testkit::Karta("Lis", "Ewa", "90020254321", "31-03-2009");
  lis.Zasadnicza = 2000;
  lis.Brutto = 2000;
  lis.PodstawaPodatku = 1611;
  lis.PodatekBrutto = 275.34;
  lis.PodatekNetto = 120;
  lis.KasaChorych = 155.34;
  lis.SkladkaEmerytalna = 195.2;
  lis.SkladkaRentowa = 30;
  lis.SkladkaChorobowa = 49;
  lis.PodstawaZdrowotna = 1725.8;
  lis.PodstawaZUS = 2000;
  lis.DoWyplaty = 1450.46;
  lis.Pole108 = 2.0;
  lis.Pole112 = 1.0;
  lis.UrlopStawka = 120;
  lis.PodstawaFP = 2000;
  lis.PodstawaFGSP = 2000;
  lis.SklRentZP = 130;
  lis.Pole157 = 1.0;
  lis.KosztyUzyskania = 111.25;
  lis.Nocny = 35.5;
  lis.StawkaRentowaPracodawcy = 0.065;
  return {nowak, lis};
}

TEST_F(DrukListyTest, SmallListPrintsItsGoldenPagesAndSumsFile) {
  ZapiszKarty(MalaLista());
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/lista_mala.txt"));
  EXPECT_FALSE(frmlista.IsLoaded());  // its progress bar is moved only when it is open
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  // Worked out by hand: the Labour Fund 5000 x 2,45 % = 122,50, FGŚP 5000 x 0,1 %
  // = 5,00, accident 3000 x 1,67 % = 50,10 (one employee insured), bridging
  // pension 2000 x 1,5 % = 30,00, tax on benefits 18 % of 476 = 85,68.
  const std::vector<std::string> sumy = {
      "2",      "3200",    "120",     "0",       "0",  "2921", "100",   "0",      "0",     "300",
      "705.34", "405.34",  "2200.46", "2640.46", "0",  "0",    "200",   "3040.8", "0",     "-5",
      "0",      "0",       "1140",    "0",       "0",  "0",    "0",     "5000",   "0",     "40",
      "0",      "50",      "0",       "1450.46", "0",  "0",    "3735",  "124",    "75",    "495.2",
      "694.2",  "1534.54", "0",       "0",       "5",  "5",    "4",     "3",      "85.68", "476",
      "285.6",  "602",     "0",       "0",       "0",  "50",   "122.5", "495.2",  "50.1",  "5",
      "325",    "1.5",     "35.5",    "",        "30", "0",
  };
  EXPECT_EQ(LinieSum(), sumy);
}

TEST_F(DrukListyTest, EmptyCardFileGivesTheSummaryOfZerosAndEmptyVariantTotals) {
  ZapiszKarty({});
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  EXPECT_TRUE(testkit::MatchesGoldenFile(drukarka, "printing/testdata/lista_pusta.txt"));
  std::vector<std::string> sumy(66, "0");
  for (int pusta : {11, 23, 41, 53, 54, 55, 59, 61, 63, 64, 66})
    sumy[static_cast<std::size_t>(pusta - 1)] = "";
  EXPECT_EQ(LinieSum(), sumy);
}

// Union dues of a percentage are stored as the card run withholds them, to the
// grosz (6,165 as 6,16): each net after deductions is printed 2 993,84, its
// gross of 3 000,00 less the dues printed beside it, and the list's totals,
// printed and in its sums file, are the sums of the amounts printed above
// them: 5 987,68 and 12,32.
TEST_F(DrukListyTest, ATotalIsTheSumOfTheAmountsPrintedAboveIt) {
  std::vector<RekordKarty> karty = Pracownicy(2);
  for (RekordKarty& k : karty) {
    k.Brutto = 3000;
    k.ZwiazekZawodowy = 6.16;
  }
  ZapiszKarty(karty);
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  EXPECT_EQ(LinieZ(drukarka.Texts(), " 2993,84"), 2);
  EXPECT_EQ(LinieZ(drukarka.Texts(), "    6,16"), 2);
  EXPECT_EQ(LinieZ(drukarka.Texts(), " 5987,68"), 1);
  EXPECT_EQ(LinieZ(drukarka.Texts(), " 5987,67"), 0);
  EXPECT_EQ(LinieZ(drukarka.Texts(), "   12,32"), 1);
  const std::vector<std::string> sumy = LinieSum();
  EXPECT_EQ(std::count(sumy.begin(), sumy.end(), "5987.68"), 2) << "after deductions and net";
  EXPECT_EQ(std::count(sumy.begin(), sumy.end(), "12.32"), 2) << "the dues, all the deductions";
}

// An owner without pay on the list (code "051000"), whose card records her own
// health contribution of 432,54 that she pays herself: nothing is withheld from
// her pay, so her net after deductions, her net and her pay-out are none, and
// the list's totals are what its two employees are paid, 2 000,00; her
// contribution stays on her line and in the list's health total.
TEST_F(DrukListyTest, AnOwnerWithoutPayIsPaidNothingAndTheTotalsAreWhatIsPaid) {
  std::vector<RekordKarty> karty = Pracownicy(2);
  RekordKarty wlascicielka = testkit::Karta("Wlascicielka", "Ewa", "7501011234", "31-03-2009");
  wlascicielka.KodUbezpieczenia = "051000";
  wlascicielka.PodstawaZdrowotna = 4806;
  wlascicielka.KasaChorych = 432.54;
  karty.push_back(wlascicielka);
  ZapiszKarty(karty);
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  const std::vector<std::string>& linie = drukarka.Texts();
  EXPECT_EQ(LinieZ(linie, "-432,54"), 0) << "withheld from no pay";
  EXPECT_EQ(LinieZ(linie, "|  432,54|"), 2) << "her line and the health total";
  const auto podsumowanie = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
    return l.find("| Podsumowanie") != std::string::npos;
  });
  ASSERT_NE(podsumowanie, linie.end());
  EXPECT_NE(podsumowanie->find("|  2000,00|   2000,00| Podsumowanie"), std::string::npos)
      << "after deductions and net: " << *podsumowanie;
  ASSERT_LT(std::distance(linie.begin(), podsumowanie) + 3, static_cast<long>(linie.size()));
  EXPECT_NE(podsumowanie[3].find("|   2000,00|"), std::string::npos)
      << "to pay: " << podsumowanie[3];
  const std::vector<std::string> sumy = LinieSum();
  EXPECT_EQ(std::count(sumy.begin(), sumy.end(), "2000"), 5)
      << "base pay, after deductions, net, to pay, gross";
  EXPECT_EQ(std::count(sumy.begin(), sumy.end(), "432.54"), 1) << "her health contribution";
}

TEST_F(DrukListyTest, SumsFileFollowsTheSwitchesAndBenefitsOfItsEmployees) {
  std::vector<RekordKarty> karty = Pracownicy(2);
  karty[0].Brutto = 1000.005;
  karty[1].Grupa = "U";
  karty[1].PodstawaZUS = 2000;
  karty[1].PodstawaFP = 2000;
  karty[1].PodstawaFGSP = 2000;
  ZapiszKarty(karty);
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  const std::vector<std::string> sumy = LinieSum();
  ASSERT_EQ(sumy.size(), 66u);
  EXPECT_EQ(sumy[36], "2000");  // each gross pay rounded to grosze, the half to even
  EXPECT_EQ(sumy[48], "0");     // no benefits: no tax on them
  EXPECT_EQ(sumy[56], "49");    // group "u" pays the Labour Fund: 2000 x 2,45 %
  EXPECT_EQ(sumy[58], "");      // nobody insured against accidents
  EXPECT_EQ(sumy[59], "2");     // FGŚP stays due
  EXPECT_EQ(sumy[65], "");      // nobody with benefits paid on behalf of social insurance
}

TEST_F(DrukListyTest, FailedSumsFileKeepsThePreviousOne) {
  ZapiszKarty(Pracownicy(1));
  folder.WriteFile("ORVETA\\SUMY\\SBiuro0903.sum", "poprzedni\r\n");
  // The printout reports the failure itself, so the step ends normally; only the
  // last of its messages shows the failed step.
  const int blad = testkit::ErrorNumberOnFullDisk(100, [&] {
    dialogi.Answer(answer::kYes).Answer(answer::kOk);
    DrukujListePlacPoPytaniu(AktualnaLista());
    if (dialogi.Shown().back().prompt.rfind("Błąd nr.", 0) != 0 ||
        dialogi.Shown().back().prompt.find(" w linii 5") == std::string::npos)
      throw platform::RuntimeError(1, "no message of the sums file");
  });

  EXPECT_EQ(blad, 0);
  EXPECT_EQ(folder.ReadFile("ORVETA\\SUMY\\SBiuro0903.sum"), "poprzedni\r\n");
}

// The page lines and carry-over lines of a list, in printing order.
std::vector<std::string> LinieStron(const testkit::PrinterCapture& drukarka) {
  std::vector<std::string> linie;
  for (const std::string& linia : drukarka.Texts()) {
    if (linia.find("strona ") != std::string::npos ||
        linia.find("Przeniesienie") != std::string::npos)
      linie.push_back(platform::Trim(linia));
  }
  return linie;
}

TEST_F(DrukListyTest, PagesBreakAfterEveryThirteenthEmployeeTheListCounts) {
  const struct {
    int karty;
    int liczbaWierszy;
    std::size_t strony;  // pages printed
    std::vector<std::string> linieStron;
  } przypadki[] = {
      {13, 13, 2, {"strona  1  / z  1", "Przeniesienie na strone  2", "strona  2  / z  1"}},
      {14, 12, 1, {"strona  1  / z  2"}},
      {70, 70, 6, {}},
      {80, 80, 7, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.karty);
    testkit::PrinterCapture capture;
    testkit::ScriptedDialogs skrypt;
    ZapiszKarty(Pracownicy(p.karty));
    LiczbaWierszy = p.liczbaWierszy;
    NumerStrony = 7;
    skrypt.Answer(answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());

    const std::vector<std::string> linie = LinieStron(capture);
    if (!p.linieStron.empty()) {
      EXPECT_EQ(linie, p.linieStron);
    }
    const auto przeniesienia = std::count_if(linie.begin(), linie.end(), [](const std::string& l) {
      return l.rfind("Przeniesienie", 0) == 0;
    });
    EXPECT_EQ(static_cast<std::size_t>(przeniesienia), p.strony - 1);
    EXPECT_EQ(NumerStrony, static_cast<int>(p.strony));
  }
}

TEST_F(DrukListyTest, LongListsKeepPageHeadingsAfterTheSixtyFifthEmployee) {
  ZapiszKarty(Pracownicy(80));
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  const std::vector<testkit::CapturedPage>& strony = drukarka.Documents().at(0).pages;
  ASSERT_EQ(strony.size(), 7u);
  const std::vector<std::string> szosta = strony[5].Texts();
  EXPECT_EQ(szosta.at(0), " " + platform::Space(81) + "strona  6  / z  7 ");
  const std::vector<std::string> piata = strony[4].Texts();
  EXPECT_EQ(piata.back(), "  Przeniesienie na strone  6 ");
  EXPECT_EQ(strony[5].Texts().back(), "    Przeniesienie na strone  7 ");
  EXPECT_EQ(LinieZ(strony[6].Texts(), "| 80.Jan                |"), 1);
}

// The table lines of the list printed after a yes to its question: those that
// open with the margin and a bar.
std::vector<std::string> LinieTabeliListy() {
  testkit::PrinterCapture capture;
  testkit::ScriptedDialogs skrypt;
  skrypt.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());
  const std::vector<std::string> linie = capture.Texts();
  std::vector<std::string> tabela;
  std::copy_if(linie.begin(), linie.end(), std::back_inserter(tabela),
               [](const std::string& linia) { return linia.rfind(" |", 0) == 0; });
  return tabela;
}

// Every bar of the table's lines stands under one of the column titles' row.
void KreskiPodTytulami(const std::vector<std::string>& tabela) {
  const auto wzor = std::find_if(tabela.begin(), tabela.end(), [](const std::string& linia) {
    return linia.rfind(" |ZasZUS|", 0) == 0;
  });
  ASSERT_NE(wzor, tabela.end());
  KreskiPod(tabela, *wzor);
}

// The wide amount on the second page: both pages' headings, the rulings, every
// employee's lines and the summary widen to it, the amount printed whole.
TEST_F(DrukListyTest, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsTitleOnEveryPage) {
  for (const KwotaZaSzeroka& p : KwotyZaSzerokie()) {
    SCOPED_TRACE(p.kolumna);
    std::vector<RekordKarty> karty = Pracownicy(14);
    p.ustaw(karty.back());
    ZapiszKarty(karty);

    const std::vector<std::string> tabela = LinieTabeliListy();
    ASSERT_EQ(LinieZ(tabela, " |ZasZUS|"), 2);
    EXPECT_GE(LinieZ(tabela, "|" + p.kwota + "|"), 1);
    KreskiPodTytulami(tabela);
    EXPECT_EQ(LinieZ(tabela, "Ilosc osób = 14"), 1);
    EXPECT_EQ(LinieZ(tabela, "|  1.Jan                |"), 1);
  }
}

// An account typed as bank documents write it fills its column whole; a
// longer one is printed whole too, the table widened for it under its title.
TEST_F(DrukListyTest, AnAccountIsPrintedWholeUnderItsTitle) {
  const struct {
    std::string konto;
    std::string komorka;
  } przypadki[] = {
      {"61 1090 1362 0000 0001 2345 6789", "|61 1090 1362 0000 0001 2345 6789  |"},
      {"PL 61 1090 1362 0000 0001 2345 6789 12", "|PL 61 1090 1362 0000 0001 2345 6789 12|"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.konto);
    std::vector<RekordKarty> karty = Pracownicy(2);
    karty.back().NumerKontaROR = p.konto;
    ZapiszKarty(karty);

    const std::vector<std::string> tabela = LinieTabeliListy();
    EXPECT_EQ(LinieZ(tabela, p.komorka), 1);
    KreskiPodTytulami(tabela);
  }
}

// The contribution lines are no table: a base and a contribution wider than
// their places are printed whole, the rest of the line after them.
TEST_F(DrukListyTest, ContributionsWiderThanTheirPlacesArePrintedWhole) {
  std::vector<RekordKarty> karty = Pracownicy(1);
  karty[0].PodstawaZUS = karty[0].PodstawaFP = karty[0].PodstawaFGSP = 100000000;
  ZapiszKarty(karty);
  dialogi.Answer(answer::kYes);
  DrukujListePlacPoPytaniu(AktualnaLista());

  EXPECT_EQ(LinieZ(drukarka.Texts(),
                   " Składka zakładu na Fundusz Pracy podstawa 100000000,00x2,45%"
                   " =2450000,00 zł"),
            1);
  EXPECT_EQ(LinieZ(drukarka.Texts(),
                   " Składka zakładu na Fundusz G.Św.Pracownicz100000000,00x0,10%"
                   " =100000,00 zł"),
            1);
}

TEST_F(DrukListyTest, PayerOfTheVariantTitlesColumnFiveWychowa) {
  NipPlatnika = "618-00-12-345";
  folder.WriteFile("dane\\warianty.dat", "\"Wychowawstwo\",\"618-00-12-345\"\r\n");
  ZapiszKarty(Pracownicy(1));
  DrukujListePlac(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));

  EXPECT_EQ(LinieZ(drukarka.Texts(), "|Wychowa|"), 1);
  EXPECT_EQ(LinieZ(drukarka.Texts(), "Nadlicz"), 0);
}

TEST_F(DrukListyTest, MissingCardFileAsksForItAndEndsTheDocument) {
  dialogi.Answer(answer::kYes).Answer(answer::kOk);
  DrukujListePlacPoPytaniu(AktualnaLista());

  const testkit::ShownDialog& komunikat = dialogi.Shown().back();
  EXPECT_EQ(komunikat.prompt, "Po pierwsze wykonaj kartoteke !");
  EXPECT_EQ(komunikat.style, mb::kOkOnly + mb::kExclamation);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  const std::vector<std::string> linie = drukarka.Texts();
  EXPECT_EQ(linie.back(),
            " |===================================================================="
            "================================================================|");
  EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\SUMY\\SBiuro0903.sum"));
}

TEST_F(DrukListyTest, PrinterAndRecordFailuresStopThePrintoutWithTheirMessage) {
  const struct {
    int blad;  // 0: a card file cut inside its second record
    std::string komunikat;
  } przypadki[] = {
      {platform::err::kOutOfPaper, "Brak papieru w drukarce !"},
      {platform::err::kDeviceUnavailable, "Drukarka nie jest właczona !"},
      {0, "Błąd nr.62 w linii 3"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    testkit::PrinterCapture capture;
    testkit::ScriptedDialogs skrypt;
    ZapiszKarty(Pracownicy(2));
    if (p.blad == 0) {
      const std::string plik = folder.ReadFile("ORVETA\\karta\\Biuro0903.dta");
      folder.WriteFile("ORVETA\\karta\\Biuro0903.dta", plik.substr(0, plik.size() - 40));
    }
    skrypt.Answer(answer::kOk);
    DrukujPoczatek(platform::Printer, AktualnaLista(), kTytulListyPlac);
    if (p.blad != 0)
      capture.FailNextOutput(p.blad);
    DrukujListePlac(AktualnaLista(), StawkiRokuFolderu(AktualnaLista().Rok()));

    EXPECT_EQ(skrypt.Shown().back().prompt, p.komunikat);
    ASSERT_EQ(capture.Documents().size(), 1u);
    EXPECT_TRUE(capture.Documents()[0].ended);
    EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\SUMY\\SBiuro0903.sum"));
  }
}

// A list of a year the rates file holds no record of: the payroll list and the
// slips are refused in the words of a missing year before the printer question,
// and nothing is printed: no document is begun, so none is left as a file, and
// no sums file is written.
TEST_F(DrukListyTest, AYearWithoutRatesIsRefusedBeforeAnythingIsPrinted) {
  ZapiszKarty(Pracownicy(2));
  RekordStawek innyRok = RekordRokuZPliku(SciezkaPlikuStawek(), RokListy());
  innyRok.Rok = "2000";
  testkit::ZapiszStawki(SciezkaDanych, {innyRok});
  for (const auto& [nazwa, druk] :
       {std::pair{"lista", &DrukujListePlacPoPytaniu}, std::pair{"paski", &DrukujPaskiPoPytaniu}}) {
    SCOPED_TRACE(nazwa);
    testkit::PrinterCapture capture;
    testkit::ScriptedDialogs skrypt;
    skrypt.Answer(answer::kOk);
    druk(AktualnaLista());
    ASSERT_EQ(skrypt.Shown().size(), 1u);
    EXPECT_EQ(skrypt.Shown()[0].prompt, TrescBrakuStawekRoku(RokListy()));
    EXPECT_EQ(skrypt.Shown()[0].title, "Brak stawek roku " + RokListy());
    EXPECT_TRUE(capture.Documents().empty());
    EXPECT_FALSE(platform::FileExists(SciezkaDanych + "\\ORVETA\\SUMY\\SBiuro0903.sum"));
  }
}

}  // namespace
}  // namespace trelvin
