// The year's pay before a month from pay field 130 and the list's stored
// months: the field read as the bases of the year whether this version carried
// it (the bases) or an earlier one (the gross of the first months), and taken
// as it is where the stored months cannot explain it; and the year taken from
// the month before's card, which carries it, where that card can be trusted.
#include "payroll/placa_zapisana.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "platform/paths.h"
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
    for (const KartaRoku& k : karty)
      ZapiszMiesiac(k, std::nullopt);
  }

  // The month's card, carrying the year before the month when given.
  static void ZapiszMiesiac(const KartaRoku& k, const std::optional<PlacaRoku>& przeniesiona) {
    RekordKarty karta = testkit::Karta("NOWAK", "JAN", kPeselRoku, DataListy);
    karta.PodstawaZUS = k.podstawa;
    karta.Brutto = k.brutto;
    if (przeniesiona) {
      karta.Pole130 = przeniesiona->podstawy;
      karta.Pole129 = przeniesiona->ponadPodstawami;
    }
    testkit::ZapiszKarty(SciezkaPlikuKart("ADM", k.okres), {karta});
  }

  // The month's card file as last written `godzinTemu` hours ago.
  static void Postarz(const char* okres, int godzinTemu) {
    std::filesystem::last_write_time(
        platform::LinuxPath(SciezkaPlikuKart("ADM", okres)),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(godzinTemu));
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

// March's card carries the year before March (10 000 of bases, January's
// 1 000 beyond them); with March's own pay it gives April's year, the months
// before March unread, when pay field 130 is the bases it carries and no earlier
// month's file was written after it. Otherwise the months decide, and with
// January and February not stored they give only March's 1 500 beyond the bases.
TEST_F(PlacaZapisanaTest, TheMonthBeforesCardCarriesTheYearWhenItCanBeTrusted) {
  const std::vector<KartaRoku> rok = {
      {"2601", 5000, 6000}, {"2602", 5000, 5000}, {"2603", 4000, 5500}};
  const PlacaRoku doMarca{10000, 1000};
  const struct {
    const char* opis;
    bool wczesniejsze;                      // January and February stored
    std::optional<PlacaRoku> przeniesiona;  // what March's card carries
    bool styczenPoMarcu;                    // January's file written after March's
    double pole130;
    double podstawy;
    double ponad;
  } przypadki[] = {
      {"March alone, carrying the year", false, doMarca, false, 14000, 14000, 2500},
      {"every month, March carrying the year", true, doMarca, false, 14000, 14000, 2500},
      {"a field other than the bases carried", false, doMarca, false, 15000, 15000, 1500},
      {"January carried by its gross", true, doMarca, false, 15000, 14000, 2500},
      {"March's card written without the year", false, std::nullopt, false, 14000, 14000, 1500},
      {"January written after March", true, PlacaRoku{10000, 0}, true, 14000, 14000, 2500},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZapiszMiesiace(p.wczesniejsze ? std::vector<KartaRoku>{rok[0], rok[1]}
                                  : std::vector<KartaRoku>{});
    ZapiszMiesiac(rok[2], p.przeniesiona);
    if (p.wczesniejsze) {
      Postarz("2601", p.styczenPoMarcu ? 0 : 3);
      Postarz("2602", 2);
      Postarz("2603", 1);
    }
    MiesiaceRoku miesiace(AktualnaLista(), "2604");

    const PlacaRoku placa = miesiace.PlacaRokuOsoby(kPeselRoku, p.pole130);

    EXPECT_DOUBLE_EQ(placa.podstawy, p.podstawy);
    EXPECT_DOUBLE_EQ(placa.ponadPodstawami, p.ponad);
  }
}

}  // namespace
