// Months of 2026 built into the contribution set and written into the settlement
// files with the rates the program ships for 2026, every amount worked out by
// hand in the tables: pension and disability under the yearly ceiling of
// 282 600 zł, the Labour Fund of a person's whole month against the minimum pay
// of 4 806 zł reduced for sick leave, the owner's health base 4 806 zł, and the
// contribution-set window showing what the file declares; and one month of
// five employees whose every amount is the same in the card, the set window,
// set file and settlement blocks, the payroll list, hours and
// additional-payments printouts, the set summary, PIT-4, PIT-11 and the annual
// card printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "additional_lists/skladki_zakladu_listy.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/zmiene.h"
#include "income_tax/frm_pit11.h"
#include "income_tax/frm_pit4.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/karta_z_wynikow.h"
#include "payroll/placa_zapisana.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "printing/lista_plac.h"
#include "records/rekord_karty.h"
#include "records/rekord_kosztow_godzin.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "records/rekord_rcp.h"
#include "records/rekord_stawek.h"
#include "records/rekord_sum_dodatkow.h"
#include "records/rekord_sum_godzin.h"
#include "records/stawki_roku.h"
#include "social_insurance/frm_do_zus.h"
#include "social_insurance/frm_rcp.h"
#include "social_insurance/kedu_fixture.h"
#include "social_insurance/rozliczenie_2026_fixture.h"
#include "summaries/frm_drukuj_dodatki.h"
#include "summaries/frm_podglad_godzin.h"
#include "summaries/frm_zborka_l.h"
#include "summaries/lista_dodatkow.h"
#include "summaries/lista_godzin.h"
#include "testkit/printer_capture.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;
using namespace trelvin::testy_kedu;
using namespace trelvin::testy_2026;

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

// The owner alone (051000) on 5 652 zł declares sickness only with his sickness
// switch on, as his block of the full set does: pension 19,52 % = 1 103,27,
// disability 1,5 % = 84,78 and 6,5 % = 367,38, sickness 2,45 % = 138,47 on lines
// 76 and 79, accident 1,67 % = 94,39; with health 432,54 and the Labour Fund
// 138,47 that is 2 359,30 to pay, and 2 220,83 without sickness.
TEST_F(Rozliczenie2026Test, TheOwnersDeclarationChargesSicknessOnlyWithHisSwitchOn) {
  const struct {
    int chorobowa;  // the card's sickness switch
    Linie sumy;     // lines 76 to 81, 89 and 114
  } przypadki[] = {
      {1,
       {"0000013847", "0000009439", "0000023286", "0000013847", "0000009439", "0000023286",
        "00000178829", "000000235930"}},
      {0,
       {"0000000000", "0000009439", "0000009439", "0000000000", "0000009439", "0000009439",
        "00000164982", "000000222083"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.chorobowa);
    RekordKarty wlasciciel = Karta2026("KOWALSKI", "JAN", "70010112345", "15-03-2026", 5652);
    wlasciciel.KodUbezpieczenia = "051000";
    wlasciciel.FlagaChorobowa = p.chorobowa;

    const Linie deklaracja = Rozlicz("15-03-2026", {wlasciciel});

    ASSERT_EQ(deklaracja.size(), 145u);
    Linie sumy(deklaracja.begin() + 75, deklaracja.begin() + 81);
    sumy.push_back(deklaracja[88]);
    sumy.push_back(deklaracja[113]);
    EXPECT_EQ(sumy, p.sumy);
    EXPECT_EQ(Linie(deklaracja.begin() + 57, deklaracja.begin() + 63),
              (Linie{"0000110327", "0000008478", "0000155543", "0000110327", "0000036738",
                     "0000155543"}));
  }
}

// A card without a base of its own leaves the FGŚP of its lines to the rule:
// FGŚP is due on the pension base. A month of sickness benefit of an insured
// person: the additional payment of 3 000 zł still bears the FGŚP, which has no
// minimum pay, as the additional-payments printout charges it; the set's FGŚP
// base is 3 000 and the file declares 0,1 % = 3,00 (line 110). A person with
// every contribution switch off owes none, not even on a 13th salary of
// 1 002,52 (1,00 before).
TEST_F(Rozliczenie2026Test, TheFgspOfACardWithoutABaseIsDueOnlyFromAnInsuredPerson) {
  struct Przypadek {
    const char* opis;
    bool ubezpieczona;
    double podstawaFGSP;
    const char* linia110;
  };
  // The 13th salary's list stays behind the first case, left out by the second.
  for (const Przypadek& p : {Przypadek{"every switch off", false, 0, "0000000000"},
                             Przypadek{"benefit month, insured", true, 3000, "0000000300"}}) {
    SCOPED_TRACE(p.opis);
    RekordKarty karta = Karta2026("SZYMAŃSKA", "ANNA", "85031512345", "15-04-2026", 0);
    karta.PodstawaFGSP = 0;
    std::vector<RekordListyDodatkowej> dodatki;
    if (p.ubezpieczona) {
      karta.KodPrzerwy1 = "313";
      karta.OkresOd1 = "0104";
      karta.OkresDo1 = "3004";
      karta.Liczbadni1 = 30;
      karta.KwotaCh1 = 4200;
      dodatki.push_back(Linia2026(karta, 3000));
    } else {
      karta.Brutto = 8220;
      karta.FlagaEmerytalna = karta.FlagaRentowa = karta.FlagaChorobowa = 0;
      karta.FlagaWypadkowa = 0;
      RekordListyDodatkowej trzynastka = Linia2026(karta, 1002.52);
      trzynastka.Pole32 = "15-04-2026";
      testkit::ZapiszListeDodatkowa(
          SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2604"), {trzynastka});
    }

    // The 13th salary left behind by the first case is left out of the
    // second's set after its question.
    const Linie plik =
        Rozlicz("15-04-2026", {karta}, {}, dodatki, !p.ubezpieczona,
                p.ubezpieczona ? std::vector{platform::answer::kYes} : std::vector<int>{});

    const std::vector<RekordRCP> zbior =
        CzytajZbiorRCP(SciezkaDanych + "\\ORVETA\\zus\\rcp2604.dta");
    ASSERT_EQ(zbior.size(), 1u);
    EXPECT_DOUBLE_EQ(zbior[0].PodstawaFGSP.Number(), p.podstawaFGSP);
    ASSERT_GT(plik.size(), 111u);
    EXPECT_EQ(plik[107], "<ZDRAV>");
    EXPECT_EQ(plik[109], p.linia110);
  }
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

// A card of no contribution base (a month of sickness benefit) and an hours
// line of 1 003,00: the set declares the line's contributions each rounded
// half up, as the card and the line's page round them: disability 1,5 % =
// 15,045: 15,05, and the payer's 6,5 % = 65,195: 65,20; pension 9,76 % =
// 97,8928: 97,89 a side; sickness 2,45 % = 24,5735: 24,57; accident 1,67 % =
// 16,7501: 16,75. The line, which stored no withholding, declares the health
// its page works out: 9 % of 1 003,00 less 137,51 = 77,89.
TEST_F(Rozliczenie2026Test, AHalfGroszOfTheHoursLinesContributionGoesUpInTheSetAndTheFile) {
  const RekordKarty karta = Karta2026("NOWAK", "ANNA", "85031512345", "15-03-2026", 0);

  const std::vector<Linie> bloki =
      Elementy2026(Rozlicz("15-03-2026", {karta}, {Linia2026(karta, 1003)}), "DDORCA");

  ASSERT_EQ(bloki.size(), 1u);
  EXPECT_EQ(Linie(bloki[0].begin() + 10, bloki[0].begin() + 17),
            (Linie{"0009789", "0001505", "0002457", "0007789", "0009789", "0006520", "0001675"}));
  ASSERT_TRUE(frmRCP->Visible());
  Linie okno;
  for (int kolumna : {5, 6, 7, 8, 19})
    okno.push_back(frmRCP->MSFlexGrid1.TextMatrix(1, kolumna));
  EXPECT_EQ(okno, (Linie{"1003", "195,78", "80,25", "24,57", "16,75"}));
}

// The funds of the set, on a person's row of the window and on the set's
// bases in the file, round half a grosz up: the Labour Fund 2,45 % of
// 4 810,00 = 117,845: 117,85 (FGŚP 4,81); FGŚP 0,10 % of 6 005,00 = 6,005:
// 6,01 (Labour Fund 147,1225: 147,12).
TEST_F(Rozliczenie2026Test, TheSetsFundsRoundHalfAGroszUp) {
  const struct {
    double podstawa;
    Linie okno;      // the window's Labour Fund and FGŚP of the person
    Linie fundusze;  // the file's Labour Fund, FGŚP and their total
  } przypadki[] = {
      {4810, {"117,85", "4,81"}, {"0000011785", "0000000481", "00000012266"}},
      {6005, {"147,12", "6,01"}, {"0000014712", "0000000601", "00000015313"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.podstawa);
    frmRCP.Unload();  // the window shows the set of its load
    RekordKarty karta = Karta2026("NOWAK", "ANNA", "85031512345", "15-03-2026", p.podstawa);
    karta.PodstawaFP = p.podstawa;
    karta.PodstawaFGSP = p.podstawa;

    const std::vector<Linie> fundusze = Elementy2026(Rozlicz("15-03-2026", {karta}), "ZDRAV");

    ASSERT_EQ(fundusze.size(), 1u);
    EXPECT_EQ(fundusze[0], p.fundusze);
    ASSERT_TRUE(frmRCP->Visible());
    EXPECT_EQ((Linie{frmRCP->MSFlexGrid1.TextMatrix(1, 13), frmRCP->MSFlexGrid1.TextMatrix(1, 14)}),
              p.okno);
  }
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

// --- One month of five employees, every amount in every output alike ---

// A line of an additional list as its page stores it once computed: the gross,
// the health base (the gross less the employee's contributions), the health
// contribution and the tax withheld.
struct LiniaListy {
  double brutto = 0, podstawaZdrowotna = 0, zdrowotna = 0, podatek = 0;
  double ulga = 0;  // the month's relief it took, what the card or the line before it left
};

// One employee of November 2026: the pay and person records the wage
// calculation takes, the gross of each month January to October (the year's
// pay before November is ten of them), and his hours line, additional payment
// and 13th salary as their pages computed them.
struct PracownikListopada {
  RekordPlacy placa;
  RekordOsoby osoba;
  double wczesniej = 0;
  LiniaListy godziny, dodatek, trzynastka;
};

PracownikListopada Pracownik(const std::string& nazwisko, const std::string& imie,
                             const std::string& pesel, const std::string& urodzony,
                             const std::string& etat, double zasadnicza,
                             const std::string& zatrudniony, int numer) {
  const Zatrudniony2026 z =
      Zatrudnij2026(nazwisko, imie, pesel, urodzony, etat, zasadnicza, zatrudniony, numer);
  PracownikListopada p;
  p.placa = z.placa;
  p.osoba = z.osoba;
  return p;
}

// Cards of earlier versions hold "  1  0" or no working time, which the wage
// calculation pays as full time (the pay records have no index of their own):
// the set declares each card's working time as its pay was computed, beside a
// half-time colleague, on the base each card was paid.
TEST_F(Rozliczenie2026Test, TheWorkingTimeIsDeclaredAsThePayWasComputed) {
  const StawkiRoku stawki =
      CzytajStawkiRoku((folder.Path() / "dane" / "Dane.dta").string(), "2026", 0);
  const struct {
    const char* nazwisko;
    const char* pesel;
    const char* etat;
    const char* deklarowany;
    const char* podstawa;
  } przypadki[] = {
      {"NOWAK", "80010112345", "  1  0", "  1  1", "00600000"},
      {"WÓJCIK", "81020212345", "", "  1  1", "00600000"},
      {"ZIELIŃSKA", "82030312345", "  1  2", "  1  2", "00300000"},
  };
  std::vector<RekordKarty> karty;
  int numer = 0;
  for (const auto& p : przypadki) {
    const PracownikListopada pracownik =
        Pracownik(p.nazwisko, "ANNA", p.pesel, "01-01-1980", p.etat, 6000, "01-02-2026", ++numer);
    DaneWyliczenia dane;
    dane.stawki = stawki;
    dane.placa = pracownik.placa;
    dane.osoba = pracownik.osoba;
    dane.nazwiskoOsoby = p.nazwisko;
    dane.dataListy = "15-03-2026";
    const WynikWyliczenia wynik = Wylicz(dane);
    ASSERT_TRUE(wynik.policzony);
    EXPECT_TRUE(wynik.komunikaty.empty()) << p.nazwisko;
    karty.push_back(KartaZWynikow(dane, wynik, dane.osoba, p.pesel));
  }

  const std::vector<Linie> bloki = Elementy2026(Rozlicz("15-03-2026", karty), "DDORCA");

  ASSERT_EQ(bloki.size(), std::size(przypadki));
  for (std::size_t i = 0; i < bloki.size(); ++i) {
    SCOPED_TRACE(przypadki[i].nazwisko);
    EXPECT_EQ(bloki[i][6], przypadki[i].deklarowany);
    EXPECT_EQ(bloki[i][7], przypadki[i].podstawa);
  }
}

// The amounts of one employee as every output should show them, worked out by
// hand below.
struct Oczekiwane {
  // The card of the month.
  struct Karta {
    double podstawa, emerytalna, rentowa, rentowaPracodawcy, chorobowa, wypadkowa, podstawaFP,
        podstawaFGSP, podstawaZdrowotna, zdrowotna, podatek;
  } karta;
  // The contribution block's fields 8 to 17: the pension, sickness and health
  // bases, the insured's pension, disability, sickness and health, the payer's
  // pension, disability and accident.
  Linie blok;
  // The set window: pension both sides, disability both sides, sickness,
  // Labour Fund base and contribution, FGŚP, accident.
  Linie okno;
  // The set file: the pension and sickness bases, the health base and
  // contribution, the Labour Fund and FGŚP bases.
  std::array<double, 6> zbior;
  // His rows of the payroll list printout: pension, disability, sickness,
  // health and tax.
  Linie listaPlac;
  // His November rows of the annual card printout: the card's pension,
  // disability, sickness, their total, health and tax; the hours line's gross,
  // contributions, tax and health; the additional payment's the same.
  Linie kartoteka;
  // The annual card's closing table: the employer's pension and disability of
  // the year, the 13th salary and its contributions; and the year's pension
  // and disability of both sides, the employee's withheld on his lines too.
  Linie zamkniecie, razemSkladekRoku;
  // The PIT-11 window: November's total, contributions, health and advance,
  // the 13th salary and its contributions, and the year's total,
  // contributions, health and advance.
  Linie pit11;
};

struct WierszMiesiaca {
  PracownikListopada pracownik;
  Oczekiwane oczekiwane;
};

// The rates shipped for 2026: pension 9,76 % a side, disability 1,5 % and the
// payer's 6,5 %, sickness 2,45 %, accident 1,67 %, health 9 % (none of it off
// the tax), Labour Fund 2,45 %, FGŚP 0,10 %, ceiling 282 600, minimum pay
// 4 806, tax 12 % and 32 % above 120 000 of the year, costs 250, relief 300.
// Every line's amount is a whole hundred, so each contribution of a line is
// exact to the grosz and the per-line amounts add up to the rate of the whole
// month.
//
// A line under the ceiling bears 13,71 % of contributions; health is 9 % of
// the rest, the tax 12 % of the rest in whole złoty:
//   200: 27,42 (19,52 + 3,00 + 4,90), 172,58, health 15,53, tax 21
//   400: 54,84, 345,16, health 31,06, tax 41 (41,40)
//   500: 68,55, 431,45, health 38,83, tax 52 (51,72)
//   600: 82,26, 517,74, health 46,60, tax 62 (62,16)
//   1 000: 137,10, 862,90, health 77,66, tax 104 (103,56)
//   2 000: 274,20, 1 725,80, health 155,32, tax 207 (207,12)
// and above the ceiling sickness alone: 1 000: 24,50, 975,50, health 87,80,
// tax 117 at the hours line's 12 %, 312 for an additional payment after
// 120 000 of the year (32 % of 976); 2 000: 49,00, 1 951,00, health 175,59,
// tax 234 at the 13th salary's stored 12 %.
//
// NOWAK: full time 6 000 with 10 years of seniority (hired 01-02-2016): 10 % =
// 600, card 6 600; Labour Fund switch on "1" (none due); hours 400, payment
// 1 000, 13th salary 2 000: month 10 000.
//   card: 644,16 | 99,00 | 429,00 | 161,70 | 110,22 | FGŚP base 6 600;
//   health on 6 600 - 904,86 = 5 695,14: 512,56; tax 12 % of 5 445 = 653,40
//   less 300: 353.
//   month: pension 976,00 a side, disability 150,00 + 650,00, sickness 245,00,
//   accident 167,00, Labour Fund 0, FGŚP 10,00; health base 5 695,14 + 345,16
//   + 862,90 + 1 725,80 = 8 629,00, health 512,56 + 31,06 + 77,66 + 155,32 =
//   776,60.
// WÓJCIK: half time of 5 000 = 2 500, below the minimum pay, so her card
// bears no Labour Fund; hours 600, payment 1 000, 13th salary 1 000 lift her
// month to 5 100: Labour Fund 124,95 on it.
//   card: 244,00 | 37,50 | 162,50 | 61,25 | 41,75; health on 2 157,25:
//   194,15; tax 12 % of 1 907 = 228,84 is below the relief: 0, and 71,16 of
//   the relief left, which her hours line's 62,16 takes (0 withheld), leaving
//   9,00 to her payment's 103,56: 95.
//   month: pension 497,76, disability 76,50 + 331,50, sickness 124,95,
//   accident 85,17, FGŚP 5,10; health base 2 157,25 + 517,74 + 862,90 +
//   862,90 = 4 400,79, health 194,15 + 46,60 + 77,66 + 77,66 = 396,07.
// WIŚNIEWSKI: 27 000 a month from January, 30 000 in November after 270 000:
// pension and disability on the 12 600 left under the ceiling (1 229,76,
// 189,00, 819,00), sickness 735,00 and accident 501,00 on the whole; health on
// 27 846,24: 2 506,16; tax 32 % of 27 596 = 8 830,72 less 300: 8 531. Hours
// 1 000, payment 1 000 and the 13th salary of 2 000 come after 300 000 and
// bear sickness and accident only: month 34 000, pension base 12 600,
// sickness 833,00, accident 567,80; the Labour Fund and FGŚP stand on the
// pension base alone, card and month: 12 600, 308,70 and 12,60; health
// base 27 846,24 + 975,50 + 975,50 + 1 951,00 = 31 748,24, health 2 506,16 +
// 87,80 + 87,80 + 175,59 = 2 857,35.
// KOWALSKI: full time 6 000 with his pension and disability switches off: no
// pension or disability on either side of his card or lines.
// Hours 1 000, payment 1 000 and 13th salary 1 000 each bear sickness 24,50
// alone, health base 975,50, health 87,80, tax 117 (12 % of 976): month 9 000.
//   card: 0 | 0 | 0 | 147,00 | 100,20 | no Labour Fund or FGŚP base, as he
//   is insured for neither pension nor disability;
//   health on 5 853,00: 526,77; tax 12 % of 5 603 = 672,36 less 300: 372.
//   month: pension base 9 000 (declared, bearing nothing), sickness 220,50,
//   accident 150,30, no Labour Fund or FGŚP; health base 5 853,00 +
//   3 x 975,50 = 8 779,50, health 526,77 + 3 x 87,80 = 790,17.
// KOWALSKA: full time 5 400 with five days of sick leave: 5 400 x 25/30 =
// 4 500, above the minimum pay 4 806 x 25/30 = 4 005 (Labour Fund due), and
// sick pay 5 x 180 x 80 % = 720; hours 200, payment 500, 13th salary 1 000:
// month 6 200.
//   card: 439,20 | 67,50 | 292,50 | 110,25 | 75,15; health on 5 220 - 616,95
//   = 4 603,05: 414,27; tax 12 % of 4 353 = 522,36 less 300: 222.
//   month: pension 605,12, disability 93,00 + 403,00, sickness 151,90,
//   accident 103,54, Labour Fund 151,90, FGŚP 6,20; health base 6 069,98,
//   health 546,29.
//
// The annual card charges the employer the year's months under the ceiling:
// NOWAK 9,76 % and 6,5 % of 8 000 and of the 13th salary's 2 000 (976,00,
// 650,00); WÓJCIK of 4 100 and 1 000 (497,76, 331,50); WIŚNIEWSKI ten months
// of 2 635,20 and 1 755,00 and November's 12 600 (27 581,76, 18 369,00), his
// 13th salary bearing 49,00 of sickness alone;
// KOWALSKA of 5 200 and 1 000 (605,12, 403,00); KOWALSKI nothing, his 13th
// salary bearing 24,50 of sickness alone. With the employee's own of
// the year, card and lines alike, the totals of those with November alone are
// the set window's both sides; WIŚNIEWSKI's are twice the employer's, his
// lines bearing none (55 163,52, 22 608,00).
//
// PIT-11: November's total is the card's gross and the two lines', its
// contributions, health and advance the three's; the year adds the 13th
// salary, and WIŚNIEWSKI's ten earlier months (27 000 and 3 701,70 of
// contributions each, no health or tax on their cards).
//   NOWAK: 8 000 | 904,86 + 54,84 + 137,10 = 1 096,80 | 512,56 + 31,06 + 77,66
//   = 621,28 | 353 + 41 + 104 = 498; year 10 000 | 1 371,00 | 776,60 | 705.
//   WÓJCIK: 4 100 | 342,75 + 82,26 + 137,10 = 562,11 | 318,41 | 0 + 0 + 95 =
//   95; year 5 100 | 699,21 | 396,07 | 199.
//   WIŚNIEWSKI: 32 000 | 2 153,76 + 24,50 + 24,50 = 2 202,76 | 2 681,76 |
//   8 531 + 117 + 312 = 8 960; year 304 000 | 39 268,76 | 2 857,35 | 9 194.
//   KOWALSKA: 5 920 | 616,95 + 27,42 + 68,55 = 712,92 | 468,63 | 295; year
//   6 920 | 850,02 | 546,29 | 399.
//   KOWALSKI: 8 000 | 147,00 + 24,50 + 24,50 = 196,00 | 526,77 + 87,80 + 87,80
//   = 702,37 | 372 + 117 + 117 = 606; year 9 000 | 220,50 | 790,17 | 723.
std::vector<WierszMiesiaca> TabelaListopada() {
  const LiniaListy l200{200, 172.58, 15.53, 21}, l400{400, 345.16, 31.06, 41},
      l500{500, 431.45, 38.83, 52}, l1000{1000, 862.90, 77.66, 104},
      l2000{2000, 1725.80, 155.32, 207};

  PracownikListopada nowak =
      Pracownik("NOWAK", "JAN", "80051512341", "15-05-1980", "  1  1", 6000, "01-02-2016", 1);
  nowak.osoba.WskaznikFP = "1";
  nowak.godziny = l400, nowak.dodatek = l1000, nowak.trzynastka = l2000;
  PracownikListopada wojcik =
      Pracownik("WÓJCIK", "EWA", "86041612345", "16-04-1986", "  1  2", 5000, "01-03-2024", 2);
  // Her card left 71,16 of the relief: the hours line's 62,16 takes it, 0
  // withheld and 9,00 left, which the payment's 103,56 takes: 95.
  wojcik.godziny = {600, 517.74, 46.60, 0, 71.16};
  wojcik.dodatek = {1000, 862.90, 77.66, 95, 9};
  wojcik.trzynastka = l1000;
  PracownikListopada wisniewski = Pracownik("WIŚNIEWSKI", "ADAM", "75010112345", "01-01-1975",
                                            "  1  1", 30000, "01-02-2024", 3);
  wisniewski.wczesniej = 27000;
  wisniewski.godziny = {1000, 975.50, 87.80, 117};
  wisniewski.dodatek = {1000, 975.50, 87.80, 312};
  wisniewski.trzynastka = {2000, 1951, 175.59, 234};
  PracownikListopada kowalska =
      Pracownik("KOWALSKA", "ANNA", "85031512345", "15-03-1985", "  1  1", 5400, "01-03-2024", 4);
  kowalska.placa.SredniaCH1 = 180;
  kowalska.placa.Liczbadni1 = 5;
  kowalska.placa.OkresOd1 = "01-11-2026";
  kowalska.placa.OkresDo1 = "05-11-2026";
  kowalska.placa.KodPrzerwy1 = "331";
  kowalska.placa.Ch1Pr = "80";
  kowalska.godziny = l200, kowalska.dodatek = l500, kowalska.trzynastka = l1000;
  PracownikListopada kowalski =
      Pracownik("KOWALSKI", "JAN", "90042512345", "25-04-1990", "  1  1", 6000, "01-03-2024", 5);
  kowalski.placa.Emerytalna = 0;
  kowalski.placa.Rentowa = 0;
  const LiniaListy bezEmerytalnej{1000, 975.50, 87.80, 117};
  kowalski.godziny = kowalski.dodatek = kowalski.trzynastka = bezEmerytalnej;

  return {
      {nowak,
       {.karta = {6600, 644.16, 99, 429, 161.70, 110.22, 0, 6600, 5695.14, 512.56, 353},
        .blok = {"01000000", "01000000", "00862900", "0097600", "0015000", "0024500", "0077660",
                 "0097600", "0065000", "0016700"},
        .okno = {"1952", "800", "245", "0", "0", "10", "167"},
        .zbior = {10000, 10000, 8629, 776.60, 0, 10000},
        .listaPlac = {"644,16", "99,00", "161,70", "512,56", "353,00"},
        .kartoteka = {"644,16", "99,00", "161,70", "904,86", "512,56", "353,00", "400,00", "54,84",
                      "41,00", "31,06", "1000,00", "137,10", "104,00", "77,66"},
        .zamkniecie = {"976,00", "650,00", "2000,00", "274,20"},
        .razemSkladekRoku = {"1952,00", "800,00"},
        .pit11 = {"8000", "1096,8", "621,28", "498", "2000", "274,2", "10000", "1371", "776,6",
                  "705"}}},
      {wojcik,
       {.karta = {2500, 244, 37.50, 162.50, 61.25, 41.75, 0, 2500, 2157.25, 194.15, 0},
        .blok = {"00510000", "00510000", "00440079", "0049776", "0007650", "0012495", "0039607",
                 "0049776", "0033150", "0008517"},
        .okno = {"995,52", "408", "124,95", "5100", "124,95", "5,1", "85,17"},
        .zbior = {5100, 5100, 4400.79, 396.07, 5100, 5100},
        .listaPlac = {"244,00", "37,50", "61,25", "194,15", "-"},
        .kartoteka = {"244,00", "37,50", "61,25", "342,75", "194,15", "-", "600,00", "82,26", "-",
                      "46,60", "1000,00", "137,10", "95,00", "77,66"},
        .zamkniecie = {"497,76", "331,50", "1000,00", "137,10"},
        .razemSkladekRoku = {"995,52", "408,00"},
        .pit11 = {"4100", "562,11", "318,41", "95", "1000", "137,1", "5100", "699,21", "396,07",
                  "199"}}},
      {wisniewski,
       {.karta = {30000, 1229.76, 189, 819, 735, 501, 12600, 12600, 27846.24, 2506.16, 8531},
        .blok = {"01260000", "03400000", "03174824", "0122976", "0018900", "0083300", "0285735",
                 "0122976", "0081900", "0056780"},
        .okno = {"2459,52", "1008", "833", "12600", "308,7", "12,6", "567,8"},
        .zbior = {12600, 34000, 31748.24, 2857.35, 12600, 12600},
        .listaPlac = {"1229,76", "189,00", "735,00", "2506,16", "8531,00"},
        .kartoteka = {"1229,76", "189,00", "735,00", "2153,76", "2506,16", "8531,00", "1000,00",
                      "24,50", "117,00", "87,80", "1000,00", "24,50", "312,00", "87,80"},
        .zamkniecie = {"27581,76", "18369,00", "2000,00", "49,00"},
        .razemSkladekRoku = {"55163,52", "22608,00"},
        .pit11 = {"32000", "2202,76", "2681,76", "8960", "2000", "49", "304000", "39268,76",
                  "2857,35", "9 194"}}},
      {kowalska,
       {.karta = {4500, 439.20, 67.50, 292.50, 110.25, 75.15, 4500, 4500, 4603.05, 414.27, 222},
        .blok = {"00620000", "00620000", "00606998", "0060512", "0009300", "0015190", "0054629",
                 "0060512", "0040300", "0010354"},
        .okno = {"1210,24", "496", "151,9", "6200", "151,9", "6,2", "103,54"},
        .zbior = {6200, 6200, 6069.98, 546.29, 6200, 6200},
        .listaPlac = {"439,20", "67,50", "110,25", "414,27", "222,00"},
        .kartoteka = {"439,20", "67,50", "110,25", "616,95", "414,27", "222,00", "200,00", "27,42",
                      "21,00", "15,53", "500,00", "68,55", "52,00", "38,83"},
        .zamkniecie = {"605,12", "403,00", "1000,00", "137,10"},
        .razemSkladekRoku = {"1210,24", "496,00"},
        .pit11 = {"5920", "712,92", "468,63", "295", "1000", "137,1", "6920", "850,02", "546,29",
                  "399"}}},
      {kowalski,
       {.karta = {6000, 0, 0, 0, 147, 100.20, 0, 0, 5853, 526.77, 372},
        .blok = {"00900000", "00900000", "00877950", "0000000", "0000000", "0022050", "0079017",
                 "0000000", "0000000", "0015030"},
        .okno = {"0", "0", "220,5", "0", "0", "0", "150,3"},
        .zbior = {9000, 9000, 8779.50, 790.17, 0, 0},
        .listaPlac = {"-", "-", "147,00", "526,77", "372,00"},
        .kartoteka = {"-", "-", "147,00", "147,00", "526,77", "372,00", "1000,00", "24,50",
                      "117,00", "87,80", "1000,00", "24,50", "117,00", "87,80"},
        .zamkniecie = {"0,00", "0,00", "1000,00", "24,50"},
        .razemSkladekRoku = {"0,00", "0,00"},
        .pit11 = {"8000", "196", "702,37", "606", "1000", "24,5", "9000", "220,5", "790,17",
                  "723"}}},
  };
}

// The cells of a printed table line between its bars, each without blanks.
Linie KomorkiWiersza(const std::string& linia) {
  Linie komorki;
  for (std::size_t od = linia.find('|'), po; od != std::string::npos; od = po) {
    po = linia.find('|', od + 1);
    if (po == std::string::npos)
      break;
    komorki.push_back(platform::Trim(linia.substr(od + 1, po - od - 1)));
  }
  return komorki;
}

// The amount a printed line gives after `etykieta`: between the next "=" and
// "zł", without blanks; empty when no line holds the label.
std::string KwotaPoEtykiecie(const Linie& linie, const std::string& etykieta) {
  for (const std::string& linia : linie) {
    const std::size_t etykietaOd = linia.find(etykieta);
    if (etykietaOd == std::string::npos)
      continue;
    const std::size_t rownaSie = linia.find('=', etykietaOd);
    const std::size_t zl = linia.find("zł", rownaSie);
    if (rownaSie == std::string::npos || zl == std::string::npos)
      return "";
    return platform::Trim(linia.substr(rownaSie + 1, zl - rownaSie - 1));
  }
  return "";
}

// The cell `ktora` places after the cell `etykieta` of the first printed line
// that has it, or "?".
std::string KomorkaPo(const Linie& linie, const std::string& etykieta, std::ptrdiff_t ktora) {
  for (const std::string& l : linie) {
    const Linie k = KomorkiWiersza(l);
    const auto it = std::find(k.begin(), k.end(), etykieta);
    if (it != k.end() && k.end() - it > ktora)
      return *(it + ktora);
  }
  return "?";
}

// November 2026 of the five employees, built once a test as the user builds
// it: each card computed by the wage calculation from the rates shipped for
// 2026, WIŚNIEWSKI's earlier months on their card files, the hours,
// additional-payments and 13th-salary lists as their pages stored them, and
// the contribution set "A" with its settlement file.
class MiesiacListopadaTest : public Rozliczenie2026Test {
 public:
  void SetUp() override {
    Rozliczenie2026Test::SetUp();
    ZbudujMiesiac();
  }
  void TearDown() override {
    frmPodgladGodzin.Unload();
    frmDrukujDodatki.Unload();
    FrmZborkaL.Unload();
    frmPit4.Destroy();
    frmPit11.Destroy();
    frmKartotekaRoczna.Unload();
    Rozliczenie2026Test::TearDown();
  }

 protected:
  static constexpr const char* kListopad = "15-11-2026";

  // The employee of the row as the windows that work on one employee take him.
  static void WybierzPracownika(const PracownikListopada& p) {
    IdWybranejOsoby = p.placa.Pesel;
    NazwiskoWybranejOsoby = p.placa.Nazwisko;
    ImieWybranejOsoby = p.placa.Imie;
    KodUbezpieczeniaWybranejOsoby = "0110";
  }

  // The employee's annual card printed through its question; its lines.
  Linie DrukujKartoteke(const PracownikListopada& p) {
    folder.WriteFile("ORVETA\\Urlopy\\UrA2026.dta", "");
    WybierzPracownika(p);
    frmKartotekaRoczna.Unload();
    PokazKartotekeRoczna();
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kOk);
    frmKartotekaRoczna->CmdDrukowanie.Click();
    return drukarka.Texts();
  }

  // The payroll list of November printed through its question; its lines.
  Linie DrukujListePlac() {
    testkit::PrinterCapture drukarka;
    dialogi.Answer(platform::answer::kYes);
    DrukujListePlacPoPytaniu(AktualnaLista());
    return drukarka.Texts();
  }

  // The hours and additional-payments lists printed, then the summary of the
  // set with both; its lines. The payroll list is printed beforehand.
  Linie DrukujZbiorke(const testkit::PrinterCapture& drukarka) {
    dialogi.Answer(platform::answer::kYes).Type("");
    frmPodgladGodzin->cmdDrukujListeG.Click();
    frmDrukujDodatki->chkDodatki(0).SetValue(1);
    dialogi.Answer(platform::answer::kYes).Type("");
    frmDrukujDodatki->cmdDrukujDodatki.Click();
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "ORVETA", kListopad);
    FrmZborkaL->Check1.SetValue(1);
    FrmZborkaL->Check2.SetValue(1);
    dialogi.Answer(platform::answer::kYes);
    FrmZborkaL->cmdDrukuj.Click();
    if (drukarka.Documents().empty())
      return {};
    return drukarka.Documents().back().Texts();
  }

  const std::vector<WierszMiesiaca> tabela = TabelaListopada();
  std::vector<WynikiPlacy> wyniki;
  std::vector<RekordKarty> karty;
  std::vector<RekordListyDodatkowej> godziny, dodatki;
  Linie plik;  // the settlement file
  testkit::ScriptedDialogs dialogi;

 private:
  void ZbudujMiesiac() {
    const StawkiRoku stawki =
        CzytajStawkiRoku((folder.Path() / "dane" / "Dane.dta").string(), "2026", 0);
    std::vector<RekordListyDodatkowej> trzynastki;
    std::vector<LiniaZKosztami> ulgiGodzin;  // the relief each hours line took
    std::array<std::vector<RekordKarty>, 10> wczesniejsze;
    const auto mm = [](std::size_t m) { return (m < 9 ? "0" : "") + std::to_string(m + 1); };
    for (const auto& [p, o] : tabela) {
      SCOPED_TRACE(p.placa.Nazwisko);
      DaneWyliczenia dane;
      dane.stawki = stawki;
      dane.placa = p.placa;
      dane.placa.BruttoOd01 = 10 * p.wczesniej;
      dane.osoba = p.osoba;
      dane.nazwiskoOsoby = p.placa.Nazwisko;
      dane.dataListy = kListopad;
      const WynikWyliczenia wynik = Wylicz(dane);
      ASSERT_TRUE(wynik.policzony);
      wyniki.push_back(wynik.wyniki);
      const RekordKarty karta = KartaZWynikow(dane, wynik, dane.osoba, p.placa.Pesel);
      karty.push_back(karta);
      // The lines as the pages store them: after the year's pay and the month's.
      const auto linia = [&](const LiniaListy& l) {
        RekordListyDodatkowej r = Linia2026(karta, l.brutto);
        r.BruttoOd01 = dane.placa.BruttoOd01;
        r.Podstawa = karta.PodstawaZUS;
        r.PodstawaZdrowotna = l.podstawaZdrowotna;
        r.SkladkaZdrowotna = 0;
        r.SkladkaZDRI = l.zdrowotna;
        r.Podatek = l.podatek;
        r.DoWyplaty = Grosze(l.podstawaZdrowotna - l.zdrowotna - l.podatek);
        return r;
      };
      godziny.push_back(linia(p.godziny));
      if (p.godziny.ulga > 0)
        ulgiGodzin.push_back({godziny.back(), {0, p.godziny.ulga}});
      dodatki.push_back(linia(p.dodatek));
      UstawKosztyIUlgeLinii(dodatki.back(), {0, p.dodatek.ulga});
      if (p.trzynastka.brutto > 0) {
        trzynastki.push_back(linia(p.trzynastka));
        trzynastki.back().Pole32 = kListopad;  // computed in the month
        // The year's pay it came after: before the month and the month's
        // contribution base, as the card holds them.
        trzynastki.back().BruttoOd01 = *PlacaRokuKarty(karta) + karta.PodstawaZUS;
      }
      // The earlier months' cards: the gross under the ceiling with the
      // contributions withheld on it (27 000: pension 2 635,20, disability
      // 405,00 and the payer's 1 755,00, sickness 661,50).
      for (std::size_t m = 0; p.wczesniej > 0 && m < wczesniejsze.size(); ++m) {
        RekordKarty k = Karta2026(p.placa.Nazwisko, p.placa.Imie, p.placa.Pesel,
                                  "15-" + mm(m) + "-2026", p.wczesniej);
        k.SkladkaEmerytalna = Grosze(p.wczesniej * .0976);
        k.SkladkaRentowa = Grosze(p.wczesniej * .015);
        k.SkladkaChorobowa = Grosze(p.wczesniej * .0245);
        k.SklRentZP = Grosze(p.wczesniej * .065);
        wczesniejsze[m].push_back(k);
      }
    }
    for (std::size_t m = 0; m < wczesniejsze.size(); ++m)
      if (!wczesniejsze[m].empty())
        testkit::ZapiszKarty(SciezkaDanych + "\\ORVETA\\karta\\A26" + mm(m) + ".dta",
                             wczesniejsze[m]);
    testkit::ZapiszListeDodatkowa(
        SciezkaListyDodatkowej(RodzajListyDodatkowej::kTrzynastki, "A", "2611"), trzynastki);
    ZapiszKosztyIUlgeGodzin(SciezkaListyDodatkowej(RodzajListyDodatkowej::kGodziny, "A", "2611"),
                            ulgiGodzin);
    // The pay file of list A, whose switches the later views of a line take.
    std::vector<RekordPlacy> place;
    for (const auto& [p, o] : tabela)
      place.push_back(p.placa);
    std::filesystem::create_directories(folder.Path() / "ORVETA" / "bazy");
    ZapiszPlikPlac(SciezkaDanych + "\\ORVETA\\bazy\\A.dta", kTymczasowyPlac, place);
    plik = Rozlicz(kListopad, karty, godziny, dodatki, true);

    // The list A of November chosen in the main window.
    SkrotListy = "A";
    GrupaListy = "a";
    NumerListy = "11";
    NazwaListy = platform::PadRight("Lista A", 33);
    OkresListy = "2611";
    SymbolZestawu = "A";
    MarginesWydruku = "   ";
    LiczbaOsob = static_cast<int>(karty.size());
    LiczbaWierszy = LiczbaOsob;
  }
};

// The card of each employee holds what the month withheld and charged, and the
// contribution set, its window and the settlement file declare his whole month.
TEST_F(MiesiacListopadaTest, TheCardTheSetAndTheSettlementFileAgree) {
  ASSERT_EQ(karty.size(), tabela.size());
  const std::vector<Linie> bloki = Elementy2026(plik, "DDORCA");
  ASSERT_EQ(bloki.size(), tabela.size());
  const std::vector<RekordRCP> zbior = CzytajZbiorRCP(SciezkaZbioruRCP("2611"));
  ASSERT_EQ(zbior.size(), tabela.size());
  ASSERT_TRUE(frmRCP->Visible());
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const Oczekiwane& o = tabela[i].oczekiwane;
    SCOPED_TRACE(tabela[i].pracownik.placa.Nazwisko);
    const WynikiPlacy& w = wyniki[i];
    const RekordKarty& k = karty[i];
    EXPECT_EQ((std::array<double, 11>{w.PodstawaZUS, w.SkladkaEmerytalna, w.SkladkaRentowa,
                                      w.SklRentZP, w.SkladkaChorobowa, w.SkladkaWypadkowa,
                                      w.PodstawaFP, w.PodstawaFGSP, k.PodstawaZdrowotna,
                                      k.SkladkaZDRI, k.PodatekNetto}),
              (std::array<double, 11>{
                  o.karta.podstawa, o.karta.emerytalna, o.karta.rentowa, o.karta.rentowaPracodawcy,
                  o.karta.chorobowa, o.karta.wypadkowa, o.karta.podstawaFP, o.karta.podstawaFGSP,
                  o.karta.podstawaZdrowotna, o.karta.zdrowotna, o.karta.podatek}))
        << "the card";
    EXPECT_EQ(Linie(bloki[i].begin() + 7, bloki[i].begin() + 17), o.blok) << "the settlement file";
    Linie okno;
    for (int kolumna : {6, 7, 8, 12, 13, 14, 19})
      okno.push_back(frmRCP->MSFlexGrid1.TextMatrix(static_cast<int>(i) + 1, kolumna));
    EXPECT_EQ(okno, o.okno) << "the contribution-set window";
    const RekordRCP& r = zbior[i];
    EXPECT_EQ(
        (std::array<double, 6>{LiczbaPola(r.PodstawaZUS), LiczbaPola(r.PodstawaChorobowa),
                               LiczbaPola(r.PodstawaZdrowotna), LiczbaPola(r.SkladkaZdrowotna),
                               LiczbaPola(r.PodstawaFP), LiczbaPola(r.PodstawaFGSP)}),
        o.zbior)
        << "the set file";
  }

  // The declaration's funds add the people's pension bases: Labour Fund on
  // 5 100 + 12 600 + 6 200 = 23 900, 2,45 % = 585,55; FGŚP on 10 000 + 5 100 +
  // 12 600 + 6 200 = 33 900, 0,10 % = 33,90; neither on KOWALSKI, whose pension
  // and disability switches are off; together 619,45.
  const std::vector<Linie> fundusze = Elementy2026(plik, "ZDRAV");
  ASSERT_EQ(fundusze.size(), 1u);
  EXPECT_EQ(fundusze[0], (Linie{"0000058555", "0000003390", "00000061945"}))
      << "the declaration's funds";
}

// The hours and additional-payments printouts charge the employer what the
// people's lines bore: pension 9,76 % and disability 6,5 % per person under
// the ceiling (none for WIŚNIEWSKI, nor for KOWALSKI, whose switches are off),
// the Labour Fund 2,45 % on the same bases but NOWAK's. Hours: pension 39,04 +
// 58,56 + 0 + 19,52 + 0 = 117,12, disability 26,00 + 39,00 + 0 + 13,00 + 0 =
// 78,00, Labour Fund 14,70 + 4,90 = 19,60. Payments: pension 97,60 + 97,60 +
// 0 + 48,80 + 0 = 244,00, disability 65,00 + 65,00 + 0 + 32,50 + 0 = 162,50,
// Labour Fund 24,50 + 12,25 = 36,75.
TEST_F(MiesiacListopadaTest, TheHoursAndAdditionalPrintoutsChargeTheEmployerWhatTheLinesBore) {
  const StawkiRoku stawki = StawkiRokuFolderu("2026");
  const MiesiacFunduszuPracy miesiac =
      MiesiacFunduszuPracy::Wczytaj(AktualnaLista(), "2611", stawki);
  const RekordSumGodzin sumyGodzin =
      ZbudujListeGodzin(godziny, AktualnaLista(), "", stawki, miesiac).sumy;
  EXPECT_EQ((std::array<double, 3>{LiczbaPola(sumyGodzin.SumaEmerytalnaZakladu),
                                   LiczbaPola(sumyGodzin.SumaRentowaZakladu),
                                   LiczbaPola(sumyGodzin.SkladkaFPZakladu)}),
            (std::array<double, 3>{117.12, 78, 19.60}))
      << "the hours printout";
  const RekordSumDodatkow sumyDodatkow =
      ZbudujListeDodatkow(dodatki, WybraneDodatki{true}, OdmianaDodatkow::kWydruk, AktualnaLista(),
                          "", stawki, miesiac)
          .sumy;
  EXPECT_EQ((std::array<double, 3>{LiczbaPola(sumyDodatkow.SumaEmerytalnaZakladu),
                                   LiczbaPola(sumyDodatkow.SumaRentowaZakladu),
                                   LiczbaPola(sumyDodatkow.SkladkaFPZakladu)}),
            (std::array<double, 3>{244, 162.50, 36.75}))
      << "the additional-payments printout";
}

// The payroll list prints each employee's withholdings as his card holds them,
// and charges the employer per person: pension 644,16 + 244,00 + 1 229,76 +
// 439,20 = 2 557,12 (with the employees' 5 114,24), disability 429,00 +
// 162,50 + 819,00 + 292,50 = 1 703,00 (with the employees' 99,00 + 37,50 +
// 189,00 + 67,50: 2 096), none for KOWALSKI, accident 110,22 + 41,75 +
// 501,00 + 75,15 + 100,20 = 828,32, FGŚP 0,10 % of the pension bases 6 600 +
// 2 500 + 12 600 + 4 500 = 26 200: 26,20, none for KOWALSKI either.
TEST_F(MiesiacListopadaTest, ThePayrollListPrintsEachPersonsWithholdingsAndTheEmployersShare) {
  const Linie linie = DrukujListePlac();
  for (const auto& [p, o] : tabela) {
    SCOPED_TRACE(p.placa.Nazwisko);
    // His surname stands in the last column of his second row.
    const auto drugi = std::find_if(linie.begin(), linie.end(), [&](const std::string& l) {
      const Linie k = KomorkiWiersza(l);
      return k.size() > 12 && k[12] == p.placa.Nazwisko;
    });
    ASSERT_TRUE(drugi != linie.end() && drugi != linie.begin() && linie.end() - drugi > 3);
    const std::array<Linie, 4> wiersze = {KomorkiWiersza(*(drugi - 1)), KomorkiWiersza(*drugi),
                                          KomorkiWiersza(*(drugi + 1)),
                                          KomorkiWiersza(*(drugi + 2))};
    EXPECT_EQ((Linie{wiersze[0][6], wiersze[1][6], wiersze[2][6], wiersze[2][9], wiersze[3][9]}),
              o.listaPlac);
  }
  const std::vector<std::pair<std::string, std::string>> skladki = {
      {"Fundusz G.Św", "26,20"},          {"ubezpieczenie rentowe", "1703,00"},
      {"Razem SklRentowa", "2096"},       {"ubezpieczenie emerytalne ", "2557,12"},
      {"RazemSkl Emerytalna", "5114,24"}, {"ubezpieczenie wypadkowe", "828,32"},
      {"emerytalne pomostowe", "0,00"},
  };
  for (const auto& [etykieta, kwota] : skladki)
    EXPECT_EQ(KwotaPoEtykiecie(linie, etykieta), kwota) << etykieta;
}

// The summary of the set adds the list, the hours and the additional
// payments: the ZUS base 49 600 + 3 200 + 4 500 = 57 300; the health base
// 46 154,68 (5 695,14 + 2 157,25 + 27 846,24 + 4 603,05 + 5 853,00) + 2 986,48
// (345,16 + 517,74 + 975,50 + 172,58 + 975,50) + 4 108,25 (862,90 + 862,90 +
// 975,50 + 431,45 + 975,50) = 53 249,41; health 4 153,91 (512,56 + 194,15 +
// 2 506,16 + 414,27 + 526,77) + 268,79 (31,06 + 46,60 + 87,80 + 15,53 +
// 87,80) + 369,75 (77,66 + 77,66 + 87,80 + 38,83 + 87,80) = 4 792,45, none of
// it to the fund apart; tax 9 478 (353 + 0 + 8 531 + 222 + 372) + 296 (41 +
// 0 + 117 + 21 + 117) + 680 (104 + 95 + 312 + 52 + 117) = 10 454. The
// month's 13th salaries of 7 000 have no sums file; the closing block adds
// them from their lines as the PIT-4 row does: ZUS base 64 300, health base
// 59 627,51, health 5 366,48, tax 11 220, the PIT-4's. The employer: FGŚP
// the set's declaration, 26,20 + 1,20 + 2,50 and 4,00 of the 13th salaries
// = 33,90, none on KOWALSKI's 1 000 of each, whose pension and disability
// switches are off, nor on WIŚNIEWSKI's above the ceiling; the 13th salaries'
// pension and disability on the 4 000 that bear them and accident on all 7 000,
// as their list's printout charges them; disability 1 703,00 + 78,00 + 162,50 +
// 260,00 = 2 203,50; pension 2 557,12 + 117,12 + 244,00 + 390,40 = 3 308,64;
// accident 828,32 + 53,44 (6,68 + 10,02 + 16,70 + 3,34 + 16,70) + 75,15 (16,70
// + 16,70 + 16,70 + 8,35 + 16,70) + 116,90 = 1 073,81.
TEST_F(MiesiacListopadaTest, TheSetSummaryAddsTheListAndItsAdditionalLists) {
  testkit::PrinterCapture drukarka;
  DrukujListePlac();
  const Linie linie = DrukujZbiorke(drukarka);

  const std::vector<std::pair<std::string, std::string>> kwoty = {
      {"Podstawa ZUS Razem", "64300,00"},
      {"Podstawa do NFZ Razem", "59627,51"},
      {"Składka zdrowotna od pracownika", "5366,48"},
      {"Składka zdrowotna na NFZ razem", "0,00"},
      {"Składka zdrowotna do odprowadzenia", "5366,48"},
      {"Razem podatek należny", "11220,00"},
      {"W tym trzynastki miesiąca, brutto", "7000,00"},
      {"Fundusz Gwarant.Św.Pracowniczych", "33,90"},
      {"ubezpieczenie rentowe", "2203,50"},
      {"ubezpieczenie emerytalne ", "3308,64"},
      {"ubezpieczenie wypadkowe", "1073,81"},
      {"emerytalne pomostowe", "0,00"},
  };
  for (const auto& [etykieta, kwota] : kwoty)
    EXPECT_EQ(KwotaPoEtykiecie(linie, etykieta), kwota) << etykieta;
}

// The Labour Fund of WÓJCIK's card: her card alone (2 500) is below the
// minimum pay, but her lists lift her month to 5 100, so the month bears the
// fund on all of it, her card's 2 500 too (61,25), as the declaration has it.
// The payroll list then charges 2,45 % of the pension bases 12 600 + 4 500 +
// 2 500 = 19 600: 480,20, its employer total 480,20 + 26,20 + 1 703,00 +
// 2 557,12 + 828,32 = 5 594,84; the summary the set's declaration, 480,20 +
// 19,60 + 36,75 and 49,00 of the 13th salaries = 585,55, its employer total
// 585,55 + 33,90 + 2 203,50 + 3 308,64 + 1 073,81 = 7 205,40.
TEST_F(MiesiacListopadaTest, TheLabourFundOfACardLiftedByItsListsIsChargedInTheListAndTheSummary) {
  testkit::PrinterCapture drukarka;
  const Linie lista = DrukujListePlac();
  EXPECT_EQ(KwotaPoEtykiecie(lista, "Fundusz Pracy"), "480,20") << "the payroll list";
  EXPECT_EQ(KwotaPoEtykiecie(lista, "Razem składki ubezpieczeniowe zakładu pracy"), "5594,84")
      << "the payroll list";
  const Linie zbiorka = DrukujZbiorke(drukarka);
  EXPECT_EQ(KwotaPoEtykiecie(zbiorka, "Fundusz Pracy"), "585,55") << "the set summary";
  EXPECT_EQ(KwotaPoEtykiecie(zbiorka, "Razem składki ubezpieczeniowe zakładu pracy"), "7205,40")
      << "the set summary";
}

// The PIT-4 row of November: five taxpayers; the cards' health bases
// 46 154,68, the hours' gross 3 200, the additional payments' tax bases 863 +
// 863 + 976 + 431 + 976 = 4 109 and the 13th salaries' 7 000: 60 463,68;
// health 4 153,91 + 268,79 + 369,75 + 574,03 (155,32 + 77,66 + 77,66 + 175,59
// + 87,80) = 5 366,48, none of it off the tax; tax 9 478 + 296 + 680 + 766
// (207 + 104 + 104 + 234 + 117) = 11 220, WÓJCIK's hours line and payment
// taking the 71,16 of the relief her card left (0 and 95 where 62 and 104).
TEST_F(MiesiacListopadaTest, ThePit4RowAddsTheCardsAndTheLinesOfTheMonth) {
  DataListy = kListopad;
  frmPit4->CmdWyliczPIT4.Click();
  EXPECT_EQ(
      (Linie{frmPit4->TxtIlosc1.Text(), frmPit4->txtSumaWyplat1.Text(), frmPit4->txtPobrane1.Text(),
             frmPit4->txtOdliczone1.Text(), frmPit4->txtZaliczka1.Text()}),
      (Linie{"5", "60463,68", "5366,48", "0", "11220"}));
}

// Each employee's PIT-11: November's row and the 13th salary as his card and
// lines give them, and the year's totals the sums of the months shown and the
// 13th salary.
TEST_F(MiesiacListopadaTest, ThePit11OfEachPersonShowsHisMonthAndTheYearAddsItsMonths) {
  for (const auto& [p, o] : tabela) {
    SCOPED_TRACE(p.placa.Nazwisko);
    WybierzPracownika(p);
    frmPit11.Destroy();
    frmPit11.Show();
    frmPit11->cmdPobierz.Click();
    FrmPit11& okno = *frmPit11;
    EXPECT_EQ((Linie{okno.LbRazemM(10).Caption(), okno.lbSkladkiZUS(10).Caption(),
                     okno.LbSkladkaInd(10).Caption(), okno.lbZaliczka(10).Caption(),
                     okno.txtTrzynastka.Text(), okno.txtSklZUST.Text(), okno.txtRazemRazem.Text(),
                     okno.txtRazemSkladkiZUS.Text(), okno.txtRazemSkladkiZDRi.Text(),
                     okno.txtRazemZaliczka.Text()}),
              o.pit11);
  }
}

// Each employee's annual card printout: his November rows show the card's
// withholdings and his two lines' (printed in their own columns), and the
// closing table charges the employer his year's months under the ceiling.
TEST_F(MiesiacListopadaTest, TheAnnualCardPrintoutShowsNovemberAndTheEmployersYear) {
  for (const auto& [p, o] : tabela) {
    SCOPED_TRACE(p.placa.Nazwisko);
    const Linie linie = DrukujKartoteke(p);
    const auto listopad = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
      return l.find("Listopad---") != std::string::npos;
    });
    ASSERT_TRUE(listopad != linie.end() && listopad - linie.begin() >= 5);
    std::array<Linie, 5> w;
    for (std::size_t r = 0; r < w.size(); ++r)
      w[r] = KomorkiWiersza(*(listopad - 5 + static_cast<std::ptrdiff_t>(r)));
    EXPECT_EQ((Linie{w[0][6], w[1][6], w[2][6], w[3][6], w[2][9], w[3][9], w[0][12], w[1][12],
                     w[3][12], w[4][12], w[0][13], w[1][13], w[3][13], w[4][13]}),
              o.kartoteka)
        << "November";
    EXPECT_EQ((Linie{KomorkaPo(linie, "SkłEmeryta", 1), KomorkaPo(linie, "SkłRentowa", 1),
                     KomorkaPo(linie, "KwotaBrutt", 1), KomorkaPo(linie, "SkładkiZUS", 1)}),
              o.zamkniecie)
        << "the closing table";
  }
}

// The closing table's totals of the year's pension and disability add the
// employee's contributions withheld on his hours, additional and 13th-salary
// lines to those of his cards, as the employer's part adds the lines. Disabled
// while the totals add the cards' alone (NOWAK 1 620,16 and 749,00).
TEST_F(MiesiacListopadaTest, TheAnnualCardsTotalsAddTheEmployeesContributionsOnHisLines) {
  for (const auto& [p, o] : tabela) {
    SCOPED_TRACE(p.placa.Nazwisko);
    const Linie linie = DrukujKartoteke(p);
    EXPECT_EQ((Linie{KomorkaPo(linie, "SkłEmeryta", 2), KomorkaPo(linie, "SkłRentowa", 2)}),
              o.razemSkladekRoku);
  }
}

}  // namespace
