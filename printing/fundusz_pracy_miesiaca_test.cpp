// The Labour Fund test of the hours and additional-payments printouts on an
// employee's whole month: the minimum pay it is compared with is reduced for the
// card's days of sick leave and benefits, as the payroll's own test is.
#include "printing/fundusz_pracy_miesiaca.h"

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "records/rekord_karty.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace trelvin {
namespace {

class FunduszPracyMiesiacaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "B";
    MinBrutto = 4806;
  }
  void TearDown() override { testkit::ResetState(); }

  testkit::DataFolder folder;
};

// June 2026 has 30 days: five sick days bring the minimum pay to
// 4 806 x 25 / 30 = 4 005.
TEST_F(FunduszPracyMiesiacaTest, TheMinimumPayIsReducedForTheCardsSickDays) {
  const struct {
    const char* opis;
    double podstawa;
    double dniChoroby;
    bool naliczany;
  } przypadki[] = {
      {"five sick days above the reduced minimum", 4166.67, 5, true},
      {"five sick days below the reduced minimum", 4004.99, 5, false},
      {"no sick day below the whole minimum", 4166.67, 0, false},
      {"no sick day at the whole minimum", 4806, 0, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    RekordKarty karta = testkit::Karta("NOWAK", "ANNA", "85031512345", "30-06-2026");
    karta.PodstawaZUS = p.podstawa;
    karta.Liczbadni1 = p.dniChoroby;
    testkit::ZapiszKarty(SciezkaPlikuKart("2606"), {karta});
    EXPECT_EQ(MiesiacFunduszuPracy::Wczytaj(AktualnaLista(), "2606").Naliczany("85031512345"),
              p.naliczany);
  }
}

}  // namespace
}  // namespace trelvin
