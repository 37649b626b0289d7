// The last stages of the wage calculation, given the pay and person records, the
// results of the earlier stages and the working values: the deductions of the
// month, the net pay and its pay-out, the benefits paid beside the pay, the fund
// bases and the rules of groups "w", "z" and "u".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/zmiene.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "payroll/wylicz.h"
#include "payroll/wyliczenie.h"
#include "platform/variant.h"
#include "testkit/error_number.h"

namespace {

using namespace trelvin;

// Runs three stages of the wage calculation separately on hand-filled records:
// WyliczPotraceniaIWyplate for the deductions, the net pay, its pay-out and the benefits,
// WyliczPodstawyFunduszy for the fund bases, and StosujRegulyGrup for the group rules. The tests
// fill a DaneWyliczenia with the pay and person records, build a Wyliczenie on it, then set in
// wyniki, stawki and the working values what earlier stages would have left there. The stage under
// test reads both and writes its results back into the same Wyliczenie, where the expectations
// look for them. Records are filled before the Wyliczenie is built, results after it.
const char kKontoPotracen[] = "61109010140000071219812874";

// A month whose only pay is `netto` of base pay, with nothing withheld, so that
// the stage leaves exactly that as the net pay: the base pay of the pay record
// and, once the calculation is made of it, the base pay of the month.
void PlacaZNetto(DaneWyliczenia& dane, double netto) {
  dane.placa.Zasadnicza = netto;
}
void MiesiacZNetto(Wyliczenie& w, double netto) {
  w.wyniki.ZasadniczaMiesiaca = netto;
}

// One month with nearly every kind of deduction and benefit at once, so that a change in the order
// or the rounding of the steps shows up in the totals. The pay is 4200 + 420 + 630 + 45.37 =
// 5295.37, and the expected amounts below all follow from it.
TEST(Potracenia, FullTimeEmployeeToTheGrosz) {
  DaneWyliczenia dane;
  dane.placa.Imie = "ANNA";
  dane.placa.ROR = 2500;
  dane.placa.NumerKontaROR = kKontoPotracen;
  dane.placa.Zasadnicza = 4200;
  dane.placa.Zwiazek = 0.5;
  dane.placa.Potracenie2 = 50;
  dane.placa.PZU = 38.5;
  dane.placa.ZFMRata = 150;
  dane.placa.KZPRata = 200;
  dane.placa.KZPSkladka = 0.03;
  // Withheld after the net pay is struck and the benefits are added, so these 300 are missing from
  // PotraceniaOgolem and Netto and lower only DoWyplaty.
  dane.placa.PotraceniaPoZasilkach = 300;
  dane.placa.Pielegnacyjny = 153;
  dane.placa.Rodzinny = 95;
  Wyliczenie w(dane);
  w.stawki.Stawka1 = "18";
  w.stawki.PodstawaDoKZP = "brutto lub zasadnicza";
  w.wyniki.ZasadniczaMiesiaca = 4200;
  w.wyniki.StazowyMiesiaca = 420;
  w.wyniki.PremiaMiesiaca = 630;
  w.wyniki.NocnyMiesiaca = 45.37;
  w.wyniki.ChoroboweZUS = 812.4;
  w.wyniki.SkladkaZDRIMiesiaca = 59.09;
  w.wyniki.PodatekKasa = 763.6;
  w.wyniki.StawkaPMiesiaca = 0.18;
  w.ZasadniczaEtatu = 4200;
  w.SumaZasilkowZUS = 812.4;
  w.SkladkiPracownika = 726;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(w.wyniki.ZwiazekZawodowyMiesiaca, 21);
  EXPECT_DOUBLE_EQ(w.wyniki.KZPSkladkaMiesiaca, 126);
  // Contributions 726, health 59.09 and tax 763.6 make 1548.69; the dues 21, savings contribution
  // 126, deduction 50, insurance 38.5 and instalments 150 and 200 add 585.5. The net on the next
  // line is 5295.37 less this sum.
  EXPECT_NEAR(w.wyniki.PotraceniaOgolem, 2134.19, 1e-9);
  EXPECT_DOUBLE_EQ(w.wyniki.Netto, 3161.18);
  // 812.4 is rounded to 812 before the tax, and 18 % of it, 146.16, to whole złoty again.
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekZUS, 146);
  // The net 3161.18 plus the benefits 153 and 95, less the 300 withheld after them, is 3109.18;
  // 2500 of that goes to the bank account and the rest is paid in cash.
  EXPECT_DOUBLE_EQ(w.wyniki.DoWyplaty, 609.18);
  EXPECT_DOUBLE_EQ(w.wyniki.KwotaROR, 2500);
  EXPECT_DOUBLE_EQ(w.wyniki.Niedobor, 0);
  EXPECT_EQ(w.wyniki.NumerKontaROR, kKontoPotracen);
  EXPECT_DOUBLE_EQ(w.wyniki.Potracenie3Miesiaca, 300);
  EXPECT_DOUBLE_EQ(w.wyniki.PodatekOdZasilkow, 146);
  // The sickness benefit follows the pay to the bank account less its tax, 812.4 - 146, which is
  // why the cash part of the benefits on the next line is 0.
  EXPECT_NEAR(w.wyniki.ZasilkiNaRORMiesiaca, 666.4, 1e-9);
  EXPECT_DOUBLE_EQ(w.wyniki.ZasilkiDoWyplaty, 0);
  EXPECT_EQ(w.wyniki.RodzinnyMiesiaca, platform::Variant(95));
  EXPECT_EQ(w.sekcja, 25);
}

// A value below 1 is a rate and a value from 1 up is an amount in złoty, with 1 itself already an
// amount. The rates are written in two ways: 0.5 in the union or solidarity dues means half a per
// cent (7.5 of 1500, 15 of 3000), while 0.02 in deduction 1 is a fraction, two per cent (60 of
// 3000).
TEST(Potracenia, DuesBelowOneArePercentagesOfTheirBase) {
  struct Przypadek {
    const char* opis;
    double zwiazek, solidarnosc, potracenie1;
    double zwiazekMiesiaca, solidarnoscMiesiaca, potracenie1Miesiaca;
  };
  // Base pay 3000 in the pay record, 1500 in a half-time month: the union dues
  // go by the month's, the solidarity dues and deduction 1 by the record's. A
  // percentage leaving half a grosz (6,165 and 6,255) is withheld rounded to
  // the grosz as ordinary money, a half to the even neighbour.
  const std::vector<Przypadek> przypadki = {
      {"procenty", 0.5, 0.5, 0.02, 7.5, 15, 60},
      {"kwoty", 20, 12.5, 150, 20, 12.5, 150},
      {"zera", 0, 0, 0, 0, 0, 0},
      {"jeden złoty", 1, 1, 1, 1, 1, 1},
      {"ułamek do grosza", 0.35, 0.35, 0.0333, 5.25, 10.5, 99.9},
      {"pół grosza w dół", 0.411, 0.2055, 0, 6.16, 6.16, 0},
      {"pół grosza w górę", 0.417, 0.2085, 0, 6.26, 6.26, 0},
      {"ponad pół grosza", 0.4113, 0.2057, 0, 6.17, 6.17, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    DaneWyliczenia dane;
    dane.placa.Zasadnicza = 3000;
    dane.placa.Zwiazek = p.zwiazek;
    dane.placa.Solidarnosc = p.solidarnosc;
    dane.placa.Potracenie1 = p.potracenie1;
    Wyliczenie w(dane);
    // Half of the record's base pay, so that dues reckoned on the wrong one of the two bases come
    // out doubled or halved and fail the test.
    w.wyniki.ZasadniczaMiesiaca = 1500;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(w.wyniki.ZwiazekZawodowyMiesiaca, p.zwiazekMiesiaca);
    EXPECT_DOUBLE_EQ(w.wyniki.SolidarnoscMiesiaca, p.solidarnoscMiesiaca);
    EXPECT_DOUBLE_EQ(w.wyniki.Potracenie1Miesiaca, p.potracenie1Miesiaca);
    // The net is the base pay less the amounts withheld, to the grosz.
    EXPECT_DOUBLE_EQ(w.wyniki.Netto, Grosze(1500 - p.zwiazekMiesiaca - p.solidarnoscMiesiaca -
                                            p.potracenie1Miesiaca));
  }
}

// The name in the rates picks the base of a contribution given as a fraction: "mbrutto" takes
// Brutto, "brutto" takes BruttoBezChorobowego, "zasadnicza" and "brutto lub zasadnicza" take
// ZasadniczaEtatu, and "mzasadnicza" takes the month's base pay. "funkcyjny" adds the function
// allowance to the month's base pay: (2900 + 450) x 0.03 = 100.5. Names are matched with their
// case, so "Brutto" is unknown and gives 0, as "netto" does.
TEST(Potracenia, FractionalSavingsContributionTakesTheBaseTheRatesName) {
  struct Przypadek {
    const char* podstawa;
    double skladka;
  };
  const std::vector<Przypadek> przypadki = {
      {"mbrutto", 120},   {"brutto", 127.5},   {"funkcyjny", 100.5},
      {"zasadnicza", 93}, {"mzasadnicza", 87}, {"brutto lub zasadnicza", 93},
      {"Brutto", 0},      {"netto", 0},        {"", 87},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.podstawa);
    DaneWyliczenia dane;
    dane.placa.KZPSkladka = 0.03;
    dane.placa.Funkcyjny = 450;
    Wyliczenie w(dane);
    w.stawki.PodstawaDoKZP = p.podstawa;
    // The bases set here all differ, so the contribution expected in a row identifies the one that
    // was used; keep them apart when changing an amount.
    w.wyniki.Brutto = 4000;
    w.wyniki.BruttoBezChorobowego = 4250;
    w.wyniki.ZasadniczaMiesiaca = 2900;
    w.ZasadniczaEtatu = 3100;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(w.wyniki.KZPSkladkaMiesiaca, p.skladka);
  }
}

TEST(Potracenia, SavingsContributionOfOneOrMoreIsAnAmount) {
  DaneWyliczenia dane;
  PlacaZNetto(dane, 4250);
  dane.placa.KZPSkladka = 25;
  Wyliczenie w(dane);
  MiesiacZNetto(w, 4250);
  // The base is named and filled although an amount does not use it: were 25 taken as a rate, the
  // result could not stay at 25.
  w.stawki.PodstawaDoKZP = "brutto";
  w.wyniki.BruttoBezChorobowego = 4250;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(w.wyniki.KZPSkladkaMiesiaca, 25);
}

// The account receives the ROR amount or, if less is left, all there is, and cash takes the
// remainder: 2000 with 500 for the account gives 1500 and 500, but 300 gives 0 and 300. A
// deduction of 2500 from 2000 leaves nothing for either and a shortfall of 500, with or without an
// account.
TEST(Potracenia, PayOutSplitsBetweenCashAndTheBankAccount) {
  struct Przypadek {
    const char* opis;
    double netto, potracenie3, ror;
    const char* konto;
    double doWyplaty, kwotaROR, niedobor;
  };
  const std::vector<Przypadek> przypadki = {
      {"więcej niż na konto", 2000, 0, 500, kKontoPotracen, 1500, 500, 0},
      {"mniej niż na konto", 300, 0, 500, kKontoPotracen, 0, 300, 0},
      {"tyle co na konto", 500, 0, 500, kKontoPotracen, 0, 500, 0},
      {"bez numeru konta", 2000, 0, 500, "", 2000, 0, 0},
      {"bez kwoty na konto", 2000, 0, 0, kKontoPotracen, 2000, 0, 0},
      {"niedobór bez konta", 2000, 2500, 0, "", 0, 0, 500},
      {"niedobór z kontem", 2000, 2500, 500, kKontoPotracen, 0, 0, 500},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    DaneWyliczenia dane;
    PlacaZNetto(dane, p.netto);
    dane.placa.PotraceniaPoZasilkach = p.potracenie3;
    dane.placa.ROR = p.ror;
    dane.placa.NumerKontaROR = p.konto;
    Wyliczenie w(dane);
    MiesiacZNetto(w, p.netto);

    WyliczPotraceniaIWyplate(w);

    // The net stays at its full amount even in the shortfall rows, because the deduction after the
    // benefits is taken from the amount to pay and not from the net.
    EXPECT_DOUBLE_EQ(w.wyniki.Netto, p.netto);
    EXPECT_DOUBLE_EQ(w.wyniki.DoWyplaty, p.doWyplaty);
    EXPECT_DOUBLE_EQ(w.wyniki.KwotaROR, p.kwotaROR);
    EXPECT_DOUBLE_EQ(w.wyniki.Niedobor, p.niedobor);
  }
}

// Deductions are withheld in their order only as far as the pay left after the
// contributions and the tax allows: first the two typed deductions (a bailiff's
// comes before what the employee agreed to), then the instalments, the savings
// contribution, the union dues, the insurance and the other deductions; the
// deduction after the benefits from what is left with the benefits. What could
// not be withheld is the shortfall; no amount paid is below 0.
TEST(Potracenia, DeductionsAreWithheldOnlyAsFarAsThePayAllows) {
  // The shortfall adds up what every deduction lacked, not just the last one. In the row with 400
  // of pay the instalments take 300 and 50, the union dues get 50 of their 80 and the other
  // deductions none of their 25, so the shortfall is 30 + 25 = 55.
  struct Przypadek {
    const char* opis;
    double netto, potracenie1, potracenie2, kzpRata, zfmRata, kzpSkladka, zwiazek, inne,
        potracenie3, ror;
    const char* konto;
    // what was withheld of each, in the order above
    double p1, p2, kzpR, zfmR, kzpS, zw, in, p3;
    double nettoPo, doWyplaty, kwotaROR, niedobor;
  };
  const std::vector<Przypadek> przypadki = {
      {"komornik na płacy minimalnej",
       3605.85,
       902.93,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       "",
       902.93,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       2702.92,
       2702.92,
       0,
       0},
      {"komornik ponad płacę wysoko zarabiającego",
       13963.78,
       0,
       15000,
       0,
       0,
       0,
       0,
       0,
       0,
       5000,
       kKontoPotracen,
       0,
       13963.78,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       1036.22},
      {"rata pożyczki i składka związkowa w płacy",
       1200,
       0,
       0,
       300,
       0,
       0,
       30,
       0,
       0,
       0,
       "",
       0,
       0,
       300,
       0,
       0,
       30,
       0,
       0,
       870,
       870,
       0,
       0},
      {"potrącenie ponad netto przed ratami i składkami",
       1135.36,
       1500.5,
       0,
       0,
       100,
       20,
       15,
       0,
       0,
       0,
       "",
       1135.36,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       500.14},
      {"reszta płacy na ratę, składka związkowa w części",
       400,
       0,
       0,
       300,
       50,
       0,
       80,
       25,
       0,
       400,
       kKontoPotracen,
       0,
       0,
       300,
       50,
       0,
       50,
       0,
       0,
       0,
       0,
       0,
       55},
      {"potrącenie po zasiłkach ponad płacę",
       2000,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       2500,
       500,
       kKontoPotracen,
       0,
       0,
       0,
       0,
       0,
       0,
       0,
       2000,
       2000,
       0,
       0,
       500},
      {"potrącenie po zasiłkach po innych",
       2000,
       1800,
       0,
       0,
       0,
       0,
       0,
       0,
       300,
       0,
       "",
       1800,
       0,
       0,
       0,
       0,
       0,
       0,
       200,
       200,
       0,
       0,
       100},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    DaneWyliczenia dane;
    PlacaZNetto(dane, p.netto);
    // The deductions in this table are 0 or at least 1, so they all count as amounts and none is
    // reckoned as a rate of the base pay.
    dane.placa.Potracenie1 = p.potracenie1;
    dane.placa.Potracenie2 = p.potracenie2;
    dane.placa.KZPRata = p.kzpRata;
    dane.placa.ZFMRata = p.zfmRata;
    dane.placa.KZPSkladka = p.kzpSkladka;
    dane.placa.Zwiazek = p.zwiazek;
    dane.placa.PotraceniaInne = p.inne;
    dane.placa.PotraceniaPoZasilkach = p.potracenie3;
    dane.placa.ROR = p.ror;
    dane.placa.NumerKontaROR = p.konto;
    Wyliczenie w(dane);
    MiesiacZNetto(w, p.netto);

    WyliczPotraceniaIWyplate(w);

    const WynikiPlacy& r = w.wyniki;
    EXPECT_NEAR(r.Potracenie1Miesiaca, p.p1, 1e-9);
    EXPECT_NEAR(r.Potracenie2Miesiaca, p.p2, 1e-9);
    EXPECT_NEAR(r.KZPRataMiesiaca, p.kzpR, 1e-9);
    EXPECT_NEAR(r.ZFMRataMiesiaca, p.zfmR, 1e-9);
    EXPECT_NEAR(r.KZPSkladkaMiesiaca, p.kzpS, 1e-9);
    EXPECT_NEAR(r.ZwiazekZawodowyMiesiaca, p.zw, 1e-9);
    EXPECT_NEAR(r.PotraceniaInneMiesiaca, p.in, 1e-9);
    // In the last row deduction 1 takes 1800 of 2000, so the deduction after the benefits finds
    // 200 of the 300 it asks for. The net is still 200, the amount to pay is 0 and the shortfall
    // 100.
    EXPECT_NEAR(r.Potracenie3Miesiaca, p.p3, 1e-9);
    EXPECT_NEAR(r.Netto, p.nettoPo, 1e-9);
    EXPECT_NEAR(r.DoWyplaty, p.doWyplaty, 1e-9);
    EXPECT_NEAR(r.KwotaROR, p.kwotaROR, 1e-9);
    EXPECT_NEAR(r.Niedobor, p.niedobor, 1e-9);
  }
}

// 2000 + 153 + 95.5 + 212.35 less the deduction of 100 gives 2360.85. The child-care benefit of
// 400 is only carried over to the month's results.
TEST(Potracenia, BenefitsPaidWithThePayAddToTheAmountToPay) {
  DaneWyliczenia dane;
  PlacaZNetto(dane, 2000);
  dane.placa.Pielegnacyjny = 153;
  dane.placa.Rodzinny = 95.5;
  dane.placa.ZWychowawczy = 400;  // counted in no amount paid
  dane.placa.ZasilekZUS = 212.35;
  dane.placa.IloscOsZR = 2;
  dane.placa.PotraceniaPoZasilkach = 100;
  Wyliczenie w(dane);
  MiesiacZNetto(w, 2000);

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(w.wyniki.DoWyplaty, 2360.85);
  EXPECT_EQ(w.wyniki.ZWychowawczyMiesiaca, platform::Variant(400));
  EXPECT_EQ(w.wyniki.IloscOsZRMiesiaca, platform::Variant(2));
  // Never set in the pay record, so it has to arrive empty: the count of persons is passed on as a
  // Variant, without turning a missing value into 0.
  EXPECT_TRUE(w.wyniki.IloscOsZPMiesiaca.IsEmpty());
}

// The tax comes out in whole złoty and the unused relief is set against it, never pushing it below
// 0: 180 of tax with 50 of relief leaves 130, with 200 of relief leaves 0.
TEST(Potracenia, BenefitsPaidOutCarryTheirTaxAgainstTheUnusedRelief) {
  struct Przypadek {
    const char* opis;
    double zasilek, stawka, ulga;
    double podatek, ulgaPo, wyplacane;
  };
  // A benefit of code 311; the applied rate is that of the month's pay tax.
  const std::vector<Przypadek> przypadki = {
      {"bez ulgi", 1000.4, 0.18, 0, 180, 0, 820.4},
      {"ulga większa od podatku", 1000.4, 0.18, 200, 0, 180, 1000.4},
      {"część ulgi", 1000.4, 0.18, 50, 130, 50, 870.4},
      {"drugi próg", 612.35, 0.32, 0, 196, 0, 416.35},
      {"bez stawki", 1000.4, 0, 46.33, 0, 0, 1000.4},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    DaneWyliczenia dane;
    PlacaZNetto(dane, 2000);
    Wyliczenie w(dane);
    MiesiacZNetto(w, 2000);
    w.wyniki.ZasilekMacierzynski = p.zasilek;
    w.wyniki.StawkaPMiesiaca = p.stawka;
    w.wyniki.UlgaNiewykorzystana = p.ulga;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodatekOdZasilkow, p.podatek);
    // After the stage this field holds the relief used up by the tax of the benefit, not what
    // remains: 200 before the call becomes 180 when the tax was 180. Without a rate there is no
    // tax to relieve, and 46.33 becomes 0.
    EXPECT_DOUBLE_EQ(w.wyniki.UlgaNiewykorzystana, p.ulgaPo);
    EXPECT_NEAR(w.wyniki.ZasilkiDoWyplaty, p.wyplacane, 1e-9);
    // No bank account is given in these rows, so the whole benefit after tax is paid in cash.
    EXPECT_DOUBLE_EQ(w.wyniki.ZasilkiNaRORMiesiaca, 0);
  }
}

// The deduction of 2500 exceeds the 2000 of pay by 500, and the benefit makes up for it: 1200 -
// 500 = 700. Although an account and an amount for it are given, with a shortfall the benefit is
// paid in cash and nothing goes to the account. No tax rate is set, so no tax lowers the 1200.
TEST(Potracenia, ShortfallIsTakenFromTheBenefitsPaidInCash) {
  DaneWyliczenia dane;
  PlacaZNetto(dane, 2000);
  dane.placa.PotraceniaPoZasilkach = 2500;
  dane.placa.ROR = 500;
  dane.placa.NumerKontaROR = kKontoPotracen;
  Wyliczenie w(dane);
  MiesiacZNetto(w, 2000);
  w.wyniki.ChoroboweZUS = 1200;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(w.wyniki.KwotaROR, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.ZasilkiNaRORMiesiaca, 0);
  EXPECT_DOUBLE_EQ(w.wyniki.ZasilkiDoWyplaty, 700);
}

// The two rates are fractions here: 0.0976 of 1000.4 is 97.64 and 0.015 of it is 15.01, together
// 112.65.
TEST(Potracenia, BenefitOf311CarriesPensionAndDisabilityContributions) {
  const DaneWyliczenia dane;
  Wyliczenie w(dane);
  w.wyniki.ZasilekMacierzynski = 1000.4;
  w.stawki.StawkaEmerytalna = 0.0976;
  w.stawki.StawkaRentowa = 0.015;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(w.wyniki.SkladkiOdZUS, 112.65);
}

// The rate is text holding a percentage, and spaces around it do no harm. The relief comes off
// before the result is rounded to whole złoty: 222.30 - 22.50 = 199.80 becomes 200, and a relief
// of 300 leaves 0 rather than a negative tax.
TEST(Potracenia, SocialInsuranceBenefitsAreTaxedAtTheFirstRateInWholeZloty) {
  struct Przypadek {
    const char* opis;
    const char* stawka1;
    double ulga, podatek;
  };
  // 1234.56 becomes 1235 before the tax: 222.30 at 18 %.
  const std::vector<Przypadek> przypadki = {
      {"bez ulgi", "18", 0, 222},
      {"z ulgą", "18", 22.5, 200},
      {"ulga większa od podatku", "18", 300, 0},
      {"stawka z odstępami", " 18 ", 0, 222},
      {"bez stawki", "", 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const DaneWyliczenia dane;
    Wyliczenie w(dane);
    w.stawki.Stawka1 = p.stawka1;
    w.wyniki.UlgaNiewykorzystana = p.ulga;
    w.SumaZasilkowZUS = 1234.56;

    WyliczPotraceniaIWyplate(w);

    // The stage rounds the sum in place, so whatever reads SumaZasilkowZUS after it gets 1235 and
    // no longer 1234.56.
    EXPECT_DOUBLE_EQ(w.SumaZasilkowZUS, 1235);
    EXPECT_DOUBLE_EQ(w.PodatekOdZasilkowZUS, p.podatek);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekZUS, p.podatek);
  }
}

// The benefit is held as a Variant, so a text is accepted into the record and fails only when the
// stage needs it as a number. Error 13 is the type mismatch, and sekcja keeps the number of the
// section in which the calculation stopped.
TEST(Potracenia, BenefitThatIsNoNumberFailsWithError13InSection25) {
  DaneWyliczenia dane;
  PlacaZNetto(dane, 2000);
  dane.placa.Rodzinny = "brak";
  Wyliczenie w(dane);
  MiesiacZNetto(w, 2000);

  EXPECT_EQ(testkit::ErrorNumber([&] { WyliczPotraceniaIWyplate(w); }), 13);
  EXPECT_EQ(w.sekcja, 25);
}

// The list of 15-03-2026: the age frees from the month after the 55th
// birthday of a woman or the 60th of a man (ZwolnionyZFunduszy), the PESEL
// telling the sex, the first name only without one.
TEST(Potracenia, FundBasesFollowTheIndicatorsTheInsuranceCodeAndTheAge) {
  struct Przypadek {
    const char* opis;
    const char* kod;
    const char* fgsp;
    const char* wskaznikFP;
    const char* imie;
    const char* pesel;
    const char* dataUrodzenia;
    bool ubezpieczony;  // the pension and disability switches on
    bool maFGSP, maFP;
  };
  // The rows change one condition at a time. Code 05 and the FGSP indicator remove only the FGSP
  // base, the FP indicator "1" only the Labour Fund base, while age, code 012000 and missing
  // pension and disability insurance remove both. The birthday month itself still counts as
  // paying: born in March 1971 keeps both bases in March 2026, born in February 1971 loses them.
  // MYKYTA is taken for a man by the PESEL in spite of the final letter.
  const std::vector<Przypadek> przypadki = {
      {"kobieta 56 lat", "011000", "", "", "ANNA", "", "10-01-1970", true, false, false},
      {"kobieta w miesiącu 55. urodzin", "011000", "", "", "ANNA", "71031012345", "10-03-1971",
       true, true, true},
      {"kobieta od miesiąca po 55. urodzinach", "011000", "", "", "ANNA", "71021012345",
       "10-02-1971", true, false, false},
      {"mężczyzna 56 lat", "011000", "", "", "JAN", "", "10-01-1970", true, true, true},
      {"mężczyzna w miesiącu 60. urodzin", "011000", "", "", "JAN", "66031012355", "10-03-1966",
       true, true, true},
      {"mężczyzna 61 lat", "011000", "", "", "PIOTR", "", "10-01-1965", true, false, false},
      {"mężczyzna z PESEL-em o imieniu na a", "011000", "", "", "MYKYTA", "69031012355",
       "10-03-1969", true, true, true},
      {"imię małymi literami", "011000", "", "", "Joanna", "", "10-01-1968", true, false, false},
      {"imię z odstępami", "011000", "", "", "MARTA  ", "", "10-01-1969", true, false, false},
      {"wiek nieznany", "011000", "", "", "ANNA", "", "", true, true, true},
      {"młodociany", "012000", "", "", "JAN", "", "10-01-2009", true, false, false},
      {"kod 05", "051000", "", "", "JAN", "", "10-01-1986", true, false, true},
      {"bez FGŚP", "011000", "1", "", "JAN", "", "10-01-1986", true, false, true},
      {"bez FP", "011000", "", "1", "JAN", "", "10-01-1986", true, true, false},
      {"bez ubezpieczenia emerytalnego i rentowego", "011000", "", "", "JAN", "", "10-01-1986",
       false, false, false},
      {"FP z pełnego miesiąca", "011000", "", "2", "JAN", "", "10-01-1986", true, true, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    DaneWyliczenia dane;
    dane.dataListy = "15-03-2026";
    dane.osoba.KodUbezpieczenia = p.kod;
    dane.osoba.FGSP = p.fgsp;
    dane.osoba.WskaznikFP = p.wskaznikFP;
    dane.osoba.Pesel = p.pesel;
    dane.placa.Imie = p.imie;
    dane.placa.Emerytalna = p.ubezpieczony ? 1 : 0;
    dane.placa.Rentowa = p.ubezpieczony ? 1 : 0;
    Wyliczenie w(dane);
    w.wyniki.PodstawaZUS = 4612.35;
    w.PodstawaEmerytalnoRentowa = 4612.35;
    w.skladniki.DataUrodzenia = p.dataUrodzenia;

    WyliczPodstawyFunduszy(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaFGSP, p.maFGSP ? 4612.35 : 0);
    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaFP, p.maFP ? 4612.35 : 0);
  }
}

// The funds stand on the part of the month's base that bore pension
// contributions: a month of 30 000 after 270 000 of the year, under the
// ceiling of 282 600, bears them on 12 600; a month after the ceiling none.
TEST(Potracenia, TheFundBasesStandOnThePartUnderTheCeiling) {
  for (const auto& [podstawaEmerytalna, oczekiwana] :
       {std::pair{12600.0, 12600.0}, std::pair{0.0, 0.0}}) {
    SCOPED_TRACE(podstawaEmerytalna);
    DaneWyliczenia dane;
    dane.osoba.KodUbezpieczenia = "011000";
    dane.placa.Imie = "ADAM";
    dane.placa.Emerytalna = 1;
    dane.placa.Rentowa = 1;
    Wyliczenie w(dane);
    w.stawki.MinBrutto = 4806;
    // Left at the uncut 30000, so that a fund base taken from PodstawaZUS instead of
    // PodstawaEmerytalnoRentowa would be noticed.
    w.wyniki.PodstawaZUS = 30000;
    w.PodstawaEmerytalnoRentowa = podstawaEmerytalna;

    WyliczPodstawyFunduszy(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaFP, oczekiwana);
    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaFGSP, oczekiwana);
  }
}

// The card's Labour Fund base by the rule of the contribution set: on the
// automatic switch none below the minimum pay, which a month of sick leave or
// benefits reduces in proportion to its calendar days (4 806 x 25/30 = 4 005,00
// with 5 days of June; a full-time 5 000 zł then has a base of 4 166,67, whose
// 2,45 % is 102,08).
TEST(Potracenia, TheLabourFundBaseFollowsTheMinimumPayOnTheAutomaticSwitch) {
  constexpr double kMinBrutto = 4806;
  struct Przypadek {
    const char* wskaznikFP;
    double podstawaZUS;
    int dniChoroby;
    int dniMiesiaca;
    double podstawaFP;
  };
  // A base equal to the reduced minimum still counts and one grosz less gives 0: 4005 against
  // 4004.99 with 5 of 30 days, 4650.97 against 4650.96 with 1 of 31 (4806 x 30/31). With all 30
  // days sick the minimum falls to 0 and even 0.01 is a base. Indicator "2" skips the comparison,
  // so 1201.5 stays, and "1" gives no base however high the pay.
  const std::vector<Przypadek> przypadki = {
      {"", 1201.5, 0, 30, 0},        {"", 4806, 0, 31, 4806},       {"2", 1201.5, 0, 30, 1201.5},
      {"1", 5000, 0, 30, 0},         {"", 4166.67, 5, 30, 4166.67}, {"", 4005, 5, 30, 4005},
      {"", 4004.99, 5, 30, 0},       {"", 4650, 1, 30, 4650},       {"", 4645.79, 1, 30, 0},
      {"", 4650.97, 1, 31, 4650.97}, {"", 4650.96, 1, 31, 0},       {"", 0.01, 30, 30, 0.01},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.wskaznikFP) + " " + std::to_string(p.podstawaZUS) + " " +
                 std::to_string(p.dniChoroby) + "/" + std::to_string(p.dniMiesiaca));
    DaneWyliczenia dane;
    dane.osoba.KodUbezpieczenia = "011000";
    dane.osoba.WskaznikFP = p.wskaznikFP;
    dane.placa.Imie = "JAN";
    dane.placa.Emerytalna = 1;
    dane.placa.Rentowa = 1;
    Wyliczenie w(dane);
    w.stawki.MinBrutto = kMinBrutto;
    w.wyniki.PodstawaZUS = p.podstawaZUS;
    w.PodstawaEmerytalnoRentowa = p.podstawaZUS;
    w.DniChoroby = p.dniChoroby;
    w.DniMiesiaca = p.dniMiesiaca;

    WyliczPodstawyFunduszy(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaFP, p.podstawaFP);
  }
  EXPECT_DOUBLE_EQ(MinimalnaPlacaMiesiaca(kMinBrutto, 5, 30), 4005);
}

TEST(Potracenia, GroupWWithIndicator2TakesTheLabourFundBaseFromTheFullMonth) {
  struct Przypadek {
    const char* grupa;
    const char* wskaznikFP;
    double podstawaFP;
  };
  // Only group "w", in either case of the letter, together with indicator "2" moves the base to
  // BruttoBezChorobowego, 5100 here; group "n" with the same indicator keeps 4612.35.
  const std::vector<Przypadek> przypadki = {
      {"w", "2", 5100}, {"W", "2", 5100}, {"w", "1", 0}, {"w", "", 4612.35}, {"n", "2", 4612.35}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.grupa) + " " + p.wskaznikFP);
    DaneWyliczenia dane;
    dane.osoba.Grupa = p.grupa;
    dane.osoba.WskaznikFP = p.wskaznikFP;
    dane.placa.Emerytalna = 1;
    dane.placa.Rentowa = 1;
    Wyliczenie w(dane);
    w.wyniki.PodstawaZUS = 4612.35;
    w.PodstawaEmerytalnoRentowa = 4612.35;
    w.wyniki.BruttoBezChorobowego = 5100;

    // The order matters: the fund stage writes PodstawaFP first and the group rule then replaces
    // it. Called the other way round, the fund stage would write its own base over the 5100.
    WyliczPodstawyFunduszy(w);
    StosujRegulyGrup(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodstawaFP, p.podstawaFP);
  }
}

// The tax worked out earlier is cleared and the totals are made anew from the two parts of the
// health contribution: 37.5 + 232.5 = 270 withheld, and 3000 - 270 = 2730 to pay.
TEST(Potracenia, GroupZPaysNoTaxAndOnlyTheHealthContribution) {
  for (const char* grupa : {"z", "Z"}) {
    SCOPED_TRACE(grupa);
    DaneWyliczenia dane;
    dane.osoba.Grupa = grupa;
    Wyliczenie w(dane);
    w.wyniki.ZasadniczaMiesiaca = 3000;
    w.wyniki.SkladkaZDRIMiesiaca = 37.5;
    w.wyniki.KasaChorych = 232.5;
    w.wyniki.PodatekBrutto = 493.67;
    w.wyniki.PodatekNetto = 261;

    StosujRegulyGrup(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, 0);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 0);
    EXPECT_DOUBLE_EQ(w.wyniki.PotraceniaOgolem, 270);
    EXPECT_DOUBLE_EQ(w.wyniki.DoWyplaty, 2730);
    EXPECT_EQ(w.sekcja, 80);
  }
}

// The tax is taken on the whole base pay, without deducting contributions or relief: 18 % of 150
// is 27. The health base is 150 - 20.57 = 129.43, its 9 % is 11.65, of which 1.62 is the part not
// deducted and 10.03 the rest. Contributions, tax and both health parts make 59.22, leaving 90.78.
// The second row shows that 200 itself still falls under the flat rate.
TEST(Potracenia, SmallContractOfGroupUIsTaxedAtItsFlatRate) {
  struct Przypadek {
    double zasadnicza, skladki;
    double podatek, zdri, kasa, potracenia, doWyplaty;
  };
  // Health base = base pay less the employee's contributions; 9 % in all, of
  // which 1.25 % is not deducted from the tax.
  const std::vector<Przypadek> przypadki = {
      {150, 20.57, 27, 1.62, 10.03, 59.22, 90.78},
      {200, 27.42, 36, 2.16, 13.37, 78.95, 121.05},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.zasadnicza);
    DaneWyliczenia dane;
    dane.osoba.Grupa = "u";
    dane.placa.ZastosStaPOD = 0.18;
    Wyliczenie w(dane);
    w.wyniki.ZasadniczaMiesiaca = p.zasadnicza;
    w.wyniki.PodstawaZdrowotna = p.zasadnicza - p.skladki;
    w.wyniki.UlgaZastosowana = 46.33;
    w.SkladkiPracownika = p.skladki;
    // The health rates are percentages, 9 and 1.25, whereas the tax rate in the pay record is a
    // fraction, 0.18.
    w.stawki.rekord.Kasach = 9;
    w.stawki.rekord.StZDI = 1.25;

    StosujRegulyGrup(w);

    EXPECT_DOUBLE_EQ(w.wyniki.PodatekBrutto, p.podatek);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, p.podatek);
    EXPECT_DOUBLE_EQ(w.wyniki.PodatekKasa, p.podatek);
    EXPECT_DOUBLE_EQ(w.wyniki.UlgaZastosowana, 0);
    EXPECT_DOUBLE_EQ(w.wyniki.SkladkaZDRIMiesiaca, p.zdri);
    EXPECT_NEAR(w.wyniki.KasaChorych, p.kasa, 1e-9);
    EXPECT_DOUBLE_EQ(w.wyniki.PotraceniaOgolem, p.potracenia);
    EXPECT_NEAR(w.wyniki.DoWyplaty, p.doWyplaty, 1e-9);
  }
}

// Above the limit the rule must leave alone what the earlier stages worked out, so the amounts set
// here have to come back unchanged.
TEST(Potracenia, GroupUAbove200KeepsTheOrdinaryTax) {
  DaneWyliczenia dane;
  dane.osoba.Grupa = "u";
  dane.placa.ZastosStaPOD = 0.18;
  Wyliczenie w(dane);
  w.wyniki.ZasadniczaMiesiaca = 250;
  w.wyniki.PodatekNetto = 19;
  w.wyniki.PotraceniaOgolem = 63.4;
  w.wyniki.DoWyplaty = 186.6;

  StosujRegulyGrup(w);

  EXPECT_DOUBLE_EQ(w.wyniki.PodatekNetto, 19);
  EXPECT_DOUBLE_EQ(w.wyniki.PotraceniaOgolem, 63.4);
  EXPECT_DOUBLE_EQ(w.wyniki.DoWyplaty, 186.6);
}

}  // namespace
