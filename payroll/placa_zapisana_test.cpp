// The year's pay before a month from pay field 130 and the list's stored
// months: the field read as the bases of the year whether this version carried
// it (the bases) or an earlier one (the gross of the first months), and taken
// as it is where the stored months cannot explain it.
#include "payroll/placa_zapisana.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "records/rekord_karty.h"
#include "testkit/data_folder.h"
#include "testkit/rekordy_testowe.h"
#include "testkit/reset_state.h"

namespace {

using namespace trelvin;

const char kPeselRoku[] = "80051512341";

// The card of the month "rrmm" with its contribution base and gross.
struct KartaRoku {
  const char* okres;
  double podstawa;
  double brutto;
};

class PlacaZapisanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    SkrotPlatnika = "ORVETA";
    SkrotListy = "ADM";
    DataListy = "15-04-2026";
  }

  void ZapiszMiesiace(const std::vector<KartaRoku>& karty) const {
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    for (const KartaRoku& k : karty) {
      RekordKarty karta = testkit::Karta("NOWAK", "JAN", kPeselRoku, DataListy);
      karta.PodstawaZUS = k.podstawa;
      karta.Brutto = k.brutto;
      testkit::ZapiszKarty(SciezkaPlikuKart("ADM", k.okres), {karta});
    }
  }

  testkit::DataFolder folder;
};

// January with 1 000 of sick pay beyond its base, February without, March with
// 1 500: 14 000 of bases and 16 500 of gross before April.
TEST_F(PlacaZapisanaTest, FieldCarriedByGrossOrByBasesCountsEachMonthOnce) {
  const std::vector<KartaRoku> rok = {
      {"2601", 5000, 6000}, {"2602", 5000, 5000}, {"2603", 4000, 5500}};
  const struct {
    const char* opis;
    std::vector<KartaRoku> karty;
    double pole130;
    double podstawy;
    double ponad;
  } przypadki[] = {
      {"carried by the bases", rok, 14000, 14000, 2500},
      {"January carried by its gross", rok, 15000, 14000, 2500},
      {"every month carried by its gross", rok, 16500, 14000, 2500},
      {"a typed field the months do not explain", rok, 20000, 20000, 2500},
      {"a grosz off the gross", rok, 16500.01, 16500.01, 2500},
      {"no months stored", {}, 16500, 16500, 0},
      {"February not stored", {rok[0], rok[2]}, 14000, 14000, 2500},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszMiesiace(p.karty);
    MiesiaceRoku miesiace(AktualnaLista(), "2604");

    const PlacaRoku placa = miesiace.PlacaRokuOsoby(kPeselRoku, p.pole130);

    EXPECT_DOUBLE_EQ(placa.podstawy, p.podstawy);
    EXPECT_DOUBLE_EQ(placa.ponadPodstawami, p.ponad);
  }
}

}  // namespace
