// Two employees of a small bakery through the wage calculation and the card file
// for March 2018, every amount worked out by hand in the comments: a full-time
// employee with a bonus, a seniority allowance and a sick leave, and a half-time
// teacher with unpaid days. Then the pay view of the first against its card
// record, and the month-start zeroing lowering the investment relief by what the
// computed month used of it. A director whose year passes the first tax limit
// shows the second rate of a year typed with two rates.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "payroll/frm_lista_p.h"
#include "payroll/piekarnia_fixture.h"
#include "payroll/utworz_kartoteke.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz_wyplate.h"
#include "payroll/zerowanie.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/numbers.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace trelvin {
namespace {

using namespace std::chrono;
namespace answer = platform::answer;
using piekarnia::OsobaPrzykladu;
using piekarnia::PlacaPrzykladu;

// The 2018 record of Dane.dta as the rates window saves it, one field a line:
// the tax rates and limits as texts, every other box as a bare number, the
// field without a box empty. Two tax rates (18 % up to 85528, 32 % above);
// relief 46.33 and costs 111.25 a month (139.06 for commuters); disability
// 1.5 % the employee's and 6.5 % the employer's, pension 19.52 % of both
// sides, sickness 2.45 %, accident 1.67 %; health 9 %, of which 1.25 % is the
// part not deducted from the tax; the defaults of the pay settings (21
// working days, union dues 1 %, nursing allowance 153) play no part here.
const char kStawki2018[] =
    "\"18\"\r\n\"32\"\r\n\"\"\r\n\"\"\r\n"
    "\"85528\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
    "46.33\r\n111.25\r\n"
    "1.5\r\n19.52\r\n2.45\r\n1.67\r\n9\r\n2.45\r\n.1\r\n"
    "21\r\n0\r\n0\r\n1\r\n153\r\n0\r\n0\r\n"
    "2100\r\n8.5\r\n133290\r\n\r\n139.06\r\n1.25\r\n3554.93\r\n2665.8\r\n"
    "\"\"\r\n6.5\r\n1.5\r\n\"2018\"\r\n\"Elżbieta\"\r\n\"Kaczmarek\"\r\n";

const char kPeselWisniewskiPrzykladu[] = "78051201234";
const char kPeselZielinska[] = "72110305682";

// Full time, base pay 4370, a bonus of 10 % of it, hired on 01-09-2004, five
// days of sick pay paid by the employer (code 331, 80 % of a daily base of
// 128.37, 102.70 a day); January and February brought 10750.20 gross.
RekordPlacy PlacaWisniewskiego() {
  RekordPlacy r =
      PlacaPrzykladu("WIŚNIEWSKI", "TOMASZ", kPeselWisniewskiPrzykladu, 4370, "01-09-2004", 1);
  r.Premia = 0.1;
  r.SredniaCH1 = 128.37;
  r.Liczbadni1 = 5;
  r.OkresOd1 = "05-03-2018";
  r.OkresDo1 = "09-03-2018";
  r.KodPrzerwy1 = "331";
  r.Ch1Pr = "80";
  r.KwotaCh1 = 513.5;
  r.BruttoOd01 = 10750.2;
  return r;
}

// Half time of a full-time base pay of 3650, hired on 15-06-2014, four days of
// unpaid leave; January and February brought 3759.50 gross.
RekordPlacy PlacaZielinskiej() {
  RekordPlacy r = PlacaPrzykladu("ZIELIŃSKA", "ANNA", kPeselZielinska, 3650, "15-06-2014", 2);
  r.BZP1dni = 4;
  r.BZP1Od = "12-03-2018";
  r.BZP1Do = "15-03-2018";
  r.BZP1Kod = "111";
  r.BruttoOd01 = 3759.5;
  return r;
}

class PrzykladRecznyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "PIEKARNIA";
    SkrotListy = "B";
    DataListy = "31-03-2018";
    SciezkaPlac = SciezkaPlikuPlac();
    LiczbaWierszy = 2;
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "PIEKARNIA", "31-03-2018");
    for (const char* podfolder : {"karta", "person", "bazy"})
      std::filesystem::create_directories(folder.Path() / "PIEKARNIA" / podfolder);
    folder.WriteFile("dane\\Dane.dta",
                     platform::FromUtf8(kStawki2018, platform::CodePage::kWindows1250));
  }
  void TearDown() override { frmListaP.Unload(); }

  void Lista(const std::vector<RekordOsoby>& osoby, const std::vector<RekordPlacy>& place) const {
    ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
    ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, place);
  }
  void ListaPiekarni() const {
    Lista({OsobaPrzykladu("WIŚNIEWSKI", "TOMASZ", kPeselWisniewskiPrzykladu, "12-05-1978", "  1  1",
                          "a", 1),
           OsobaPrzykladu("ZIELIŃSKA", "ANNA", kPeselZielinska, "03-11-1972", "  1  2", "n", 2)},
          {PlacaWisniewskiego(), PlacaZielinskiej()});
  }

  // The card-file run with Yes to its question and OK to its closing message.
  std::vector<RekordKarty> Kartoteka() {
    dialogs.Answer(answer::kYes).Answer(answer::kOk);
    UtworzKartoteke(WybranyPracownik());
    return CzytajKarty(SciezkaPlikuKart("1803"));
  }

  // The employee's month computed on its own, for the results the card does not keep.
  static void Wylicz(const std::string& nazwisko, const std::string& pesel) {
    NazwiskoWybranejOsoby = nazwisko;
    IdWybranejOsoby = pesel;
    ASSERT_TRUE(WyliczWyplate(WybranyPracownik()));
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
  testkit::FixedClock zegar{2018y / April / 3, 9, 0};
};

TEST_F(PrzykladRecznyTest, FullTimeEmployeeWithBonusSeniorityAndSickLeaveToTheGrosz) {
  ListaPiekarni();

  const std::vector<RekordKarty> karty = Kartoteka();

  ASSERT_EQ(karty.size(), 2u);
  const RekordKarty& k = karty[0];
  EXPECT_EQ(k.Nazwisko, "WIŚNIEWSKI");
  // Five sick days of the 30 a month counts: each reduced component is 25/30 of
  // its amount. Base pay 4370 x 25/30 = 3641.666.. -> 3641.67. Bonus 10 % of
  // 4370 = 437, x 25/30 = 364.17. Hired 01-09-2004: 13 whole years in March
  // 2018, so 13 % of 4370 = 568.10, which the gross pay takes unreduced (sick
  // days do not reduce it) while the contribution base takes it as 473.42.
  // Sick pay: the day's 128.37 x 80 % = 102.696 is 102.70, x 5 = 513.50.
  EXPECT_DOUBLE_EQ(k.Zasadnicza, 3641.67);
  EXPECT_DOUBLE_EQ(k.Premia, 364.17);
  EXPECT_DOUBLE_EQ(k.Stazowy, 568.10);
  EXPECT_DOUBLE_EQ(k.Chorobowe, 513.50);
  // Gross 3641.67 + 364.17 + 568.10 + 513.50 = 5087.44.
  EXPECT_DOUBLE_EQ(k.Brutto, 5087.44);
  // Contribution base without sick pay: 3641.67 + 473.42 + 364.17 = 4479.26.
  // Each contribution is cut to three decimals and a third decimal of 5 rounds
  // up: pension 9.76 % = 437.175776 -> 437.175 -> 437.18; disability 1.5 % =
  // 67.1889 -> 67.19, the employer's 6.5 % = 291.1519 -> 291.15; sickness
  // 2.45 % = 109.74187 -> 109.74; accident 1.67 % = 74.803642 -> 74.80. The
  // year's 15837.64 is far below the ceiling 133290.
  EXPECT_DOUBLE_EQ(k.PodstawaZUS, 4479.26);
  EXPECT_DOUBLE_EQ(k.SkladkaEmerytalna, 437.18);
  EXPECT_DOUBLE_EQ(k.SkladkaRentowa, 67.19);
  EXPECT_DOUBLE_EQ(k.SklRentZP, 291.15);
  EXPECT_DOUBLE_EQ(k.SkladkaChorobowa, 109.74);
  EXPECT_DOUBLE_EQ(k.SkladkaWypadkowa, 74.80);
  // The employee's contributions 437.18 + 67.19 + 109.74 = 614.11. Tax base
  // 5087.44 - 111.25 - 614.11 = 4362.08 -> 4362 złoty. Health base: the
  // contribution base with the sick pay, less the contributions: 4479.26 +
  // 513.50 - 614.11 = 4378.65. Health 9 % = 394.0785 -> 394.08, of which
  // 1.25 % = 54.733125 -> 54.73 stays with the pay and 394.08 - 54.73 =
  // 339.35 comes off the tax.
  EXPECT_DOUBLE_EQ(k.KosztyUzyskania, 111.25);
  EXPECT_DOUBLE_EQ(k.PodstawaPodatku, 4362);
  EXPECT_DOUBLE_EQ(k.PodstawaZdrowotna, 4378.65);
  EXPECT_DOUBLE_EQ(k.SkladkaZDRI, 54.73);
  EXPECT_DOUBLE_EQ(k.KasaChorych, 339.35);
  EXPECT_DOUBLE_EQ(k.StawkaZdrowotna, 9);
  EXPECT_DOUBLE_EQ(k.StawkaZdrowotnaIndywidualna, 1.25);
  // The income of the year so far: 15837.64 less contributions 13.71 % of it
  // (2171.34) and three months of costs (333.75) = 13332.55, inside the first
  // bracket: 18 % of 4362 = 785.16, less the relief 46.33 = 738.83; less the
  // deductible health contribution of 339.35 = 399.48 -> an advance of 399.
  EXPECT_DOUBLE_EQ(k.StawkaP, 0.18);
  EXPECT_DOUBLE_EQ(k.KwotaUlgi, 46.33);
  EXPECT_DOUBLE_EQ(k.UlgaZastosowana, 46.33);
  EXPECT_DOUBLE_EQ(k.UlgaNiewykorzystana, 0);
  EXPECT_DOUBLE_EQ(k.PodatekBrutto, 738.83);
  EXPECT_DOUBLE_EQ(k.PodatekNetto, 399);
  // Withheld: contributions 614.11, the health contribution kept with the pay
  // 54.73, the advance 399 and the deductible health of 339.35 (738.35),
  // together 1407.19. Net and cash
  // 5087.44 - 1407.19 = 3680.25.
  EXPECT_DOUBLE_EQ(k.DoWyplaty, 3680.25);
  EXPECT_DOUBLE_EQ(k.ROR, 0);
  EXPECT_DOUBLE_EQ(k.PodstawaFP, 4479.26);
  EXPECT_DOUBLE_EQ(k.PodstawaFGSP, 4479.26);

  Wylicz("WIŚNIEWSKI", kPeselWisniewskiPrzykladu);
  EXPECT_DOUBLE_EQ(PotraceniaOgolem, 1407.19);
  EXPECT_DOUBLE_EQ(Netto, 3680.25);
}

TEST_F(PrzykladRecznyTest, HalfTimeTeacherWithUnpaidDaysToTheGrosz) {
  ListaPiekarni();

  const std::vector<RekordKarty> karty = Kartoteka();

  ASSERT_EQ(karty.size(), 2u);
  const RekordKarty& k = karty[1];
  EXPECT_EQ(k.Nazwisko, "ZIELIŃSKA");
  EXPECT_EQ(k.Etat, "  1  2");
  // Half of 3650 is 1825; four unpaid days leave 26/30 of it: 1581.666.. ->
  // 1581.67. Hired 15-06-2014: 3 whole years in March 2018, which is the
  // threshold of group "n": 3 % of 1825 = 54.75, reduced for the unpaid days by
  // 4/30 to 47.45, both in the gross pay and in the contribution base.
  EXPECT_DOUBLE_EQ(k.Zasadnicza, 1581.67);
  EXPECT_DOUBLE_EQ(k.Stazowy, 47.45);
  EXPECT_DOUBLE_EQ(k.Brutto, 1629.12);
  EXPECT_DOUBLE_EQ(k.PodstawaZUS, 1629.12);
  // Of 1629.12: pension 159.002112 -> 159.00; disability 24.4368 -> 24.44,
  // the employer's 105.8928 -> 105.89; sickness 39.91344 -> 39.91; accident
  // 27.206304 -> 27.21.
  EXPECT_DOUBLE_EQ(k.SkladkaEmerytalna, 159.00);
  EXPECT_DOUBLE_EQ(k.SkladkaRentowa, 24.44);
  EXPECT_DOUBLE_EQ(k.SklRentZP, 105.89);
  EXPECT_DOUBLE_EQ(k.SkladkaChorobowa, 39.91);
  EXPECT_DOUBLE_EQ(k.SkladkaWypadkowa, 27.21);
  // Contributions 223.35. Tax base 1629.12 - 111.25 - 223.35 = 1294.52 ->
  // 1295. Health base 1629.12 - 223.35 = 1405.77: 9 % = 126.5193 -> 126.52,
  // 1.25 % = 17.572125 -> 17.57, deducted 108.95.
  EXPECT_DOUBLE_EQ(k.PodstawaPodatku, 1295);
  EXPECT_DOUBLE_EQ(k.PodstawaZdrowotna, 1405.77);
  EXPECT_DOUBLE_EQ(k.SkladkaZDRI, 17.57);
  EXPECT_DOUBLE_EQ(k.KasaChorych, 108.95);
  // 18 % of 1295 = 233.10, less 46.33 = 186.77, less 108.95 = 77.82 -> 78.
  EXPECT_DOUBLE_EQ(k.PodatekBrutto, 186.77);
  EXPECT_DOUBLE_EQ(k.PodatekNetto, 78);
  // Withheld 223.35 + 17.57 + 78 + 108.95 = 427.87; 1629.12 - 427.87 = 1201.25.
  EXPECT_DOUBLE_EQ(k.DoWyplaty, 1201.25);
  EXPECT_EQ(k.Pole108.Number(), 4);

  Wylicz("ZIELIŃSKA", kPeselZielinska);
  EXPECT_DOUBLE_EQ(Netto, 1201.25);
}

// The year's rates name one limit and two rates, the boxes of a third left
// empty. A director paid 30000 a month whose year passes the limit in March:
// contributions of 30000 are 2928 + 450 + 735 = 4113 (employer's disability
// 1950, accident 501); tax base 30000 - 111.25 - 4113 = 25775.75 -> 25776;
// health base 30000 - 4113 = 25887: 9 % = 2329.83, 1.25 % = 323.5875 ->
// 323.59, deducted 2006.24. The year: 110000 less 13.71 % (15081) and 333.75
// of costs = 94585.25, 9057.25 above 85528, so 0.18 x 16718.75 + 0.32 x
// 9057.25 = 5907.695 -> 5907.70, less the relief 5861.37, less 2006.24 =
// 3855.13 -> 3855. Withheld 4113 + 323.59 + 3855 + 2006.24 = 10297.83.
TEST_F(PrzykladRecznyTest, DirectorPassingTheLimitPaysTheSecondRateInAYearOfTwoRates) {
  RekordPlacy placa =
      PlacaPrzykladu("DĄBROWSKI", "KRZYSZTOF", "65081709876", 30000, "02-04-2015", 1);
  placa.BruttoOd01 = 80000;
  Lista({OsobaPrzykladu("DĄBROWSKI", "KRZYSZTOF", "65081709876", "17-08-1965", "  1  1", "a", 1)},
        {placa});

  const std::vector<RekordKarty> karty = Kartoteka();

  ASSERT_EQ(karty.size(), 1u);
  const RekordKarty& k = karty[0];
  EXPECT_DOUBLE_EQ(k.Brutto, 30000);
  EXPECT_DOUBLE_EQ(k.SkladkaEmerytalna, 2928);
  EXPECT_DOUBLE_EQ(k.SkladkaRentowa, 450);
  EXPECT_DOUBLE_EQ(k.SkladkaChorobowa, 735);
  EXPECT_DOUBLE_EQ(k.PodstawaPodatku, 25776);
  EXPECT_DOUBLE_EQ(k.SkladkaZDRI, 323.59);
  EXPECT_DOUBLE_EQ(k.KasaChorych, 2006.24);
  EXPECT_DOUBLE_EQ(k.StawkaP, 0.32);
  EXPECT_DOUBLE_EQ(k.PodatekBrutto, 5861.37);
  EXPECT_DOUBLE_EQ(k.PodatekNetto, 3855);
  EXPECT_DOUBLE_EQ(k.DoWyplaty, 19702.17);
}

// The view computes the employee afresh; it must show what the card file keeps.
TEST_F(PrzykladRecznyTest, PayViewShowsThePayOutAndNetTaxOfTheCardRecord) {
  ListaPiekarni();
  const RekordKarty karta = Kartoteka().at(0);
  NazwiskoWybranejOsoby = "WIŚNIEWSKI";
  ImieWybranejOsoby = "TOMASZ";
  IdWybranejOsoby = kPeselWisniewskiPrzykladu;
  KodUbezpieczeniaWybranejOsoby = "011000";

  const std::string doWyplaty = frmListaP->lbRozliczenieKwota(5).Caption();
  const std::string podatekNetto = frmListaP->lbPodstawyKwota(8).Caption();

  EXPECT_EQ(doWyplaty, "3680,25");
  EXPECT_EQ(podatekNetto, "399");
  EXPECT_EQ(doWyplaty, platform::CStr(karta.DoWyplaty));
  EXPECT_EQ(podatekNetto, platform::CStr(karta.PodatekNetto));
}

// The part of the payroll list window that the zeroing uses.
class OknoListy : public platform::Form {
 public:
  OknoListy() : Form("frmlista") { ProgressBar1.SetVisible(false); }
  platform::Label Label91{*this, "Label91"};
  platform::ProgressBar ProgressBar1{*this, "ProgressBar1"};
};

// Two contract workers without social insurance, so that their month is the
// plain one: base 3000, no costs, tax base 3000 and health base 3000. Tax 18 %
// = 540, less the relief 46.33 = 493.67; health 9 % = 270, of which 1.25 % =
// 37.50 stays with the pay and 232.50 comes off the tax: 261.17 -> 261. An
// investment relief of 300 takes all 261 and 39 is left for later months; one
// of 100 is used up and the month's tax is 161.
TEST_F(PrzykladRecznyTest, ZeroingLowersTheInvestmentReliefByWhatTheMonthUsed) {
  RekordPlacy nowak = PlacaPrzykladu("NOWAK", "PIOTR", "85020354321", 3000, "01-02-2016", 1);
  RekordPlacy lis = PlacaPrzykladu("LIS", "MAREK", "87071598765", 3000, "01-02-2016", 2);
  for (RekordPlacy* r : {&nowak, &lis}) {
    r->KosztyUzyskania = 0;
    r->Wypadkowa = 0;
    r->Rentowa = 0;
    r->Emerytalna = 0;
    r->Chorobowa = 0;
  }
  nowak.UlgaInwestycyjna = 300;
  lis.UlgaInwestycyjna = 100;
  Lista({OsobaPrzykladu("NOWAK", "PIOTR", "85020354321", "03-02-1985", "  1  1", "u", 1),
         OsobaPrzykladu("LIS", "MAREK", "87071598765", "15-07-1987", "  1  1", "u", 2)},
        {nowak, lis});
  Wylicz("NOWAK", "85020354321");
  EXPECT_DOUBLE_EQ(PodatekBrutto, 493.67);
  EXPECT_DOUBLE_EQ(KasaChorych, 232.5);
  EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, 37.5);
  EXPECT_DOUBLE_EQ(PodatekNetto, 0);
  Wylicz("LIS", "87071598765");
  EXPECT_DOUBLE_EQ(PodatekNetto, 161);
  OknoListy okno;
  dialogs.Answer(answer::kOk);

  Zerowanie(WybranyPracownik(), okno.Label91, okno.ProgressBar1);

  const std::vector<RekordPlacy> place = CzytajPlace(SciezkaPlac);
  ASSERT_EQ(place.size(), 2u);
  EXPECT_DOUBLE_EQ(place[0].UlgaInwestycyjna, 39);
  EXPECT_DOUBLE_EQ(place[1].UlgaInwestycyjna, 0);
  // The year's pay adds what the month before stored: no card of it here.
  EXPECT_DOUBLE_EQ(place[0].BruttoOd01.Number(), 0);
  EXPECT_EQ(okno.Label91.Caption(), "Wykonane !");
}

}  // namespace
}  // namespace trelvin
