// The earlier pay a PIT-11's year leaves out: what the employee's last card of
// the year carried in the year's pay beyond the months the list stored before
// it, whichever month that card is of, found from what the gathering read.
#include "income_tax/placa_sprzed_listy_pit11.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/pracownik_okna.h"
#include "income_tax/pit11_fixture.h"
#include "income_tax/pobranie_pit11.h"
#include "records/rekord_karty.h"
#include "records/rekord_listy_dodatkowej.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

class PlacaSprzedListyPit11Test : public Pit11Test {};

// A line of Kowalski's of the kind paying `kwota` in the month `okres`.
struct LiniaMiesiaca {
  RodzajListyDodatkowej rodzaj;
  const char* okres;
  double kwota;
};

// Each month's card stores a base of 6 000 and carries the year's pay before
// its month: the earlier pay and the bases of the months before it, with the
// bases of the month's lines: an hours line's gross, an additional payment of
// a kind that bore the contributions, a 13th salary in the month it is dated in.
TEST_F(PlacaSprzedListyPit11Test, TheLastCardOfTheYearTellsTheEarlierPayBeyondTheMonths) {
  const struct {
    const char* opis;
    std::vector<std::string> okresy;
    std::vector<LiniaMiesiaca> linie;
    double sprzedListy;  // what the cards carried
  } przypadki[] = {
      {"taken over in July", {"0907", "0908", "0909", "0910", "0911", "0912"}, {}, 36000},
      {"paid here all year",
       {"0901", "0902", "0903", "0904", "0905", "0906", "0907", "0908", "0909", "0910", "0911",
        "0912"},
       {},
       0},
      {"left after September", {"0905", "0906", "0907", "0908", "0909"}, {}, 24000},
      {"no card of the year", {}, {}, 0},
      {"taken over in July, with hours, a bonus and a 13th salary since",
       {"0907", "0908", "0909", "0910", "0911", "0912"},
       {{RodzajListyDodatkowej::kGodziny, "0908", 800},
        {RodzajListyDodatkowej::kDodatki, "0909", 1500},
        {RodzajListyDodatkowej::kTrzynastki, "0910", 4000}},
       36000},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove_all(folder.Path() / "ORVETA");
    double placaRoku = p.sprzedListy;
    for (const std::string& okres : p.okresy) {
      RekordKarty k = KartaKowalskiego(okres);
      k.Brutto = 6000;
      k.PodstawaZUS = 6000;
      k.Pole130 = placaRoku;
      placaRoku += k.PodstawaZUS;
      for (const LiniaMiesiaca& l : p.linie) {
        if (l.okres != okres)
          continue;
        placaRoku += l.kwota;
        RekordListyDodatkowej linia = LiniaKowalskiego();
        linia.Brutto = l.kwota;
        linia.Kwota1 = l.kwota;
        linia.Godziny1 = std::string("000");
        linia.Pole32 = "15-" + okres.substr(2, 2) + "-2009";
        ZapiszLinie(l.rodzaj, l.rodzaj == RodzajListyDodatkowej::kTrzynastki ? "0912" : okres,
                    {linia});
      }
      ZapiszKartyOkresu(okres, {k});
    }
    const RokPit11 rok = PobierzRokPit11(WybranyPracownik(), StawkiRokuFolderu("2009"));
    ASSERT_EQ(rok.bladNumer, 0);
    EXPECT_DOUBLE_EQ(rok.sprzedListy, p.sprzedListy);
  }
}

}  // namespace
}  // namespace trelvin
