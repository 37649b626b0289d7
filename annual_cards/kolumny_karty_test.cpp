// The columns of the annual card's main grid: month values, the computed
// deductions, net pay and fund contributions, and the year's totals.
#include "annual_cards/kolumny_karty.h"

#include <gtest/gtest.h>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/kartoteka_fixture.h"

namespace trelvin {
namespace {

class KolumnyKartyTest : public KartotekaTest {
 protected:
  static const platform::MSFlexGrid& Siatka() { return Okno().MSFlexGrid1; }
};

TEST_F(KolumnyKartyTest, MonthCellsShowFieldsAndComputedValues) {
  RekordKarty k = KartaNowak(5000);
  k.Chorobowe = 200;
  k.PodatekNetto = 1234.56;
  k.KasaChorych = 12.5;
  k.SkladkaZDRI = 87.5;
  // The funds are those of the card's month, on its contribution base, not the
  // bases the card stored: 3 000 x 2,45 % and x 0,10 %.
  k.PodstawaFP = 1000;
  k.PodstawaZUS = 3000;
  k.PodstawaFGSP = 2000;
  k.NumerKontaROR = "12 3456";
  k.Pole37 = 500.0;
  ZapiszMiesiac(1, {k});
  Otworz();
  struct Przypadek {
    int kolumna;
    const char* tekst;
  };
  // D holds both health parts and the tax: 1334,56.
  for (const Przypadek& p : std::vector<Przypadek>{{0, "1"},
                                                   {1, "5000"},
                                                   {26, "500"},
                                                   {28, ""},
                                                   {37, "1334,56"},
                                                   {45, "100"},
                                                   {54, "3865,44"},
                                                   {58, "12 3456"},
                                                   {64, "3000"},
                                                   {65, "73,5"},
                                                   {66, "3"},
                                                   {47, ""},
                                                   {67, ""}}) {
    SCOPED_TRACE(p.kolumna);
    EXPECT_EQ(Siatka().TextMatrix(1, p.kolumna), p.tekst);
  }
}

TEST_F(KolumnyKartyTest, NetPayTakesDeductionsFromPayAndSickPay) {
  RekordKarty k = KartaNowak(4000);
  k.Premia = 600;
  k.Mieszkaniowy = 400;
  k.Chorobowe = 200;
  k.PodatekNetto = 1000;
  k.KZPRata = 234.56;
  ZapiszMiesiac(1, {k});
  Otworz();
  EXPECT_EQ(Siatka().TextMatrix(1, 37), "1234,56");
  EXPECT_EQ(Siatka().TextMatrix(1, 54), "3965,44");
}

// An owner (insurance code "051000") pays her own social and health
// contributions herself: her row still shows them (25, 45), but her deductions
// D are what the payroll list withholds from her, the KZP instalment and the
// tax: 150,00, and her net pay 4 850,00. An employee's D holds them all.
TEST_F(KolumnyKartyTest, AnOwnersDeductionsLeaveOutTheContributionsSheDoesNotHaveWithheld) {
  const struct {
    const char* kod;
    const char* potracenia;
    const char* netto;
  } przypadki[] = {{"051000", "150", "4850"}, {"011000", "1245,5", "3754,5"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kod);
    RekordKarty k = KartaNowak(5000);
    k.KodUbezpieczenia = p.kod;
    k.SkladkaEmerytalna = 488;
    k.SkladkaRentowa = 75;
    k.SkladkaChorobowa = 122.5;
    k.KasaChorych = 400;
    k.SkladkaZDRI = 10;
    k.PodatekNetto = 100;
    k.KZPRata = 50;
    ZapiszMiesiac(1, {k});
    Otworz();
    EXPECT_EQ(Siatka().TextMatrix(1, 25), "685,5");
    EXPECT_EQ(Siatka().TextMatrix(1, 45), "410");
    EXPECT_EQ(Siatka().TextMatrix(1, 37), p.potracenia);
    EXPECT_EQ(Siatka().TextMatrix(1, 54), p.netto);
    frmKartotekaRoczna.Unload();
  }
}

TEST_F(KolumnyKartyTest, AnEmptyYearsTotals) {
  for (int m = 1; m <= 12; ++m)
    ZapiszMiesiac(m, {KartaInnej()});
  Otworz();
  EXPECT_EQ(Siatka().Rows(), 2);
  EXPECT_EQ(Siatka().TextMatrix(1, 0), "Razem");
  EXPECT_EQ(Siatka().TextMatrix(1, 19), "0");
  EXPECT_EQ(Siatka().TextMatrix(1, 42), "   x");
  for (const int kolumna : {1, 18, 26, 28, 38, 54, 63})
    EXPECT_EQ(Siatka().TextMatrix(1, kolumna), "") << kolumna;
}

TEST_F(KolumnyKartyTest, TotalsSumMonthsKeepLatestLoansAndTheLastRate) {
  RekordKarty styczen = KartaNowak(61728.39);
  styczen.Pole37 = 500.0;
  styczen.Pole40 = 300.0;
  styczen.ChoroboweZUS = 100;
  styczen.ZasilekMacierzynski = 50;
  styczen.ZastosStaPOD = 0.18;
  RekordKarty luty = KartaNowak(61728.39);
  luty.Pole37 = 0.0;
  luty.ChoroboweZUS = 10;
  luty.ZastosStaPOD = 0.32;
  RekordKarty inna = KartaInnej();
  inna.ZastosStaPOD = 0.5;
  inna.Obywatelstwo = "0";
  inna.StawkaRentowaPracodawcy = 0.065;
  ZapiszMiesiac(1, {styczen});
  ZapiszMiesiac(2, {luty, inna});
  for (int m = 3; m <= 12; ++m)
    ZapiszMiesiac(m, {});
  Otworz();
  EXPECT_EQ(Siatka().TextMatrix(3, 0), "Razem");
  EXPECT_EQ(Siatka().TextMatrix(3, 1), "123456,78");
  EXPECT_EQ(Siatka().TextMatrix(3, 18), "160");
  EXPECT_EQ(Siatka().TextMatrix(3, 26), "500");
  EXPECT_EQ(Siatka().TextMatrix(3, 28), "300");
  EXPECT_EQ(Siatka().TextMatrix(3, 38), "0,32");
  EXPECT_EQ(Siatka().TextMatrix(3, 17), "");
  EXPECT_EQ(Siatka().TextMatrix(3, 65), "");
}

}  // namespace
}  // namespace trelvin
