// The question an output of a year's cards asks before it reads them reads the
// payer's files of the year once for all the months and lists it asks of, not
// again for every month it checks.
#include "printing/karty_list_potwierdzone.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/sciezki.h"
#include "payroll/rok_2026_fixture.h"
#include "records/rekord_listy.h"
#include "testkit/otwarcia_plikow.h"

namespace trelvin {
namespace {

// The payer's lists in the registry's order, both of the set "A".
const std::vector<std::string> kListyPlatnika = {"Biuro", "SKLEP"};

// NOWAK on both lists, KOWALSKA on the first alone, each list walked from
// January to December through its window.
class KartyListPotwierdzoneTest : public Rok2026Fixture {
 protected:
  void SetUp() override {
    Rok2026Fixture::SetUp();
    ZapiszRejestrList({Lista("Biuro", "Biuro", "a", "A", 1), Lista("Sklep", "SKLEP", "a", "A", 2)});
    const Pracownik nowak = Zatrudniony("NOWAK", "JAN", "80051512341", 1, 6000);
    const Pracownik kowalska = Zatrudniony("KOWALSKA", "ANNA", "85031512345", 2, 5000);
    const std::vector<std::vector<Pracownik>> listy = {{nowak, kowalska}, {nowak}};
    for (std::size_t i = 0; i < listy.size(); ++i) {
      WybierzListe(static_cast<int>(i));
      ZapiszPracownikow(listy[i]);
    }
    for (int m = 1; m <= 12; ++m)
      for (std::size_t i = 0; i < listy.size(); ++i) {
        WybierzListe(static_cast<int>(i));
        Zeruj(m);
        UtworzKartoteke(m);
      }
  }
};

// PIT-11's question of the first list's twelve months, as a user's
// "Pobierz" in December asks it, opens each card file of the year at most
// twice, whichever list it is of: once for its fingerprint, once more where
// its month is read. Each month's check reading the year for itself opened
// the early months' files once for every later month.
TEST_F(KartyListPotwierdzoneTest, AYearsQuestionOpensEachCardFileOfTheYearAtMostTwice) {
  WybierzListe(0);
  OtworzListe(12);
  const std::filesystem::path platnik = folder.Path() / "ORVETA";
  testkit::OtwarciaPlikow otwarcia({platnik / "karta"});
  EXPECT_TRUE(KartyListPotwierdzone(AktualnaLista(), {"Biuro"}, OkresyRoku("2026"), "PIT-11",
                                    CelPytania::kPobranie));
  const std::map<std::string, int> otwarte = otwarcia.Odbierz();
  for (const std::string& skrot : kListyPlatnika)
    for (int m = 1; m <= 12; ++m) {
      const std::string plik = "karta/" + skrot + OkresMiesiaca(m) + ".dta";
      const auto znaleziony = otwarte.find(plik);
      EXPECT_LE(znaleziony == otwarte.end() ? 0 : znaleziony->second, 2) << plik;
    }
}

}  // namespace
}  // namespace trelvin
