// The last stages of the wage calculation, called directly with the record
// buffer, the results of the earlier stages and the working values set by hand:
// the deductions of the month, the net pay and its pay-out, the benefits paid
// beside the pay, the fund bases and the rules of groups "w", "z" and "u".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_state.h"
#include "payroll/wage_results.h"
#include "payroll/wyliczenie.h"
#include "platform/variant.h"
#include "testkit/error_number.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

const char kKonto[] = "61109010140000071219812874";

class Potracenia : public ::testing::Test {
 protected:
  void SetUp() override { testkit::ResetState(); }

  // A month whose only pay is `netto` of base pay, with nothing withheld, so
  // that stage 15 leaves exactly that as the net pay.
  void MiesiacZNetto(double netto) {
    Zasadnicza = netto;
    ZasadniczaMiesiaca = netto;
  }

  Wyliczenie w;
};

TEST_F(Potracenia, FullTimeEmployeeToTheGrosz) {
  PlacaWyliczenia.Imie = "ANNA";
  PlacaWyliczenia.ROR = 2500;
  PlacaWyliczenia.NumerKontaROR = kKonto;
  Stawka1 = "18";
  PodstawaDoKZP = "brutto lub zasadnicza";
  Zasadnicza = 4200;
  ZwiazekZawodowy = 0.5;
  Potracenie2 = 50;
  PZU = 38.5;
  ZFMRata = 150;
  KZPRata = 200;
  KZPSkladka = 0.03;
  Potracenie3 = 300;
  Pielegnacyjny = 153;
  Rodzinny = 95;
  ZasadniczaMiesiaca = 4200;
  StazowyMiesiaca = 420;
  PremiaMiesiaca = 630;
  NocnyMiesiaca = 45.37;
  ChoroboweZUS = 812.4;
  SkladkaZDRIMiesiaca = 59.09;
  PodatekKasa = 763.6;
  StawkaPMiesiaca = 0.18;
  w.ZasadniczaEtatu = 4200;
  w.SumaZasilkowZUS = 812.4;
  w.SkladkiPracownika = 726;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(ZwiazekZawodowyMiesiaca, 21);
  EXPECT_DOUBLE_EQ(KZPSkladkaMiesiaca, 126);
  EXPECT_NEAR(PotraceniaOgolem, 2134.19, 1e-9);
  EXPECT_DOUBLE_EQ(Netto, 3161.18);
  EXPECT_DOUBLE_EQ(PodatekZUS, 146);
  EXPECT_DOUBLE_EQ(DoWyplaty, 609.18);
  EXPECT_DOUBLE_EQ(KwotaROR, 2500);
  EXPECT_DOUBLE_EQ(Niedobor, 0);
  EXPECT_EQ(NumerKontaROR, kKonto);
  EXPECT_DOUBLE_EQ(Potracenie3Miesiaca, 300);
  EXPECT_DOUBLE_EQ(PodatekOdZasilkow, 146);
  EXPECT_NEAR(ZasilkiNaRORMiesiaca, 666.4, 1e-9);
  EXPECT_DOUBLE_EQ(ZasilkiDoWyplaty, 0);
  EXPECT_EQ(RodzinnyMiesiaca, platform::Variant(95));
  EXPECT_EQ(w.sekcja, 25);
}

TEST_F(Potracenia, DuesBelowOneArePercentagesOfTheirBase) {
  struct Przypadek {
    const char* opis;
    double zwiazek, solidarnosc, potracenie1;
    double zwiazekMiesiaca, solidarnoscMiesiaca, potracenie1Miesiaca;
  };
  // Base pay 3000 in the pay record, 1500 in a half-time month: the union dues
  // go by the month's, the solidarity dues and deduction 1 by the record's.
  const std::vector<Przypadek> przypadki = {
      {"procenty", 0.5, 0.5, 0.02, 7.5, 15, 60},
      {"kwoty", 20, 12.5, 150, 20, 12.5, 150},
      {"zera", 0, 0, 0, 0, 0, 0},
      {"jeden złoty", 1, 1, 1, 1, 1, 1},
      {"ułamek do grosza", 0.35, 0.35, 0.0333, 5.25, 10.5, 99.9},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    Zasadnicza = 3000;
    ZasadniczaMiesiaca = 1500;
    ZwiazekZawodowy = p.zwiazek;
    Solidarnosc = p.solidarnosc;
    Potracenie1 = p.potracenie1;

    WyliczPotraceniaIWyplate(w);

    EXPECT_NEAR(ZwiazekZawodowyMiesiaca, p.zwiazekMiesiaca, 1e-9);
    EXPECT_NEAR(SolidarnoscMiesiaca, p.solidarnoscMiesiaca, 1e-9);
    EXPECT_DOUBLE_EQ(Potracenie1Miesiaca, p.potracenie1Miesiaca);
  }
}

TEST_F(Potracenia, FractionalSavingsContributionTakesTheBaseTheRatesName) {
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
    PodstawaDoKZP = p.podstawa;
    KZPSkladka = 0.03;
    Brutto = 4000;
    BruttoBezChorobowego = 4250;
    Funkcyjny = 450;
    ZasadniczaMiesiaca = 2900;
    w.ZasadniczaEtatu = 3100;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(KZPSkladkaMiesiaca, p.skladka);
  }
}

TEST_F(Potracenia, SavingsContributionOfOneOrMoreIsAnAmount) {
  PodstawaDoKZP = "brutto";
  KZPSkladka = 25;
  BruttoBezChorobowego = 4250;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(KZPSkladkaMiesiaca, 25);
}

TEST_F(Potracenia, PayOutSplitsBetweenCashAndTheBankAccount) {
  struct Przypadek {
    const char* opis;
    double netto, potracenie3, ror;
    const char* konto;
    double doWyplaty, kwotaROR, niedobor;
  };
  const std::vector<Przypadek> przypadki = {
      {"więcej niż na konto", 2000, 0, 500, kKonto, 1500, 500, 0},
      {"mniej niż na konto", 300, 0, 500, kKonto, 0, 300, 0},
      {"tyle co na konto", 500, 0, 500, kKonto, 0, 500, 0},
      {"bez numeru konta", 2000, 0, 500, "", 2000, 0, 0},
      {"bez kwoty na konto", 2000, 0, 0, kKonto, 2000, 0, 0},
      {"niedobór bez konta", 2000, 2500, 0, "", -500, 0, 500},
      {"niedobór z kontem", 2000, 2500, 500, kKonto, 0, 0, 500},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    MiesiacZNetto(p.netto);
    Potracenie3 = p.potracenie3;
    PlacaWyliczenia.ROR = p.ror;
    PlacaWyliczenia.NumerKontaROR = p.konto;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(Netto, p.netto);
    EXPECT_DOUBLE_EQ(DoWyplaty, p.doWyplaty);
    EXPECT_DOUBLE_EQ(KwotaROR, p.kwotaROR);
    EXPECT_DOUBLE_EQ(Niedobor, p.niedobor);
  }
}

TEST_F(Potracenia, BenefitsPaidWithThePayAddToTheAmountToPay) {
  MiesiacZNetto(2000);
  Pielegnacyjny = 153;
  Rodzinny = 95.5;
  ZWychowawczy = 400;  // counted in no amount paid
  ZasilekZUS = 212.35;
  IloscOsZR = 2;
  Potracenie3 = 100;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(DoWyplaty, 2360.85);
  EXPECT_EQ(ZWychowawczyMiesiaca, platform::Variant(400));
  EXPECT_EQ(IloscOsZRMiesiaca, platform::Variant(2));
  EXPECT_TRUE(IloscOsZPMiesiaca.IsEmpty());
}

TEST_F(Potracenia, BenefitsPaidOutCarryTheirTaxAgainstTheUnusedRelief) {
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
    testkit::ResetState();
    MiesiacZNetto(2000);
    ZasilekMacierzynski = p.zasilek;
    StawkaPMiesiaca = p.stawka;
    UlgaNiewykorzystana = p.ulga;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(PodatekOdZasilkow, p.podatek);
    EXPECT_DOUBLE_EQ(UlgaNiewykorzystana, p.ulgaPo);
    EXPECT_NEAR(ZasilkiDoWyplaty, p.wyplacane, 1e-9);
    EXPECT_DOUBLE_EQ(ZasilkiNaRORMiesiaca, 0);
  }
}

TEST_F(Potracenia, ShortfallIsTakenFromTheBenefitsPaidInCash) {
  MiesiacZNetto(2000);
  Potracenie3 = 2500;
  PlacaWyliczenia.ROR = 500;
  PlacaWyliczenia.NumerKontaROR = kKonto;
  ChoroboweZUS = 1200;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(KwotaROR, 0);
  EXPECT_DOUBLE_EQ(ZasilkiNaRORMiesiaca, 0);
  EXPECT_DOUBLE_EQ(ZasilkiDoWyplaty, 700);
}

TEST_F(Potracenia, BenefitOf311CarriesPensionAndDisabilityContributions) {
  ZasilekMacierzynski = 1000.4;
  StawkaEmerytalna = 0.0976;
  StawkaRentowa = 0.015;

  WyliczPotraceniaIWyplate(w);

  EXPECT_DOUBLE_EQ(SkladkiOdZUS, 112.65);
}

TEST_F(Potracenia, SocialInsuranceBenefitsAreTaxedAtTheFirstRateInWholeZloty) {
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
    testkit::ResetState();
    Stawka1 = p.stawka1;
    UlgaNiewykorzystana = p.ulga;
    w.SumaZasilkowZUS = 1234.56;

    WyliczPotraceniaIWyplate(w);

    EXPECT_DOUBLE_EQ(w.SumaZasilkowZUS, 1235);
    EXPECT_DOUBLE_EQ(w.PodatekOdZasilkowZUS, p.podatek);
    EXPECT_DOUBLE_EQ(PodatekZUS, p.podatek);
  }
}

TEST_F(Potracenia, BenefitThatIsNoNumberFailsWithError13InSection25) {
  MiesiacZNetto(2000);
  Rodzinny = "brak";

  EXPECT_EQ(testkit::ErrorNumber([&] { WyliczPotraceniaIWyplate(w); }), 13);
  EXPECT_EQ(w.sekcja, 25);
}

TEST_F(Potracenia, FundBasesFollowTheIndicatorsTheInsuranceCodeAndTheAge) {
  struct Przypadek {
    const char* opis;
    const char* kod;
    const char* fgsp;
    const char* wskaznikFP;
    const char* imie;
    double wiek;
    bool wiekNieznany;
    bool maFGSP, maFP;
  };
  const std::vector<Przypadek> przypadki = {
      {"kobieta 56 lat", "011000", "", "", "ANNA", 56, false, false, false},
      {"kobieta 55 lat", "011000", "", "", "ANNA", 55, false, true, true},
      {"mężczyzna 56 lat", "011000", "", "", "JAN", 56, false, true, true},
      {"mężczyzna 60 lat", "011000", "", "", "JAN", 60, false, true, true},
      {"mężczyzna 61 lat", "011000", "", "", "PIOTR", 61, false, false, false},
      {"imię małymi literami", "011000", "", "", "Joanna", 58, false, false, false},
      {"imię z odstępami", "011000", "", "", "MARTA  ", 57, false, false, false},
      {"wiek nieznany", "011000", "", "", "ANNA", 70, true, true, true},
      {"kod 05", "051000", "", "", "JAN", 40, false, false, true},
      {"bez FGŚP", "011000", "1", "", "JAN", 40, false, false, true},
      {"bez FP", "011000", "", "1", "JAN", 40, false, true, false},
      {"FP z pełnego miesiąca", "011000", "", "2", "JAN", 40, false, true, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    testkit::ResetState();
    PodstawaZUS = 4612.35;
    KodUbezpieczenia = p.kod;
    FGSP = p.fgsp;
    WskaznikFP = p.wskaznikFP;
    PlacaWyliczenia.Imie = p.imie;
    w.WiekPracownika = p.wiek;
    w.WiekNieznany = p.wiekNieznany;

    WyliczPodstawyFunduszy(w);

    EXPECT_DOUBLE_EQ(PodstawaFGSP, p.maFGSP ? 4612.35 : 0);
    EXPECT_DOUBLE_EQ(PodstawaFP, p.maFP ? 4612.35 : 0);
  }
}

TEST_F(Potracenia, GroupWWithIndicator2TakesTheLabourFundBaseFromTheFullMonth) {
  struct Przypadek {
    const char* grupa;
    const char* wskaznikFP;
    double podstawaFP;
  };
  const std::vector<Przypadek> przypadki = {
      {"w", "2", 5100}, {"W", "2", 5100}, {"w", "1", 0}, {"w", "", 4612.35}, {"n", "2", 4612.35}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.grupa) + " " + p.wskaznikFP);
    Grupa = p.grupa;
    WskaznikFP = p.wskaznikFP;
    PodstawaZUS = 4612.35;
    BruttoBezChorobowego = 5100;

    WyliczPodstawyFunduszy(w);
    StosujRegulyGrup(w);

    EXPECT_DOUBLE_EQ(PodstawaFP, p.podstawaFP);
  }
}

TEST_F(Potracenia, GroupZPaysNoTaxAndOnlyTheHealthContribution) {
  for (const char* grupa : {"z", "Z"}) {
    SCOPED_TRACE(grupa);
    Grupa = grupa;
    ZasadniczaMiesiaca = 3000;
    SkladkaZDRIMiesiaca = 37.5;
    KasaChorych = 232.5;
    PodatekBrutto = 493.67;
    PodatekNetto = 261;

    StosujRegulyGrup(w);

    EXPECT_DOUBLE_EQ(PodatekBrutto, 0);
    EXPECT_DOUBLE_EQ(PodatekNetto, 0);
    EXPECT_DOUBLE_EQ(PotraceniaOgolem, 270);
    EXPECT_DOUBLE_EQ(DoWyplaty, 2730);
    EXPECT_EQ(w.sekcja, 80);
  }
}

TEST_F(Potracenia, SmallContractOfGroupUIsTaxedAtItsFlatRate) {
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
    testkit::ResetState();
    Grupa = "u";
    ZastosStaPOD = 0.18;
    ZasadniczaMiesiaca = p.zasadnicza;
    PodstawaZdrowotna = p.zasadnicza - p.skladki;
    UlgaZastosowana = 46.33;
    w.SkladkiPracownika = p.skladki;
    w.StawkaKasyProcent = 9;
    w.StawkaZDIProcent = 1.25;

    StosujRegulyGrup(w);

    EXPECT_DOUBLE_EQ(PodatekBrutto, p.podatek);
    EXPECT_DOUBLE_EQ(PodatekNetto, p.podatek);
    EXPECT_DOUBLE_EQ(PodatekKasa, p.podatek);
    EXPECT_DOUBLE_EQ(UlgaZastosowana, 0);
    EXPECT_DOUBLE_EQ(SkladkaZDRIMiesiaca, p.zdri);
    EXPECT_NEAR(KasaChorych, p.kasa, 1e-9);
    EXPECT_DOUBLE_EQ(PotraceniaOgolem, p.potracenia);
    EXPECT_NEAR(DoWyplaty, p.doWyplaty, 1e-9);
  }
}

TEST_F(Potracenia, GroupUAbove200KeepsTheOrdinaryTax) {
  Grupa = "u";
  ZastosStaPOD = 0.18;
  ZasadniczaMiesiaca = 250;
  PodatekNetto = 19;
  PotraceniaOgolem = 63.4;
  DoWyplaty = 186.6;

  StosujRegulyGrup(w);

  EXPECT_DOUBLE_EQ(PodatekNetto, 19);
  EXPECT_DOUBLE_EQ(PotraceniaOgolem, 63.4);
  EXPECT_DOUBLE_EQ(DoWyplaty, 186.6);
}

}  // namespace
