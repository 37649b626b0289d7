// The earlier pay a PIT-11's year leaves out: what the employee's last card of
// the year carried in the year's pay beyond the months the list stored before
// it, whichever month that card is of.
#include "income_tax/placa_sprzed_listy_pit11.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/pracownik_okna.h"
#include "income_tax/pit11_fixture.h"
#include "records/rekord_karty.h"

namespace trelvin {
namespace {

class PlacaSprzedListyPit11Test : public Pit11Test {};

// Each month's card stores a base of 6 000 and carries the year's pay before
// its month: the earlier pay and the bases of the months before it.
TEST_F(PlacaSprzedListyPit11Test, TheLastCardOfTheYearTellsTheEarlierPayBeyondTheMonths) {
  const struct {
    const char* opis;
    std::vector<std::string> okresy;
    double sprzedListy;  // what the cards carried
  } przypadki[] = {
      {"taken over in July", {"0907", "0908", "0909", "0910", "0911", "0912"}, 36000},
      {"paid here all year",
       {"0901", "0902", "0903", "0904", "0905", "0906", "0907", "0908", "0909", "0910", "0911",
        "0912"},
       0},
      {"left after September", {"0905", "0906", "0907", "0908", "0909"}, 24000},
      {"no card of the year", {}, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA" / "karta");
    double placaRoku = p.sprzedListy;
    for (const std::string& okres : p.okresy) {
      RekordKarty k = KartaKowalskiego(okres);
      k.Brutto = 6000;
      k.PodstawaZUS = 6000;
      k.Pole130 = placaRoku;
      placaRoku += k.PodstawaZUS;
      ZapiszKartyOkresu(okres, {k});
    }
    EXPECT_EQ(PlacaSprzedListyRoku(WybranyPracownik(), "2009"), p.sprzedListy);
  }
}

}  // namespace
}  // namespace trelvin
