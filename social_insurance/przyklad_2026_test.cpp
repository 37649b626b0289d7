// Months of 2026 built into the contribution set and written into the settlement
// files with the rates the program ships for 2026, every amount worked out by
// hand in the tables: pension and disability under the yearly ceiling of
// 282 600 zł, the Labour Fund of a person's whole month against the minimum pay
// of 4 806 zł reduced for sick leave, the owner's health base 4 806 zł, and the
// contribution-set window showing what the file declares; and one month of
// four employees whose card, set window, set file, settlement blocks and the
// hours and additional-payments printouts' employer amounts all agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "payroll/karta_z_wynikow.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "records/rekord_sum_dodatkow.h"
#include "records/rekord_sum_godzin.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu_fixture.h"
#include "summaries/fundusz_pracy_miesiaca.h"
#include "summaries/lista_dodatkow.h"
#include "summaries/lista_godzin.h"
#include "summaries/skladki_zakladu_listy.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;

using Linie = std::vector<std::string>;

std::string Odstepy2026(int szerokosc) {
  return std::string(static_cast<std::size_t>(szerokosc), ' ');
}

// The lines of every element of the name in the file, each without its tags.
std::vector<Linie> Elementy2026(const Linie& plik, const std::string& nazwa) {
  std::vector<Linie> elementy;
  for (auto it = plik.begin(); it != plik.end(); ++it) {
    if (*it != "<" + nazwa + ">")
      continue;
    elementy.emplace_back(it + 1, std::find(it, plik.end(), "</" + nazwa + ">"));
  }
  return elementy;
}

// A card record of 2026 as the payroll writes it: the contribution base, its
// gross, the year's pay before the month (item 130) and the contributions
// withheld, every switch on.
RekordKarty Karta2026(const std::string& nazwisko, const std::string& imie,
                      const std::string& pesel, const std::string& dataListy, double podstawa) {
  RekordKarty k = testkit::Karta(nazwisko, imie, pesel, dataListy);
  k.PodstawaZUS = podstawa;
  k.Brutto = podstawa;
  k.FlagaWypadkowa = 1;
  return k;
}

class Rozliczenie2026Test : public KeduTest {
 public:
  void SetUp() override {
    KeduTest::SetUp();
    std::filesystem::copy_file(program / "dane" / "Dane.dta", folder.Path() / "dane" / "Dane.dta",
                               std::filesystem::copy_options::overwrite_existing);
    OtworzOkno(DataListy);
  }
  void TearDown() override {
    frmRCP.Unload();
    frmDoZUS.Unload();
    KeduTest::TearDown();
  }

  // The window opened at the list date, as the user opens it once the main
  // window holds that date, with the payment term and set "A" typed.
  static void OtworzOkno(const std::string& dataListy) {
    frmDoZUS.Unload();
    DataListy = dataListy;
    frmDoZUS->txtTerminPlatnosci.SetText("15");
    frmDoZUS->txtZestawZUS.SetText("A");
  }

  // Builds the set "A" of the month of `dataListy` ("15-mm-2026") from the card
  // file and the additional lists of list A (and its 13th salary when asked),
  // then writes the settlement file; returns its lines.
  Linie Rozlicz(const std::string& dataListy, const std::vector<RekordKarty>& karty,
                const std::vector<RekordListyDodatkowej>& godziny = {},
                const std::vector<RekordListyDodatkowej>& dodatki = {}, bool zTrzynastka = false) {
    OtworzOkno(dataListy);
    frmDoZUS->chkDolaczTrzynastke.SetValue(zTrzynastka ? 1 : 0);
    const std::string okres = "26" + dataListy.substr(3, 2);
    testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A" + okres + ".dta", karty);
    if (!godziny.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", okres), godziny);
    if (!dodatki.empty())
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kDodatki, "A", okres), dodatki);
    testkit::ScriptedDialogs dialogi;
    dialogi.Answer(platform::answer::kOk);
    frmDoZUS->CmdPolacz.Click();
    dialogi.Answer(platform::answer::kOk).Answer(platform::answer::kOk);
    frmDoZUS->CmdWykonajRCA.Click();
    return LiniePliku("zus\\2026" + dataListy.substr(3, 2) + "~1rozliczenioweA.KDU");
  }
};

// A line of an additional list of the person, with the gross amount of an hours
// line or one kind of additional payment.
RekordListyDodatkowej Linia2026(const RekordKarty& karta, double kwota) {
  RekordListyDodatkowej l;
  l.Nazwisko = karta.Nazwisko;
  l.Imie = karta.Imie;
  l.Pesel = karta.Pesel;
  l.KodUbezpieczenia = karta.KodUbezpieczenia;
  l.StawkaPodatku = .12;
  l.Brutto = kwota;
  l.Kwota1 = kwota;
  l.Godziny1 = "000";
  return l;
}

// 30 000 zł a month after 270 000 zł this year: the payroll took pension and
// disability on the 12 600 zł left below the ceiling of 282 600 zł (pension
// 9,76 % = 1 229,76 a side, disability 1,5 % = 189,00 and 6,5 % = 819,00);
// sickness 2,45 % = 735,00 and accident 1,67 % = 501,00 stand on the whole
// 30 000; health as the card holds it, 2 506,16. December, after 300 000 zł,
// bears no pension and disability at all.
TEST_F(Rozliczenie2026Test, PensionAndDisabilityAreDeclaredOnTheBaseUnderTheCeiling) {
  const struct {
    const char* miesiac;
    double przedMiesiacem;  // card item 130
    Linie kwoty;            // fields 8 to 19 of the block
  } miesiace[] = {
      {"11",
       270000,
       {"01260000", "03000000", "02784624", "0122976", "0018900", "0073500", "0250616", "0122976",
        "0081900", "0050100", "0000000", "00720968"}},
      {"12",
       300000,
       {"00000000", "03000000", "02784624", "0000000", "0000000", "0073500", "0250616", "0000000",
        "0000000", "0050100", "0000000", "00374216"}},
  };
  for (const auto& m : miesiace) {
    SCOPED_TRACE(m.miesiac);
    RekordKarty karta = Karta2026("WIŚNIEWSKI", "ADAM", "75010112345",
                                  std::string("15-") + m.miesiac + "-2026", 30000);
    karta.Pole130 = m.przedMiesiacem;
    karta.PodstawaZdrowotna = 27846.24;
    karta.SkladkaZDRI = 2506.16;

    const std::vector<Linie> bloki = Elementy2026(Rozlicz(karta.DataListy, {karta}), "DDORCA");

    ASSERT_EQ(bloki.size(), 1u);
    Linie oczekiwany = {"WIŚNIEWSKI" + Odstepy2026(21),
                        "ADAM" + Odstepy2026(18),
                        "P",
                        "75010112345",
                        "011000",
                        " ",
                        "  1  1"};
    oczekiwany.insert(oczekiwany.end(), m.kwoty.begin(), m.kwoty.end());
    for (const char* pole : {"00", "0000000", "0000000", "00", "0000000", "00000000"})
      oczekiwany.push_back(pole);
    for (int szerokosc : {16, 16, 2})
      oczekiwany.push_back(Odstepy2026(szerokosc));
    EXPECT_EQ(bloki[0], oczekiwany);
  }
}

// The Labour Fund of the declaration (line 109, 2,45 %) is tested once on the
// person's whole month against the minimum pay of 4 806 zł, reduced by the
// month's days of sick leave: 4 806 x 25/30 = 4 005,00 in June.
TEST_F(Rozliczenie2026Test, TheLabourFundIsDueOnTheWholeMonthAboveTheReducedMinimumPay) {
  const struct {
    const char* opis;
    double karta;
    double dniChoroby;
    double godziny;
    double dodatek;
    const char* fp;  // line 109
  } przypadki[] = {
      // 1 190 + 1 454,30 + 3 000 = 5 644,30; x 2,45 % = 138,28535.
      {"half time lifted by her lists", 1190, 0, 1454.30, 3000, "0000013829"},
      // 1 201,50 + 1 000 = 2 201,50 stays below 4 806.
      {"half time below the minimum", 1201.50, 0, 0, 1000, "0000000000"},
      // 5 000 less 5 days of 30 = 4 166,67 is above 4 005; x 2,45 % = 102,08.
      {"full time with five days of sick leave", 4166.67, 5, 0, 0, "0000010208"},
      // 4 000 is below 4 806 x 29/30 = 4 645,80.
      {"one sick day below the reduced minimum", 4000, 1, 0, 0, "0000000000"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const char* lista : {"Godziny", "Dodatki"})
      std::filesystem::remove_all(folder.Path() / "ORVETA" / lista);
    RekordKarty karta = Karta2026("NOWAK", "ANNA", "85031512345", "15-06-2026", p.karta);
    if (p.dniChoroby > 0) {
      karta.KodPrzerwy1 = "331";
      karta.OkresOd1 = "0106";
      karta.OkresDo1 = "0506";
      karta.Liczbadni1 = p.dniChoroby;
    }
    karta.PodstawaFP = 0;  // the card's own month is below the minimum pay
    karta.PodstawaFGSP = p.karta;
    std::vector<RekordListyDodatkowej> godziny, dodatki;
    if (p.godziny > 0)
      godziny.push_back(Linia2026(karta, p.godziny));
    if (p.dodatek > 0)
      dodatki.push_back(Linia2026(karta, p.dodatek));

    const Linie plik = Rozlicz("15-06-2026", {karta}, godziny, dodatki);

    ASSERT_GT(plik.size(), 110u);
    EXPECT_EQ(plik[107], "<ZDRAV>");
    EXPECT_EQ(plik[108], p.fp);
  }
}

// An owner (051000) pays health on the year's minimum health base, the minimum
// pay of 4 806 zł: 9 % = 432,54 in the declaration-only file of an owner alone
// (lines 103 and 106) and in his contribution block of the full set.
TEST_F(Rozliczenie2026Test, TheOwnersHealthStandsOnTheShippedMinimumBase) {
  RekordKarty wlasciciel = Karta2026("KOWALSKI", "JAN", "70010112345", "15-03-2026", 5203.80);
  wlasciciel.KodUbezpieczenia = "051000";

  const Linie deklaracja = Rozlicz("15-03-2026", {wlasciciel});
  ASSERT_GT(deklaracja.size(), 106u);
  EXPECT_EQ(deklaracja[101], "<ZSDRA>");
  EXPECT_EQ(deklaracja[102], "0000043254");
  EXPECT_EQ(deklaracja[105], "00000043254");

  const Linie zestaw = Rozlicz(
      "15-03-2026", {wlasciciel, Karta2026("NOWAK", "ANNA", "85031512345", "15-03-2026", 5000)});
  const std::vector<Linie> bloki = Elementy2026(zestaw, "DDORCA");
  ASSERT_EQ(bloki.size(), 2u);
  EXPECT_EQ(bloki[0][4], "051000");
  EXPECT_EQ(bloki[0][9], "00480600");
  EXPECT_EQ(bloki[0][13], "0043254");
}

// The window shows the contributions the file declares: each side of pension
// and disability rounded on its own (1 000,05 x 9,76 % = 97,60488 a side, 195,20
// for both, where rounding twice the rate once gives 195,21), and no sickness
// where the person's sickness switch is off.
TEST_F(Rozliczenie2026Test, TheWindowShowsWhatTheFileDeclares) {
  RekordKarty grosze = Karta2026("NOWAK", "ANNA", "85031512345", "15-03-2026", 1000.05);
  RekordKarty bezChorobowej = Karta2026("WÓJCIK", "EWA", "86041612345", "15-03-2026", 3000);
  bezChorobowej.FlagaChorobowa = 0;

  const std::vector<Linie> bloki =
      Elementy2026(Rozlicz("15-03-2026", {grosze, bezChorobowej}), "DDORCA");

  ASSERT_EQ(bloki.size(), 2u);
  // Pension a side, disability, sickness, health, payer's pension and
  // disability, accident: 1 000,05 x 1,5 % = 15,00075, x 6,5 % = 65,00325,
  // x 2,45 % = 24,501225, x 1,67 % = 16,700835.
  EXPECT_EQ(Linie(bloki[0].begin() + 10, bloki[0].begin() + 17),
            (Linie{"0009760", "0001500", "0002450", "0000000", "0009760", "0006500", "0001670"}));
  EXPECT_EQ(bloki[1][12], "0000000");

  ASSERT_TRUE(frmRCP->Visible());
  const auto komorki = [&](int wiersz) {
    Linie k;
    for (int kolumna : {5, 6, 7, 8, 19})
      k.push_back(frmRCP->MSFlexGrid1.TextMatrix(wiersz, kolumna));
    return k;
  };
  EXPECT_EQ(komorki(1), (Linie{"1000,05", "195,2", "80", "24,5", "16,7"}));
  // 3 000 x 9,76 % = 292,80 a side; 45,00 + 195,00; no sickness; 50,10.
  EXPECT_EQ(komorki(2), (Linie{"3000", "585,6", "240", "0", "50,1"}));
}

// The lines of the month bear only the contributions the card's switches
// charged, so the health base the set declares is each line's gross less
// those alone. Each person has an additional payment of 2 000 (after no pay
// this year) and a 13th salary of 2 000, the health contribution 9 % of the
// base. KOWALSKI, code 012000, pension and disability switches off: each line
// bears sickness 49,00 alone, base 1 951,00, health 175,59; month 9 000:
// sickness 220,50, accident 150,30, no pension or disability on either side.
// NOWAK, sickness switch off: each line bears 195,20 + 30,00, base 1 774,80,
// health 159,73; month 7 000: pension 683,20 a side, disability 105,00 and
// 455,00, accident 116,90, no sickness.
TEST_F(Rozliczenie2026Test, TheLinesBearOnlyTheContributionsTheCardsSwitchesCharged) {
  const std::string dataListy = "15-03-2026";
  RekordKarty kowalski = Karta2026("KOWALSKI", "JAN", "65042500015", dataListy, 5000);
  kowalski.KodUbezpieczenia = "012000";
  kowalski.FlagaEmerytalna = 0;
  kowalski.FlagaRentowa = 0;
  kowalski.PodstawaZdrowotna = 4877.50;  // 5 000 less sickness 122,50
  kowalski.SkladkaZDRI = 438.98;
  RekordKarty nowak = Karta2026("NOWAK", "ANNA", "85031512345", dataListy, 3000);
  nowak.FlagaChorobowa = 0;
  nowak.PodstawaZdrowotna = 2662.20;  // 3 000 less 292,80 and 45,00
  nowak.SkladkaZDRI = 239.60;
  std::vector<RekordListyDodatkowej> dodatki, trzynastki;
  for (const RekordKarty* karta : {&kowalski, &nowak}) {
    dodatki.push_back(Linia2026(*karta, 2000));
    trzynastki.push_back(Linia2026(*karta, 2000));
    trzynastki.back().Pole32 = dataListy;
  }
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2603"), trzynastki);

  const std::vector<Linie> bloki =
      Elementy2026(Rozlicz(dataListy, {kowalski, nowak}, {}, dodatki, true), "DDORCA");

  const struct {
    const char* nazwisko;
    double podstawaZdrowotna, skladkaZdrowotna;  // the set file
    Linie blok;  // fields 10 to 17: health base, the insured's pension, disability and
                 // sickness, health, the payer's pension and disability, accident
  } osoby[] = {
      {"KOWALSKI",
       8779.50,
       790.16,
       {"00877950", "0000000", "0000000", "0022050", "0079016", "0000000", "0000000", "0015030"}},
      {"NOWAK",
       6211.80,
       559.06,
       {"00621180", "0068320", "0010500", "0000000", "0055906", "0068320", "0045500", "0011690"}},
  };
  ASSERT_EQ(bloki.size(), 2u);
  const std::vector<RekordRCP> zbior = CzytajZbiorRCP(SciezkaZbioruRCP("2603"));
  ASSERT_EQ(zbior.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(osoby[i].nazwisko);
    EXPECT_EQ(Linie(bloki[i].begin() + 9, bloki[i].begin() + 17), osoby[i].blok)
        << "the settlement file";
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[i].PodstawaZdrowotna), osoby[i].podstawaZdrowotna)
        << "the set file";
    EXPECT_DOUBLE_EQ(LiczbaPola(zbior[i].SkladkaZdrowotna), osoby[i].skladkaZdrowotna)
        << "the set file";
  }
}

// --- One month of four employees, every amount in every output alike ---

// One employee of November 2026: the pay and person records the wage
// calculation takes, the year's pay before the month, and the gross of his
// hours line, additional payment and 13th salary.
struct PracownikListopada {
  RekordPlacy placa;
  RekordOsoby osoba;
  double godziny = 0, dodatek = 0, trzynastka = 0;
};

PracownikListopada Pracownik(const std::string& nazwisko, const std::string& imie,
                             const std::string& pesel, const std::string& urodzony,
                             const std::string& etat, double zasadnicza,
                             const std::string& zatrudniony, int numer) {
  PracownikListopada p;
  p.placa = testkit::Placa(nazwisko, imie, pesel, numer);
  p.placa.Zasadnicza = zasadnicza;
  p.placa.DataZatrudnienia = zatrudniony;
  p.placa.KosztyUzyskania = 250;
  p.placa.KwotaUlgi = 300;
  p.placa.Emerytalna = 1;
  p.placa.Rentowa = 1;
  p.placa.Chorobowa = 1;
  p.placa.Wypadkowa = 1;
  p.placa.Zdrowotna = 1;
  p.osoba = testkit::Osoba(nazwisko, imie, pesel, numer);
  p.osoba.DataUrodzenia = urodzony;
  p.osoba.Etat = etat;
  p.osoba.Grupa = "a";
  return p;
}

// The amounts of one employee as every output should show them, worked out by
// hand below: what his card withholds and charges, then what the contribution
// set declares for his whole month (card and lists together).
struct Oczekiwane {
  // The card: contribution base, pension (each side), disability, the
  // employer's disability, sickness, accident, Labour Fund and FGŚP bases.
  double podstawa, emerytalna, rentowa, rentowaPracodawcy, chorobowa, wypadkowa, podstawaFP,
      podstawaFGSP;
  // The contribution block's fields 8 and 9 and the contributions in it.
  Linie blok;
  // The set window: pension both sides, disability both sides, sickness,
  // Labour Fund base and contribution, FGŚP, accident.
  Linie okno;
  // The set file: the pension and disability base, the sickness base, the
  // Labour Fund and FGŚP bases.
  std::array<double, 4> zbior;
};

class MiesiacCzterechTest : public Rozliczenie2026Test {};

// The rates shipped for 2026: pension 9,76 % a side, disability 1,5 % and the
// payer's 6,5 %, sickness 2,45 %, accident 1,67 %, Labour Fund 2,45 %, FGŚP
// 0,10 %, ceiling 282 600, minimum pay 4 806. Every line's amount is a whole
// hundred, so each contribution of a line is exact to the grosz and the
// per-line amounts add up to the rate of the whole month.
//
// NOWAK: full time 6 000 with 10 years of seniority (hired 01-02-2016): 10 % =
// 600, card 6 600; Labour Fund switch on "1" (none due); hours 400, payment
// 1 000, 13th salary 2 000: month 10 000.
//   card: 644,16 | 99,00 | 429,00 | 161,70 | 110,22 | FGŚP base 6 600
//   month: pension 976,00 a side, disability 150,00 + 650,00, sickness 245,00,
//   accident 167,00, Labour Fund 0, FGŚP 10,00.
// WÓJCIK: half time of 5 000 = 2 500, below the minimum pay, so her card
// bears no Labour Fund; hours 600, payment 1 000, 13th salary 1 000 lift her
// month to 5 100: Labour Fund 124,95 on it.
//   card: 244,00 | 37,50 | 162,50 | 61,25 | 41,75
//   month: pension 497,76, disability 76,50 + 331,50, sickness 124,95,
//   accident 85,17, FGŚP 5,10.
// WIŚNIEWSKI: 30 000 after 270 000 this year: pension and disability on the
// 12 600 left under the ceiling (1 229,76, 189,00, 819,00), sickness 735,00 and
// accident 501,00 on the whole; hours 1 000 and payment 1 000 come after
// 300 000 and bear sickness and accident only: month 32 000, pension base
// 12 600, sickness 784,00, accident 534,40, Labour Fund 784,00, FGŚP 32,00.
// KOWALSKA: full time 5 400 with five days of sick leave: 5 400 x 25/30 =
// 4 500, above the minimum pay 4 806 x 25/30 = 4 005 (Labour Fund due);
// hours 200, payment 500, 13th salary 1 000: month 6 200.
//   card: 439,20 | 67,50 | 292,50 | 110,25 | 75,15
//   month: pension 605,12, disability 93,00 + 403,00, sickness 151,90,
//   accident 103,54, Labour Fund 151,90, FGŚP 6,20.
TEST_F(MiesiacCzterechTest, EveryContributionOfTheMonthIsTheSameInTheCardTheSetAndTheFile) {
  PracownikListopada nowak =
      Pracownik("NOWAK", "JAN", "80051512341", "15-05-1980", "  1  1", 6000, "01-02-2016", 1);
  nowak.osoba.WskaznikFP = "1";
  nowak.godziny = 400, nowak.dodatek = 1000, nowak.trzynastka = 2000;
  PracownikListopada wojcik =
      Pracownik("WÓJCIK", "EWA", "86041612345", "16-04-1986", "  1  2", 5000, "01-03-2024", 2);
  wojcik.godziny = 600, wojcik.dodatek = 1000, wojcik.trzynastka = 1000;
  PracownikListopada wisniewski = Pracownik("WIŚNIEWSKI", "ADAM", "75010112345", "01-01-1975",
                                            "  1  1", 30000, "01-02-2024", 3);
  wisniewski.placa.BruttoOd01 = 270000;
  wisniewski.godziny = 1000, wisniewski.dodatek = 1000;
  PracownikListopada kowalska =
      Pracownik("KOWALSKA", "ANNA", "85031512345", "15-03-1985", "  1  1", 5400, "01-03-2024", 4);
  kowalska.placa.SredniaCH1 = 180;
  kowalska.placa.Liczbadni1 = 5;
  kowalska.placa.OkresOd1 = "01-11-2026";
  kowalska.placa.OkresDo1 = "05-11-2026";
  kowalska.placa.KodPrzerwy1 = "331";
  kowalska.placa.Ch1Pr = "80";
  kowalska.godziny = 200, kowalska.dodatek = 500, kowalska.trzynastka = 1000;

  const std::vector<std::pair<PracownikListopada, Oczekiwane>> tabela = {
      {nowak,
       {6600,
        644.16,
        99,
        429,
        161.70,
        110.22,
        0,
        6600,
        {"01000000", "01000000", "0097600", "0015000", "0024500", "0097600", "0065000", "0016700"},
        {"1952", "800", "245", "0", "0", "10", "167"},
        {10000, 10000, 0, 10000}}},
      {wojcik,
       {2500,
        244,
        37.50,
        162.50,
        61.25,
        41.75,
        0,
        2500,
        {"00510000", "00510000", "0049776", "0007650", "0012495", "0049776", "0033150", "0008517"},
        {"995,52", "408", "124,95", "5100", "124,95", "5,1", "85,17"},
        {5100, 5100, 5100, 5100}}},
      {wisniewski,
       {30000,
        1229.76,
        189,
        819,
        735,
        501,
        30000,
        30000,
        {"01260000", "03200000", "0122976", "0018900", "0078400", "0122976", "0081900", "0053440"},
        {"2459,52", "1008", "784", "32000", "784", "32", "534,4"},
        {12600, 32000, 32000, 32000}}},
      {kowalska,
       {4500,
        439.20,
        67.50,
        292.50,
        110.25,
        75.15,
        4500,
        4500,
        {"00620000", "00620000", "0060512", "0009300", "0015190", "0060512", "0040300", "0010354"},
        {"1210,24", "496", "151,9", "6200", "151,9", "6,2", "103,54"},
        {6200, 6200, 6200, 6200}}},
  };

  const std::string dataListy = "15-11-2026";
  const StawkiRoku stawki =
      CzytajStawkiRoku((folder.Path() / "dane" / "Dane.dta").string(), "2026");
  ASSERT_TRUE(stawki.znaleziony);
  std::vector<RekordKarty> karty;
  std::vector<RekordListyDodatkowej> godziny, dodatki, trzynastki;
  for (const auto& [p, o] : tabela) {
    SCOPED_TRACE(p.placa.Nazwisko);
    DaneWyliczenia dane;
    dane.stawki = stawki.rekord;
    dane.placa = p.placa;
    dane.osoba = p.osoba;
    dane.nazwiskoOsoby = p.placa.Nazwisko;
    dane.dataListy = dataListy;
    const WynikWyliczenia wynik = Wylicz(dane);
    ASSERT_TRUE(wynik.policzony);
    const WynikiPlacy& w = wynik.wyniki;
    EXPECT_DOUBLE_EQ(w.PodstawaZUS, o.podstawa) << "the card";
    EXPECT_DOUBLE_EQ(w.SkladkaEmerytalna, o.emerytalna) << "the card";
    EXPECT_DOUBLE_EQ(w.SkladkaRentowa, o.rentowa) << "the card";
    EXPECT_DOUBLE_EQ(w.SklRentZP, o.rentowaPracodawcy) << "the card";
    EXPECT_DOUBLE_EQ(w.SkladkaChorobowa, o.chorobowa) << "the card";
    EXPECT_DOUBLE_EQ(w.SkladkaWypadkowa, o.wypadkowa) << "the card";
    EXPECT_DOUBLE_EQ(w.PodstawaFP, o.podstawaFP) << "the card";
    EXPECT_DOUBLE_EQ(w.PodstawaFGSP, o.podstawaFGSP) << "the card";
    RekordKarty karta = KartaZWynikow(dane, wynik, dane.osoba, p.placa.Pesel);
    karty.push_back(karta);
    // The lines as the pages store them: after the year's pay and the month's.
    const auto linia = [&](double kwota) {
      RekordListyDodatkowej l = Linia2026(karta, kwota);
      l.BruttoOd01 = p.placa.BruttoOd01;
      l.Podstawa = w.PodstawaZUS;
      return l;
    };
    godziny.push_back(linia(p.godziny));
    dodatki.push_back(linia(p.dodatek));
    if (p.trzynastka > 0) {
      trzynastki.push_back(Linia2026(karta, p.trzynastka));
      trzynastki.back().Pole32 = dataListy;  // computed in the month
    }
  }
  testkit::ZapiszListeDodatkowa(
      SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2611"), trzynastki);

  const Linie plik = Rozlicz(dataListy, karty, godziny, dodatki, true);
  const std::vector<Linie> bloki = Elementy2026(plik, "DDORCA");

  ASSERT_EQ(bloki.size(), tabela.size());
  ASSERT_TRUE(frmRCP->Visible());
  const std::vector<RekordRCP> zbior = CzytajZbiorRCP(SciezkaZbioruRCP("2611"));
  ASSERT_EQ(zbior.size(), tabela.size());
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const Oczekiwane& o = tabela[i].second;
    SCOPED_TRACE(tabela[i].first.placa.Nazwisko);
    // Fields 8 and 9 (pension and sickness bases), 11 to 13 (the insured's
    // pension, disability and sickness) and 15 to 17 (the payer's pension,
    // disability and accident).
    EXPECT_EQ((Linie{bloki[i][7], bloki[i][8], bloki[i][10], bloki[i][11], bloki[i][12],
                     bloki[i][14], bloki[i][15], bloki[i][16]}),
              o.blok)
        << "the settlement file";
    Linie okno;
    for (int kolumna : {6, 7, 8, 12, 13, 14, 19})
      okno.push_back(frmRCP->MSFlexGrid1.TextMatrix(static_cast<int>(i) + 1, kolumna));
    EXPECT_EQ(okno, o.okno) << "the contribution-set window";
    const RekordRCP& r = zbior[i];
    EXPECT_EQ((std::array<double, 4>{LiczbaPola(r.PodstawaZUS), LiczbaPola(r.PodstawaChorobowa),
                                     LiczbaPola(r.PodstawaFP), LiczbaPola(r.PodstawaFGSP)}),
              o.zbior)
        << "the set file";
  }

  // The declaration's funds add the people's: Labour Fund on 5 100 + 32 000 +
  // 6 200 = 43 300, 2,45 % = 1 060,85; FGŚP on 10 000 + 5 100 + 32 000 +
  // 6 200 = 53 300, 0,10 % = 53,30; together 1 114,15.
  const std::vector<Linie> fundusze = Elementy2026(plik, "ZDRAV");
  ASSERT_EQ(fundusze.size(), 1u);
  EXPECT_EQ(fundusze[0], (Linie{"0000106085", "0000005330", "00000111415"}))
      << "the declaration's funds";

  // The hours and additional-payments printouts charge the employer what the
  // people's lines bore: pension 9,76 % and disability 6,5 % per person under
  // the ceiling (none for WIŚNIEWSKI), the Labour Fund 2,45 % on everyone's but
  // NOWAK's. Hours: pension 39,04 + 58,56 + 0 + 19,52 = 117,12, disability
  // 26,00 + 39,00 + 0 + 13,00 = 78,00, Labour Fund 14,70 + 24,50 + 4,90 =
  // 44,10. Payments: pension 97,60 + 97,60 + 0 + 48,80 = 244,00, disability
  // 65,00 + 65,00 + 0 + 32,50 = 162,50, Labour Fund 24,50 + 24,50 + 12,25 =
  // 61,25.
  SkrotListy = "A";
  const MiesiacFunduszuPracy miesiac = MiesiacFunduszuPracy::Wczytaj(SkrotListy, "2611");
  const RekordSumGodzin sumyGodzin = ZbudujListeGodzin(godziny, AktualnaLista(), "", miesiac).sumy;
  EXPECT_EQ((std::array<double, 3>{LiczbaPola(sumyGodzin.SumaEmerytalnaZakladu),
                                   LiczbaPola(sumyGodzin.SumaRentowaZakladu),
                                   LiczbaPola(sumyGodzin.SkladkaFPZakladu)}),
            (std::array<double, 3>{117.12, 78, 44.10}))
      << "the hours printout";
  const RekordSumDodatkow sumyDodatkow =
      ZbudujListeDodatkow(dodatki, WybraneDodatki{true}, OdmianaDodatkow::kWydruk, AktualnaLista(),
                          "", miesiac)
          .sumy;
  EXPECT_EQ((std::array<double, 3>{LiczbaPola(sumyDodatkow.SumaEmerytalnaZakladu),
                                   LiczbaPola(sumyDodatkow.SumaRentowaZakladu),
                                   LiczbaPola(sumyDodatkow.SkladkaFPZakladu)}),
            (std::array<double, 3>{244, 162.50, 61.25}))
      << "the additional-payments printout";
}

}  // namespace
