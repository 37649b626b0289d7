// The person's contribution switches on the additional lists' pages: an hours
// line, an additional payment and a 13th salary of an employee whose pay record
// has a switch off bear none of that contribution, so his health base, health
// parts, tax and net are those of the contributions the monthly payroll charges
// him: a student on a mandate with every switch off has nothing withheld but
// the tax, a person insured for health alone the health contribution alone.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "additional_lists/strona_dodatkow.h"
#include "additional_lists/strona_godzin.h"
#include "additional_lists/strona_trzynastki.h"
#include "additional_lists/zakladki_fixture.h"
#include "common/global_state.h"
#include "platform/label.h"

namespace trelvin {
namespace {

// What the page stores of 1000 zł at the fixture's rates (pension 9,76 %,
// disability 1,5 %, sickness 2,45 %, health 9 % of which 1,25 % is not
// deducted from the tax).
struct Zapisane {
  double podstawaZdrowotna, skladkaZdrowotna, skladkaZDRI, podatek, netto;
};

struct PrzypadekPrzelacznikow {
  const char* opis;
  int emerytalna, rentowa, chorobowa, wypadkowa, zdrowotna;  // the pay record's switches
  Zapisane przy18;                                           // additional payments, 18 %
  Zapisane przy19;  // hours and the 13th salary at Stawka1, 19 %
};

// All on: 97,60 + 15,00 + 24,50 = 137,10; health base 862,90, health 66,87
// and 10,79; tax 18 % of 863 = 155,34 less 66,87 = 88 (19 %: 163,97 - 66,87 =
// 97). Pension and disability off: sickness 24,50 alone; base 975,50, health
// 75,60 and 12,19; tax 18 % of 976 = 175,68 - 75,60 = 100 (19 %: 185,44 -
// 75,60 = 110). Sickness off: 112,60; base 887,40, health 68,77 and 11,09; tax
// 18 % of 887 = 159,66 - 68,77 = 91 (19 %: 168,53 - 68,77 = 100). Every switch
// off: no contribution, tax 18 % of 1000 = 180 (19 %: 190). Health alone, or
// beside accident, which has no base without pension, disability or sickness:
// 77,50 and 12,50 of 1000; tax 180 - 77,50 = 103 (19 %: 190 - 77,50 = 113). Health
// off beside the others: their 137,10 and no health; tax 155 (19 %: 164).
const PrzypadekPrzelacznikow kPrzypadki[] = {
    {"all switches on",
     1,
     1,
     1,
     1,
     1,
     {862.9, 66.87, 10.79, 88, 697.24},
     {862.9, 66.87, 10.79, 97, 688.24}},
    {"pension and disability off",
     0,
     0,
     1,
     1,
     1,
     {975.5, 75.6, 12.19, 100, 787.71},
     {975.5, 75.6, 12.19, 110, 777.71}},
    {"sickness off",
     1,
     1,
     0,
     1,
     1,
     {887.4, 68.77, 11.09, 91, 716.54},
     {887.4, 68.77, 11.09, 100, 707.54}},
    {"a student on a mandate, every switch off",
     0,
     0,
     0,
     0,
     0,
     {1000, 0, 0, 180, 820},
     {1000, 0, 0, 190, 810}},
    {"insured for health alone",
     0,
     0,
     0,
     0,
     1,
     {1000, 77.5, 12.5, 103, 807},
     {1000, 77.5, 12.5, 113, 797}},
    {"accident and health alone",
     0,
     0,
     0,
     1,
     1,
     {1000, 77.5, 12.5, 103, 807},
     {1000, 77.5, 12.5, 113, 797}},
    {"health off beside the others",
     1,
     1,
     1,
     1,
     0,
     {862.9, 0, 0, 155, 707.9},
     {862.9, 0, 0, 164, 698.9}},
};

class PrzelacznikiSkladekTest : public ZakladkiTest {
 protected:
  // Kowalski's pay record with the case's switches, Nowak's as it was.
  void UstawPrzelaczniki(const PrzypadekPrzelacznikow& p) const {
    RekordPlacy placa = PlacaOsoby(kowalski, 1);
    placa.Emerytalna = p.emerytalna;
    placa.Rentowa = p.rentowa;
    placa.Chorobowa = p.chorobowa;
    placa.Wypadkowa = p.wypadkowa;
    placa.Zdrowotna = p.zdrowotna;
    ZapiszPlace({placa, PlacaOsoby(nowak, 2)});
  }

  static void SprawdzLinie(const RekordListyDodatkowej& r, const Zapisane& z, const char* opis) {
    EXPECT_DOUBLE_EQ(r.PodstawaZdrowotna.Number(), z.podstawaZdrowotna) << opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZdrowotna.Number(), z.skladkaZdrowotna) << opis;
    EXPECT_DOUBLE_EQ(r.SkladkaZDRI.Number(), z.skladkaZDRI) << opis;
    EXPECT_DOUBLE_EQ(r.Podatek.Number(), z.podatek) << opis;
    EXPECT_DOUBLE_EQ(r.DoWyplaty.Number() + r.KwotaROR.Number(), z.netto) << opis;
  }

  // The page's pension, disability and sickness of 1000 zł: 0 where the
  // switch is off.
  static void SprawdzSkladki(const std::array<const platform::Label*, 3>& etykiety,
                             const PrzypadekPrzelacznikow& p) {
    EXPECT_EQ(etykiety[0]->Caption(), p.emerytalna ? "97,6" : "0") << p.opis;
    EXPECT_EQ(etykiety[1]->Caption(), p.rentowa ? "15" : "0") << p.opis;
    EXPECT_EQ(etykiety[2]->Caption(), p.chorobowa ? "24,5" : "0") << p.opis;
  }
};

// 10 hours at 100 zł, far below the yearly ceiling and the tax threshold: at
// the year's first rate, 19 %, whatever rate the line was made with.
TEST_F(PrzelacznikiSkladekTest, TheHoursPageChargesOnlyTheContributionsSwitchedOn) {
  for (const PrzypadekPrzelacznikow& p : kPrzypadki) {
    UstawPrzelaczniki(p);
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kGodziny, kowalski);
    linia.StawkaPodatku = .18;
    StronaGodzin& g = WyliczGodziny(linia, 1000000);

    SprawdzLinie(Linie(RodzajListyDodatkowej::kGodziny).at(0), p.przy19, p.opis);
    SprawdzSkladki({&g.LbEmerytalnaG, &g.LbRentowaG, &g.LbChorobowaG}, p);
    frmlista.Unload();
  }
}

// 1000 zł of the first kind after 3 000 of the month's pay: 18 %.
TEST_F(PrzelacznikiSkladekTest, TheAdditionalPaymentsPageChargesOnlyTheContributionsSwitchedOn) {
  for (const PrzypadekPrzelacznikow& p : kPrzypadki) {
    UstawPrzelaczniki(p);
    OtworzDodatki(3000, 1000000);
    StronaDodatkow& d = Strony().dodatki;
    d.txtBrOD01.SetText("0");
    d.txtDodatek1.SetText("1000");
    d.optD1.SetValue(true);
    d.cmdWyliczD.Click();

    SprawdzLinie(Linie(RodzajListyDodatkowej::kDodatki).at(1), p.przy18, p.opis);
    frmlista.Unload();
  }
}

// A base of 10 000 at an index of 10: 1000 zł at 19 %.
TEST_F(PrzelacznikiSkladekTest, TheThirteenthSalaryPageChargesOnlyTheContributionsSwitchedOn) {
  for (const PrzypadekPrzelacznikow& p : kPrzypadki) {
    UstawPrzelaczniki(p);
    RekordListyDodatkowej linia = LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, kowalski);
    linia.StawkaPodatku = .19;
    ZapiszLinie(RodzajListyDodatkowej::kTrzynastki,
                {LiniaOsoby(RodzajListyDodatkowej::kTrzynastki, nowak), linia});
    Otworz();
    StronaTrzynastki& t = WyliczTrzynastke(0, "10000", "10");

    SprawdzLinie(Linie(RodzajListyDodatkowej::kTrzynastki).at(1), p.przy19, p.opis);
    SprawdzSkladki({&t.lbEmerytalna, &t.LbRentowa, &t.lbChorobowa}, p);
    frmlista.Unload();
  }
}

}  // namespace
}  // namespace trelvin
