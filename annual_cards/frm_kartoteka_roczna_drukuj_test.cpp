// The annual card printout: the question and its cancel, the title line and the
// heading block in their fonts, the footer and the end of the document, and a
// failure that stops the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "annual_cards/kartoteka_fixture.h"
#include "common/kolumny_tabeli.h"
#include "common/sciezki.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "printing/frm_podglad_wydruku.h"
#include "records/rekord_stawek.h"
#include "records/rekord_urlopow.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"

namespace trelvin {
namespace {

const std::string kPodwojnaWydruku = "|" + std::string(130, '=') + "|";

// The closing table of a year without benefits, holiday days or contributions.
const std::vector<std::string> kZamkniecieBezDanych = {
    "  |Nazwa Dod |Trzynastka|Jubileusze|SwUrlopowe||Urlop   |DniUrlopu|SkłZakładu|SkłZakładu|"
    "RazemSkład|",
    "  |KwotaBrutt|      0,00|      0,00|      0,00||Przenies|      0  |SkłEmeryta|      0,00|"
    "      0,00|",
    "  |SkładkiZUS|      0,00|        - |        - ||Należny |      0  |SkłRentowa|      0,00|"
    "      0,00|",
    "  |SkłZdr.Odl|      0,00|        - |        - ||Wykorzys|      0  |",
    "  |PodatekNet|      0,00|      0,00|      0,00||DoWykorz|      0  |SkłPomosto|      0,00|",
    "  |SkłZdr.Ind|      0,00|      0,00|      0,00||Okolicz |      0  |",
    "  |KwotaNetto|      0,00|      0,00|      0,00||Inny url|      0  |",
    "  |Numer Konta ROR = ",
};

// The heading block as written by hand from its table, margin included.
std::vector<std::string> NaglowekWydruku(const std::string& margines) {
  std::vector<std::string> linie = {
      kPodwojnaWydruku,
      "|Il.Dni| Kwoty  |  PLACA  |  D O D A T K I |  PLACA  |   P  O  T  R  A  C  E  N  I  A     "
      "|Placa    | R A Z E M| Inne    | DODATKI |",
      "|DniZUS|ChoroZUS|ZASADNI. |Stazowy |Nadlicz|PodsPodat|Skl.Emery|KZPrata |Potrace1|PodatBru"
      "|Po potrac| Netto    |GodzinyNa| Podstawa|",
      "|DniCHo|ChorPłat|Dod.Funk.|Wiejski |Trudnos|PodstKasy|Skl.Rento|KZPskład|Potrace2|FundZdr."
      "|Pielegnac|Potraceni3|Składki  | Składki |",
      "|Urlopu|Urlopowe|Nagroda  |Specjal.|DodMies|PodstZUS |Skl.Chor.   ZFM   |Potr.Inn|Skl.ZdIn"
      "|Zas.Rodzi|Na Rach.OR|N F Z    |NFZ 7,75%|",
      "|Nieobe|POD.zZUS|Premia   |Motywacy|Ekwiwal| Brutto  |RazemSkla|Ubezpiec|    -   |PodatNet"
      "|Zasil.ZUS|DoWypłaty |PodatekNt|PodatekNt|",
      "| Etat |StawkaDo|DodatUrlo|Szkodliw| Nocny | Ulga pod|KosztUzyk|  ZNP   |Solidarn|RazemPot"
      "|ZasilWych|SklWypadko|SkZdrInd |SkZdIndyw|",
      kPodwojnaWydruku,
  };
  for (std::string& linia : linie)
    linia = margines + linia;
  return linie;
}

// The cells of a printed row between its bars, blanks trimmed.
std::vector<std::string> KomorkiWiersza(const std::string& linia) {
  std::vector<std::string> komorki;
  for (std::size_t od = 0;;) {
    const std::size_t kreska = linia.find('|', od);
    komorki.push_back(platform::Trim(linia.substr(od, kreska - od)));
    if (kreska == std::string::npos)
      return komorki;
    od = kreska + 1;
  }
}

class WydrukKartotekiTest : public KartotekaTest {
 protected:
  void SetUp() override {
    KartotekaTest::SetUp();
    MarginesWydruku = "  ";
    KodUbezpieczeniaWybranejOsoby = "0110";
    NazwiskoAdministratora = "Kowalska";
    ImieAdministratora = "Ewa";
    // The administrator's names the printout signs with are the year's record's.
    testkit::ZapiszStawki(SciezkaDanych, {StawkiZAdministratorem(RokListy())});
    folder.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    Otworz();
  }
  // The rates record of the year `rok` at the fixture's rates, with the
  // administrator the printout signs with.
  RekordStawek StawkiZAdministratorem(const std::string& rok) const {
    RekordStawek r = testkit::RekordStawekZWartosci(stawki_, rok);
    r.NazwiskoAdministratora = "Kowalska";
    r.ImieAdministratora = "Ewa";
    return r;
  }
  void DrukujPoOk() {
    dialogi.Answer(platform::answer::kOk);
    Okno().CmdDrukowanie.Click();
  }
  // The lines printed of a year whose April holds the card and the additional
  // payment given, and nothing else.
  std::vector<std::string> DrukujKwiecien(const RekordKarty& karta,
                                          const RekordListyDodatkowej& dodatek) {
    ZapiszMiesiac(4, {karta});
    ZapiszListe(RodzajListyDodatkowej::kDodatki, "2504", {dodatek});
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    return wlasna.Texts();
  }
  // Nowak's March at 3 000 with her contributions, health contribution and
  // tax: 758,30 withheld from an employee.
  static RekordKarty MarzecZeSkladkami() {
    RekordKarty marzec = KartaNowak(3000);
    marzec.SkladkaEmerytalna = 292.8;
    marzec.SkladkaRentowa = 45;
    marzec.SkladkaChorobowa = 73.5;
    marzec.KasaChorych = 200;
    marzec.PodatekNetto = 150;
    marzec.SkladkaZDRI = -3;
    return marzec;
  }
  // The printed lines with the title's trailing blanks cut: the title's line ends
  // in the smaller font, so the capture fills its end place with blanks.
  static std::vector<std::string> Linie(const testkit::CapturedDocument& dokument) {
    std::vector<std::string> linie = dokument.Texts();
    if (!linie.empty())
      linie[0] = platform::RTrim(linie[0]);
    return linie;
  }
  testkit::PrinterCapture drukarka;
};

TEST_F(WydrukKartotekiTest, CancelShowsTheMessageAndPrintsNothing) {
  dialogi.Answer(platform::answer::kCancel).Answer(platform::answer::kOk);
  Okno().CmdDrukowanie.Click();
  const auto& pokazane = dialogi.Shown();
  ASSERT_EQ(pokazane.size(), 2u);
  EXPECT_EQ(pokazane[0].prompt, "Czy chcesz wydrukować kartotekę pracownika Nowak Anna");
  EXPECT_EQ(pokazane[0].title, "Kartoteka Nowak Anna");
  EXPECT_EQ(pokazane[0].style, platform::mb::kOkCancel | platform::mb::kQuestion);
  EXPECT_EQ(pokazane[1].prompt, " Zrezygnowałeś z drukowania ");
  EXPECT_EQ(pokazane[1].title, "Trelvin");
  EXPECT_EQ(pokazane[1].style, platform::mb::kExclamation);
  EXPECT_TRUE(drukarka.Documents().empty());
}

TEST_F(WydrukKartotekiTest, AYearWithoutDataPrintsTitleHeadingAndFooterAndEndsTheDocument) {
  DrukujPoOk();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended);
  std::vector<std::string> oczekiwane = {
      "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025"};
  for (const std::string& linia : NaglowekWydruku("  "))
    oczekiwane.push_back(linia);
  const std::string zera =
      "|      - |       - |      - |     - |       - |      -  |      - |      - |      - |"
      "       - |        - |       - |       - |";
  oczekiwane.insert(
      oczekiwane.end(),
      {"  " + kPodwojnaWydruku, "  |      " + zera, "  |      " + zera, "  |      " + zera,
       "  |      " + zera, "  | 0    |Razem   " + zera.substr(9), "  " + kPodwojnaWydruku});
  oczekiwane.insert(oczekiwane.end(), kZamkniecieBezDanych.begin(), kZamkniecieBezDanych.end());
  oczekiwane.insert(oczekiwane.end(),
                    {"", "",
                     "    Data 15-06-2025   wykonał Kowalska Ewa ...............   zatwierdził  "
                     "...................."});
  EXPECT_TRUE(testkit::SameLines(Linie(drukarka.Documents()[0]), oczekiwane));
  EXPECT_EQ(LiniaPodwojna, kPodwojnaWydruku);
}

TEST_F(WydrukKartotekiTest, MonthsWithDataPrintTheirFiveRowsAndSeparator) {
  RekordKarty marzec = MarzecZeSkladkami();
  marzec.Potracenie3 = 25;
  marzec.Liczbadni1 = 5;
  marzec.KodPrzerwy1 = std::string("313");
  marzec.UrlopDni = 2;
  marzec.StawkaDziennaChorobowa = 80;
  marzec.Etat = "  1  2";
  RekordKarty drugaNowak = KartaNowak(9999);
  ZapiszMiesiac(3, {KartaInnej(), marzec, drugaNowak});
  RekordListyDodatkowej godziny = LiniaOsoby();
  // As its page stored it: contributions 27,42 on 200, and its health parts.
  godziny.Brutto = 200.0;
  godziny.Podatek = 30.0;
  godziny.DoWyplaty = 100.0;
  godziny.KwotaROR = 20.0;
  godziny.PodstawaZdrowotna = 172.58;
  godziny.SkladkaZdrowotna = 7.75;
  godziny.SkladkaZDRI = 1.25;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2503", {godziny});
  RekordListyDodatkowej mieszkaniowy = LiniaOsoby();
  mieszkaniowy.Kwota3 = 500.0;
  mieszkaniowy.Godziny3 = std::string("111");
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2504", {mieszkaniowy});
  RekordListyDodatkowej bezBrutto = LiniaOsoby();
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2505", {bezBrutto});

  DrukujPoOk();
  const std::vector<std::string> linie = Linie(drukarka.Documents()[0]);
  ASSERT_EQ(linie.size(), 1u + 8 + 12 + 7 + 8 + 3);
  const std::vector<std::string> miesiace(linie.begin() + 9, linie.begin() + 21);
  const std::string kreski(116, '-');
  EXPECT_TRUE(testkit::SameLines(
      miesiace,
      {"  |313 5 |      - |  3000,00|      - |     - |       - |   292,80|      - |      - |"
       "      - |  2241,70|   2241,70|   200,00|       - |",
       "  |      |      - |       - |      - |     - |       - |    45,00|      - |      - |"
       "  200,00|       - |     25,00|    27,42|       - |",
       "  |    2 |      - |       - |      - |     - |       - |    73,50|      - |      - |"
       "      - |       - |        - |     7,75|       - |",
       "  |      |      - |       - |      - |     - |  3000,00|   411,30|      - |      - |"
       "  150,00|       - |        - |    30,00|       - |",
       "  |  1  2|   80,00|       - |      - |     - |       - |      -  |     -  |      - |"
       "  758,30|       - |        - |     1,25|       - |",
       "  |" + kreski + "  Marzec------|",
       "  |      |      - |       - |      - |     - |       - |      -  |      - |      - |"
       "      - |       - |        - |       - |   500,00|",
       "  |      |      - |       - |      - |     - |       - |      -  |      - |      - |"
       "      - |       - |        - |       - |       - |",
       "  |      |      - |       - |      - | 500,00|       - |      -  |      - |      - |"
       "      - |       - |        - |       - |       - |",
       "  |      |      - |       - |      - |     - |       - |      -  |      - |      - |"
       "      - |       - |        - |       - |       - |",
       "  |      |      - |       - |      - |     - |       - |      -  |     -  |      - |"
       "      - |       - |        - |       - |       - |",
       "  |" + kreski + "  Kwiecień----|"}));
  const std::vector<std::string> sumy(linie.begin() + 22, linie.begin() + 27);
  EXPECT_TRUE(testkit::SameLines(
      sumy, {"  |    5 |      - |  3000,00|      - |     - |       - |   292,80|      - |      - |"
             "      - |  2241,70|   2241,70|   200,00|   500,00|",
             "  |      |      - |       - |      - |     - |       - |    45,00|      - |      - |"
             "  200,00|       - |     25,00|    27,42|       - |",
             "  |    2 |      - |       - |      - | 500,00|       - |    73,50|      - |      - |"
             "      - |       - |        - |     7,75|       - |",
             "  |      |      - |       - |      - |     - |  3000,00|   411,30|      - |      - |"
             "  150,00|       - |        - |    30,00|       - |",
             "  | .5   |Razem   |       - |      - |     - |       - |      -  |      - |      - |"
             "  758,30|       - |        - |     1,25|       - |"}));
}

// Two hours lines of March, each as its page stored it: the month's rows add
// both, gross 200 + 150, contributions 27,42 + 20,57, health parts 7,75 + 5,00
// and 1,25 + 1,00, tax 30 + 20.
TEST_F(WydrukKartotekiTest, EveryHoursLineOfTheMonthIsPrinted) {
  ZapiszMiesiac(3, {MarzecZeSkladkami()});
  RekordListyDodatkowej pierwsza = LiniaOsoby();
  pierwsza.Brutto = 200.0;
  pierwsza.Podatek = 30.0;
  pierwsza.PodstawaZdrowotna = 172.58;
  pierwsza.SkladkaZdrowotna = 7.75;
  pierwsza.SkladkaZDRI = 1.25;
  RekordListyDodatkowej druga = LiniaOsoby();
  druga.Brutto = 150.0;
  druga.Podatek = 20.0;
  druga.PodstawaZdrowotna = 129.43;
  druga.SkladkaZdrowotna = 5.0;
  druga.SkladkaZDRI = 1.0;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2503", {pierwsza, druga});

  DrukujPoOk();
  const std::vector<std::string> linie = Linie(drukarka.Documents()[0]);
  ASSERT_GT(linie.size(), 14u);
  const std::vector<std::string> marzec(linie.begin() + 9, linie.begin() + 14);
  EXPECT_TRUE(marzec[0].ends_with("|   350,00|       - |")) << marzec[0];
  EXPECT_TRUE(marzec[1].ends_with("|    47,99|       - |")) << marzec[1];
  EXPECT_TRUE(marzec[2].ends_with("|    12,75|       - |")) << marzec[2];
  EXPECT_TRUE(marzec[3].ends_with("|    50,00|       - |")) << marzec[3];
  EXPECT_TRUE(marzec[4].ends_with("|     2,25|       - |")) << marzec[4];
}

// An owner (insurance code "051000") pays her own social and health
// contributions herself: her month still prints them, but what it deducts is
// what the payroll list withholds from her, the tax alone: "RazemPot" 150,00,
// and 2 850,00 after deductions and net. An employee's month deducts them all:
// 758,30, and 2 241,70.
TEST_F(WydrukKartotekiTest, AnOwnersMonthDeductsOnlyWhatIsWithheldFromHerPay) {
  const struct {
    const char* kod;
    const char* razemPotracen;
    const char* poPotraceniach;
  } przypadki[] = {{"051000", "150,00", "2850,00"}, {"011000", "758,30", "2241,70"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kod);
    RekordKarty marzec = MarzecZeSkladkami();
    marzec.KodUbezpieczenia = p.kod;
    ZapiszMiesiac(3, {marzec});
    testkit::PrinterCapture wydruk;
    DrukujPoOk();

    const std::vector<std::string> linie = Linie(wydruk.Documents().at(0));
    ASSERT_GT(linie.size(), 13u);
    const std::vector<std::string> pierwszy = KomorkiWiersza(linie[9]);
    const std::vector<std::string> piaty = KomorkiWiersza(linie[13]);
    ASSERT_GT(pierwszy.size(), 12u);
    ASSERT_GT(piaty.size(), 10u);
    EXPECT_EQ(pierwszy[7], "292,80") << "her contributions still printed";
    EXPECT_EQ(piaty[10], p.razemPotracen) << "RazemPot";
    EXPECT_EQ(pierwszy[11], p.poPotraceniach) << "Po potrac";
    EXPECT_EQ(pierwszy[12], p.poPotraceniach) << "Netto";
  }
}

// 1 000 000,00 is one digit wider than its column of basic pay: printed whole,
// the column widens in the heading (its group row too), the month and the year
// totals alike, and the heavy and the month's light lines widen with them.
TEST_F(WydrukKartotekiTest, AnAmountWiderThanItsColumnIsPrintedWholeUnderItsTitle) {
  ZapiszMiesiac(3, {KartaNowak(1000000)});
  DrukujPoOk();
  const std::vector<std::string> linie = Linie(drukarka.Documents()[0]);
  ASSERT_GE(linie.size(), 22u);
  EXPECT_EQ(linie[3].substr(0, 30), "  |DniZUS|ChoroZUS|ZASADNI.  |");
  EXPECT_EQ(linie[9].substr(0, 30), "  |      |      - |1000000,00|");
  EXPECT_EQ(linie[16].substr(0, 30), "  |      |      - |1000000,00|");
  const std::vector<std::size_t> kreski = PozycjeKresek(linie[3]);
  for (std::size_t i : {4u, 6u, 7u, 9u, 10u, 11u, 12u, 13u, 16u, 17u, 18u, 19u, 20u})
    EXPECT_EQ(PozycjeKresek(linie[i]), kreski) << linie[i];
  for (std::size_t i : {2u, 5u}) {
    const std::vector<std::size_t> grupy = PozycjeKresek(linie[i]);
    EXPECT_EQ(grupy.at(3), kreski.at(3)) << linie[i];
    EXPECT_EQ(grupy.back(), kreski.back()) << linie[i];
  }
  for (std::size_t i : {1u, 8u, 14u, 15u, 21u})
    EXPECT_EQ(PozycjeKresek(linie[i]).back(), kreski.back()) << linie[i];
}

TEST_F(WydrukKartotekiTest, YearTotalRowAddsTheWorkingTimeFractionsAndHolidayDays) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::string> etaty;  // one printed month each
    std::string poczatekWiersza;     // columns 1 and 2 of the total row
  };
  const std::vector<Przypadek> przypadki = {
      {"twelve full months", std::vector<std::string>(12, "  1  1"), "| 12   |Razem   "},
      {"six half months", std::vector<std::string>(6, "  1  2"), "| 3    |Razem   "},
      {"seven thirds", std::vector<std::string>(7, "  1  3"), "| 2.333|Razem   "},
      {"a blank denominator adds nothing", {"  1  2", "  1   ", "  1  1"}, "| 1.5  |Razem   "},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    for (int m = 1; m <= 12; ++m) {
      RekordKarty karta = KartaNowak(1000);
      karta.Etat = m <= static_cast<int>(p.etaty.size()) ? p.etaty[m - 1] : "";
      karta.UrlopDni = m == 1 ? 3 : m == 2 ? 2 : 0;
      ZapiszMiesiac(m, {karta});
    }
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    ASSERT_EQ(linie.size(), 1u + 8 + 12 * 6 + 7 + 8 + 3);
    const std::size_t sumy = 1 + 8 + 12 * 6 + 1;
    EXPECT_EQ(linie[sumy + 2].substr(0, 9), "  |    5 ");
    EXPECT_EQ(linie[sumy + 4].substr(0, 2 + 16), "  " + p.poczatekWiersza);
  }
}

// The employer's pension and disability on December's 2000 and the 13th salary
// of 1000; both sides add the employee's own on his card (195,20 and 30,00)
// and his 13th salary (97,60 and 15,00).
TEST_F(WydrukKartotekiTest, ClosingTableAddsTheYearsBenefitsHolidayDaysAndEmployerContributions) {
  RekordStawek stawkiRoku = StawkiZAdministratorem("2025");
  stawkiRoku.Ubrent = 1.5;
  stawkiRoku.SklRentPrd = 6.5;
  stawkiRoku.Ubemer = 19.52;
  testkit::ZapiszStawki(SciezkaDanych, {stawkiRoku});
  RekordKarty grudzien = KartaNowak(2000);
  grudzien.PodstawaZUS = 2000;
  grudzien.SkladkaEmerytalna = 195.2;
  grudzien.SkladkaRentowa = 30;
  grudzien.NumerKontaROR = "12 3456";
  ZapiszMiesiac(12, {grudzien});
  RekordListyDodatkowej zeroweBrutto = LiniaOsoby();
  RekordListyDodatkowej trzynastka = LiniaOsoby();
  trzynastka.Brutto = 1000.0;
  ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "2512", {zeroweBrutto, trzynastka});
  RekordListyDodatkowej gotowka = LiniaOsoby();
  gotowka.Brutto = 500.0;
  gotowka.Podatek = 50.0;
  gotowka.DoWyplaty = 450.0;
  RekordListyDodatkowej naKonto = LiniaOsoby();
  naKonto.Brutto = 300.0;
  naKonto.Podatek = 30.0;
  naKonto.DoWyplaty = 270.0;
  naKonto.KwotaROR = 270.0;
  ZapiszListe(RodzajListyDodatkowej::kUrlopy, "2507", {gotowka, naKonto});
  RekordUrlopow urlopy;
  urlopy.Naglowek.Pesel = std::string(kPeselNowak);
  urlopy.Naglowek.Przenies = std::string("2");
  urlopy.Naglowek.UrlopNalezny = std::string("26");
  urlopy.Miesiace[2].Dni[3].Wpis = std::string("U8");
  urlopy.Miesiace[5].Dni[9].Wpis = std::string("U4");
  urlopy.Miesiace[9].Dni[0].Wpis = std::string("U10");
  {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    ZapiszRekordUrlopow(plik, urlopy);
  }

  DrukujPoOk();
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
  const std::vector<std::string> zamkniecie(linie.begin() + 22, linie.begin() + 30);
  EXPECT_TRUE(testkit::SameLines(
      zamkniecie,
      {kZamkniecieBezDanych[0],
       "  |KwotaBrutt|   1000,00|      0,00|    800,00||Przenies|      2  |SkłEmeryta|    292,80|"
       "    585,60|",
       "  |SkładkiZUS|    137,10|        - |        - ||Należny |      26 |SkłRentowa|    195,00|"
       "    240,00|",
       "  |SkłZdr.Odl|     66,87|        - |        - ||Wykorzys|      1,5|",
       "  |PodatekNet|     88,00|      0,00|     80,00||DoWykorz|     26,5|SkłPomosto|      0,00|",
       "  |SkłZdr.Ind|     10,79|      0,00|      0,00||Okolicz |      0  |",
       "  |KwotaNetto|    697,24|      0,00|    450,00||Inny url|      0  |",
       "  |Numer Konta ROR = 12 3456"}));
  EXPECT_TRUE(linie.back().starts_with("    Data 15-06-2025   wykonał Kowalska Ewa ..."));
}

TEST_F(WydrukKartotekiTest, ClosingTableCases) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> przygotuj;
    std::vector<std::pair<std::size_t, std::string>> linie;  // line of the closing table, text
  };
  const std::vector<Przypadek> przypadki = {
      {"more days taken than carried over and due",
       [] {
         RekordUrlopow urlopy;
         urlopy.Naglowek.Pesel = std::string(kPeselNowak);
         urlopy.Naglowek.Przenies = std::string("2");
         urlopy.Naglowek.UrlopNalezny = std::string("26");
         for (std::size_t d = 0; d < 30; ++d)
           urlopy.Miesiace[0].Dni[d].Wpis = std::string("U8");
         platform::RecordWriter plik(SciezkaPlikuUrlopow());
         ZapiszRekordUrlopow(plik, urlopy);
       },
       {{1,
         "  |KwotaBrutt|      0,00|      0,00|      0,00||Przenies|      2  |SkłEmeryta|"
         "      0,00|      0,00|"},
        {2,
         "  |SkładkiZUS|      0,00|        - |        - ||Należny |      26 |SkłRentowa|"
         "      0,00|      0,00|"},
        {3, "  |SkłZdr.Odl|      0,00|        - |        - ||Wykorzys|      30 |"},
        {4,
         "  |PodatekNet|      0,00|      0,00|      0,00||DoWykorz|      0  |SkłPomosto|"
         "      0,00|"}}},
      {"half days carried over and due count in full",
       [] {
         RekordUrlopow urlopy;
         urlopy.Naglowek.Pesel = std::string(kPeselNowak);
         urlopy.Naglowek.Przenies = std::string("2,5");
         urlopy.Naglowek.UrlopNalezny = std::string("20,5");
         platform::RecordWriter plik(SciezkaPlikuUrlopow());
         ZapiszRekordUrlopow(plik, urlopy);
       },
       {{1,
         "  |KwotaBrutt|      0,00|      0,00|      0,00||Przenies|      2,5|SkłEmeryta|"
         "      0,00|      0,00|"},
        {2,
         "  |SkładkiZUS|      0,00|        - |        - ||Należny |     20,5|SkłRentowa|"
         "      0,00|      0,00|"},
        {4,
         "  |PodatekNet|      0,00|      0,00|      0,00||DoWykorz|      23 |SkłPomosto|"
         "      0,00|"}}},
      // December's list pay of 2000, overtime of 1000 and a jubilee award of 400,
      // with the 13th salary of 1000: the employer's pension and disability
      // contributions both stand on the base of 4000; the award bears none.
      // Both sides add the employee's own: the card's 195,20 and 30,00, and
      // 97,60 and 15,00 on each of the overtime and the 13th salary.
      {"both employer contributions take the list, the overtime and the 13th salary, not the award",
       [this] {
         RekordStawek stawkiRoku = StawkiZAdministratorem("2025");
         stawkiRoku.Ubrent = 1.5;
         stawkiRoku.SklRentPrd = 6.5;
         stawkiRoku.Ubemer = 19.52;
         testkit::ZapiszStawki(SciezkaDanych, {stawkiRoku});
         RekordKarty grudzien = KartaNowak(2000);
         grudzien.PodstawaZUS = 2000;
         grudzien.SkladkaEmerytalna = 195.2;
         grudzien.SkladkaRentowa = 30;
         ZapiszMiesiac(12, {grudzien});
         RekordListyDodatkowej nadgodziny = LiniaOsoby();
         nadgodziny.Brutto = 1000.0;
         ZapiszListe(RodzajListyDodatkowej::kGodziny, "2512", {nadgodziny});
         RekordListyDodatkowej nagroda = LiniaOsoby();
         nagroda.Brutto = 400.0;
         ZapiszListe(RodzajListyDodatkowej::kJubileusze, "2512", {nagroda});
         RekordListyDodatkowej trzynastka = LiniaOsoby();
         trzynastka.Brutto = 1000.0;
         ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "2512", {trzynastka});
       },
       {{1,
         "  |KwotaBrutt|   1000,00|    400,00|      0,00||Przenies|      0  |SkłEmeryta|"
         "    390,40|    780,80|"},
        {2,
         "  |SkładkiZUS|    137,10|        - |        - ||Należny |      0  |SkłRentowa|"
         "    260,00|    320,00|"}}},
      // The year's 13th salaries as their pages stored them, two after a line
      // of 0 (TrzynastkiPoZerowej): the closing adds both, 1 530,40, 209,82,
      // tax 145, net 1 056,73, and the contributions of both sides stand on
      // 1 530,40.
      {"a line of 0 and two 13th salaries",
       [] {
         ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "2512",
                     testkit::TrzynastkiPoZerowej(LiniaOsoby()));
       },
       {{1,
         "  |KwotaBrutt|   1530,40|      0,00|      0,00||Przenies|      0  |SkłEmeryta|"
         "    149,37|    298,74|"},
        {2,
         "  |SkładkiZUS|    209,82|        - |        - ||Należny |      0  |SkłRentowa|"
         "     22,96|     45,92|"},
        {3, "  |SkłZdr.Odl|    118,85|        - |        - ||Wykorzys|      0  |"},
        {4,
         "  |PodatekNet|    145,00|      0,00|      0,00||DoWykorz|      0  |SkłPomosto|"
         "      0,00|"},
        {6, "  |KwotaNetto|   1056,73|      0,00|      0,00||Inny url|      0  |"}}},
      {"a jubilee award",
       [] {
         RekordListyDodatkowej nagroda = LiniaOsoby();
         nagroda.Brutto = 400.0;
         nagroda.Podatek = 40.0;
         nagroda.DoWyplaty = 360.0;
         ZapiszListe(RodzajListyDodatkowej::kJubileusze, "2508", {nagroda});
       },
       {{1,
         "  |KwotaBrutt|      0,00|    400,00|      0,00||Przenies|      0  |SkłEmeryta|"
         "      0,00|      0,00|"},
        {4,
         "  |PodatekNet|      0,00|     40,00|      0,00||DoWykorz|      0  |SkłPomosto|"
         "      0,00|"},
        {6, "  |KwotaNetto|      0,00|    360,00|      0,00||Inny url|      0  |"}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::DataFolder wlasny;
    SciezkaDanych = wlasny.Text();
    wlasny.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    testkit::ZapiszStawki(SciezkaDanych, {StawkiZAdministratorem("2025")});
    p.przygotuj();
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    const auto poczatek = std::find(linie.begin(), linie.end(), kZamkniecieBezDanych[0]);
    ASSERT_LT(poczatek + 8, linie.end());
    for (const auto& [numer, tekst] : p.linie)
      EXPECT_EQ(*(poczatek + static_cast<std::ptrdiff_t>(numer)), tekst);
  }
}

// An amount of grosze in ten places with a decimal comma, as the closing table
// prints it.
std::string Grosze10(long long grosze) {
  const std::string setne = std::to_string(grosze % 100);
  const std::string tekst =
      std::to_string(grosze / 100) + "," + std::string(2 - setne.size(), '0') + setne;
  return std::string(10 - tekst.size(), ' ') + tekst;
}

// A contribution at `stawka` ten-thousandths of a base in grosze, rounded half
// up to the grosz.
long long SkladkaWGroszach(long long podstawa, long long stawka) {
  return (podstawa * stawka + 5000) / 10000;
}

// The employer's pension (9,76 %) and disability (6,5 %) contributions on the
// year's whole contribution base, worked out here from the month's card, its
// additional lines, awards and the ceiling, and compared with what the
// closing table prints beside the employee's own contributions.
TEST_F(WydrukKartotekiTest, EmployerContributionsStandOnTheMonthsWholeBaseUnderTheYearlyCeiling) {
  struct Przypadek {
    const char* nazwa;
    double pulap;  // the ceiling of the year's rates record
    std::function<void()> przygotuj;
    long long podstawa;  // grosze
    // Grosze, the employee's own: his cards' and what the additional line his
    // month shows and his 13th salary withheld (9,76 % and 1,5 %).
    long long emerytalnaPracownika = 0;
    long long rentowaPracownika = 0;
  };
  // A list base of 4000 every month, an additional payment of 1500 in August,
  // a jubilee award of 400 in October and a 13th salary of 1000.
  const auto rokZDodatkami = [] {
    for (int m = 1; m <= 12; ++m) {
      RekordKarty karta = KartaNowak(4000);
      karta.PodstawaZUS = 4000;
      ZapiszMiesiac(m, {karta});
    }
    RekordListyDodatkowej dodatek = LiniaOsoby();
    dodatek.Kwota1 = 1500.0;
    ZapiszListe(RodzajListyDodatkowej::kDodatki, "2508", {dodatek});
    RekordListyDodatkowej nagroda = LiniaOsoby();
    nagroda.Brutto = 400.0;
    ZapiszListe(RodzajListyDodatkowej::kJubileusze, "2510", {nagroda});
    RekordListyDodatkowej trzynastka = LiniaOsoby();
    trzynastka.Brutto = 1000.0;
    ZapiszListe(RodzajListyDodatkowej::kTrzynastki, "2512", {trzynastka});
  };
  const std::vector<Przypadek> przypadki = {
      // March's list base of 4000 with two additional lines of the employee:
      // 1000 bearing every charge, 500 freed from contributions, 300 freed
      // from tax only, and 200,50 on his second line; another employee's 700
      // of the same file is not his. His own: the card's 390,40 and 60,00,
      // the first line's 97,60 + 29,28 and 15,00 + 4,50, and the second
      // line's 19,57 and 3,01 (9,76 % and 1,5 % of 200,50): the month's row
      // shows every line of the month.
      {"the month's list with its additional payments that bear contributions", 100000,
       [] {
         RekordKarty marzec = KartaNowak(4000);
         marzec.PodstawaZUS = 4000;
         marzec.SkladkaEmerytalna = 390.4;
         marzec.SkladkaRentowa = 60;
         ZapiszMiesiac(3, {marzec});
         RekordListyDodatkowej pierwsza = LiniaOsoby();
         pierwsza.Kwota1 = 1000.0;
         pierwsza.Godziny1 = std::string("000");
         pierwsza.Kwota2 = 500.0;
         pierwsza.Godziny2 = std::string("010");
         pierwsza.Kwota3 = 300.0;
         pierwsza.Godziny3 = std::string("100");
         RekordListyDodatkowej innej = LiniaOsoby("90020254321");
         innej.Kwota1 = 700.0;
         RekordListyDodatkowej druga = LiniaOsoby();
         druga.Kwota1 = 200.5;
         ZapiszListe(RodzajListyDodatkowej::kDodatki, "2503", {pierwsza, innej, druga});
       },
       400000 + 100000 + 30000 + 20050, 39040 + 9760 + 2928 + 1957, 6000 + 1500 + 450 + 301},
      // Under a ceiling of 30 000: January to July add 28 000, August's 4000
      // with the additional payment of 1500 adds only the 2000 left, and the
      // later months, the jubilee award and the 13th salary add nothing. The
      // lines hold no year's pay, so the payment of 1500 and the 13th salary
      // withheld their own on the whole: 146,40 + 97,60 and 22,50 + 15,00.
      {"the year passing the ceiling in August", 30000, rokZDodatkami,
       7 * 400000 + (3000000 - 7 * 400000), 14640 + 9760, 2250 + 1500},
      // Under a ceiling of 60 000: the year's 48 000 of lists, 1500 and 1000
      // reach 50 500, below it, and all count; the jubilee award bears no
      // contributions.
      {"the year below the ceiling", 60000, rokZDodatkami, 12 * 400000 + 150000 + 100000,
       14640 + 9760, 2250 + 1500},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::DataFolder wlasny;
    SciezkaDanych = wlasny.Text();
    wlasny.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    RekordStawek stawkiRoku = StawkiZAdministratorem("2025");
    stawkiRoku.Ubrent = 1.5;
    stawkiRoku.Ubemer = 19.52;
    stawkiRoku.SklRentPrd = 6.5;
    stawkiRoku.KwotaGRE = p.pulap;
    testkit::ZapiszStawki(SciezkaDanych, {stawkiRoku});
    p.przygotuj();
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    const auto poczatek = std::find(linie.begin(), linie.end(), kZamkniecieBezDanych[0]);
    ASSERT_LT(poczatek + 2, linie.end());
    const long long emerytalna = SkladkaWGroszach(p.podstawa, 976);
    const long long rentowa = SkladkaWGroszach(p.podstawa, 650);
    EXPECT_TRUE((poczatek + 1)
                    ->ends_with("|SkłEmeryta|" + Grosze10(emerytalna) + "|" +
                                Grosze10(emerytalna + p.emerytalnaPracownika) + "|"))
        << *(poczatek + 1);
    EXPECT_TRUE((poczatek + 2)
                    ->ends_with("|SkłRentowa|" + Grosze10(rentowa) + "|" +
                                Grosze10(rentowa + p.rentowaPracownika) + "|"))
        << *(poczatek + 2);
  }
}

// Each month's employer parts are charged only where that month's switches
// charged them, and a jubilee award bears none. The cards hold no employee's
// contribution, so each total column equals the employer's part.
TEST_F(WydrukKartotekiTest, EmployerContributionsFollowTheMonthsSwitchesAndLeaveOutTheJubilee) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> przygotuj;
    std::string emerytalna, rentowa;
  };
  const auto rok = [](int flagaDoCzerwca, int flagaOdLipca) {
    for (int m = 1; m <= 12; ++m) {
      RekordKarty karta = KartaNowak(4000);
      karta.PodstawaZUS = 4000;
      karta.FlagaEmerytalna = m <= 6 ? flagaDoCzerwca : flagaOdLipca;
      karta.FlagaRentowa = karta.FlagaEmerytalna;
      ZapiszMiesiac(m, {karta});
    }
  };
  const std::vector<Przypadek> przypadki = {
      // Insurance code 012000: pension and disability switches 0 all year.
      {"switches 0", [&] { rok(0, 0); }, "0,00", "0,00"},
      // 9,76 % and 6,5 % of 4000 in the six months that charged them.
      {"switches on until June", [&] { rok(1, 0); }, "2342,40", "1560,00"},
      // December's 30 000 of pay with a jubilee award of 3 000: 9,76 % and
      // 6,5 % of the 30 000 alone.
      {"a jubilee award in December",
       [] {
         RekordKarty grudzien = KartaNowak(30000);
         grudzien.PodstawaZUS = 30000;
         ZapiszMiesiac(12, {grudzien});
         RekordListyDodatkowej nagroda = LiniaOsoby();
         nagroda.Brutto = 3000.0;
         ZapiszListe(RodzajListyDodatkowej::kJubileusze, "2512", {nagroda});
       },
       "2928,00", "1950,00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::DataFolder wlasny;
    SciezkaDanych = wlasny.Text();
    wlasny.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    RekordStawek stawkiRoku = StawkiZAdministratorem("2025");
    stawkiRoku.Ubrent = 1.5;
    stawkiRoku.Ubemer = 19.52;
    stawkiRoku.SklRentPrd = 6.5;
    stawkiRoku.KwotaGRE = 282600.0;
    testkit::ZapiszStawki(SciezkaDanych, {stawkiRoku});
    p.przygotuj();
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    const auto poczatek = std::find(linie.begin(), linie.end(), kZamkniecieBezDanych[0]);
    ASSERT_LT(poczatek + 2, linie.end());
    EXPECT_TRUE((poczatek + 1)
                    ->ends_with("|SkłEmeryta|" + platform::PadLeft(p.emerytalna, 10) + "|" +
                                platform::PadLeft(p.emerytalna, 10) + "|"))
        << *(poczatek + 1);
    EXPECT_TRUE((poczatek + 2)
                    ->ends_with("|SkłRentowa|" + platform::PadLeft(p.rentowa, 10) + "|" +
                                platform::PadLeft(p.rentowa, 10) + "|"))
        << *(poczatek + 2);
  }
}

TEST_F(WydrukKartotekiTest, AFailureNamesTheStepItStoppedInAndEndsTheDocument) {
  struct Przypadek {
    const char* nazwa;
    std::string plik;  // under the data folder, written cut short
    std::string dataListy;
    std::vector<std::string> komunikaty;  // after the question
  };
  const std::string uciety = "\"Nowak\",\"Anna\"\r\n";
  const std::vector<Przypadek> przypadki = {
      {"a card record", "ORVETA\\karta\\Biuro2503.dta", "15-06-2025", {"Błąd Nr 62 w lini 5"}},
      {"an hours record",
       "ORVETA\\Godziny\\BiuroGod2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 15"}},
      {"an additions record",
       "ORVETA\\Dodatki\\BiuroDod2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 25"}},
      {"a 13th-salary record",
       "ORVETA\\Trzynastki\\BiuroTrz25.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 36"}},
      {"a holiday-benefit record",
       "ORVETA\\Urlopy\\BiuroSwU2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 46"}},
      {"a jubilee record",
       "ORVETA\\Jubileu\\BiuroJub2503.dta",
       "15-06-2025",
       {"Błąd Nr 62 w lini 56"}},
      {"a card file name no file may have",
       "",
       "15-06-20?5",
       {"Brak Zbioru! " + SciezkaDanych + "\\ORVETA\\karta\\Biuro?501.dta",
        "Błąd Nr 52 w lini 15"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    if (p.dataListy != DataListy) {
      // The window prints the year it was loaded for: it is loaded again for
      // the list date's, each month's file name shown as failing.
      DataListy = p.dataListy;
      testkit::ZapiszStawkiRoku(stawki_, RokListy());
      testkit::ScriptedDialogs wczytanie;
      for (int miesiac = 1; miesiac <= 12; ++miesiac)
        wczytanie.Answer(platform::answer::kOk);
      frmKartotekaRoczna.Unload();
      Otworz();
    }
    if (!p.plik.empty())
      folder.WriteFile(p.plik,
                       p.plik.find("karta") != std::string::npos ? "\"<Poczatek>\"\r\n" : uciety);
    testkit::PrinterCapture wlasna;
    testkit::ScriptedDialogs odpowiedzi;
    for (std::size_t i = 0; i <= p.komunikaty.size(); ++i)
      odpowiedzi.Answer(platform::answer::kOk);
    Okno().CmdDrukowanie.Click();
    std::vector<std::string> komunikaty;
    for (std::size_t i = 1; i < odpowiedzi.Shown().size(); ++i) {
      komunikaty.push_back(odpowiedzi.Shown()[i].prompt);
      EXPECT_EQ(odpowiedzi.Shown()[i].style, platform::mb::kExclamation);
      EXPECT_EQ(odpowiedzi.Shown()[i].title, "Trelvin");
    }
    EXPECT_EQ(komunikaty, p.komunikaty);
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    EXPECT_TRUE(wlasna.Documents()[0].ended || wlasna.Documents()[0].killed);
    EXPECT_FALSE(wlasna.Texts().back().starts_with("    Data ")) << "no footer";
    if (!p.plik.empty())
      std::filesystem::remove(platform::LinuxPath(SciezkaDanych + "\\" + p.plik));
  }
}

TEST_F(WydrukKartotekiTest, HolidayFileFailuresShowTheirMessages) {
  struct Przypadek {
    const char* nazwa;
    const char* zawartosc;  // nullptr: no holiday file
    std::string komunikat;
    bool drukuje;  // whether the closing table and the footer are printed
  };
  const std::vector<Przypadek> przypadki = {
      {"no holiday file", nullptr, "Brak ewidencji urlopów ! ", true},
      {"a file cut short", "\"Nowak\",\"Anna\"\r\n", "Błąd Nr 62 w lini 510", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string plik = "ORVETA\\Urlopy\\UrBiuro2025.dta";
    std::filesystem::remove(platform::LinuxPath(SciezkaPlikuUrlopow()));
    if (p.zawartosc)
      folder.WriteFile(plik, p.zawartosc);
    testkit::PrinterCapture wlasna;
    testkit::ScriptedDialogs odpowiedzi;
    odpowiedzi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    Okno().CmdDrukowanie.Click();
    ASSERT_EQ(odpowiedzi.Shown().size(), 2u);
    EXPECT_EQ(odpowiedzi.Shown()[1].prompt, p.komunikat);
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    const std::vector<std::string> linie = wlasna.Texts();
    EXPECT_EQ(linie.size(), p.drukuje ? 1u + 8 + 7 + 8 + 3 : 1u + 8 + 7);
  }
}

// The last column of a month's five rows: the additional payments recomputed
// from the month's list line.
std::vector<std::string> KolumnaDodatkow(const std::vector<std::string>& linie, std::size_t od) {
  std::vector<std::string> kolumna;
  for (std::size_t i = od; i < od + 5 && i < linie.size(); ++i)
    kolumna.push_back(linie[i].substr(linie[i].size() - 10, 9));
  return kolumna;
}

TEST_F(WydrukKartotekiTest, AdditionalPaymentsAreRecomputedByTheirFlagsAndTheCeiling) {
  struct Przypadek {
    const char* nazwa;
    double kwota;
    const char* flagi;
    double bruttoOd01;
    std::vector<std::string> kolumna;  // amount, contributions, health, tax, individual health
  };
  const std::string zero = "       - ";
  const std::vector<Przypadek> przypadki = {
      {"every charge",
       2000,
       "000",
       0,
       {"  2000,00", "   274,20", "   133,75", "   177,00", "    21,57"}},
      {"no tax", 2000, "100", 0, {"  2000,00", "   274,20", "   133,75", zero, "    21,57"}},
      {"no contributions",
       2000,
       "010",
       0,
       {"  2000,00", zero, "   155,00", "   205,00", "    25,00"}},
      {"no health", 2000, "001", 0, {"  2000,00", "   274,20", zero, "   311,00", zero}},
      {"nothing charged", 2000, "111", 0, {"  2000,00", zero, zero, zero, zero}},
      // Health 151,2 and 24,39 on 1951; the pay is past the first threshold too,
      // so the tax is 32 % of 1951 less 151,2.
      {"gross since January above the ceiling keeps only sickness, off every base",
       2000,
       "000",
       200000,
       {"  2000,00", "    49,00", "   151,20", "   473,00", "    24,39"}},
      {"a single negative amount", -300, "000", 0, {"  -300,00", zero, zero, zero, zero}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    RekordListyDodatkowej linia = LiniaOsoby();
    linia.Kwota1 = p.kwota;
    linia.Godziny1 = std::string(p.flagi);
    linia.BruttoOd01 = p.bruttoOd01;
    const std::vector<std::string> linie = DrukujKwiecien(KartaNowak(), linia);
    ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
    EXPECT_EQ(KolumnaDodatkow(linie, 9), p.kolumna);
    EXPECT_EQ(KolumnaDodatkow(linie, 16), p.kolumna) << "the year totals";
  }
}

// The month's card records the switches its pay was charged by, and its
// additional payment bears only the contributions they charge. Pension and
// disability off: 2000 bears sickness 49,00, health 7,75 % and 1,25 % of 1951,
// tax 18 % of 1951 = 351,18 - 151,20 = 200. Sickness off: 1000 bears 97,60 +
// 15,00, health of 887,40, tax 18 % of 887 = 159,66 - 68,77 = 91.
TEST_F(WydrukKartotekiTest, AdditionalPaymentsBearOnlyTheContributionsTheMonthsCardSwitchedOn) {
  struct Przypadek {
    const char* nazwa;
    int emerytalna, rentowa, chorobowa;
    double kwota;
    std::vector<std::string> kolumna;  // amount, contributions, health, tax, individual health
  };
  const std::vector<Przypadek> przypadki = {
      {"pension and disability off",
       0,
       0,
       1,
       2000,
       {"  2000,00", "    49,00", "   151,20", "   200,00", "    24,39"}},
      {"sickness off",
       1,
       1,
       0,
       1000,
       {"  1000,00", "   112,60", "    68,77", "    91,00", "    11,09"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    RekordKarty karta = KartaNowak();
    karta.FlagaEmerytalna = p.emerytalna;
    karta.FlagaRentowa = p.rentowa;
    karta.FlagaChorobowa = p.chorobowa;
    RekordListyDodatkowej linia = LiniaOsoby();
    linia.Kwota1 = p.kwota;
    linia.Godziny1 = "000";
    linia.BruttoOd01 = 0.0;
    const std::vector<std::string> linie = DrukujKwiecien(karta, linia);
    ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
    EXPECT_EQ(KolumnaDodatkow(linie, 9), p.kolumna);
  }
}

TEST_F(WydrukKartotekiTest, MonthsFoundOnlyInTheListsArePrintedWhenTheyPayAnything) {
  struct Przypadek {
    const char* nazwa;
    RodzajListyDodatkowej rodzaj;
    double brutto;         // the hours line's gross
    double kwota;          // the additions line's amount of kind 1
    std::size_t miesiecy;  // months printed
  };
  const std::vector<Przypadek> przypadki = {
      {"overtime without gross", RodzajListyDodatkowej::kGodziny, 0, 0, 0},
      {"overtime with gross", RodzajListyDodatkowej::kGodziny, 150, 0, 1},
      {"additions summing to 0", RodzajListyDodatkowej::kDodatki, 0, 0, 0},
      {"a single negative addition", RodzajListyDodatkowej::kDodatki, 0, -300, 0},
      {"a positive addition", RodzajListyDodatkowej::kDodatki, 0, 300, 1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::DataFolder wlasny;
    SciezkaDanych = wlasny.Text();
    testkit::ZapiszStawki(SciezkaDanych, {StawkiZAdministratorem("2025")});
    wlasny.WriteFile("ORVETA\\Urlopy\\UrBiuro2025.dta", "");
    RekordListyDodatkowej linia = LiniaOsoby();
    linia.Brutto = p.brutto;
    linia.Kwota1 = p.kwota;
    linia.Podatek = 30.0;
    ZapiszListe(p.rodzaj, "2507", {linia});
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    EXPECT_EQ(wlasna.Texts().size(), 1u + 8 + 6 * p.miesiecy + 7 + 8 + 3);
  }
}

TEST_F(WydrukKartotekiTest, AMonthNotPrintedLeavesNothingOfItsListsToTheNext) {
  RekordListyDodatkowej godziny = LiniaOsoby();
  godziny.Podatek = 30.0;
  godziny.DoWyplaty = 100.0;
  godziny.PodstawaZdrowotna = 100.0;
  ZapiszListe(RodzajListyDodatkowej::kGodziny, "2504", {godziny});
  RekordListyDodatkowej dodatki = LiniaOsoby();
  dodatki.Kwota1 = 300.0;
  dodatki.Kwota2 = -300.0;
  ZapiszListe(RodzajListyDodatkowej::kDodatki, "2504", {dodatki});
  ZapiszMiesiac(5, {KartaNowak(1000)});
  DrukujPoOk();
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
  for (std::size_t i = 9; i < 14; ++i)
    EXPECT_TRUE(linie[i].ends_with("|       - |       - |")) << linie[i];
  EXPECT_TRUE(linie[14].ends_with("  Maj---------|"));
}

TEST_F(WydrukKartotekiTest, HolidayDaysOfTheMonthShowTheDailyRate) {
  struct Przypadek {
    const char* nazwa;
    const char* urlopDni;  // field 116 as stored
    std::string wiersz3;
    std::string wiersz5;
  };
  const std::vector<Przypadek> przypadki = {
      {"two days", "2", "  |    2 |", "  |  1  1|   80,00|"},
      {"an empty field", "", "  |      |", "  |  1  1|      - |"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    RekordKarty karta = KartaNowak(1000);
    karta.StawkaDziennaChorobowa = 80;
    ZapiszMiesiac(2, {karta});
    std::string plik = PlikMiesiaca(2);
    std::vector<std::string> pola;
    for (std::size_t od = 0, koniec; (koniec = plik.find("\r\n", od)) != std::string::npos;
         od = koniec + 2)
      pola.push_back(plik.substr(od, koniec - od));
    ASSERT_GT(pola.size(), 116u);
    pola[115] = p.urlopDni;
    plik.clear();
    for (const std::string& pole : pola)
      plik += pole + "\r\n";
    folder.WriteFile("ORVETA\\karta\\Biuro2502.dta", plik);
    testkit::PrinterCapture wlasna;
    DrukujPoOk();
    const std::vector<std::string> linie = wlasna.Texts();
    ASSERT_EQ(linie.size(), 1u + 8 + 6 + 7 + 8 + 3);
    EXPECT_TRUE(linie[11].starts_with(p.wiersz3)) << linie[11];
    EXPECT_TRUE(linie[13].starts_with(p.wiersz5)) << linie[13];
  }
}

TEST_F(WydrukKartotekiTest, SickPeriodsSplitByCodeIntoTheFirstTwoRows) {
  RekordKarty karta = KartaNowak(1000);
  karta.Liczbadni1 = 2;
  karta.KodPrzerwy1 = std::string("121");
  karta.Liczbadni2 = 3;
  karta.KodPrzerwy2 = std::string("331");
  karta.Liczbadni3 = 5.0;
  karta.KodPrzerwy3 = std::string("313");
  karta.Liczbadni4 = 4.0;
  karta.KodPrzerwy4 = std::string("331");
  ZapiszMiesiac(10, {karta});
  DrukujPoOk();
  const std::vector<std::string> linie = drukarka.Texts();
  ASSERT_GT(linie.size(), 15u);
  EXPECT_TRUE(linie[9].starts_with("  |313 7 |"));
  EXPECT_TRUE(linie[10].starts_with("  |331 7 |"));
  EXPECT_TRUE(linie[14].ends_with("  Październik-|"));
}

TEST_F(WydrukKartotekiTest, TitleIsNinePointBoldAndTheRestSevenPointRegular) {
  DrukujPoOk();
  const std::vector<testkit::CapturedLine>& linie = drukarka.Documents()[0].pages[0].lines;
  ASSERT_GT(linie.size(), 9u);
  EXPECT_EQ(linie[0].font, (platform::TextFont{"Courier New", 9, true}));
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_EQ(linie[i].font, (platform::TextFont{"Courier New", 7, false})) << linie[i].text;
  for (std::size_t i = 1; i < 9; ++i)
    EXPECT_EQ(platform::Len(linie[i].text), 2 + 132) << linie[i].text;
}

// The title names the employee and the year the window was loaded for; the
// shared period and chosen employee changing after the loading change nothing.
TEST_F(WydrukKartotekiTest, TitleTakesTheKeyAndTheYearTheWindowWasLoadedFor) {
  struct Przypadek {
    const char* nazwa;
    std::string klucz;         // the chosen key the window is opened for
    std::string okresPozniej;  // the shared period set after the opening
    std::string tytul;
  };
  const std::vector<Przypadek> przypadki = {
      {"list period 0705 afterwards", kPeselNowak, "0705",
       "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025"},
      {"no list period afterwards", kPeselNowak, "",
       "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025"},
      {"foreigner's passport", "AB1234567", "2506",
       "  Kartoteka dla Nowak Anna Pesel AB1234567 KodUbezpieczenia 0110  za rok 2025"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    testkit::PrinterCapture wlasna;
    frmKartotekaRoczna.Unload();
    IdWybranejOsoby = p.klucz;
    NazwiskoWybranejOsoby = "Nowak";
    Otworz();
    OkresListy = p.okresPozniej;
    IdWybranejOsoby = "90020254321";
    NazwiskoWybranejOsoby = "Kowal";
    DrukujPoOk();
    ASSERT_EQ(wlasna.Documents().size(), 1u);
    ASSERT_FALSE(wlasna.Texts().empty());
    EXPECT_EQ(Linie(wlasna.Documents()[0])[0], p.tytul);
  }
}

// A month asked in the list preview is the preview's own: a refused 2412 does
// not make the annual card of 2025 a card of 2024.
TEST_F(WydrukKartotekiTest, AMonthAskedInThePreviewLeavesTheYearOfThePrintout) {
  testkit::ZapiszStawkiRoku(stawki_, "2024");  // the preview works at its month's year's rates
  dialogi.Type("2412");
  PokazPodgladWydruku(AktualnaLista());
  dialogi.Answer(platform::answer::kYes);
  frmPodgladWydruku->cmdPrzegladaj.Click();
  EXPECT_EQ(dialogi.Shown().back().title, "Brak Kartoteki na 2412");
  frmPodgladWydruku.Unload();
  EXPECT_EQ(OkresListy, "2506");
  DrukujPoOk();
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_EQ(Linie(drukarka.Documents()[0])[0],
            "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025");
}

TEST_F(WydrukKartotekiTest, APrinterFailureIsReportedAndTheDocumentEnded) {
  drukarka.FailNextOutput(25);
  dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
  Okno().CmdDrukowanie.Click();
  ASSERT_EQ(dialogi.Shown().size(), 2u);
  EXPECT_EQ(dialogi.Shown()[1].prompt, "Błąd Nr 25 w lini 0");
  EXPECT_EQ(dialogi.Shown()[1].style, platform::mb::kExclamation);
  ASSERT_EQ(drukarka.Documents().size(), 1u);
  EXPECT_TRUE(drukarka.Documents()[0].ended || drukarka.Documents()[0].killed);

  DrukujPoOk();
  ASSERT_EQ(drukarka.Documents().size(), 2u);
  EXPECT_EQ(Linie(drukarka.Documents()[1])[0],
            "  Kartoteka dla Nowak Anna Pesel 85010112345 KodUbezpieczenia 0110  za rok 2025");
}

}  // namespace
}  // namespace trelvin
