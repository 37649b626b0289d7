// A full-time employee of January 2026 through the wage calculation and the card
// file with the rates the program ships for 2026, every amount worked out by hand
// in the comments: 12 % tax, the monthly reducing amount 300, costs 250, health
// 9 % none of which is deducted from the tax.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/pracownik_okna.h"
#include "payroll/utworz_kartoteke.h"
#include "platform/dialogs.h"
#include "records/rekord_karty.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "testkit/clock.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"
#include "testkit/shipped_master_files.h"

namespace trelvin {
namespace {

using namespace std::chrono;
namespace answer = platform::answer;

const char kPeselNowak2026[] = "80051512341";

class Przyklad2026Test : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "FIRMALAKA";
    SkrotListy = "ADM";
    DataListy = "31-01-2026";
    SciezkaPlac = SciezkaPlikuPlac();
    LiczbaWierszy = 1;
    testkit::ZapiszUstawieniaPlatnika(folder.Text(), "FIRMALAKA", "31-01-2026");
    testkit::InstallShippedMasterFiles(folder.Path());
    for (const char* podfolder : {"karta", "person", "bazy"})
      std::filesystem::create_directories(folder.Path() / "FIRMALAKA" / podfolder);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;
  testkit::FixedClock zegar{2026y / January / 31, 9, 0};
};

// Full time, base pay 4000, hired this month (no seniority allowance), the
// usual costs and the reducing amount, every contribution due.
TEST_F(Przyklad2026Test, FullTimeEmployeeWithBasePay4000ToTheGrosz) {
  RekordOsoby osoba = testkit::Osoba("NOWAK", "JAN", kPeselNowak2026, 1);
  osoba.DataUrodzenia = "15-05-1980";
  osoba.Etat = "  1  1";
  osoba.Grupa = "a";
  RekordPlacy placa = testkit::Placa("NOWAK", "JAN", kPeselNowak2026, 1);
  placa.Zasadnicza = 4000;
  placa.DataZatrudnienia = "01-01-2026";
  placa.KosztyUzyskania = 250;
  placa.KwotaUlgi = 300;
  placa.Emerytalna = 1;
  placa.Rentowa = 1;
  placa.Chorobowa = 1;
  placa.Wypadkowa = 1;
  placa.Zdrowotna = 1;
  ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, {osoba});
  ZapiszPlikPlac(SciezkaPlac, kTymczasowyPlac, {placa});

  dialogs.Answer(answer::kYes).Answer(answer::kOk);
  UtworzKartoteke(WybranyPracownik());
  const std::vector<RekordKarty> karty = CzytajKarty(SciezkaPlikuKart("2601"));

  ASSERT_EQ(karty.size(), 1u);
  const RekordKarty& k = karty[0];
  EXPECT_DOUBLE_EQ(k.Brutto, 4000);
  // Pension 9.76 % (half of 19.52) = 390.40, disability 1.5 % = 60.00, the
  // employer's 6.5 % = 260.00, sickness 2.45 % = 98.00, accident 1.67 % = 66.80.
  EXPECT_DOUBLE_EQ(k.SkladkaEmerytalna, 390.40);
  EXPECT_DOUBLE_EQ(k.SkladkaRentowa, 60.00);
  EXPECT_DOUBLE_EQ(k.SklRentZP, 260.00);
  EXPECT_DOUBLE_EQ(k.SkladkaChorobowa, 98.00);
  EXPECT_DOUBLE_EQ(k.SkladkaWypadkowa, 66.80);
  // Health base 4000 - 548.40 = 3451.60; 9 % = 310.644 -> 310.64, all of it
  // kept with the pay and none off the tax.
  EXPECT_DOUBLE_EQ(k.PodstawaZdrowotna, 3451.60);
  EXPECT_DOUBLE_EQ(k.SkladkaZDRI, 310.64);
  EXPECT_DOUBLE_EQ(k.KasaChorych, 0);
  // Tax base 4000 - 250 - 548.40 = 3201.60 -> 3202; 12 % = 384.24, less 300 =
  // 84.24 -> an advance of 84.
  EXPECT_DOUBLE_EQ(k.PodstawaPodatku, 3202);
  EXPECT_DOUBLE_EQ(k.StawkaP, 0.12);
  EXPECT_DOUBLE_EQ(k.PodatekBrutto, 84.24);
  EXPECT_DOUBLE_EQ(k.PodatekNetto, 84);
  // Net 4000 - 548.40 - 310.64 - 84 = 3056.96.
  EXPECT_DOUBLE_EQ(k.DoWyplaty, 3056.96);
}

}  // namespace
}  // namespace trelvin
