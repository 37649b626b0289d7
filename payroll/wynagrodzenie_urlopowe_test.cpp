// The holiday pay of the list month from the holiday sheet: the settled block of
// the employee, the list month's rate and cells, and the sheets that give none.
// Every case runs twice: reading the sheet, and inside a WczytaneZbiory.
#include "payroll/wynagrodzenie_urlopowe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "payroll/wage_results.h"
#include "payroll/wylicz_wyplate.h"
#include "records/rekord_urlopow.h"
#include "testkit/data_folder.h"
#include "testkit/reset_state.h"
#include "testkit/scripted_dialogs.h"

namespace {

using namespace trelvin;

const char kKowalskaUrlopu[] = "85031512345";
const char kNowakUrlopu[] = "90010154321";
const char kWisniewskiUrlopu[] = "77120398765";

// Makes a sheet block with no rates and no holiday cells, so a test adds just the entries it is
// about. `pesel` is the key the lookup compares with IdWybranejOsoby, and `rozliczaj` is the
// settle flag, "1" for a settled block.
RekordUrlopow Blok(const std::string& pesel, const std::string& rozliczaj) {
  RekordUrlopow r;
  r.Naglowek = {"NAZWISKO " + pesel, "IMIE", pesel, "  1  1", "", "", {}, 0, rozliczaj};
  for (MiesiacUrlopow& miesiac : r.Miesiace) {
    miesiac.NazwaMiesiaca = "Miesiac    ";
    miesiac.UrlopowaStawka = "";
    // Each month gets 31 day cells whatever its length, so a written block has a fixed size: 1
    // header line and 12 months of 32 lines, 385 in all. The cuts made with Obetnij count on this.
    for (int d = 0; d < 31; ++d)
      miesiac.Dni[d] = {d + 1, ""};
  }
  return r;
}

// March with the rate and the cells of the Part's example: two holiday days.
RekordUrlopow BlokMarca(const std::string& pesel, const std::string& rozliczaj,
                        const std::string& stawka) {
  // "U8" and "u4" count as one day each, whatever their hours and letter case, and "C" does not
  // count. At a rate of 123,45 this gives 2 days and 246,90.
  RekordUrlopow r = Blok(pesel, rozliczaj);
  MiesiacUrlopow& marzec = r.Miesiace[2];
  marzec.UrlopowaStawka = stawka;
  marzec.Dni[1].Wpis = "U8";
  marzec.Dni[2].Wpis = "u4";
  marzec.Dni[3].Wpis = "C";
  return r;
}

class WynagrodzenieUrlopoweTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    testkit::ResetState();
    SciezkaDanych = folder.Text();
    // The payer, the list and the year of DataListy make up the sheet's path, which Obetnij spells
    // out as text; change them together. The month digits "03" select Miesiace[2].
    SkrotPlatnika = "ORVETA";
    SkrotListy = "PROD";
    DataListy = "31-03-2009";
    IdWybranejOsoby = kKowalskaUrlopu;
    folder.WriteFile("ORVETA\\Urlopy\\.keep", "");
    // Made before the test writes its sheet, so these cases also need the sheet to be read at the
    // first lookup and not here. A test must finish Zapisz and Obetnij before it calculates.
    if (GetParam())
      zbiory = std::make_unique<WczytaneZbiory>();
  }

  // Writes the blocks in the order given, which matters because the first settled block of a key
  // wins. The file is closed before the test cuts or reads it.
  void Zapisz(const std::vector<RekordUrlopow>& bloki) const {
    platform::RecordWriter plik(SciezkaPlikuUrlopow());
    for (const RekordUrlopow& blok : bloki)
      ZapiszRekordUrlopow(plik, blok);
    plik.Close();
  }

  // Cuts the sheet after its first `linie` lines.
  void Obetnij(std::size_t linie) const {
    // `koniec` moves past one line end per round and stops at the start of the first line dropped.
    // The sheet must have at least `linie` lines, since a failed search would wrap the position
    // round to the start of the text.
    const std::string plik = folder.ReadFile("ORVETA\\Urlopy\\UrPROD2009.dta");
    std::size_t koniec = 0;
    for (std::size_t i = 0; i < linie; ++i)
      koniec = plik.find("\r\n", koniec) + 2;
    folder.WriteFile("ORVETA\\Urlopy\\UrPROD2009.dta", plik.substr(0, koniec));
  }

  static void OczekujUrlopu(int dni, double stawka, double kwota) {
    EXPECT_EQ(UrlopDni, dni);
    EXPECT_DOUBLE_EQ(UrlopStawka, stawka);
    EXPECT_DOUBLE_EQ(Urlopowe, kwota);
  }

  testkit::DataFolder folder;
  testkit::ScriptedDialogs dialogs;  // no dialog is expected
  // Declared last, so it is destroyed first, while the data folder and the dialogs still exist.
  std::unique_ptr<WczytaneZbiory> zbiory;
};

INSTANTIATE_TEST_SUITE_P(ZPlikuIWczytane, WynagrodzenieUrlopoweTest, ::testing::Bool());

TEST_P(WynagrodzenieUrlopoweTest, ListMonthsRateTimesItsHolidayCells) {
  Zapisz({BlokMarca(kKowalskaUrlopu, "1", "123,45")});
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(2, 123.45, 246.9);
}

TEST_P(WynagrodzenieUrlopoweTest, AmountIsRoundedToGroszeHalfToEven) {
  Zapisz({BlokMarca(kKowalskaUrlopu, "1", "61,4525")});
  // 2 × 61,4525 is 122,905, halfway between two grosze: half to even gives 122,90, where half up
  // would give 122,91.
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(2, 61.4525, 122.9);
}

TEST_P(WynagrodzenieUrlopoweTest, BlockNotSettledInTheListGivesNothing) {
  Zapisz({BlokMarca(kKowalskaUrlopu, "", "123,45")});
  // Values left by an earlier employee, which must be cleared even though no settled block is
  // found.
  UrlopDni = 5;
  UrlopStawka = 80;
  Urlopowe = 400;
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(0, 0, 0);
}

TEST_P(WynagrodzenieUrlopoweTest, ZeroRateCountsNoHolidayDays) {
  // The two holiday cells are still in March, but without a rate above 0 the days are 0 as well,
  // not just the amount.
  Zapisz({BlokMarca(kKowalskaUrlopu, "1", "0")});
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(0, 0, 0);
}

TEST_P(WynagrodzenieUrlopoweTest, HolidayCellsOfOtherMonthsDoNotCount) {
  RekordUrlopow blok = BlokMarca(kKowalskaUrlopu, "1", "120");
  blok.Miesiace[1].UrlopowaStawka = "110";
  blok.Miesiace[1].Dni[4].Wpis = "U8";
  blok.Miesiace[3].Dni[4].Wpis = "U8";
  Zapisz({blok});
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(2, 120, 240);
}

TEST_P(WynagrodzenieUrlopoweTest, BlockAfterOthersIsFoundAndTheSheetAfterItIsNotRead) {
  Zapisz({BlokMarca(kNowakUrlopu, "1", "90"), BlokMarca(kKowalskaUrlopu, "1", "123,45"),
          BlokMarca(kWisniewskiUrlopu, "1", "70")});
  // Two whole blocks and 100 lines of the third remain. Reading on past her block would meet the
  // end of the file and turn the result into zeros.
  Obetnij(385 * 2 + 100);  // the block after hers is cut short
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(2, 123.45, 246.9);
}

TEST_P(WynagrodzenieUrlopoweTest, FirstSettledBlockOfTheKeyCounts) {
  // The unsettled block is skipped and the search goes on to the next one of the same key: 2 × 60
  // = 120, from neither the 50 nor the 70.
  Zapisz({BlokMarca(kKowalskaUrlopu, "", "50"), BlokMarca(kKowalskaUrlopu, "1", "60"),
          BlokMarca(kKowalskaUrlopu, "1", "70")});
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(2, 60, 120);
}

TEST_P(WynagrodzenieUrlopoweTest, SheetWithoutTheEmployeeGivesNothing) {
  Zapisz({BlokMarca(kNowakUrlopu, "1", "90")});
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(0, 0, 0);
}

TEST_P(WynagrodzenieUrlopoweTest, MissingSheetGivesNothingWithoutAMessage) {
  // No sheet is written here, so opening it fails; the zeros must be set before the lookup for
  // this 5 to disappear.
  UrlopDni = 5;
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(0, 0, 0);
}

TEST_P(WynagrodzenieUrlopoweTest, SheetCutShortBeforeTheListMonthGivesNothing) {
  Zapisz({BlokMarca(kNowakUrlopu, "1", "90"), BlokMarca(kKowalskaUrlopu, "1", "123,45")});
  // Nowak's block, her header, January, February and 10 of March's 32 lines remain. A month read
  // in part gives nothing, not the days met so far.
  Obetnij(385 + 1 + 32 * 2 + 10);  // inside her March
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(0, 0, 0);
}

TEST_P(WynagrodzenieUrlopoweTest, SheetCutShortAfterTheListMonthStillGivesIt) {
  Zapisz({BlokMarca(kKowalskaUrlopu, "1", "123,45")});
  // Her header, three whole months and 5 lines of April remain, so the lookup must stop once March
  // is read.
  Obetnij(1 + 32 * 3 + 5);  // inside her April
  WyliczWynagrodzenieUrlopowe();
  OczekujUrlopu(2, 123.45, 246.9);
}

TEST_P(WynagrodzenieUrlopoweTest, PersonVariablesKeepTheEmployeesOwnData) {
  // The sheet holds just another person's block, whose header has a different name and key;
  // reading it must not write them into the shared person variables.
  Zapisz({BlokMarca(kNowakUrlopu, "1", "90")});
  Nazwisko = "KOWALSKA";
  Imie = "ANNA";
  Pesel = kKowalskaUrlopu;
  WyliczWynagrodzenieUrlopowe();
  EXPECT_EQ(Nazwisko, "KOWALSKA");
  EXPECT_EQ(Imie, "ANNA");
  EXPECT_EQ(Pesel, kKowalskaUrlopu);
}

}  // namespace
