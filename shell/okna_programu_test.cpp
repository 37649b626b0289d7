// The program's start fills every entry of the tables through which lower folders
// open the windows, printouts and pages above them, so that no button of a lower
// window meets an empty entry.
#include "shell/okna_programu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/okna.h"
#include "common/wydruki.h"
#include "payroll/zakladki_list_dodatkowych.h"
#include "shell/uruchomienie.h"
#include "testkit/program_fixture.h"

namespace {

using namespace trelvin;
using namespace trelvin_test;

// The tables emptied before the start, and filled again after the test for the
// tests that follow.
class OknaProgramuTest : public FrmTrelvinTest {
 protected:
  // The base fixture is constructed first, so whatever it may have registered is wiped here,
  // before the test body runs. Without this, functions left by an earlier test in the same process
  // would hide an entry that the start no longer fills.
  OknaProgramuTest() {
    UstawOknaProgramu({});
    UstawWydrukiProgramu({});
    UstawStronyListyPlac({});
  }
  // Runs after a failed test as well, and registers directly, so the tests that follow get full
  // tables even when the start did not fill them.
  ~OknaProgramuTest() override { ZarejestrujOknaProgramu(); }
};

// The names of the entries left empty.
std::vector<std::string> Puste(const std::vector<std::pair<std::string, bool>>& wpisy) {
  std::vector<std::string> puste;
  // Keeps the order of the entries given, so a failure lists the missing names in the order of the
  // tables.
  for (const auto& [nazwa, wypelniony] : wpisy)
    if (!wypelniony)
      puste.push_back(nazwa);
  return puste;
}

TEST_F(OknaProgramuTest, TheStartFillsEveryEntryOfTheTables) {
  PrzygotujDane();
  // The tables are still empty at this point, so what is found in them below was put there by the
  // start itself. Calling ZarejestrujOknaProgramu here would not show that the start makes that
  // call.
  Uruchom();

  const OknaProgramu& okna = Okna();
  const WydrukiProgramu& wydruki = Wydruki();
  // Comparing names, not single flags, reports every gap in one run: with PokazUrlopy and
  // PokazPit11 unset, the failure shows just those two. The casts only ask whether an entry holds
  // a function, so no window opens and nothing prints. The list is written by hand: an entry added
  // to a table must be added here too, or it goes unchecked.
  EXPECT_EQ(Puste({
                {"PokazWyborListy", static_cast<bool>(okna.PokazWyborListy)},
                {"ZamknijWyborListy", static_cast<bool>(okna.ZamknijWyborListy)},
                {"PokazOknoGlowne", static_cast<bool>(okna.PokazOknoGlowne)},
                {"PokazPodgladWydruku", static_cast<bool>(okna.PokazPodgladWydruku)},
                {"PokazPodgladGodzin", static_cast<bool>(okna.PokazPodgladGodzin)},
                {"PokazDrukowanieDodatkow", static_cast<bool>(okna.PokazDrukowanieDodatkow)},
                {"PokazKarteOsoby", static_cast<bool>(okna.PokazKarteOsoby)},
                {"CzytajPolaKartyOsoby", static_cast<bool>(okna.CzytajPolaKartyOsoby)},
                {"PlacaRokuPracownika", static_cast<bool>(okna.PlacaRokuPracownika)},
                {"PokazPorzadkowanieOsob", static_cast<bool>(okna.PokazPorzadkowanieOsob)},
                {"PokazKartotekeRoczna", static_cast<bool>(okna.PokazKartotekeRoczna)},
                {"ZamknijKartotekeInnejOsoby", static_cast<bool>(okna.ZamknijKartotekeInnejOsoby)},
                {"PokazChorobowe", static_cast<bool>(okna.PokazChorobowe)},
                {"PokazUrlopy", static_cast<bool>(okna.PokazUrlopy)},
                {"PokazZaswiadczenia", static_cast<bool>(okna.PokazZaswiadczenia)},
                {"PokazCzasPracy", static_cast<bool>(okna.PokazCzasPracy)},
                {"PokazRocznyCzasPracy", static_cast<bool>(okna.PokazRocznyCzasPracy)},
                {"PokazPit11", static_cast<bool>(okna.PokazPit11)},
                {"DrukujListePlacPoPytaniu", static_cast<bool>(wydruki.DrukujListePlacPoPytaniu)},
                {"DrukujPaskiPoPytaniu", static_cast<bool>(wydruki.DrukujPaskiPoPytaniu)},
                {"DrukujZasilkiZUSPoPytaniu", static_cast<bool>(wydruki.DrukujZasilkiZUSPoPytaniu)},
                {"UtworzZakladkiListDodatkowych",
                 static_cast<bool>(StronyListy().UtworzZakladkiListDodatkowych)},
            }),
            std::vector<std::string>{});
}

}  // namespace
